#include "link/vendor/DynamicLibrary.h"
#include "ui/app/Programmer.h"

int main(int argc, char** argv) {
    // Before anything loads a library.
    rtw::link::restrictLibrarySearch();
    return rtw::ui::runProgrammer(argc, argv);
}
