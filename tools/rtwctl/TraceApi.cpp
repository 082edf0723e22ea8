/*
 * Wraps another D2xxApi and logs every call made through it. Each override forwards the call to
 * the inner API first, then writes one line with the time elapsed since construction, the call's
 * arguments and any bytes it moved, and the status when that is not FT_OK. It hands the status
 * back unchanged, so the wrapping does not change how the calls behave. Every line is flushed at
 * once, and the first failure to write it is kept as an errno value for writeError.
 */
#include "rtwctl/TraceApi.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <ctime>

namespace rtw::cli {
namespace {

// A single overload covers every unsigned width used here, so 8-bit arguments are printed as
// digits.
std::string number(std::uint64_t value) {
    return std::to_string(value);
}

// For example, 3 done of 64 asked gives "3/64".
std::string counted(std::uint32_t done, std::uint32_t asked) {
    return number(done) + "/" + number(asked);
}

} // namespace

TraceApi::TraceApi(link::D2xxApi& inner, std::FILE* log)
    : ForwardingApi(inner), m_log(log), m_start(std::chrono::steady_clock::now()) {
    const std::time_t now = std::time(nullptr);
    // 32 characters hold the 19 of the stamp plus its terminator. The empty start leaves an empty
    // stamp if strftime writes nothing.
    char stamp[32] = "";
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::fprintf(m_log, "# rtwctl trace, started %s local time; seconds since then\n", stamp);
    flushed();
}

void TraceApi::flushed() {
    // errno is cleared so a stale value is not blamed. When flush or ferror fails without setting
    // errno, EIO is kept instead.
    errno = 0;
    // The stream's error flag stays set once raised, so later lines fail too. Only the first error
    // is kept.
    if ((std::fflush(m_log) != 0 || std::ferror(m_log) != 0) && m_writeError == 0) {
        m_writeError = errno != 0 ? errno : EIO;
    }
}

// Bytes 0x0A and 0xFF give "0A FF". A space goes only between bytes, so three characters per byte
// is always enough.
std::string TraceApi::hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) {
        if (!out.empty()) {
            out += ' ';
        }
        // The high nibble is written first, then the low one.
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

link::FT_STATUS TraceApi::line(link::FT_STATUS status, const std::string& what) {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - m_start)
                            .count();
    // The seconds are padded to width 4 and the microseconds to six digits, so 2345678 µs prints
    // as "   2.345678".
    std::fprintf(m_log, "%4" PRId64 ".%06" PRId64 " %s",
                 static_cast<std::int64_t>(micros / 1'000'000),
                 static_cast<std::int64_t>(micros % 1'000'000), what.c_str());
    if (status != link::FT_OK) {
        std::fprintf(m_log, " -> status %" PRIu32, status);
    }
    std::fputc('\n', m_log);
    // A trace is read after something went wrong, possibly a crash: keep it on disk.
    flushed();
    return status;
}

link::FT_STATUS TraceApi::FT_OpenEx(void* arg, std::uint32_t flags, link::FT_HANDLE* handle) {
    // The call is made first so the line can show its outcome.
    const link::FT_STATUS status = inner().FT_OpenEx(arg, flags, handle);
    std::string what = "open flags " + number(flags);
    // Only an open by description has a text in arg; the code reads it up to its terminating NUL.
    if (flags == link::FT_OPEN_BY_DESCRIPTION && arg != nullptr) {
        what += " \"" + std::string(static_cast<const char*>(arg)) + "\"";
    }
    return line(status, what);
}

link::FT_STATUS TraceApi::FT_Close(link::FT_HANDLE handle) {
    return line(inner().FT_Close(handle), "close");
}

