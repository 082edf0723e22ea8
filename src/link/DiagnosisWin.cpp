// This computer's survey on Windows: the COM ports SetupAPI lists and the maker's library.
#include "link/Diagnosis.h"
#include "link/vendor/VendorLibrary.h"
#include "link/vendor/VendorSurvey.h"
#include "link/windows/ComPortList.h"
#include "link/windows/ComPortSurvey.h"

namespace rtw::link {

Survey surveyThisComputer(const std::string& namedPort) {
    Survey survey;
    survey.namedPort = namedPort;
    const std::vector<ComPortInfo> ports = listComPorts();
    if (!namedPort.empty()) {
        if (auto device = namedComPort(ports, namedPort)) {
            survey.devices.push_back(std::move(*device));
        }
        return survey;
    }
    // The chip maker's driver brings the library; without it only the COM port is left.
    VendorSurvey vendor = surveyVendorLibrary(VendorLibrary::defaultFileName());
    survey.libraryNeeded = true;
    survey.libraryName = vendor.fileName;
    survey.libraryLoaded = vendor.loaded;
    for (FoundDevice& device : vendor.devices) {
        survey.devices.push_back(std::move(device));
    }
    for (FoundDevice& device : comPortDevices(ports)) {
        survey.devices.push_back(std::move(device));
    }
    return survey;
}

} // namespace rtw::link
