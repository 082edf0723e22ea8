#include "ui/files/FileDrop.h"

#include "config/FieldTable.h"
#include "ui/widgets/FieldControl.h"
#include "ui/widgets/MemoEdit.h"
#include "ui/widgets/PhoneEdit.h"
#include "ui/window/uMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace rtw::ui {
namespace {

// The settings file a drag carries: exactly one local file ending in .pff.
QString settingsFileOf(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().constFirst();
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    return path.endsWith(QLatin1String(".pff"), Qt::CaseInsensitive) && QFileInfo(path).isFile()
               ? path
               : QString();
}

// The field a widget belongs to (a spin field's editor, a memo's viewport), if any.
FieldControl* fieldOf(QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* control = dynamic_cast<FieldControl*>(widget)) {
            return control;
        }
    }
    return nullptr;
}

// Sees the drag events of every widget, since the fields take drops of their own; acts on
// those inside its window only. A field takes nothing raw: a settings file opens, any other
// file is refused with a word, and text goes in as if typed (several lines into a list as
// the multi-line paste takes them).
class DropFilter : public QObject {
public:
    DropFilter(TfMain& window, std::function<void(const QString&)> open)
        : QObject(&window), m_window(window), m_open(std::move(open)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != &m_window && !m_window.isAncestorOf(widget)) ||
            !m_window.takesInput()) {
            return false;
        }
        auto* drag = static_cast<QDropEvent*>(event);
        const QString file = settingsFileOf(drag->mimeData());
        FieldControl* field = fieldOf(widget);
        if (file.isEmpty() && field == nullptr) {
            return false; // not the window's business
        }
        if (file.isEmpty() && !drag->mimeData()->hasUrls() && !drag->mimeData()->hasText()) {
            drag->ignore();
            return true;
        }
        drag->acceptProposedAction();
        if (type != QEvent::Drop) {
            return true;
        }
        QPointer<TfMain> window(&m_window);
        if (!file.isEmpty()) {
            // After the drag has ended: the source waits for the drop to return.
            QTimer::singleShot(0, &m_window, [window, file, open = m_open] {
                if (window) {
                    runCommand(*window, [&] { open(file); });
                }
            });
        } else if (drag->mimeData()->hasUrls()) {
            const QString name = drag->mimeData()->urls().constFirst().fileName();
            QTimer::singleShot(0, &m_window, [window, name] {
                if (window) {
                    QMessageBox box(QMessageBox::Information, window->windowTitle(),
                                    name.isEmpty()
                                        ? QCoreApplication::translate(
                                              "FileDrop", "Das ist keine Einstellungsdatei "
                                                          "(*.pff) und wird nicht eingefügt.")
                                        : QCoreApplication::translate(
                                              "FileDrop", "%1 ist keine Einstellungsdatei (*.pff) "
                                                          "und wird nicht eingefügt.")
                                              .arg(name),
                                    QMessageBox::Ok, window);
                    box.setTextFormat(Qt::PlainText);
                    box.exec();
                }
            });
        } else {
            typeIn(*field, widget, drag->position().toPoint(), drag->mimeData()->text());
        }
        return true;
    }

private:
    // A dropped text goes where it was dropped, through the rules of typing.
    void typeIn(FieldControl& field, QWidget* target, QPoint at, const QString& text) {
        const config::FieldInfo& info = config::fieldInfo(field.fieldId());
        QString unified = text;
        unified.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        if (info.list && unified.trimmed().contains(u'\n')) {
            m_window.pasteIntoList(field.fieldId(), text);
            return;
        }
        if (auto* line = qobject_cast<QLineEdit*>(target)) {
            line->setCursorPosition(line->cursorPositionAt(at));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field.widget())) {
            const QPoint inView = memo->viewport()->mapFromGlobal(target->mapToGlobal(at));
            memo->setTextCursor(memo->cursorForPosition(inView));
        }
        if (qobject_cast<PhoneEdit*>(field.widget()) != nullptr ||
            qobject_cast<MemoEdit*>(field.widget()) != nullptr) {
            // What an input method commits passes the field's filter and limit.
            QInputMethodEvent commit;
            commit.setCommitString(info.list ? unified.trimmed() : text);
            QApplication::sendEvent(field.widget(), &commit);
            return;
        }
        for (const QChar c : unified.trimmed()) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field.widget(), &press);
        }
    }

private:
    TfMain& m_window;
    std::function<void(const QString&)> m_open;
};

} // namespace

void acceptFileDrops(TfMain& window, std::function<void(const QString&)> open) {
    window.setAcceptDrops(true);
    new DropFilter(window, std::move(open));
}

} // namespace rtw::ui
