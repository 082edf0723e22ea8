/*
 * Presents the chip to a USB host as a Linux FunctionFS function. The constructor writes
 * descriptors and strings to ep0, then opens the bulk endpoints. run() starts one thread that
 * feeds bulk-out reads into hostWrote and another that writes each packet from nextInPacket to
 * bulk in. It then reads ep0 events on the calling thread, passing setups to serveControl and
 * enable, disable or unbind to setEnabled. A purge answer makes abortPendingIn interrupt a blocked
 * bulk-in write with a signal.
 */
#include "FunctionFs.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <endian.h>
#include <fcntl.h>
#include <linux/usb/ch9.h>
#include <linux/usb/functionfs.h>
#include <pthread.h>
#include <unistd.h>

namespace rtw::usbvm {
namespace {

constexpr std::uint8_t kVendorClass = 0xFF;
constexpr std::uint8_t kBulkIn = 0x81;
constexpr std::uint8_t kBulkOut = 0x02;
constexpr std::uint16_t kBulkPacket = 64;
constexpr const char* kInterfaceName = "FT232R USB UART";
// A failing endpoint (unplugged, not yet configured) is tried again after this.
constexpr auto kRetryPause = std::chrono::milliseconds{20};

// Packed so the layout FunctionFS parses has no padding: the v2 head, the full-speed descriptor
// count, then the descriptors back to back.
struct FullSpeedDescriptors {
    usb_functionfs_descs_head_v2 header;
    std::uint32_t fsCount;
    usb_interface_descriptor interface;
    usb_endpoint_descriptor_no_audio in;
    usb_endpoint_descriptor_no_audio out;
} __attribute__((packed));

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// A bulk endpoint with 64-byte packets, its multibyte field in USB little-endian order.
usb_endpoint_descriptor_no_audio bulkEndpoint(std::uint8_t address) {
    usb_endpoint_descriptor_no_audio endpoint{};
    endpoint.bLength = sizeof endpoint;
    endpoint.bDescriptorType = USB_DT_ENDPOINT;
    endpoint.bEndpointAddress = address;
    endpoint.bmAttributes = USB_ENDPOINT_XFER_BULK;
    endpoint.wMaxPacketSize = htole16(kBulkPacket);
    return endpoint;
}

FullSpeedDescriptors descriptors() {
    FullSpeedDescriptors d{};
    d.header.magic = htole32(FUNCTIONFS_DESCRIPTORS_MAGIC_V2);
    d.header.length = htole32(sizeof d);
    // FTDI's requests go to the device, not to the interface: without ALL_CTRL_RECIP the
    // composite layer would never hand them over.
    d.header.flags = htole32(FUNCTIONFS_HAS_FS_DESC | FUNCTIONFS_ALL_CTRL_RECIP);
    // Three full-speed descriptors: the interface and its two endpoints.
    d.fsCount = htole32(3);
    d.interface.bLength = sizeof d.interface;
    d.interface.bDescriptorType = USB_DT_INTERFACE;
    d.interface.bNumEndpoints = 2;
    d.interface.bInterfaceClass = kVendorClass;
    d.interface.bInterfaceSubClass = kVendorClass;
    d.interface.bInterfaceProtocol = kVendorClass;
    // Refers to the single string that strings() supplies.
    d.interface.iInterface = 1;
    d.in = bulkEndpoint(kBulkIn);
    d.out = bulkEndpoint(kBulkOut);
    return d;
}

// Lays out the head, the language code 0x0409 (US English), then the name with one terminating
// byte. The vector is zero-filled, so that last byte is the NUL counted by the +1 in the length.
std::vector<std::uint8_t> strings() {
    const std::string name = kInterfaceName;
    const std::uint32_t length = sizeof(usb_functionfs_strings_head) + 2 + name.size() + 1;
    usb_functionfs_strings_head head{};
    head.magic = htole32(FUNCTIONFS_STRINGS_MAGIC);
    head.length = htole32(length);
    head.str_count = htole32(1);
    head.lang_count = htole32(1);
    std::vector<std::uint8_t> bytes(length, 0);
    std::memcpy(bytes.data(), &head, sizeof head);
    const std::uint16_t english = htole16(0x0409);
    std::memcpy(bytes.data() + sizeof head, &english, sizeof english);
    std::memcpy(bytes.data() + sizeof head + 2, name.data(), name.size());
    return bytes;
}

void writeAll(int fd, const void* data, std::size_t size, const char* what) {
    // A short write is treated as a failure, just like an error.
    if (::write(fd, data, size) != static_cast<ssize_t>(size)) {
        fail(what);
    }
}

int openEndpoint(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        fail("open " + path.string());
    }
    return fd;
}

// Does nothing; installing it without SA_RESTART is enough to make a blocked write on bulk in
// return with EINTR.
extern "C" void ignoreSignal(int) {}

Setup setupOf(const usb_ctrlrequest& request) {
    Setup setup;
    setup.requestType = request.bRequestType;
    setup.request = request.bRequest;
    setup.value = le16toh(request.wValue);
    setup.index = le16toh(request.wIndex);
    setup.length = le16toh(request.wLength);
    return setup;
}

const char* eventName(int type) {
    switch (type) {
    case FUNCTIONFS_BIND:
        return "bind";
    case FUNCTIONFS_UNBIND:
        return "unbind";
    case FUNCTIONFS_ENABLE:
        return "enable";
    case FUNCTIONFS_DISABLE:
        return "disable";
    case FUNCTIONFS_SUSPEND:
        return "suspend";
    case FUNCTIONFS_RESUME:
        return "resume";
    default:
        return "event";
    }
}

} // namespace

