#pragma once
// Whether a path the user named is a serial terminal at all: a character device that is a
// terminal. A regular file, a folder, a FIFO or /dev/null is none, and no unit answers there.
#include <filesystem>

namespace rtw::link {

// Decided without opening where it can be: the file's type first (a FIFO is never opened),
// then sysfs's class of the device (a terminal's open would raise the modem lines, and the
// emulated unit behind a pseudo-terminal counts every open as a connection). Only a device
// sysfs does not know is opened, for reading, without waiting and without becoming our
// controlling terminal. Where nothing can tell (no permission to look), it counts as serial,
// so that the other checks say what is wrong.
[[nodiscard]] bool isSerialNode(const std::filesystem::path& sysRoot,
                                const std::filesystem::path& node);

} // namespace rtw::link
