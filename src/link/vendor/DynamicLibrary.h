#pragma once
// A shared library loaded at run time (dlopen, or LoadLibrary on Windows), released with
// the object.
#include <memory>
#include <string>

namespace rtw::link {

// Keeps the current folder and PATH out of where the process looks for libraries named
// without a folder, so that a library planted beside a document the user opens never runs.
// Called first thing in main. Nothing to do on POSIX, whose loader never looks there.
void restrictLibrarySearch();

class DynamicLibrary {
public:
    // Null when the library cannot be loaded. A path is taken as it is. A bare file name is
    // searched where the system searches for libraries; on Windows only in the program's own
    // folder and the system folder, never the current folder or PATH.
    [[nodiscard]] static std::unique_ptr<DynamicLibrary> open(const std::string& fileName);

    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // The address of an exported symbol, or null.
    [[nodiscard]] void* symbol(const char* name) const;

private:
    explicit DynamicLibrary(void* module) : m_module(module) {}
    void* m_module;
};

} // namespace rtw::link
