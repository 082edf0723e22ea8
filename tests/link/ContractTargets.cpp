/*
 * Builds the named list of LinkUnderTest targets a shared suite runs against. Each target gives a
 * D2xxApi plus two hooks: one injects bytes as if the unit sent them, the other collects what the
 * PC side wrote. The targets are a recording fake, a library loaded from RTW_STANDIN_PATH and an
 * emulated unit; off Windows they also include a serial port on a pseudo terminal and libftdi over
 * a fake USB bus. Each list entry is a factory, so every run gets a fresh target.
 */
#include "ContractTargets.h"
#include "Standin.h"
#include "link/vendor/VendorLibrary.h"
#include "sim/Clock.h"
#include "sim/EmulatedBackend.h"
#include "sim/EmulatedUnit.h"
#include "support/RecordingD2xx.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#ifndef _WIN32
#include "FakeFtdiContext.h"
#include "link/libftdi/LibFtdi.h"
#include "link/posix/PosixSerial.h"
#include "support/PseudoTerminal.h"
#endif

namespace rtw::test {
namespace {

class FakeTarget final : public LinkUnderTest {
public:
    link::D2xxApi& api() override { return m_chip; }
    void unitSends(const std::vector<std::uint8_t>& bytes) override {
        m_chip.toPc.insert(m_chip.toPc.end(), bytes.begin(), bytes.end());
    }
    // Returns the bytes written since the last call and leaves fromPc empty.
    std::vector<std::uint8_t> unitReceived() override { return std::exchange(m_chip.fromPc, {}); }

private:
    RecordingD2xx m_chip;
};

#ifndef _WIN32
class PtyTarget final : public LinkUnderTest {
public:
    link::D2xxApi& api() override { return m_serial; }
    void unitSends(const std::vector<std::uint8_t>& bytes) override { m_unit.send(bytes); }
    std::vector<std::uint8_t> unitReceived() override { return m_unit.receive(1 << 16); }

private:
    PseudoTerminal m_unit;
    // Declared after m_unit so the terminal and its slave path exist when the port is built.
    link::PosixSerial m_serial{link::SerialOptions{m_unit.slavePath()}};
};

#endif

class StandinTarget final : public LinkUnderTest {
public:
    StandinTarget() : m_library(link::VendorLibrary::load(RTW_STANDIN_PATH)) {
        // Throws when the library can't be loaded or m_standin isn't ready, then resets m_standin
        // before use.
        if (!m_library || !m_standin.ready()) {
            throw std::runtime_error("stand-in library missing");
        }
        m_standin.reset();
    }
    link::D2xxApi& api() override { return *m_library; }
    void unitSends(const std::vector<std::uint8_t>& bytes) override {
        m_standin.deliver(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    std::vector<std::uint8_t> unitReceived() override {
        std::vector<std::uint8_t> bytes(1 << 16);
        // Takes into a 65536-byte buffer, then shrinks it to the count take returned.
        bytes.resize(m_standin.take(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
        return bytes;
    }

private:
    Standin m_standin{RTW_STANDIN_PATH};
    std::unique_ptr<link::VendorLibrary> m_library;
};

#ifndef _WIN32
class LibFtdiTarget final : public LinkUnderTest {
public:
    link::D2xxApi& api() override { return m_library; }
    // The chip hands bytes over in USB packets of at most 62 data bytes.
    void unitSends(const std::vector<std::uint8_t>& bytes) override {
        // 130 bytes arrive as 62, 62 and 6.
        for (std::size_t at = 0; at < bytes.size(); at += 62) {
            const auto end =
                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at + 62, bytes.size()));
            m_bus.arrive(
                std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(at), end));
        }
    }
    std::vector<std::uint8_t> unitReceived() override { return std::exchange(m_bus.written, {}); }

private:
    FakeUsbBus m_bus;
    // Declared after m_bus, whose factory and clock it uses.
    link::LibFtdi m_library{m_bus.factory(), m_bus.clock()};
};
#endif

// Instant pacing keeps every byte the unit sends waiting at once, while the machine's clock
// lets the read time-out run in real milliseconds, as on the other backends. The unit
// neither greets nor answers, so nothing the suite writes starts a transfer.
class EmulatedTarget final : public LinkUnderTest {
public:
    EmulatedTarget() {
        m_unit.faults().noGreeting = true;
        m_unit.faults().stopAnsweringAfter = 0;
    }
    link::D2xxApi& api() override { return m_backend; }
    void unitSends(const std::vector<std::uint8_t>& bytes) override {
        m_unit.sendRaw(bytes, sim::Nanos{m_clock.now()});
    }
    std::vector<std::uint8_t> unitReceived() override {
        // Runs the emulated line up to now first, so bytes the backend wrote reach the unit before
        // they are taken.
        m_backend.runLineToNow();
        return m_unit.takeReceivedBytes();
    }

private:
    sim::SteadyClock m_clock;
    sim::EmulatedUnit m_unit;
    // Declared last because it refers to both the unit and the clock.
    sim::EmulatedBackend m_backend{m_unit, m_clock, sim::Pacing::Instant};
};

// Each call of the factory builds a new Target, so no state passes between runs.
template <typename Target> ContractTarget target(const char* name) {
    return ContractTarget{name, [] { return std::make_unique<Target>(); }};
}

} // namespace

std::vector<ContractTarget> contractTargets() {
    return {
        target<FakeTarget>("RecordingFake"),    target<StandinTarget>("VendorLibraryStandin"),
        target<EmulatedTarget>("EmulatedUnit"),
#ifndef _WIN32
        target<PtyTarget>("PosixSerialOnPty"),  target<LibFtdiTarget>("LibFtdiOverFake"),
#endif
    };
}

} // namespace rtw::test
