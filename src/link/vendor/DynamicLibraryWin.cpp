#include "link/vendor/DynamicLibrary.h"

#include <windows.h>

namespace rtw::link {

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& fileName) {
    void* module = reinterpret_cast<void*>(LoadLibraryA(fileName.c_str()));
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
