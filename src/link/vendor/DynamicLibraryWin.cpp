#include "link/vendor/DynamicLibrary.h"

#include "text/WideText.h"

#include <windows.h>

namespace rtw::link {
namespace {

// Where a library named without a folder may come from: the program's own folder (a copy
// placed beside the program on purpose) and the system folder, where the chip maker's
// driver installs it. Never the current folder, which may be any folder a document was
// opened from, nor PATH.
constexpr DWORD kBareNameSearch =
    LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;

bool hasFolder(const std::string& fileName) {
    return fileName.find_first_of("/\\:") != std::string::npos;
}

} // namespace

void restrictLibrarySearch() {
    // Also what every library the process loads later by a bare name searches, Qt's and the
    // system's own included.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& fileName) {
    const std::wstring name = text::wideFromUtf8(fileName);
    void* module = reinterpret_cast<void*>(
        LoadLibraryExW(name.c_str(), nullptr, hasFolder(fileName) ? 0 : kBareNameSearch));
    if (module == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(module));
}

DynamicLibrary::~DynamicLibrary() {
    FreeLibrary(reinterpret_cast<HMODULE>(m_module));
}

void* DynamicLibrary::symbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(m_module), name));
}

} // namespace rtw::link
