#include "protocol/Transfers.h"

#include "config/Validation.h"
#include "protocol/TransferSteps.h"
#include "text/Translate.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rtw::protocol {
namespace {

// The dialog's texts, in the current language when the transfer starts.
const char* sendCaption() {
    return text::translate("Transfers", "Sende Daten");
}
const char* readCaption() {
    return text::translate("Transfers", "Laden Daten");
}
const char* waitingLabel() {
    return text::translate("Transfers", "Enwarte ich Antwort...");
}
const char* sendingLabel() {
    return text::translate("Transfers", "Sende Daten.Bitte warten...");
}
const char* readingLabel() {
    return text::translate("Transfers", "Laden Daten.Bitte warten...");
}

std::string wrongDeviceText() {
    return text::translate("Transfers", "Falsche USB-Gerät !");
}
std::string cannotSendText() {
    return text::translate("Transfers", "Die Konfiguration kann nicht gesendet werden:");
}
std::string sendNoAnswerText() {
    return noAnswerText(TransferKind::Send);
}
std::string readNoAnswerText() {
    return noAnswerText(TransferKind::Read);
}
std::string readOutOfOrderText() {
    return text::translate("Transfers",
                           "Das Wählgerät hat die Konfiguration nicht vollständig gesendet. Die "
                           "Konfiguration wurde nicht gelesen!");
}

// Everything a transfer holds after a successful Connect, given back on every way out:
// the connection closed, the dialog hidden, the window enabled. Also when an exception
// escapes, so a throwing observer or view cannot leave the window disabled.
class OpenTransfer {
public:
    explicit OpenTransfer(TransferContext& context) : m_context(context) {}
    OpenTransfer(const OpenTransfer&) = delete;
    OpenTransfer& operator=(const OpenTransfer&) = delete;
    ~OpenTransfer() {
        if (!m_ended) {
            try {
                m_context.host.stopTimer1();
                end();
            } catch (...) { // already unwinding: the first exception is the one to report
            }
        }
    }

    void end() {
        m_ended = true;
        if (m_context.link.devicePort) {
            link::Disconnect(m_context.link);
        }
        m_context.dialog.hide();
        m_context.host.setMainWindowEnabled(true);
    }

    // Ends, then tells the user: the message comes once nothing is held any more.
    void endWith(const std::string& message) {
        end();
        m_context.messages.showMessage(message);
    }

private:
    TransferContext& m_context;
    bool m_ended = false;
};

void openDialog(TransferContext& context, std::string_view caption) {
    context.dialog.show();
    context.host.setMainWindowEnabled(false);
    context.flags.waitExpired = false;
    context.host.startTimer1();
    context.dialog.setCaption(caption);
    context.dialog.setGaugeVisible(false);
    context.dialog.setCancelVisible(true);
    context.dialog.setLabel(waitingLabel());
}

// Greeting and handshake, shared by both transfers. Returns the result that ends the
// transfer, or nothing when the blocks may flow.
std::optional<TransferResult> waitForUnit(TransferContext& context, OpenTransfer& transfer,
                                          std::uint8_t request, std::uint8_t answer,
                                          const std::string& failText) {
    if (!awaitGreeting(context)) {
        context.dialog.btnCancelClick();
        transfer.endWith(wrongDeviceText());
        return TransferResult::WrongDevice;
    }
    switch (handshake(context, request, answer)) {
    case StepEnd::Done:
        return std::nullopt;
    case StepEnd::Cancelled:
        transfer.end();
        return TransferResult::Cancelled;
    case StepEnd::Failed:
    case StepEnd::Stopped:
        break;
    }
    transfer.endWith(failText);
    return TransferResult::NoAnswer;
}

std::string invalidConfigText(const std::vector<std::string>& problems) {
    std::string text = cannotSendText();
    for (const std::string& p : problems) {
        text += '\n';
        text += p;
    }
    return text;
}

} // namespace

std::string unfinishedText(TransferKind kind) {
    return kind == TransferKind::Send
               ? text::translate("Transfers", "Die Konfiguration wurde nicht vollständig gesendet!")
               : text::translate("Transfers", "Die Konfiguration wurde nicht gelesen!");
}

std::string noAnswerText(TransferKind kind) {
    return kind == TransferKind::Send
               ? text::translate("Transfers", "Das Wählgerät antwortet nicht. Die Konfiguration "
                                              "wurde nicht vollständig gesendet!")
               : text::translate("Transfers", "Das Wählgerät antwortet nicht. Die Konfiguration "
                                              "wurde nicht gelesen!");
}

