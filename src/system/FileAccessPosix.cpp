/*
 * Reads, creates and identifies settings files through POSIX calls. resolveLinks follows a chain
 * of symbolic links one lstat and readlink at a time. namesSameFile uses it only for names that do
 * not exist yet; existing files are compared by device and inode. readFileBounded opens without
 * blocking, accepts only regular files and reads in chunks up to the bound.
 */
#include "system/FileAccess.h"
#include "system/FileDescriptorPosix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

namespace rtw::system {
namespace {

// The kernel's own limit on links followed in one path look-up.
constexpr int kMaxLinkHops = 40;
// With the 1 MiB bound, sixteen full chunks reach it, and one more one-byte read tells whether
// more follows.
constexpr std::size_t kReadChunk = 64 * 1024;

} // namespace

std::string resolveLinks(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            return current;
        }
        // A link's st_size is its target's length, and it can be 0 for some links, hence 255. The
        // extra byte lets a filled buffer reveal a target longer than expected.
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        // A result that fills the buffer may be cut short, for example when the link changed after
        // lstat, so the path is returned as it stands.
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            return current;
        }
        std::string next(target.data(), static_cast<std::size_t>(n));
        // A relative target counts from the link's folder: "/etc/a" pointing to "b" becomes
        // "/etc/b".
        if (next.empty() || next.front() != '/') {
            const auto slash = current.rfind('/');
            if (slash != std::string::npos) {
                next = current.substr(0, slash + 1) + next;
            }
        }
        current = std::move(next);
    }
    // Forty hops without reaching a non-link are taken as a loop.
    return {};
}

bool namesSameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    const bool aExists = ::stat(a.c_str(), &sa) == 0;
    const bool bExists = ::stat(b.c_str(), &sb) == 0;
    // When only one name exists, they cannot be the same file.
    if (aExists || bExists) {
        return aExists && bExists && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    const auto resolved = [](const std::string& path) {
        const std::string real = resolveLinks(path);
        std::error_code ec;
        // A looping name falls back to itself.
        const auto absolute = std::filesystem::absolute(real.empty() ? path : real, ec);
        return std::filesystem::weakly_canonical(absolute, ec);
    };
    return resolved(a) == resolved(b);
}

bool createNewFile(const std::string& path, NewFile newFile) {
    const FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                   newFile == NewFile::Private ? 0600 : 0666));
    return fd.get() >= 0;
}

bool createPrivateFolders(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const auto isFolder = [](const std::string& folder) {
        struct stat st {};
        return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    // Each folder on the way, from the top: made with its mode at once, never widened later.
    // One that is there may still refuse mkdir with another reason (a read-only mount).
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        // A prefix ending in '/' comes from a doubled or trailing slash and names the folder
        // already tried.
        if (!folder.ends_with('/') && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST &&
            !isFolder(folder)) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    return isFolder(path);
}

FileContent readFileBounded(const std::string& path) {
    FileContent result;
    // O_NONBLOCK keeps the open of a named pipe from waiting for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        result.state =
            errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.state = FileState::Unreadable;
        return result;
    }
    // Read in chunks, so a small file costs little; one byte beyond the bound tells a file
    // of exactly the bound from a larger one.
    std::array<char, kReadChunk> chunk{};
    while (result.bytes.size() <= kMaxFileBytes) {
        // The reads never pass the bound plus one. After sixteen chunks the size is 1048576, so
        // want is 1.
        const std::size_t want = std::min(chunk.size(), kMaxFileBytes + 1 - result.bytes.size());
        const ssize_t n = ::read(fd.get(), chunk.data(), want);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Partial bytes are dropped, so Unreadable never carries content.
            result.bytes.clear();
            result.state = FileState::Unreadable;
            return result;
        }
        if (n == 0) {
            break;
        }
        result.bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
    result.state = result.bytes.size() > kMaxFileBytes ? FileState::TooLarge : FileState::Read;
    if (result.state == FileState::TooLarge) {
        result.bytes.resize(kMaxFileBytes);
    }
    return result;
}

} // namespace rtw::system
