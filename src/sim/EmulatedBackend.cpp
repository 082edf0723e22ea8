/*
 * Runs each D2XX call against an EmulatedUnit through a LinkModel, with one session per open
 * handle. Every call counts into m_operations and brings the link model up to the clock's present
 * before it changes a setting, so bytes already on the line are handled under the old settings. A
 * read runs the model forward event by event up to its deadline and then sleeps on the Clock once.
 * Faults from the unit (unplugging, failing opens, partial writes, failing resets) are checked at
 * the point where the chip would show them.
 */
#include "sim/EmulatedBackend.h"

#include "link/ArgumentChecks.h"
#include "link/DeviceText.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace rtw::sim {
namespace {

// A latency timer below 2 ms is refused with FT_INVALID_PARAMETER.
constexpr std::uint8_t kMinLatencyMs = 2;

// Rounding up means the clock never wakes before the modelled end: 1500 ns becomes 2 µs.
[[nodiscard]] Micros roundUp(Nanos time) {
    return std::chrono::ceil<Micros>(time);
}

} // namespace

EmulatedBackend::EmulatedBackend(EmulatedUnit& unit, Clock& clock, Pacing pacing)
    : m_unit(unit), m_clock(clock), m_link(unit, pacing) {}

// The count is raised before this check. With a limit of 3, calls 1 to 3 work and the fourth and
// every later call find the device unplugged.
bool EmulatedBackend::unplugged() const {
    const auto& limit = m_unit.faults().unplugAfterOperations;
    return limit && m_operations > *limit;
}

// A call is counted even when it is refused, so refused calls also move the device towards
// unplugging.
template <typename Call> link::FT_STATUS EmulatedBackend::enter(link::FT_HANDLE handle, Call call) {
    ++m_operations;
    if (unplugged()) {
        return link::FT_IO_ERROR;
    }
    return m_sessions.with(handle, call);
}

Nanos EmulatedBackend::now() const {
    return std::chrono::duration_cast<Nanos>(m_clock.now());
}

// Called after every change of rate or format, so the link model knows whether the PC's line
// settings fit the unit's, as link::isUnitLine judges.
void EmulatedBackend::updateLineMatch() {
    m_link.setLineMatches(link::isUnitLine(m_settings.baudRate, m_settings.wordLength,
                                           m_settings.stopBits, m_settings.parity));
}

link::FT_STATUS EmulatedBackend::FT_OpenEx(void* arg, std::uint32_t flags,
                                           link::FT_HANDLE* handle) {
    // Opens are counted even when they fail. With openFailsFrom 2, the first open succeeds and the
    // second and later ones fail, even after a close.
    ++m_operations;
    ++m_opens;
    const Faults& faults = m_unit.faults();
    if (unplugged() || faults.noDevice) {
        return link::FT_DEVICE_NOT_FOUND;
    }
    if (!link::isOpenRequest(arg, handle)) {
        return link::FT_INVALID_PARAMETER;
    }
    // arg is read as text only after isOpenRequest has accepted it.
    const std::string_view name(static_cast<const char*>(arg));
    const bool matches = (flags == link::FT_OPEN_BY_DESCRIPTION && name == wire::kUsbDescription) ||
                         (flags == link::FT_OPEN_BY_SERIAL_NUMBER && name == kSerialNumber);
    if (!matches) {
        return link::FT_DEVICE_NOT_FOUND;
    }
    // The library hands out one handle per device at a time.
    if (!m_sessions.empty() || (faults.openFailsFrom && m_opens >= *faults.openFailsFrom)) {
        return link::FT_DEVICE_NOT_OPENED;
    }
    // Each open starts from the chip's defaults, including the 16 ms latency timer, before the
    // link opens.
    m_settings = PortSettings{};
    updateLineMatch();
    const Nanos at = now();
    m_link.setLatencyTimer(at, std::chrono::milliseconds{m_settings.latencyTimerMs});
    m_link.open(at);
    *handle = m_sessions.add(std::make_unique<Session>());
    return link::FT_OK;
}

