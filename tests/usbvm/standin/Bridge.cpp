/*
 * Relays one peer's framed stream on a Unix socket to a terminal device and back. Open and close
 * frames from the peer open or close the terminal, and data frames are written to it. Whatever the
 * terminal yields goes back to the peer as data frames. The loop ends when the peer disconnects,
 * or when poll or a send fails.
 */
#include "Bridge.h"

#include "UnitForwarder.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

namespace rtw::usbvm {
namespace {

int listenOn(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, so a path as long as sun_path is refused.
    if (fd < 0 || path.size() >= sizeof address.sun_path) {
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 1) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int openTerminal(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        termios raw{};
        // Raw mode passes bytes through unchanged, without echo or line editing; if the attributes
        // cannot be read, the descriptor is still returned.
        if (::tcgetattr(fd, &raw) == 0) {
            ::cfmakeraw(&raw);
            ::tcsetattr(fd, TCSANOW, &raw);
        }
    }
    return fd;
}

} // namespace

int runBridge(const std::string& socketPath, const std::string& terminal) {
    const int server = listenOn(socketPath);
    if (server < 0) {
        std::cerr << "ft232r-standin: cannot listen on " << socketPath << ": "
                  << std::strerror(errno) << '\n';
        return 1;
    }
    // endl flushes the line, so a process watching the output sees it before accept blocks.
    std::cout << "ft232r-standin: bridge ready" << std::endl;
    // Only one peer is served: the listening socket is closed right after the first accept.
    const int line = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
    ::close(server);
    if (line < 0) {
        return 1;
    }
    int unit = -1;
    const auto closeUnit = [&] {
        if (unit >= 0) {
            ::close(unit);
            unit = -1;
        }
    };
    FrameReader reader([&](std::uint8_t type, std::span<const std::uint8_t> data) {
        // Called once per complete frame; data that arrives while no terminal is open is dropped.
        if (type == kFrameOpen) {
            // Opened again (a reset): the unit greets each time its terminal is opened.
            closeUnit();
            unit = openTerminal(terminal);
            if (unit < 0) {
                std::cerr << "ft232r-standin: cannot open " << terminal << ": "
                          << std::strerror(errno) << '\n';
            }
        } else if (type == kFrameClose) {
            closeUnit();
        } else if (type == kFrameData && unit >= 0) {
            [[maybe_unused]] const ssize_t ignored = ::write(unit, data.data(), data.size());
        }
    });
    std::array<std::uint8_t, 512> buffer{};
    for (;;) {
        std::array<pollfd, 2> fds{{{line, POLLIN, 0}, {unit, POLLIN, 0}}};
        // With no terminal open, only the socket is watched.
        if (::poll(fds.data(), unit >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // A hang-up also leads here; read then returns zero and the loop ends.
        if ((fds[0].revents & (POLLIN | POLLHUP)) != 0) {
            const ssize_t got = ::read(line, buffer.data(), buffer.size());
            if (got <= 0) {
                break; // the machine is gone
            }
            reader.feed({buffer.data(), static_cast<std::size_t>(got)});
        }
        // A failed or empty read of the terminal is passed over; only a failed send to the peer
        // ends the bridge.
        if (unit >= 0 && (fds[1].revents & POLLIN) != 0) {
            const ssize_t got = ::read(unit, buffer.data(), buffer.size());
            if (got > 0 &&
                !writeFrame(line, kFrameData, {buffer.data(), static_cast<std::size_t>(got)})) {
                break;
            }
        }
    }
    closeUnit();
    ::close(line);
    return 0;
}

} // namespace rtw::usbvm
