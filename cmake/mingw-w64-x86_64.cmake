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

# The window is built with the static Qt that scripts/qt-windows.sh keeps in a cache outside
# the clone: RTW_QT_WINDOWS names it, else the script's default for the host Qt's version
# (the host's moc, rcc and uic must match it). Qt's own toolchain file adds it to the search
# paths and includes this file once more for the compilers. Without it only the core and
# rtwctl.exe can be built (-DRTW_BUILD_UI=OFF).
# CMake reads this file more than once, and each read sets the paths above afresh; the guard
# only stops the nested read from Qt's file.
if(NOT _rtw_inside_qt_toolchain)
    if(DEFINED ENV{RTW_QT_WINDOWS} AND NOT "$ENV{RTW_QT_WINDOWS}" STREQUAL "")
        set(_rtw_qt $ENV{RTW_QT_WINDOWS})
    else()
        file(STRINGS /usr/lib/x86_64-linux-gnu/cmake/Qt6/Qt6ConfigVersionImpl.cmake _rtw_qt_line
             REGEX "^set\\(PACKAGE_VERSION \"[0-9.]+\"\\)")
        string(REGEX MATCH "[0-9][0-9.]*" _rtw_qt_version "${_rtw_qt_line}")
        set(_rtw_qt /var/cache/rtwprog/qt-${_rtw_qt_version}-mingw-w64-static)
    endif()
    # Only a finished cache (its stamp is written last).
    if(EXISTS ${_rtw_qt}/rtw-qt.stamp AND EXISTS ${_rtw_qt}/lib/cmake/Qt6/qt.toolchain.cmake)
        set(_rtw_inside_qt_toolchain TRUE)
        set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_FILE})
        include(${_rtw_qt}/lib/cmake/Qt6/qt.toolchain.cmake)
        set(_rtw_inside_qt_toolchain FALSE)
    endif()
endif()
