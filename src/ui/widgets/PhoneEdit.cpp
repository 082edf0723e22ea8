#include "ui/widgets/PhoneEdit.h"

#include "ui/widgets/InputMethodFilter.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/QtText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>

#include <algorithm>

namespace rtw::ui {

// Runs on every edit by the user and on every text the window sets; only an edit that
// grows the text past the limit is cut.
class PhoneEdit::LimitValidator : public QValidator {
public:
    explicit LimitValidator(PhoneEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override {
        m_edit.cutToLimit(input, pos);
        return Acceptable;
    }

private:
    PhoneEdit& m_edit;
};

PhoneEdit::PhoneEdit(config::DeviceConfig& config, config::FieldId id, KeyFilter filter,
                     QWidget* parent)
    : QLineEdit(parent), FieldControl(config, id), m_filter(filter) {
    setObjectName(QString::fromStdString(info().name));
    setPalette(entryPalette(palette()));
    setValidator(new LimitValidator(*this));
    setText(modelText());
    setEnabled(config.isEnabled(id));
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& value) { Q_EMIT edited(fieldId(), value); });
}

void PhoneEdit::mirror(config::ChangeKind kind) {
    if (kind == config::ChangeKind::Enabled) {
        setEnabled(config().isEnabled(fieldId()));
        return;
    }
    const QString wanted = modelText();
    if (wanted != text()) {
        const int cursor = cursorPosition();
        const bool atEnd = cursor == static_cast<int>(text().size());
        setText(wanted);
        if (hasFocus()) {
            // A caret after the text stays after it (a redo of what was typed there);
            // elsewhere it keeps its place as far as the text reaches.
            setCursorPosition(atEnd ? static_cast<int>(wanted.size())
                                    : std::min(cursor, static_cast<int>(wanted.size())));
        }
    }
}

void PhoneEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly() && pasteSeveralLines()) {
        event->accept();
        return;
    }
    if (const auto typed = typedCharacter(*event); typed && !filterKeeps(m_filter, *typed)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PhoneEdit::inputMethodEvent(QInputMethodEvent* event) {
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(filteredCommitString(event->commitString(), m_filter),
                             event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

bool PhoneEdit::pasteSeveralLines() {
    const QString text = QGuiApplication::clipboard()->text();
    QString unified = text;
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList lines = unified.split(u'\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    if (lines.size() >= 2) {
        Q_EMIT severalLinesPasted(fieldId(), text);
        return true;
    }
    if (unified.contains(u'\n')) {
        // A spreadsheet copies one cell with a line break behind it, which has no place in
        // a one-line entry.
        insert(lines.isEmpty() ? QString() : lines.constFirst());
        return true;
    }
    return false;
}

void PhoneEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Newer Qt names its actions; older ones are known by their (translated) text only.
    // Qt's own text, in Qt's catalogue; kept out of the window's.
    const char* const lineEdit = "QLineEdit";
    const QString pasteText = QCoreApplication::translate(lineEdit, "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                if (!pasteSeveralLines()) {
                    paste();
                }
            });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QString PhoneEdit::lockedReason() const {
    const std::optional<config::FieldId> first = config().entryToFillFirst(fieldId());
    if (isEnabled() || !first) {
        return {};
    }
    return tr("Zuerst %1 ausfüllen.")
        .arg(QString::fromStdString(config::displayName(config::fieldInfo(*first))));
}

bool PhoneEdit::event(QEvent* event) {
    // A grey entry says in the status line, while the mouse is on it, which entry must be
    // filled first; its tooltip stays the design's hint (its own, else the one of the
    // control around it). Qt hands a disabled widget these events, though no input.
    switch (event->type()) {
    case QEvent::Enter:
        if (const QString reason = lockedReason(); !reason.isEmpty()) {
            Q_EMIT lockedPointed(reason);
        }
        break;
    case QEvent::Leave:
        Q_EMIT lockedPointed(QString());
        break;
    case QEvent::EnabledChange:
        if (isEnabled()) {
            Q_EMIT lockedPointed(QString()); // filled now, under the mouse or not
        }
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

} // namespace rtw::ui
