// Built as a shared library; only tests load it, by path.
#include "StandinControl.h"
#include "link/FTDItypes.h"
#include "link/HandleTable.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
// Marks each call and control function for export under its plain C name, so a library loader
// finds it by that name.
#define STANDIN_EXPORT extern "C" __declspec(dllexport)
#else
#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

using rtw::link::FT_HANDLE;
using rtw::link::FT_STATUS;

namespace {

// Carries nothing: a handle counts only for whether the table knows it.
struct Session {};

struct Chip {
    rtw::link::HandleTable<Session> sessions; // one at most
    // Reported by FT_GetDeviceInfo; standinSetType changes it so a test can check that other chips
    // are refused.
    std::uint32_t type = rtw::link::FT_DEVICE_232R;
    // Bytes queued by standinDeliver for FT_Read to hand out, oldest first.
    std::deque<std::uint8_t> toPc;
    // Bytes accepted by FT_Write, waiting for standinTake.
    std::vector<std::uint8_t> fromPc;
    // One line per call received, in order, each ending in a newline; standinCalls returns it.
    std::string calls;
};

// A function-local static, so every export in this library works on the one chip.
Chip& chip() {
    static Chip instance;
    return instance;
}

void log(const std::string& line) {
    chip().calls += line + "\n";
}

// The look-up every call with a handle starts with; the call itself does nothing more.
FT_STATUS known(FT_HANDLE handle) {
    return chip().sessions.with(handle, [](Session&) { return rtw::link::FT_OK; });
}

} // namespace

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_OpenEx(void* arg, std::uint32_t flags, FT_HANDLE* handle) {
    // A null argument becomes an empty name, which then fails the check below.
    const std::string wanted = arg == nullptr ? "" : static_cast<const char*>(arg);
    // Logged before any check, so refused opens also appear in the log.
    log("FT_OpenEx " + wanted + " " + std::to_string(flags));
    if (flags != rtw::link::FT_OPEN_BY_DESCRIPTION || wanted != "FT232R USB UART") {
        return rtw::link::FT_DEVICE_NOT_FOUND;
    }
    // A second open while a handle is held fails, so a caller that never closed is caught on its
    // next open.
    if (!chip().sessions.empty()) {
        return rtw::link::FT_DEVICE_NOT_OPENED;
    }
    *handle = chip().sessions.add(std::make_unique<Session>());
    return rtw::link::FT_OK;
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_Close(FT_HANDLE handle) {
    log("FT_Close");
    // An unknown or already closed handle is refused; the close is logged either way.
    return chip().sessions.remove(handle) ? rtw::link::FT_OK : rtw::link::FT_INVALID_HANDLE;
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_GetDeviceInfo(FT_HANDLE handle, std::uint32_t* type,
                                                    std::uint32_t* id, char* serialNumber,
                                                    char* description, void* reserved) {
    // Records only whether the reserved pointer is null.
    log(std::string("FT_GetDeviceInfo ") + (reserved == nullptr ? "null" : "reserved"));
    return chip().sessions.with(handle, [&](Session&) {
        *type = chip().type;
        *id = rtw::link::kFt232rDeviceId;
        // The caller's buffers must hold at least 9 and 16 bytes: the two strings with their
        // terminators.
        std::strcpy(serialNumber, "STANDIN1");
        std::strcpy(description, "FT232R USB UART");
        return rtw::link::FT_OK;
    });
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_ResetDevice(FT_HANDLE handle) {
    log("FT_ResetDevice");
    return known(handle);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baudRate) {
    log("FT_SetBaudRate " + std::to_string(baudRate));
    return known(handle);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetDataCharacteristics(FT_HANDLE handle,
                                                             std::uint8_t wordLength,
                                                             std::uint8_t stopBits,
                                                             std::uint8_t parity) {
    log("FT_SetDataCharacteristics " + std::to_string(wordLength) + " " + std::to_string(stopBits) +
        " " + std::to_string(parity));
    return known(handle);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flowControl,
                                                     std::uint8_t xon, std::uint8_t xoff) {
    log("FT_SetFlowControl " + std::to_string(flowControl) + " " + std::to_string(xon) + " " +
        std::to_string(xoff));
    return known(handle);
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetTimeouts(FT_HANDLE handle, std::uint32_t readTimeout,
                                                  std::uint32_t writeTimeout) {
    log("FT_SetTimeouts " + std::to_string(readTimeout) + " " + std::to_string(writeTimeout));
    return known(handle);
}

// The time-out runs out at once: what is queued is all that arrives.
STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_Read(FT_HANDLE handle, void* buffer,
                                           std::uint32_t bytesToRead,
                                           std::uint32_t* bytesReturned) {
    log("FT_Read " + std::to_string(bytesToRead));
    return chip().sessions.with(handle, [&](Session&) {
        auto& queue = chip().toPc;
        // Gives what was asked for or what is queued, whichever is less. Asking for 16 with 3
        // queued copies 3, empties the queue and leaves the rest of the buffer as it was.
        const auto count = std::min<std::size_t>(bytesToRead, queue.size());
        std::copy_n(queue.begin(), count, static_cast<std::uint8_t*>(buffer));
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
        *bytesReturned = static_cast<std::uint32_t>(count);
        return rtw::link::FT_OK;
    });
}

STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_Write(FT_HANDLE handle, void* buffer,
                                            std::uint32_t bytesToWrite,
                                            std::uint32_t* bytesWritten) {
    log("FT_Write " + std::to_string(bytesToWrite));
    return chip().sessions.with(handle, [&](Session&) {
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        // Every byte is taken, so bytesWritten always equals the count asked for.
        chip().fromPc.insert(chip().fromPc.end(), bytes, bytes + bytesToWrite);
        *bytesWritten = bytesToWrite;
        return rtw::link::FT_OK;
    });
}

#ifndef STANDIN_WITHOUT_LATENCY
// Left out when built with STANDIN_WITHOUT_LATENCY, giving a library that lacks this one call.
STANDIN_EXPORT FT_STATUS RTW_FTAPI FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) {
    log("FT_SetLatencyTimer " + std::to_string(milliseconds));
    return known(handle);
}
#endif

STANDIN_EXPORT void standinReset() {
    // Replacing the whole chip also drops any open session, so handles given out before are
    // unknown afterwards.
    chip() = Chip{};
}

STANDIN_EXPORT void standinDeliver(const std::uint8_t* bytes, std::uint32_t count) {
    chip().toPc.insert(chip().toPc.end(), bytes, bytes + count);
}

// Removes from the front, up to count bytes, what FT_Write appended, and returns how many were
// copied.
STANDIN_EXPORT std::uint32_t standinTake(std::uint8_t* bytes, std::uint32_t count) {
    auto& written = chip().fromPc;
    const auto taken = std::min<std::size_t>(count, written.size());
    std::copy_n(written.begin(), taken, bytes);
    written.erase(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(taken));
    return static_cast<std::uint32_t>(taken);
}

STANDIN_EXPORT const char* standinCalls() {
    // The pointer stays usable only until the next logged call changes the string.
    return chip().calls.c_str();
}

STANDIN_EXPORT void standinSetType(std::uint32_t type) {
    chip().type = type;
}