// ep0 gets the descriptors and strings first; ep1 and ep2 are opened after them and follow the
// descriptor order, bulk in then bulk out. A failed open or write throws from the constructor.
FunctionFs::FunctionFs(const std::filesystem::path& mount, Chip& chip) : m_chip(chip) {
    m_ep0 = openEndpoint(mount / "ep0", O_RDWR);
    const FullSpeedDescriptors d = descriptors();
    writeAll(m_ep0, &d, sizeof d, "descriptors");
    const std::vector<std::uint8_t> s = strings();
    writeAll(m_ep0, s.data(), s.size(), "strings");
    m_in = openEndpoint(mount / "ep1", O_RDWR);
    m_out = openEndpoint(mount / "ep2", O_RDWR);
}

FunctionFs::~FunctionFs() {
    // Stopping the chip first lets a bulk-in thread blocked in nextInPacket return.
    m_chip.stop();
    for (int fd : {m_in, m_out, m_ep0}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    // Threads blocked in endpoint I/O cannot be joined; the process is ending anyway.
    if (m_outThread.joinable()) {
        m_outThread.detach();
    }
    if (m_inThread.joinable()) {
        m_inThread.detach();
    }
}

// Never returns normally; it leaves only when fail() throws on an ep0 read error other than EINTR
// or EAGAIN.
void FunctionFs::run() {
    m_outThread = std::thread([this] { bulkOutLoop(); });
    m_inThread = std::thread([this] { bulkInLoop(); });
    std::array<usb_functionfs_event, 4> events{};
    for (;;) {
        const ssize_t got = ::read(m_ep0, events.data(), sizeof events);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            fail("ep0");
        }
        // Only whole events in the bytes read are handled, up to four per read.
        for (std::size_t i = 0; i < static_cast<std::size_t>(got) / sizeof events[0]; ++i) {
            const usb_functionfs_event& event = events[i];
            switch (event.type) {
            case FUNCTIONFS_SETUP:
                serveControl(setupOf(event.u.setup));
                break;
            case FUNCTIONFS_ENABLE:
                m_chip.note(eventName(event.type));
                m_chip.setEnabled(true);
                break;
            case FUNCTIONFS_DISABLE:
            case FUNCTIONFS_UNBIND:
                m_chip.note(eventName(event.type));
                m_chip.setEnabled(false);
                break;
            default:
                m_chip.note(eventName(event.type));
                break;
            }
        }
    }
}

