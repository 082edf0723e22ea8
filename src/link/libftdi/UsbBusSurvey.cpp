/*
 * Lists every USB device with FTDI's vendor ID, using the libusb context that comes with a fresh
 * libftdi context. surveyUsbBus walks libusb's device list, and describe turns each match into a
 * FoundDevice: its IDs and family, its /dev/bus/usb node and, when the device can be opened, its
 * product and serial strings and whether a kernel driver holds interface 0. Devices appear in
 * libusb's list order.
 */
#include "link/libftdi/UsbBusSurvey.h"

#include "link/FTDItypes.h"
#include "link/posix/SysfsTty.h"
#include "text/Cp1252.h"

#include <array>
#include <cstdio>
#include <memory>

#include <ftdi.h>
#include <libusb.h>

namespace rtw::link {
namespace {

// Index 0 means the device has no such string, so nothing is requested; a failed request also
// gives an empty string instead of an error.
std::string stringDescriptor(libusb_device_handle* handle, std::uint8_t index) {
    std::array<unsigned char, 256> buffer{};
    if (index == 0) {
        return {};
    }
    const int length = libusb_get_string_descriptor_ascii(handle, index, buffer.data(),
                                                          static_cast<int>(buffer.size()));
    if (length < 0) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(buffer.data()),
                       static_cast<std::size_t>(length));
}

FoundDevice describe(libusb_device* usb, const libusb_device_descriptor& descriptor) {
    FoundDevice device;
    device.backend = "libusb";
    device.usbKnown = true;
    device.vendorId = descriptor.idVendor;
    device.productId = descriptor.idProduct;
    UsbTtyInfo info;
    info.vendorId = descriptor.idVendor;
    info.productId = descriptor.idProduct;
    info.bcdDevice = descriptor.bcdDevice;
    device.deviceType = deviceTypeOfUsb(info);
    char node[32];
    // Both numbers are zero-padded to three digits, e.g. bus 1 address 7 gives
    // /dev/bus/usb/001/007.
    std::snprintf(node, sizeof node, "/dev/bus/usb/%03u/%03u",
                  static_cast<unsigned>(libusb_get_bus_number(usb)),
                  static_cast<unsigned>(libusb_get_device_address(usb)));
    device.node = node;

    libusb_device_handle* handle = nullptr;
    const int opened = libusb_open(usb, &handle);
    device.access = opened == 0;
    // A device that cannot be opened is still listed with its IDs and node, with access false and
    // its strings and driver left unknown.
    if (opened != 0) {
        return device;
    }
    device.descriptionKnown = true;
    device.description = text::cp1252FromUtf8(stringDescriptor(handle, descriptor.iProduct));
    device.serialNumber = text::cp1252FromUtf8(stringDescriptor(handle, descriptor.iSerialNumber));
    // libftdi detaches the kernel driver when it opens, so either way is fine for it; the
    // field tells whether the terminal exists meanwhile.
    device.driverKnown = true;
    // Only interface 0 is checked; any result other than 1, including an error, leaves driver
    // empty.
    if (libusb_kernel_driver_active(handle, 0) == 1) {
        device.driver = "ftdi_sio";
    }
    libusb_close(handle);
    return device;
}

} // namespace

std::vector<FoundDevice> surveyUsbBus() {
    std::vector<FoundDevice> found;
    // libftdi's context brings the libusb context it would open the chip with.
    const std::unique_ptr<ftdi_context, void (*)(ftdi_context*)> ftdi(ftdi_new(), ftdi_free);
    if (!ftdi) {
        return found;
    }
    libusb_device** list = nullptr;
    // A negative count skips the loop; the list is freed only when libusb set it, and the 1 also
    // unreferences each device.
    const ssize_t count = libusb_get_device_list(ftdi->usb_ctx, &list);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(list[i], &descriptor) == 0 &&
            descriptor.idVendor == kFtdiVendorId) {
            found.push_back(describe(list[i], descriptor));
        }
    }
    if (list != nullptr) {
        libusb_free_device_list(list, 1);
    }
    return found;
}

} // namespace rtw::link
