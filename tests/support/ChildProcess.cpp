/*
 * Starts a program with fork and execv, with its stdin on /dev/null and its stdout and stderr
 * going to files, a pipe or a given descriptor. The parent keeps the child's pid and, with a pipe,
 * the pipe's read end, which firstLine() reads. wait() polls for the exit and stores the status.
 * The destructor checks that stored status to decide whether the child must still be killed and
 * reaped.
 */
#include "ChildProcess.h"

#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rtw::test {

using Clock = std::chrono::steady_clock;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& out,
                           const std::filesystem::path& err, bool stdoutPipe, int errFd) {
    int pipeFds[2] = {-1, -1};
    if (stdoutPipe && ::pipe(pipeFds) != 0) {
        throw std::runtime_error("pipe");
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        const int o =
            stdoutPipe ? pipeFds[1] : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = errFd >= 0 ? errFd : ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        ::dup2(o, STDOUT_FILENO);
        ::dup2(e, STDERR_FILENO);
        if (stdoutPipe) {
            ::close(pipeFds[0]);
        }
        std::vector<char*> cargv;
        for (const std::string& a : argv) {
            cargv.push_back(const_cast<char*>(a.c_str()));
        }
        cargv.push_back(nullptr);
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    if (stdoutPipe) {
        ::close(pipeFds[1]);
        m_stdout = pipeFds[0];
    }
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0 && !m_status) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_stdout >= 0) {
        ::close(m_stdout);
    }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (!m_status) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // A child ended by SIGKILL (9) gives 137.
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (Clock::now() > end) {
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return m_status;
}

std::optional<std::string> ChildProcess::firstLine(std::chrono::milliseconds limit) {
    std::string line;
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        pollfd p{m_stdout, POLLIN, 0};
        if (::poll(&p, 1, 20) == 1) {
            char c = 0;
            // Reading one byte at a time leaves everything after the newline in the pipe.
            if (::read(m_stdout, &c, 1) != 1) {
                return std::nullopt;
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
    }
    return std::nullopt;
}

void ChildProcess::signal(int sig) const {
    ::kill(m_pid, sig);
}

} // namespace rtw::test
