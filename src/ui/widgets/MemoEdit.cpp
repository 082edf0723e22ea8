/*
 * Wraps a QPlainTextEdit around one text field of the model. Typed keys pass the field's filter
 * and the typed limit; input-method commits are filtered and cut; pastes have their line breaks
 * made line feeds and are cut to the room left. User changes leave as the edited signal, and
 * mirror takes the model's text back, with m_mirroring keeping that write from being reported as
 * an edit. A focused frame is painted over the base drawing.
 */
#include "ui/widgets/MemoEdit.h"

#include "ui/widgets/InputMethodFilter.h"
#include "ui/widgets/QtText.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextCursor>

#include <algorithm>

namespace rtw::ui {
namespace {

constexpr char kEnter = 13;
constexpr char kCtrlV = 22;

// The first characters of a text that fit into the given model length.
QString cutToModelLength(const QString& text, qsizetype room) {
    QString out;
    for (char32_t c : text.toUcs4()) {
        const qsizetype need = c == U'\n' ? 2 : 1;
        if (need > room) {
            break;
        }
        room -= need;
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString withLineFeeds(QString text) {
    // CR LF goes first, so it becomes one line feed, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

MemoEdit::MemoEdit(config::DeviceConfig& config, config::FieldId id, KeyFilter filter,
                   QWidget* parent)
    : QPlainTextEdit(parent), FieldControl(config, id), m_filter(filter) {
    setObjectName(QString::fromStdString(info().name));
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(1);
    mirror(config::ChangeKind::Text);
    // Only user changes are reported; the flag keeps mirror's own write from being sent back to
    // the model.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_mirroring) {
            Q_EMIT edited(fieldId(), toPlainText());
        }
    });
}

void MemoEdit::mirror(config::ChangeKind kind) {
    if (kind != config::ChangeKind::Text) {
        return;
    }
    const QString wanted = displayFromModelLines(modelText());
    // Equal text returns early, so caret, selection and undo history stay as they are.
    if (wanted == toPlainText()) {
        return;
    }
    const int position = textCursor().position();
    const bool atEnd = textCursor().atEnd();
    m_mirroring = true;
    setPlainText(wanted);
    m_mirroring = false;
    // Without focus the caret position does not matter, so it is left where setPlainText put it.
    if (hasFocus()) {
        // As in a one-line entry: a caret after the text stays after it.
        QTextCursor cursor = textCursor();
        // characterCount includes the final paragraph separator, so one less is the last caret
        // position.
        const int end = static_cast<int>(document()->characterCount() - 1);
        cursor.setPosition(atEnd ? end : std::min(position, end));
        setTextCursor(cursor);
    }
}

bool MemoEdit::event(QEvent* event) {
    // The base class paints first; the focus frame is then drawn over its result.
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        // The style frames a text of several lines the same with or without the focus;
        // the entries' focused frame shows where typing goes.
        QPainter painter(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = rect();
        option.lineWidth = frameWidth();
        option.state |= QStyle::State_HasFocus;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
    }
    return handled;
}

void MemoEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // Repaints so event draws or drops the focus frame at once.
    update();
}

void MemoEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    update();
}

qsizetype MemoEdit::lengthWithoutSelection() const {
    // Typing or pasting replaces the selection, so its length is free again.
    return modelLength(toPlainText()) - modelLength(textCursor().selectedText());
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
    if (const auto typed = typedCharacter(*event)) {
        if (!filterKeeps(m_filter, *typed)) {
            event->accept();
            return;
        }
        const auto code = static_cast<unsigned char>(*typed);
        // Enter stores CR LF and so needs two; printable characters need one; control codes such
        // as Backspace insert nothing and are never held back by the limit.
        const qsizetype inserts = code == kEnter ? 2 : (code >= 32 ? 1 : 0);
        // A typed character that would pass the limit is dropped without a sound.
        if (inserts > 0 && roomForInsertion(lengthWithoutSelection()) < inserts) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = cutToModelLength(filteredCommitString(event->commitString(), m_filter),
                                            roomForInsertion(lengthWithoutSelection()));
    // The preedit text is kept; only the commit is filtered and cut.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
}

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    // A drop or paste without text changes nothing.
    if (source == nullptr || !source->hasText()) {
        return;
    }
    const QString text =
        cutToModelLength(withLineFeeds(source->text()), roomForInsertion(lengthWithoutSelection()));
    QMimeData cut;
    cut.setText(text);
    QPlainTextEdit::insertFromMimeData(&cut);
}

} // namespace rtw::ui

namespace rtw::ui {

void MemoEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(event->pos());
    // Code 22 is what Ctrl+V types; a filter that refuses it makes that shortcut a refused key
    // here.
    if (!filterKeeps(m_filter, kCtrlV)) {
        // Ctrl+V types a refused control code here: the menu must not offer it as the
        // way to paste, though pasting from the menu itself works.
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste")) {
                // The part after the tab is the shortcut text; only the action's name stays.
                action->setText(action->text().section(QLatin1Char('\t'), 0, 0));
            }
        }
    }
    // The menu frees itself once closed, since popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace rtw::ui