link::FT_STATUS EmulatedBackend::FT_Close(link::FT_HANDLE handle) {
    ++m_operations;
    // Even an unplugged device gives its handle back.
    const bool wasOpen = m_sessions.remove(handle) != nullptr;
    if (wasOpen) {
        m_link.close();
    }
    if (unplugged()) {
        return link::FT_IO_ERROR;
    }
    return wasOpen ? link::FT_OK : link::FT_INVALID_HANDLE;
}

link::FT_STATUS EmulatedBackend::FT_GetDeviceInfo(link::FT_HANDLE handle, std::uint32_t* type,
                                                  std::uint32_t* id, char* serialNumber,
                                                  char* description, void* /*reserved*/) {
    return enter(handle, [&](Session&) {
        if (m_unit.faults().deviceInfoFails) {
            return link::FT_IO_ERROR;
        }
        link::writeDeviceInfo(m_unit.faults().deviceType, kDeviceId, kSerialNumber,
                              wire::kUsbDescription, type, id, serialNumber, description);
        return link::FT_OK;
    });
}

link::FT_STATUS EmulatedBackend::FT_ResetDevice(link::FT_HANDLE handle) {
    // A reset also sets the session's write count to 0, so partialWrites counts calls again from
    // the first write after the reset.
    return enter(handle, [&](Session& session) {
        if (m_unit.faults().resetFails) {
            return link::FT_IO_ERROR;
        }
        ++m_resets;
        const Nanos at = now();
        // The line is first run up to now, so bytes sent before the reset are handled before it
        // clears the link.
        m_link.advanceTo(at);
        m_link.reset(at);
        session.writes = 0;
        m_settings.flowControl = 0; // the reset turns flow control off, the rest stays
        return link::FT_OK;
    });
}

link::FT_STATUS EmulatedBackend::FT_SetBaudRate(link::FT_HANDLE handle, std::uint32_t baudRate) {
    return enter(handle, [&](Session&) {
        if (baudRate == 0) {
            return link::FT_INVALID_PARAMETER;
        }
        // Bytes already on the line run at the old rate; only later ones use the new one.
        m_link.advanceTo(now());
        m_settings.baudRate = baudRate;
        updateLineMatch();
        return link::FT_OK;
    });
}

link::FT_STATUS EmulatedBackend::FT_SetDataCharacteristics(link::FT_HANDLE handle,
                                                           std::uint8_t wordLength,
                                                           std::uint8_t stopBits,
                                                           std::uint8_t parity) {
    return enter(handle, [&](Session&) {
        if (!link::isLineFormat(wordLength, stopBits, parity)) {
            return link::FT_INVALID_PARAMETER;
        }
        m_link.advanceTo(now());
        m_settings.wordLength = wordLength;
        m_settings.stopBits = stopBits;
        m_settings.parity = parity;
        updateLineMatch();
        return link::FT_OK;
    });
}

link::FT_STATUS EmulatedBackend::FT_SetFlowControl(link::FT_HANDLE handle,
                                                   std::uint16_t flowControl, std::uint8_t xon,
                                                   std::uint8_t xoff) {
    return enter(handle, [&](Session&) {
        // These are only stored. FT_ResetDevice clears flowControl.
        m_settings.flowControl = flowControl;
        m_settings.xon = xon;
        m_settings.xoff = xoff;
        return link::FT_OK;
    });
}

link::FT_STATUS EmulatedBackend::FT_SetTimeouts(link::FT_HANDLE handle, std::uint32_t readTimeout,
                                                std::uint32_t writeTimeout) {
    return enter(handle, [&](Session&) {
        // readArrived and FT_Write read these values when they wait; 0 means no time-out.
        m_settings.readTimeoutMs = readTimeout;
        m_settings.writeTimeoutMs = writeTimeout;
        return link::FT_OK;
    });
}

link::FT_STATUS EmulatedBackend::FT_Read(link::FT_HANDLE handle, void* buffer,
                                         std::uint32_t bytesToRead, std::uint32_t* bytesReturned) {
    // The library leaves the count undefined on failure; 0 keeps careless callers safe.
    if (bytesReturned != nullptr) {
        *bytesReturned = 0;
    }
    return enter(handle, [&](Session&) {
        if (!link::isTransfer(buffer, bytesToRead, bytesReturned)) {
            return link::FT_INVALID_PARAMETER;
        }
        *bytesReturned = static_cast<std::uint32_t>(
            readArrived({static_cast<std::uint8_t*>(buffer), bytesToRead}));
        return link::FT_OK;
    });
}

