/*
 * Names the Windows DLL without a folder, so it loads only from the program's folder or the system
 * folder.
 */
#include "link/vendor/VendorLibrary.h"

namespace rtw::link {

const char* VendorLibrary::defaultFileName() {
    return "FTD2XX.DLL";
}

} // namespace rtw::link
