#pragma once
// Whether the chip maker's library loads, and the devices it lists. Listing opens nothing.
#include "link/Diagnosis.h"

#include <string>
#include <vector>

namespace rtw::link {

struct VendorSurvey {
    bool loaded = false;
    std::string fileName;
    std::vector<FoundDevice> devices;
};

[[nodiscard]] VendorSurvey surveyVendorLibrary(const std::string& fileName);

} // namespace rtw::link
