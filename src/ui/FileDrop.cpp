#include "ui/FileDrop.h"

#include "ui/uMain.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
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

// Sees the drag events of every widget, since the fields take drops of their own; acts on
// those inside its window only.
class DropFilter : public QObject {
public:
    explicit DropFilter(TfMain& window) : QObject(&window), m_window(window) {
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
            !m_window.isEnabled()) {
            return false;
        }
        auto* drag = static_cast<QDropEvent*>(event);
        const QString file = settingsFileOf(drag->mimeData());
        if (file.isEmpty()) {
            return false;
        }
        drag->acceptProposedAction();
        if (type == QEvent::Drop) {
            // After the drag has ended: the source waits for the drop to return.
            QPointer<TfMain> window(&m_window);
            QTimer::singleShot(0, &m_window, [window, file] {
                if (window) {
                    runCommand(*window, [&] { window->openSettingsFile(file); });
                }
            });
        }
        return true;
    }

private:
    TfMain& m_window;
};

} // namespace

void acceptFileDrops(TfMain& window) {
    window.setAcceptDrops(true);
    new DropFilter(window);
}

} // namespace rtw::ui
