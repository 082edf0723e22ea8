/*
 * Opens a pseudo-terminal master, unlocks it and keeps the slave's path for the code under test to
 * open, while the test writes and reads the master side. hangUp() closes the master and marks it
 * closed, so an early hang-up followed by the destructor's call closes it only once.
 */
#include "PseudoTerminal.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace rtw::test {

PseudoTerminal::PseudoTerminal() {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // grantpt and unlockpt must both succeed before the slave can be opened.
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    std::array<char, 128> name{};
    if (::ptsname_r(m_master, name.data(), name.size()) != 0) {
        throw std::runtime_error("no pseudo-terminal name");
    }
    m_slavePath = name.data();
}

PseudoTerminal::~PseudoTerminal() {
    hangUp();
}

void PseudoTerminal::send(std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t put = ::write(m_master, bytes.data() + sent, bytes.size() - sent);
        if (put < 0 && errno != EINTR) {
            throw std::runtime_error("pseudo-terminal write failed");
        }
        // A write interrupted by a signal counts nothing and is retried.
        sent += put > 0 ? static_cast<std::size_t>(put) : 0;
    }
}

void PseudoTerminal::send(const std::vector<std::uint8_t>& bytes) {
    send(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> PseudoTerminal::receive(std::size_t max, int waitMs) {
    std::vector<std::uint8_t> bytes;
    int wait = waitMs;
    while (bytes.size() < max) {
        pollfd entry{m_master, POLLIN, 0};
        if (::poll(&entry, 1, wait) <= 0 || (entry.revents & POLLIN) == 0) {
            break;
        }
        std::array<std::uint8_t, 4096> chunk{};
        const ssize_t got =
            ::read(m_master, chunk.data(), std::min(chunk.size(), max - bytes.size()));
        if (got <= 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
        // After the first chunk, a gap over 5 ms ends the read: with waitMs 100, the first byte
        // may take up to 100 ms, and each later one must follow within 5 ms.
        wait = 5;
    }
    return bytes;
}

void PseudoTerminal::hangUp() {
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}

} // namespace rtw::test
