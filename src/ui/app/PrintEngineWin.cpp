// The static Qt for Windows is built without DirectWrite (scripts/qt-windows.sh: Debian's
// source lacks what its DirectWrite font database needs), yet Qt's Windows print engine still
// names DirectWrite's font engine for a text item that came from one. No such font engine
// exists in this build, so that branch never runs: this definition only gives the linker
// the name. It goes into every program that links the window, as an object of its own.
extern "C" void*
rtwNoDirectWriteFont() __asm__("_ZNK29QWindowsFontEngineDirectWrite11createHFONTEv");

void* rtwNoDirectWriteFont() {
    return nullptr;
}
