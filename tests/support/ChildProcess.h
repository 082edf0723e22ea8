#pragma once
// A program run as a child process, unattended as in a script (no terminal on its input),
// its output in files or on a pipe. Every wait is bounded; a child still running when the
// test lets go of it is killed.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace rtw::test {

class ChildProcess {
public:
    // argv[0] is the program's path. With stdoutPipe, the child's stdout is a pipe that
    // firstLine() reads instead of the file out; errFd, when not -1, is its stderr instead
    // of the file err.
    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& out,
                 const std::filesystem::path& err, bool stdoutPipe = false, int errFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit status (128 + the signal's number when a signal ended it), or none when the
    // child did not end in time.
    std::optional<int> wait(std::chrono::milliseconds limit);
    // The first line on the stdout pipe (without its newline), within the limit.
    std::optional<std::string> firstLine(std::chrono::milliseconds limit);
    void signal(int sig) const;

private:
    pid_t m_pid = -1;
    int m_stdout = -1;
    std::optional<int> m_status;
};

} // namespace rtw::test
