// This computer's survey where POSIX is: the maker's library, libftdi1's view of the USB bus,
// and the kernel driver's terminals.
#include "link/Diagnosis.h"
#include "link/libftdi/UsbBusSurvey.h"
#include "link/posix/UsbSurvey.h"
#include "link/vendor/VendorLibrary.h"
#include "link/vendor/VendorSurvey.h"

#include <unistd.h>

namespace rtw::link {

Survey surveyThisComputer(const std::string& namedPort) {
    Survey survey;
    const SurveyRoots roots;
    survey.namedPort = namedPort;
    survey.modemManagerPid = runningProcess(roots.proc, "ModemManager");
    // /proc shows the open files of other users' processes to root alone.
    survey.allHoldersVisible = ::geteuid() == 0;
    if (!namedPort.empty()) {
        if (auto device = surveyNamedTerminal(roots, namedPort, mayOpenForReadWrite)) {
            survey.devices.push_back(std::move(*device));
        }
        return survey;
    }
    // libftdi1 and the kernel driver reach the chip here: the library is a choice only.
    VendorSurvey vendor = surveyVendorLibrary(VendorLibrary::defaultFileName());
    survey.libraryName = vendor.fileName;
    survey.libraryLoaded = vendor.loaded;
    for (FoundDevice& device : vendor.devices) {
        survey.devices.push_back(std::move(device));
    }
    for (FoundDevice& device : surveyUsbBus()) {
        survey.devices.push_back(std::move(device));
    }
    for (FoundDevice& device : surveyUsbTerminals(roots, mayOpenForReadWrite)) {
        survey.devices.push_back(std::move(device));
    }
    return survey;
}

} // namespace rtw::link