TransferResult btnSendClick(TransferContext& context, const config::DeviceConfig& config) {
    if (const auto problems = config::validateForSend(config); !problems.empty()) {
        context.messages.showMessage(invalidConfigText(problems));
        return TransferResult::Invalid;
    }
    // Encoded before connecting: nothing can change the configuration while the window takes
    // no input, and nothing is open yet should encoding refuse it.
    const std::vector<image::ImageBlock> image = image::encodeValidatedImage(config);

    link::Connect(context.link, context.messages);
    if (!context.link.connected) {
        return TransferResult::NotConnected;
    }
    OpenTransfer transfer(context);
    openDialog(context, sendCaption());
    if (auto end = waitForUnit(context, transfer, wire::kSendHandshake, wire::kSendHandshakeAnswer,
                               sendNoAnswerText())) {
        return *end;
    }

    context.dialog.setCancelVisible(false);
    context.dialog.setGaugeVisible(true);
    context.dialog.setGaugeValue(0);
    context.dialog.setLabel(sendingLabel());

    auto noAnswer = [&] {
        transfer.endWith(sendNoAnswerText());
        return TransferResult::NoAnswer;
    };
    auto stopped = [&] {
        transfer.endWith(unfinishedText(TransferKind::Send));
        return TransferResult::Stopped;
    };
    for (const image::ImageBlock& block : image) {
        switch (sendImageBlock(context, block)) {
        case StepEnd::Done:
            continue;
        case StepEnd::Stopped:
            return stopped();
        case StepEnd::Cancelled:
        case StepEnd::Failed:
            break;
        }
        return noAnswer();
    }

    // The clock is read afresh for every attempt, so a repeat across a minute carries the
    // new minute.
    context.flags.stepDone = false;
    for (int attempt = 0; !context.flags.stepDone; ++attempt) {
        if (attempt == wire::kMaxBlockAttempts) {
            return noAnswer();
        }
        // As for every block: what is left of a failed attempt's echo belongs to no attempt.
        if (attempt > 0 && !dropStaleInput(*context.link.devicePort)) {
            return noAnswer();
        }
        const image::ImageBlock clock = EncodeClockBlock(context.clock());
        context.flags.currentAddress = wire::kClockBlock;
        if (SendTxString(context, clock.data) == PortState::Failed) {
            return noAnswer();
        }
        context.host.processEvents();
        if (!context.flags.stepDone && context.host.endRequested()) {
            return stopped();
        }
    }
    transfer.end();
    return TransferResult::Done;
}

TransferResult btnReadClick(TransferContext& context, config::DeviceConfig& config) {
    link::Connect(context.link, context.messages);
    if (!context.link.connected) {
        return TransferResult::NotConnected;
    }
    OpenTransfer transfer(context);
    openDialog(context, readCaption());
    context.flags.currentAddress = 0;
    if (auto end = waitForUnit(context, transfer, wire::kReadHandshake, wire::kReadHandshakeAnswer,
                               readNoAnswerText())) {
        return *end;
    }

    context.dialog.setCancelVisible(false);
    context.dialog.setGaugeValue(0);
    context.dialog.setGaugeVisible(true);
    context.dialog.setLabel(readingLabel());

    // The packets go into a copy, taken over only once the last one is in: an interrupted
    // Read must not leave a mix of old and new settings that a Send would pass on as whole.
    config::DeviceConfig received(config);
    image::SmsAssembly sms;
    auto noAnswer = [&] {
        if (context.host.endRequested()) {
            transfer.endWith(unfinishedText(TransferKind::Read));
            return TransferResult::Stopped;
        }
        transfer.endWith(readNoAnswerText());
        return TransferResult::NoAnswer;
    };
    if (ACK(context) != StepEnd::Done) {
        return noAnswer();
    }
    // Whole means every block from 0 to 4080 once, in ascending order: a packet at any other
    // address (a garbled address byte, a skipped or repeated block, the clock block) would
    // leave blocks that never arrived, so it ends the Read instead of being taken.
    for (std::uint16_t expected = 0;; expected += wire::kBlockSize) {
        if (context.host.endRequested()) {
            return noAnswer();
        }
        const std::optional<image::ImageBlock> packet = ReadPacket(context);
        if (!packet) {
            return noAnswer();
        }
        if (packet->address != expected) {
            transfer.endWith(readOutOfOrderText());
            return TransferResult::NoAnswer;
        }
        if (applyPacket(context, received, *packet, sms) != StepEnd::Done) {
            return noAnswer();
        }
        if (expected == wire::kLastImageBlock) {
            break;
        }
    }
    config.assign(received);
    transfer.end();
    return TransferResult::Done;
}

} // namespace rtw::protocol
