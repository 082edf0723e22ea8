#include "link/GreetingProbe.h"

#include "link/Connection.h"
#include "wire/ProtocolConstants.h"

#include <array>

namespace rtw::link {
namespace {

// Connect's message box, kept for the report instead of shown.
class KeptMessage final : public text::MessageSink {
public:
    void showMessage(std::string_view text) override {
        if (!m_text.empty()) {
            m_text += ' ';
        }
        m_text += text;
    }
    [[nodiscard]] const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace

GreetingOutcome probeGreeting(D2xxApi& backend, std::chrono::milliseconds wait) {
    GreetingOutcome outcome;
    DeviceLink link(backend);
    KeptMessage messages;
    Connect(link, messages);
    outcome.connected = link.connected;
    outcome.connectMessage = messages.text();
    if (!link.connected) {
        return outcome;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::array<std::uint8_t, wire::kGreeting.size()> buffer{};
    // Each read waits at most the read time-out Connect set, so the deadline is kept to
    // within one of them.
    while (outcome.received.size() < wire::kGreeting.size() &&
           std::chrono::steady_clock::now() < deadline) {
        std::uint32_t count = 0;
        const auto wanted =
            static_cast<std::uint32_t>(wire::kGreeting.size() - outcome.received.size());
        if (!link.devicePort->read(buffer.data(), wanted, count)) {
            break; // an unplugged port answers at once, every time
        }
        outcome.received.append(reinterpret_cast<const char*>(buffer.data()), count);
    }
    Disconnect(link);
    return outcome;
}

} // namespace rtw::link
