/*
 * Names the POSIX library file without a folder, so the system's usual library search finds it.
 */
#include "link/vendor/VendorLibrary.h"

namespace rtw::link {

const char* VendorLibrary::defaultFileName() {
#if defined(__APPLE__)
    return "libftd2xx.dylib";
#else
    return "libftd2xx.so";
#endif
}

} // namespace rtw::link