std::size_t EmulatedBackend::readArrived(std::span<std::uint8_t> into) {
    // The deadline is used only when a time-out is set. For example, with 100 ms, events at 30, 80
    // and 150 ms, and the bytes complete only at 150, the model steps to 30 and then 80. The next
    // event lies past 100, so it stops at 100, sleeps until then and returns what came. When
    // enough bytes are already waiting, end stays at start and the read does not wait.
    const Nanos start = now();
    const bool endless = m_settings.readTimeoutMs == 0;
    const Nanos deadline = start + std::chrono::milliseconds{m_settings.readTimeoutMs};
    m_link.advanceTo(start);
    // Nothing the PC does can change the line while it waits here, so the model runs ahead
    // and the clock sleeps once, to the moment the read really ends.
    Nanos end = start;
    while (m_link.available() < into.size()) {
        const auto next = m_link.nextEvent();
        if (!next && endless) {
            throw std::logic_error(
                "EmulatedBackend.FT_Read: no read time-out and nothing more will arrive");
        }
        if (!next || (!endless && *next > deadline)) {
            m_link.advanceTo(deadline);
            end = deadline;
            break;
        }
        m_link.advanceTo(*next);
        end = *next;
    }
    // Sleeping once, at the end, lets a FakeClock jump straight to the read's end.
    m_clock.sleepUntil(roundUp(end));
    return m_link.take(into);
}

// writes is 1-based per session. The first partialWrites entry whose window [firstCall, firstCall
// + calls) holds it decides. With firstCall 3 and calls 2, the third and fourth writes take at
// most `taken` bytes each.
std::uint32_t EmulatedBackend::partialWriteTaken(int writes, std::uint32_t bytesToWrite) const {
    for (const auto& partial : m_unit.faults().partialWrites) {
        if (writes >= partial.firstCall && writes < partial.firstCall + partial.calls) {
            return std::min(partial.taken, bytesToWrite);
        }
    }
    return bytesToWrite;
}

link::FT_STATUS EmulatedBackend::FT_Write(link::FT_HANDLE handle, const void* buffer,
                                          std::uint32_t bytesToWrite, std::uint32_t* bytesWritten) {
    if (bytesWritten != nullptr) {
        *bytesWritten = 0;
    }
    return enter(handle, [&](Session& session) {
        if (!link::isTransfer(buffer, bytesToWrite, bytesWritten)) {
            return link::FT_INVALID_PARAMETER;
        }
        // The count is raised first, so the first write after an open or reset is number 1.
        ++session.writes;
        const Nanos start = now();
        m_link.advanceTo(start);
        const std::uint32_t taken = partialWriteTaken(session.writes, bytesToWrite);
        // Only the bytes the chip took reach the line.
        m_link.write(start, {static_cast<const std::uint8_t*>(buffer), taken});
        if (taken < bytesToWrite) {
            // The chip did not take the rest: the library gives up when the write time-out
            // ends.
            if (m_settings.writeTimeoutMs == 0) {
                throw std::logic_error(
                    "EmulatedBackend.FT_Write: no write time-out and the port takes no more");
            }
            // A partial write costs the whole write time-out, counted from the write's start.
            m_clock.sleepUntil(
                roundUp(start + std::chrono::milliseconds{m_settings.writeTimeoutMs}));
        }
        *bytesWritten = taken;
        return link::FT_OK;
    });
}

link::FT_STATUS EmulatedBackend::FT_SetLatencyTimer(link::FT_HANDLE handle,
                                                    std::uint8_t milliseconds) {
    return enter(handle, [&](Session&) {
        if (milliseconds < kMinLatencyMs) {
            return link::FT_INVALID_PARAMETER;
        }
        const Nanos at = now();
        m_link.advanceTo(at);
        // The setting and the link model change at the same moment, after the line has run to that
        // moment.
        m_settings.latencyTimerMs = milliseconds;
        m_link.setLatencyTimer(at, std::chrono::milliseconds{milliseconds});
        return link::FT_OK;
    });
}

} // namespace rtw::sim
