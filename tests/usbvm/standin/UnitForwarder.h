#pragma once
// The chip's serial side carried over one serial line of the test machine to the host,
// where a bridge opens a unit's terminal while the chip is open. Frames on that line:
// a type byte ('O' open, 'C' close, 'D' data), a length byte and that many data bytes.
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>

namespace rtw::usbvm {

inline constexpr std::uint8_t kFrameOpen = 'O';
inline constexpr std::uint8_t kFrameClose = 'C';
inline constexpr std::uint8_t kFrameData = 'D';

// Sends one frame, splitting data into pieces of at most 255 bytes; false when the line
// fails.
[[nodiscard]] bool writeFrame(int fd, std::uint8_t type, std::span<const std::uint8_t> data);

// Takes bytes as they come and calls `handle` for every whole frame.
class FrameReader {
public:
    using Handler = std::function<void(std::uint8_t type, std::span<const std::uint8_t> data)>;
    explicit FrameReader(Handler handle) : m_handle(std::move(handle)) {}
    void feed(std::span<const std::uint8_t> bytes);

private:
    Handler m_handle;
    std::basic_string<std::uint8_t> m_pending;
};

class UnitForwarder {
public:
    // Opens the guest's serial device raw; std::runtime_error on failure.
    explicit UnitForwarder(const std::string& device);
    ~UnitForwarder();
    UnitForwarder(const UnitForwarder&) = delete;
    UnitForwarder& operator=(const UnitForwarder&) = delete;

    void open();
    void close();
    void send(std::span<const std::uint8_t> bytes);
    // Hands the unit's bytes to `deliver` and calls `tick` about every 200 ms, until the
    // line fails.
    void run(const std::function<void(std::span<const std::uint8_t>)>& deliver,
             const std::function<void()>& tick);

private:
    int m_fd = -1;
    std::mutex m_write;
};

} // namespace rtw::usbvm
