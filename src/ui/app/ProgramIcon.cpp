#include "ui/app/ProgramIcon.h"

// The icon's resource lives in the static library; naming it keeps the linker from dropping
// it. Qt's macro must stand outside any namespace.
static void initialiseIconResource() {
    Q_INIT_RESOURCE(rtwprog_icons);
}

namespace rtw::ui {

QIcon programIcon() {
    static const bool initialised = (initialiseIconResource(), true);
    (void)initialised;
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/rtwprog-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace rtw::ui
