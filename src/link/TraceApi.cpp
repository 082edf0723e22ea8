/*
 * Wraps another D2XX API and logs every call after it has run, so each line can carry the call's
 * status as well as its arguments and the bytes moved. Every override builds a description and
 * hands it to line(), which adds the time stamp and, only on failure, the status number, then
 * returns the inner status unchanged. A header line is owed at construction and again after each
 * close that has a callback; writing it also restarts the clock, so times count from that header.
 * A line the writer fails to take sets a flag that stays set.
 */
#include "link/TraceApi.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>

namespace rtw::link {
namespace {

// Widening to 64 bits makes 8-bit values such as stop bits or the latency print as decimal digits
// rather than being appended to a string as a character.
std::string number(std::uint64_t value) {
    return std::to_string(value);
}

// 12 of 64 bytes gives "12/64".
std::string counted(std::uint32_t done, std::uint32_t asked) {
    return number(done) + "/" + number(asked);
}

} // namespace

TraceApi::TraceApi(D2xxApi& inner, Writer write, std::string_view program, TraceBytes shown)
    : ForwardingApi(inner), m_write(std::move(write)), m_program(program), m_bytes(shown),
      m_start(std::chrono::steady_clock::now()) {}

// With Counted, five bytes print as "(5 bytes)" and their values stay out of the log.
std::string TraceApi::shownBytes(std::span<const std::uint8_t> data) const {
    return m_bytes == TraceBytes::Shown ? hex(data) : "(" + number(data.size()) + " bytes)";
}

// Two uppercase digits per byte, single spaces between and none at either end: {0x0A, 0x31} gives
// "0A 31"; an empty span gives "". Three characters per byte reserved covers it.
std::string TraceApi::hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (std::uint8_t b : bytes) {
        if (!out.empty()) {
            out += ' ';
        }
        // High nibble first: 0xFF >> 4 is 15, giving 'F', then 0xFF & 0x0F gives the second 'F'.
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

FT_STATUS TraceApi::line(FT_STATUS status, const std::string& what) {
    std::string text;
    if (m_headerDue) {
        m_headerDue = false;
        // Restarting the clock at the header makes the first stamp read about 0.000000, counted
        // from the header's own time rather than from construction or the previous log.
        m_start = std::chrono::steady_clock::now();
        const std::time_t now = std::time(nullptr);
        char stamp[32] = "";
        // "YYYY-MM-DD HH:MM:SS" is 19 characters, well inside the 32-byte stamp.
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        text = "# " + m_program + " trace, started " + stamp + " local time; seconds since then\n";
    }
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - m_start)
                            .count();
    char seconds[48];
    // Seconds padded to four characters, then six digits of microseconds: 2,345,678 µs prints as "
    // 2.345678 ".
    std::snprintf(seconds, sizeof seconds, "%4" PRId64 ".%06" PRId64 " ",
                  static_cast<std::int64_t>(micros / 1'000'000),
                  static_cast<std::int64_t>(micros % 1'000'000));
    text += seconds + what;
    // Successful calls keep their lines short; only a failure shows its status number.
    if (status != FT_OK) {
        text += " -> status " + number(status);
    }
    text += '\n';
    // A trace is read after something went wrong, possibly a crash: the writer keeps each
    // line on disk at once.
    if (!m_write(text)) {
        // The flag is never cleared, so lost() reports any line dropped since construction even if
        // later ones got through.
        m_lost = true;
    }
    return status;
}

FT_STATUS TraceApi::FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) {
    // The inner call runs before the line is built, so the line records its status and the order
    // in the log is the order of completion.
    const FT_STATUS status = inner().FT_OpenEx(arg, flags, handle);
    std::string what = "open flags " + number(flags);
    // arg is read as text only when the flags say it is a description; for any other flags only
    // the flag number is logged.
    if (flags == FT_OPEN_BY_DESCRIPTION && arg != nullptr) {
        what += " \"" + std::string(static_cast<const char*>(arg)) + "\"";
    }
    return line(status, what);
}

