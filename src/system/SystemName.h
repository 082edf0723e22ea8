#pragma once
// The operating system the program runs on, in one line for a support report.
#include <string>

namespace rtw::system {

// "Linux 6.1.0-18-amd64 x86_64", "Windows 10.0.19045 x86_64"; the system's own words.
[[nodiscard]] std::string systemName();

} // namespace rtw::system
