#include "ui/PhoneEdit.h"

#include "ui/InputMethodFilter.h"
#include "ui/Palette.h"
#include "ui/QtText.h"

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
        setText(wanted);
        if (hasFocus()) {
            setCursorPosition(std::min(cursor, static_cast<int>(wanted.size())));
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

bool PhoneEdit::event(QEvent* event) {
    // A grey entry shows its own hint too, else the one of the control around it.
    return QLineEdit::event(event);
}

} // namespace rtw::ui
