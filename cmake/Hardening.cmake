# The protections a distribution expects of a program that opens files from strangers and
# talks to a device, in every optimised build, so the Debian package and the Windows
# downloads have them without the builder adding anything. On Linux these are the flags of
# Debian's `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` (stack protector,
# fortified calls, format checks, full RELRO with immediate binding; PIE is the compiler's
# default and asked for here too). On Windows: ASLR with high entropy and DEP, and no link
# time in the headers, so two builds of one source give the same bytes.
# tests/packaging/check_hardening.sh reads the programs' headers to hold this.
option(RTW_HARDENING "Build with the platform's hardening flags" ON)
if(NOT RTW_HARDENING OR RTW_SANITIZE OR RTW_FUZZ)
    return()
endif()

if(WIN32)
    add_link_options(-Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va
                     -Wl,--no-insert-timestamp)
elseif(UNIX)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # The C library's checked calls need the optimiser; a Debug build would only warn.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