void FunctionFs::serveControl(const Setup& setup) {
    const bool toHost = (setup.requestType & USB_DIR_IN) != 0;
    // Any data stage is read off ep0 before the chip answers, so the control transfer can
    // complete.
    if (!toHost && setup.length > 0) {
        // FTDI's requests carry no data to the device; take what comes so the stage ends.
        std::vector<std::uint8_t> ignored(setup.length);
        [[maybe_unused]] const ssize_t taken = ::read(m_ep0, ignored.data(), ignored.size());
    }
    const ControlAnswer answer = m_chip.control(setup);
    // FunctionFS stalls a request when ep0 is used against its direction.
    if (answer.stall) {
        if (toHost) {
            std::uint8_t none = 0;
            [[maybe_unused]] const ssize_t ignored = ::read(m_ep0, &none, 0);
        } else {
            [[maybe_unused]] const ssize_t ignored = ::write(m_ep0, nullptr, 0);
        }
    } else if (toHost) {
        [[maybe_unused]] const ssize_t ignored =
            ::write(m_ep0, answer.data.data(), answer.data.size());
    } else if (setup.length == 0) {
        [[maybe_unused]] const ssize_t ignored = ::read(m_ep0, nullptr, 0);
    }
    // The purge is applied after the control transfer has been answered.
    if (answer.purged) {
        abortPendingIn();
    }
}

void FunctionFs::bulkOutLoop() {
    std::array<std::uint8_t, kBulkPacket> buffer{};
    for (;;) {
        const ssize_t got = ::read(m_out, buffer.data(), buffer.size());
        if (got > 0) {
            m_chip.hostWrote({buffer.data(), static_cast<std::size_t>(got)});
        } else if (got < 0 && errno == EBADF) {
            return;
        } else if (got < 0 && errno != EINTR) {
            std::this_thread::sleep_for(kRetryPause);
        }
    }
}

void FunctionFs::bulkInLoop() {
    // sigaction is process-wide, but the unblock below changes only this thread's mask, so
    // pthread_kill aimed at this thread interrupts its write.
    struct sigaction action {};
    action.sa_handler = ignoreSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: the write must give up
    sigaction(kAbortSignal, &action, nullptr);
    sigset_t abort;
    sigemptyset(&abort);
    sigaddset(&abort, kAbortSignal);
    pthread_sigmask(SIG_UNBLOCK, &abort, nullptr);

    while (const auto packet = m_chip.nextInPacket()) {
        // Only packets carrying data are marked as abortable; m_inDone counts each finished write
        // so abortPendingIn can tell when the write it targeted has ended.
        m_inHasData = packet->size() > Chip::kStatusBytes;
        const ssize_t sent = ::write(m_in, packet->data(), packet->size());
        m_inHasData = false;
        ++m_inDone;
        if (sent < 0 && errno == EBADF) {
            return;
        }
        if (sent < 0 && errno != EINTR) {
            std::this_thread::sleep_for(kRetryPause);
        }
        // Called on success, failure or interruption alike, so the latency timer always restarts.
        m_chip.inPacketDone();
    }
}

// Signals up to 50 times, 2 ms apart (about 100 ms in all), until the data write that was in
// progress when the purge arrived has ended.
void FunctionFs::abortPendingIn() {
    const unsigned done = m_inDone.load();
    // The signal may land just before the write starts; send it again until the write ends.
    for (int attempt = 0; attempt < 50 && m_inHasData.load() && m_inDone.load() == done;
         ++attempt) {
        pthread_kill(m_inThread.native_handle(), kAbortSignal);
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
}

} // namespace rtw::usbvm
