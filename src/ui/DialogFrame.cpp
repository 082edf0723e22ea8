/*
 * Gives a dialog a frame with a title and a border but no buttons. It sets Qt window flags on
 * every platform, and on X11 it also writes the Motif hints property onto the native window. Those
 * hints allow moving the dialog and, when it is sizeable, resizing it.
 */
#include "ui/DialogFrame.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef RTW_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace rtw::ui {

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
    // CustomizeWindowHint with WindowTitleHint as the only button hint leaves the default frame
    // buttons out.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!sizeable) {
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    window.setWindowFlags(flags);
}

void announceTitleOnlyFrame([[maybe_unused]] QWidget& window, [[maybe_unused]] bool sizeable) {
#ifdef RTW_HAVE_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // When the platform is not X11 or there is no connection, the window flags alone have to do.
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    // Passing 0 for only_if_exists makes the server create the atom if it lacks it; a null reply
    // means the request failed.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (atom == nullptr) {
        return;
    }
    const MotifWmHints hints = titleOnlyFrameHints(sizeable);
    std::uint32_t data[5];
    static_assert(sizeof data == sizeof hints);
    // The hints go out as five 32-bit values, which is why the property's format is 32.
    std::memcpy(data, &hints, sizeof data);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, atom->atom, 32, 5,
                        data);
    xcb_flush(connection);
    std::free(atom);
#endif
}

} // namespace rtw::ui
