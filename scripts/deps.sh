#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, where any is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libftdi1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    # The window's own font (see windowFont()) and Qt's German texts for its dialogs.
    fonts-liberation2 qt6-translations-l10n
    # Qt's translation tools: the catalogues are compiled at build time and checked for gaps.
    qt6-l10n-tools
    # The X11 client library's headers let the progress dialogs tell the window manager
    # which functions their frame offers.
    libxcb1-dev
    # The other desktop families the window is tested with.
    fonts-dejavu-core fonts-dejavu-extra fonts-noto-core fonts-cantarell
    # The manual pages' and the bash completion's tests.
    groff-base bash-completion
    # The configuration sheet's test reads its PDF back.
    poppler-utils
    # Building the Debian package and checking it as a distribution would.
    dpkg-dev file lintian desktop-file-utils appstream shared-mime-info xdg-utils
    libglib2.0-bin
    # The window read over AT-SPI as a screen reader reads it: the accessibility bus, its
    # Python client, a session bus, and a virtual display with a window manager and typing.
    at-spi2-core python3-pyatspi dbus xvfb xdotool openbox
    # The installer's guide (docs/guide), built to HTML.
    python3-sphinx
)
# The virtual machine of the USB tests (scripts/usb-guest.sh); it fetches the kernel itself.
if [ "${RTW_WITH_USBVM:-0}" = 1 ]; then
    packages+=(qemu-system-x86 busybox-static cpio)
fi
if [ "${RTW_WITH_CLANG:-0}" = 1 ]; then
    packages+=(clang libclang-rt-14-dev llvm-14) # llvm-14: llvm-cov for the fuzz coverage
fi
# The Windows stage: MinGW-w64's posix-thread C++ compiler (the win32-thread one is not
# used), Wine with its own fonts (Tahoma, Marlett: Windows' dialog font and caption
# buttons) to run what it builds, and GoogleTest's sources to build it with them; patch
# and xz for Qt's Debian source (scripts/qt-windows.sh); the installer (NSIS) and the
# portable zip; an X server without a screen, typing and screenshots for the window's
# tests under Wine.
if [ "${RTW_WITH_WINDOWS:-0}" = 1 ]; then
    packages+=(g++-mingw-w64-x86-64-posix wine wine64 googletest
        fonts-wine nsis zip xvfb xdotool imagemagick patch xz-utils fonts-liberation2)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
    sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
# On a fresh desktop the unattended upgrades hold the package manager's lock for minutes;
# apt waits for it (bounded) instead of failing at once.
lock_wait=${RTW_APT_LOCK_WAIT:-300}
lock=(-o "DPkg::Lock::Timeout=$lock_wait")
echo "(waits up to $lock_wait seconds for the package manager where another program holds it)" >&2
$sudo apt-get "${lock[@]}" update -qq
$sudo apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
