/*
 * Builds the two dialog frames: Qt window flags, which set the title-bar buttons, and Motif hints,
 * which also name the window-manager functions. On X11 builds, announceFrame writes those hints
 * straight into the _MOTIF_WM_HINTS property. useCloseOnlyFrame attaches a filter owned by the
 * dialog that announces again on every show. Title-only callers must call announceTitleOnlyFrame
 * themselves, once the native window exists and again after showing it.
 */
#include "ui/dialogs/DialogFrame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#ifdef RTW_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace rtw::ui {

// Functions start at move only; close, minimise and maximise are never set, so a window manager
// that honours functions offers none of them. sizeable adds both the resize function and the
// resize-handle decoration.
MotifWmHints titleOnlyFrameHints(bool sizeable) {
    MotifWmHints hints;
    hints.flags = MotifWmHints::kFunctionsGiven | MotifWmHints::kDecorationsGiven;
    hints.functions = MotifWmHints::kFunctionMove;
    hints.decorations = MotifWmHints::kDecorBorder | MotifWmHints::kDecorTitle;
    if (sizeable) {
        hints.functions |= MotifWmHints::kFunctionResize;
        hints.decorations |= MotifWmHints::kDecorResizeHandle;
    }
    return hints;
}

void useTitleOnlyFrame(QWidget& window, bool sizeable) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // The fixed-size hint is added only when the frame may not be resized; the flags carry no
    // close-button hint, so Qt draws no close button.
    if (!sizeable) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    window.setWindowFlags(flags);
}

// The sizeable title-only frame plus the close function and the window-menu decoration.
MotifWmHints closeOnlyFrameHints() {
    MotifWmHints hints = titleOnlyFrameHints(true);
    hints.functions |= MotifWmHints::kFunctionClose;
    hints.decorations |= MotifWmHints::kDecorMenu;
    return hints;
}

namespace {

// Without RTW_HAVE_XCB this does nothing. With it, the function returns quietly when the app is
// not on X11, has no connection, or cannot get the atom.
void announceFrame([[maybe_unused]] QWidget& window, [[maybe_unused]] const MotifWmHints& hints) {
#ifdef RTW_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    // only_if_exists is 0, so the atom is created if it does not exist yet. The reply is allocated
    // by xcb and released with std::free below.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (atom == nullptr) {
        return;
    }
    // Five 32-bit words in struct order: flags, functions, decorations, inputMode, status. The
    // static_assert ties the struct's size to the property's length.
    std::uint32_t data[5];
    static_assert(sizeof data == sizeof hints);
    std::memcpy(data, &hints, sizeof data);
    // winId() makes Qt create the native window if it does not exist yet, so there is always a
    // window to set the property on.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, atom->atom, 32, 5,
                        data);
    // Flushing sends the property now, rather than whenever xcb next writes.
    xcb_flush(connection);
    std::free(atom);
#endif
}

// Tells the window manager a close-only dialog's frame each time the dialog shows: before
// the window is mapped, and once more after, should Qt have written the property anew.
class CloseOnlyFrame : public QObject {
public:
    // The dialog owns the filter as its QObject parent, so the filter is deleted with the dialog.
    explicit CloseOnlyFrame(QWidget& dialog) : QObject(&dialog), m_dialog(dialog) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            announceFrame(m_dialog, closeOnlyFrameHints());
            // The zero-delay call runs once the show has been processed, after Qt may have
            // rewritten the property. Using this as context drops the call if the filter is gone
            // by then.
            QTimer::singleShot(0, this, [this] { announceFrame(m_dialog, closeOnlyFrameHints()); });
        }
        // Returning false lets every event, the show included, go on as usual.
        return false;
    }

private:
    QWidget& m_dialog;
};

} // namespace

// Qt writes its own decoration-only hints from these flags, and the filter overrides them on each
// show.
void useCloseOnlyFrame(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    new CloseOnlyFrame(dialog);
}

// Announces once; the caller repeats it after the dialog is shown.
void announceTitleOnlyFrame(QWidget& window, bool sizeable) {
    announceFrame(window, titleOnlyFrameHints(sizeable));
}

} // namespace rtw::ui
