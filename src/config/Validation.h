#pragma once
// What must hold before a configuration is encoded for the unit.
#include "config/DeviceConfig.h"

#include <string>
#include <vector>

namespace rtw::config {

// Every problem that keeps the configuration from being sent, one line each (UTF-8, in the
// current language), naming the field as the window shows it. Empty when it can be sent: then each
// phone entry and DTMF code holds at most 14 bytes, each SMS text at most 127, each
// number is a whole decimal number inside its field's range (validateForEncoding), and each
// phone entry holds digits and '+' only, as typing lets through: Open, Read and a paste
// take a file's text as it stands, but the unit dials digits.
[[nodiscard]] std::vector<std::string> validateForSend(const DeviceConfig& config);

// What the memory image's encoding needs: the lengths and numbers above, any bytes.
[[nodiscard]] std::vector<std::string> validateForEncoding(const DeviceConfig& config);

} // namespace rtw::config
