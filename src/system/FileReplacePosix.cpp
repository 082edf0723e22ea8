// Replacing a file whole or not at all, the POSIX way: a new file in the same folder,
// flushed, renamed over the target.
#include "system/FileReplace.h"

#include "system/FileAccess.h"
#include "system/FileDescriptorPosix.h"
#include "system/FileLock.h"
#include "system/WriteCheckPlatform.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <random>
#include <string>

namespace rtw::system {
namespace {

mode_t modeForNewFile(NewFile newFile) {
    // umask can only be read by setting it; the program has one thread.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return static_cast<mode_t>((newFile == NewFile::Private ? 0600 : 0666) & ~mask);
}

// What a save replaces, looked at once before anything is written.
struct Target {
    std::string path; // links followed
    std::string folder;
    bool exists;
    struct stat st;
    NewFile newFile;
};

ReplaceStepHook g_stepHook = nullptr;
bool g_allowUnnamed = true;

void reached(ReplaceStep step) {
    if (g_stepHook != nullptr) {
        g_stepHook(step);
    }
}

// Temporary files of a save killed before this process began are certainly nobody's any
// more; younger ones may belong to a save running right now in another process. The file
// system stamps files from the coarse clock, which lags the fine one by up to a tick: taken
// from the fine one, the start could look younger than a file created just after it.
const timespec g_processStart = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}();

constexpr std::size_t kRandomChars = 6;
constexpr std::string_view kNameChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Tries at a free temporary name; with 62^6 names a clash is already rare.
constexpr int kNameAttempts = 16;

bool isTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kRandomChars + kTemporarySuffix.size() ||
        !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
        return false;
    }
    const std::string_view random = name.substr(kTemporaryPrefix.size(), kRandomChars);
    return random.find_first_not_of(kNameChars) == std::string_view::npos;
}

bool olderThanProcess(const timespec& t) {
    return t.tv_sec < g_processStart.tv_sec ||
           (t.tv_sec == g_processStart.tv_sec && t.tv_nsec < g_processStart.tv_nsec);
}

// The signals that end a process and can be held back: while a temporary file has its name,
// they wait until it is renamed, so an ended save leaves no name behind. (A kill that cannot
// be held back leaves it to the next save.)
class EndSignalsHeld {
public:
    EndSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            sigaddset(&held, signal);
        }
        m_active = ::pthread_sigmask(SIG_BLOCK, &held, &m_before) == 0;
    }
    ~EndSignalsHeld() {
        if (m_active) {
            ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
        }
    }
    EndSignalsHeld(const EndSignalsHeld&) = delete;
    EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

private:
    sigset_t m_before{};
    bool m_active = false;
};

// Removes what killed saves left in the folder: only regular files of our own that carry
// the temporary pattern. With the folder's lock held no save of ours is under way there, so
// every such file is a dead save's; without it, only those older than this process are.
void removeStaleTemporaries(const std::string& folder, bool folderLocked) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && (folderLocked || olderThanProcess(st.st_mtim))) {
            (void)::unlinkat(dirFd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

std::string randomTemporaryName(const std::string& folder) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kNameChars.size() - 1);
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kRandomChars; ++i) {
        name += kNameChars[pick(random)];
    }
    name += kTemporarySuffix;
    return folder + "/" + name;
}

// Permissions, owner and content into the new file, flushed.
bool fill(int fd, const Target& target, std::string_view content) {
    const mode_t mode = target.exists ? static_cast<mode_t>(target.st.st_mode & 07777)
                                      : modeForNewFile(target.newFile);
    bool ok = ::fchmod(fd, mode) == 0;
    if (ok && target.exists &&
        (target.st.st_uid != ::geteuid() || target.st.st_gid != ::getegid())) {
        // Only a privileged user may give the file away; anyone else keeps their own, so a
        // refusal is no failure.
        [[maybe_unused]] const int given = ::fchown(fd, target.st.st_uid, target.st.st_gid);
    }
    return ok && writeAll(fd, content) && ::fsync(fd) == 0;
}