link::FT_STATUS TraceApi::FT_GetDeviceInfo(link::FT_HANDLE handle, std::uint32_t* type,
                                           std::uint32_t* id, char* serialNumber, char* description,
                                           void* reserved) {
    const link::FT_STATUS status =
        inner().FT_GetDeviceInfo(handle, type, id, serialNumber, description, reserved);
    std::string what = "device info";
    // Details are logged only when the call succeeded and every out pointer is non-null, because
    // otherwise they hold nothing to read.
    if (status == link::FT_OK && type && id && serialNumber && description) {
        char ids[32];
        // The id is printed as eight uppercase hex digits with leading zeros, so 0x1A2B gives " id
        // 00001A2B".
        std::snprintf(ids, sizeof ids, " id %08" PRIX32, *id);
        what += " type " + number(*type) + ids + " serial \"" + serialNumber + "\" description \"" +
                description + "\"";
    }
    return line(status, what);
}

link::FT_STATUS TraceApi::FT_ResetDevice(link::FT_HANDLE handle) {
    return line(inner().FT_ResetDevice(handle), "reset");
}

link::FT_STATUS TraceApi::FT_SetBaudRate(link::FT_HANDLE handle, std::uint32_t baudRate) {
    return line(inner().FT_SetBaudRate(handle, baudRate), "baud rate " + number(baudRate));
}

link::FT_STATUS TraceApi::FT_SetDataCharacteristics(link::FT_HANDLE handle, std::uint8_t wordLength,
                                                    std::uint8_t stopBits, std::uint8_t parity) {
    return line(inner().FT_SetDataCharacteristics(handle, wordLength, stopBits, parity),
                "data bits " + number(wordLength) + " stop bits " + number(stopBits) + " parity " +
                    number(parity));
}

link::FT_STATUS TraceApi::FT_SetFlowControl(link::FT_HANDLE handle, std::uint16_t flowControl,
                                            std::uint8_t xon, std::uint8_t xoff) {
    // 64 characters are well above the longest possible text, which is about 32.
    char flow[64];
    std::snprintf(flow, sizeof flow, "flow control %04X xon %02X xoff %02X", flowControl, xon,
                  xoff);
    return line(inner().FT_SetFlowControl(handle, flowControl, xon, xoff), flow);
}

link::FT_STATUS TraceApi::FT_SetTimeouts(link::FT_HANDLE handle, std::uint32_t readTimeout,
                                         std::uint32_t writeTimeout) {
    return line(inner().FT_SetTimeouts(handle, readTimeout, writeTimeout),
                "time-outs read " + number(readTimeout) + " ms write " + number(writeTimeout) +
                    " ms");
}

link::FT_STATUS TraceApi::FT_Read(link::FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                                  std::uint32_t* bytesReturned) {
    const link::FT_STATUS status = inner().FT_Read(handle, buffer, bytesToRead, bytesReturned);
    // The count is clamped so the hex dump never reads past bytesToRead, even if the reported
    // count is larger. bytesReturned must not be null.
    const std::uint32_t got = std::min(*bytesReturned, bytesToRead);
    // "read" is padded with an extra space to the width of "write", so the counts line up in the
    // log.
    std::string what = "read  " + counted(got, bytesToRead);
    if (got > 0) {
        what += "  " + hex({static_cast<const std::uint8_t*>(buffer), got});
    }
    return line(status, what);
}

link::FT_STATUS TraceApi::FT_Write(link::FT_HANDLE handle, const void* buffer,
                                   std::uint32_t bytesToWrite, std::uint32_t* bytesWritten) {
    const link::FT_STATUS status = inner().FT_Write(handle, buffer, bytesToWrite, bytesWritten);
    // All bytes asked to be written are dumped, not only those the call reports as written.
    return line(status, "write " + counted(*bytesWritten, bytesToWrite) + "  " +
                            hex({static_cast<const std::uint8_t*>(buffer), bytesToWrite}));
}

link::FT_STATUS TraceApi::FT_SetLatencyTimer(link::FT_HANDLE handle, std::uint8_t milliseconds) {
    return line(inner().FT_SetLatencyTimer(handle, milliseconds),
                "latency timer " + number(milliseconds) + " ms");
}

} // namespace rtw::cli