FT_STATUS TraceApi::FT_Close(FT_HANDLE handle) {
    // The close line is written before the callback runs, so it ends the old log; then the header
    // falls due so the next call opens a new one. Without a callback the log simply continues with
    // no new header.
    const FT_STATUS status = line(inner().FT_Close(handle), "close");
    if (m_closed) {
        m_headerDue = true;
        m_closed();
    }
    return status;
}

FT_STATUS TraceApi::FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type, std::uint32_t* id,
                                     char* serialNumber, char* description, void* reserved) {
    const FT_STATUS status =
        inner().FT_GetDeviceInfo(handle, type, id, serialNumber, description, reserved);
    std::string what = "device info";
    // Details are printed only when the call succeeded and all four outputs were given; the id
    // shows as eight uppercase hex digits.
    if (status == FT_OK && type && id && serialNumber && description) {
        char ids[32];
        std::snprintf(ids, sizeof ids, " id %08" PRIX32, *id);
        what += " type " + number(*type) + ids + " serial \"" + serialNumber + "\" description \"" +
                description + "\"";
    }
    return line(status, what);
}

FT_STATUS TraceApi::FT_ResetDevice(FT_HANDLE handle) {
    return line(inner().FT_ResetDevice(handle), "reset");
}

FT_STATUS TraceApi::FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) {
    return line(inner().FT_SetBaudRate(handle, baudRate), "baud rate " + number(baudRate));
}

FT_STATUS TraceApi::FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t wordLength,
                                              std::uint8_t stopBits, std::uint8_t parity) {
    return line(inner().FT_SetDataCharacteristics(handle, wordLength, stopBits, parity),
                "data bits " + number(wordLength) + " stop bits " + number(stopBits) + " parity " +
                    number(parity));
}

FT_STATUS TraceApi::FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl, std::uint8_t xon,
                                      std::uint8_t xoff) {
    // The longest text, "flow control FFFF xon FF xoff FF", is 32 characters, inside the 64-byte
    // buffer.
    char flow[64];
    std::snprintf(flow, sizeof flow, "flow control %04X xon %02X xoff %02X", flowControl, xon,
                  xoff);
    return line(inner().FT_SetFlowControl(handle, flowControl, xon, xoff), flow);
}

FT_STATUS TraceApi::FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                                   std::uint32_t writeTimeout) {
    return line(inner().FT_SetTimeouts(handle, readTimeout, writeTimeout),
                "time-outs read " + number(readTimeout) + " ms write " + number(writeTimeout) +
                    " ms");
}

FT_STATUS TraceApi::FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t bytesToRead,
                            std::uint32_t* bytesReturned) {
    const FT_STATUS status = inner().FT_Read(handle, buffer, bytesToRead, bytesReturned);
    // Clamping keeps the dump within the caller's buffer even if the inner API reports more than
    // was asked.
    const std::uint32_t got = std::min(*bytesReturned, bytesToRead);
    std::string what = "read  " + counted(got, bytesToRead);
    // A read that brought nothing logs only "read  0/N", with no dump.
    if (got > 0) {
        what += "  " + shownBytes({static_cast<const std::uint8_t*>(buffer), got});
    }
    return line(status, what);
}

FT_STATUS TraceApi::FT_Write(FT_HANDLE handle, const void* buffer, std::uint32_t bytesToWrite,
                             std::uint32_t* bytesWritten) {
    const FT_STATUS status = inner().FT_Write(handle, buffer, bytesToWrite, bytesWritten);
    // The dump shows every byte asked to be written, even when fewer went out; the count beside it
    // tells how many did.
    return line(status, "write " + counted(*bytesWritten, bytesToWrite) + "  " +
                            shownBytes({static_cast<const std::uint8_t*>(buffer), bytesToWrite}));
}

FT_STATUS TraceApi::FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) {
    return line(inner().FT_SetLatencyTimer(handle, milliseconds),
                "latency timer " + number(milliseconds) + " ms");
}

} // namespace rtw::link
