#include "link/vendor/DynamicLibrary.h"

#include <dlfcn.h>

namespace rtw::link {

void restrictLibrarySearch() {}

std::unique_ptr<DynamicLibrary> DynamicLibrary::open(const std::string& fileName) {
    // Local binding, so the library's symbols cannot stand in for anybody else's.
    void* module = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(module));
}

DynamicLibrary::~DynamicLibrary() {
    dlclose(m_module);
}

void* DynamicLibrary::symbol(const char* name) const {
    return dlsym(m_module, name);
}

} // namespace rtw::link
