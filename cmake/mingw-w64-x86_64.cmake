# Cross-build for 64-bit Windows with Debian's MinGW-w64. The posix-thread compilers,
# because the win32 ones lack std::thread and friends; a static runtime, so the programs
# need no MinGW DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_rtw_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_rtw_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_rtw_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_rtw_mingw}-windres)

# Libraries and headers only from the MinGW tree: the host's (libftdi1 through pkg-config,
# GoogleTest) would otherwise be picked up and fail at link time.
set(CMAKE_FIND_ROOT_PATH /usr/${_rtw_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

# CTest runs the test programs under Wine; the wine64 loader needs no 32-bit Wine.
find_program(RTW_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT RTW_WINE)
    find_program(RTW_WINE NAMES wine64 wine)
endif()
# A prefix of its own in the build folder (made on first use), no debug chatter, and no
# offer to install Wine's .NET or HTML engine, which would wait for a display.
if(RTW_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        /usr/bin/env WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all
        "WINEDLLOVERRIDES=mscoree,mshtml=" ${RTW_WINE})
endif()
