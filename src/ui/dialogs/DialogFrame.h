#pragma once
// The dialogs' frames. The progress dialogs': a title bar and nothing to close, minimise or
// maximise it with. Qt's window flags take the buttons away, but on X11 Qt leaves the window
// manager free to offer every function (close among them) unless the functions are named too, so
// both the decorations and the functions of the Motif hints are set here.
#include <cstdint>

class QWidget;

namespace rtw::ui {

// The Motif window-manager hints, as the _MOTIF_WM_HINTS property holds them.
struct MotifWmHints {
    static constexpr std::uint32_t kFunctionsGiven = 1U << 0;
    static constexpr std::uint32_t kDecorationsGiven = 1U << 1;
    static constexpr std::uint32_t kFunctionResize = 1U << 1;
    static constexpr std::uint32_t kFunctionMove = 1U << 2;
    static constexpr std::uint32_t kFunctionMinimize = 1U << 3;
    static constexpr std::uint32_t kFunctionMaximize = 1U << 4;
    static constexpr std::uint32_t kFunctionClose = 1U << 5;
    static constexpr std::uint32_t kDecorBorder = 1U << 1;
    static constexpr std::uint32_t kDecorResizeHandle = 1U << 2;
    static constexpr std::uint32_t kDecorTitle = 1U << 3;
    static constexpr std::uint32_t kDecorMenu = 1U << 4;
    static constexpr std::uint32_t kDecorMinimize = 1U << 5;
    static constexpr std::uint32_t kDecorMaximize = 1U << 6;

    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::int32_t inputMode = 0;
    std::uint32_t status = 0;
};

// A title bar with a border; moving, and resizing where the frame is sizeable.
[[nodiscard]] MotifWmHints titleOnlyFrameHints(bool sizeable);

// Sets the window flags of such a frame on a top-level widget. Call before it is shown.
void useTitleOnlyFrame(QWidget& window, bool sizeable);
// The other dialogs' frame: a title bar and a close button, nothing to minimise or
// maximise a dialog with that belongs to the window; moving and resizing.
[[nodiscard]] MotifWmHints closeOnlyFrameHints();
// Sets the window flags of that frame, and tells an X11 window manager the hints above each
// time the dialog shows: Qt names the decorations only, which leaves a window manager that
// reads the functions free to offer minimise and maximise. (Openbox offers them to every
// dialog whatever it is told.) Call before it is shown.
void useCloseOnlyFrame(QWidget& dialog);
// Tells the X11 window manager, where there is one; call once the native window exists
// and again after showing it, as Qt rewrites the property when the flags change.
void announceTitleOnlyFrame(QWidget& window, bool sizeable);

} // namespace rtw::ui