// The named way: the temporary name exists from the start.
bool replaceNamed(const Target& target, std::string_view content) {
    const EndSignalsHeld held;
    std::string temp;
    int raw = -1;
    for (int attempt = 0; attempt < kNameAttempts && raw < 0; ++attempt) {
        temp = randomTemporaryName(target.folder);
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (raw < 0 && errno != EEXIST) {
            return false;
        }
    }
    FileDescriptor fd(raw);
    if (fd.get() < 0) {
        return false;
    }
    reached(ReplaceStep::Created);
    bool ok = fill(fd.get(), target, content);
    ok = fd.close() && ok;
    if (ok) {
        reached(ReplaceStep::Written);
    }
    ok = ok && ::rename(temp.c_str(), target.path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    reached(ReplaceStep::Replaced);
    return true;
}

#ifdef O_TMPFILE
// Gives the unnamed file a name; false when neither way of linking works here.
bool link(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    // Without /proc; needs a privilege on older kernels.
    return errno != EEXIST && ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}
#endif

// The unnamed way. False when the file system offers no unnamed files (or no way to name
// one), so that the named way is to be taken; otherwise ok tells the outcome.
bool replaceUnnamed(const Target& target, std::string_view content, bool& ok) {
#ifdef O_TMPFILE
    FileDescriptor fd(::open(target.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        return false;
    }
    reached(ReplaceStep::Created);
    ok = fill(fd.get(), target, content);
    if (!ok) {
        return true;
    }
    reached(ReplaceStep::Written);
    // A new file takes its name at once: nothing is there to replace.
    if (!target.exists && link(fd.get(), target.path)) {
        ok = fd.close();
        reached(ReplaceStep::Replaced);
        return true;
    }
    const EndSignalsHeld held;
    std::string temp;
    bool named = false;
    for (int attempt = 0; attempt < kNameAttempts && !named; ++attempt) {
        temp = randomTemporaryName(target.folder);
        named = link(fd.get(), temp);
        if (!named && errno != EEXIST) {
            return false;
        }
    }
    if (!named) {
        return false;
    }
    reached(ReplaceStep::Named);
    ok = fd.close() && ::rename(temp.c_str(), target.path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return true;
    }
    reached(ReplaceStep::Replaced);
    return true;
#else
    (void)target;
    (void)content;
    (void)ok;
    return false;
#endif
}

void syncFolder(const std::string& folder) {
    // Makes the rename itself durable; a file system that cannot do this still has the
    // renamed file, so a failure here is no failure of the save.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        (void)::fsync(dir.get());
    }
}

} // namespace

bool replaceFileAtomically(const std::string& path, std::string_view content, NewFile newFile) {
    const std::string resolved = resolveLinks(path);
    if (resolved.empty() || baseNameOf(resolved).empty()) {
        return false;
    }
    // Saves of ours into this folder take turns; so a temporary file found here while
    // holding the lock is a dead save's.
    const FileLock lock(resolved);
    if (lock.busy()) {
        return false;
    }
    Target target{resolved, folderOf(resolved), false, {}, newFile};
    target.exists = ::lstat(target.path.c_str(), &target.st) == 0;
    if (target.exists &&
        (!S_ISREG(target.st.st_mode) || ::access(target.path.c_str(), W_OK) != 0)) {
        return false;
    }
    removeStaleTemporaries(target.folder, lock.held());
    bool ok = false;
    if (!g_allowUnnamed || !replaceUnnamed(target, content, ok)) {
        ok = replaceNamed(target, content);
    }
    if (ok) {
        syncFolder(target.folder);
    }
    return ok;
}

void setReplaceHooksForTesting(ReplaceStepHook hook, bool allowUnnamed) {
    g_stepHook = hook;
    g_allowUnnamed = allowUnnamed;
}

} // namespace rtw::system
