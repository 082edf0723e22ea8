#pragma once
// Runs the built rtwctl as the installed program would be run, with its output caught.
#include "Outcome.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "text/WideText.h"

#include <windows.h>
#else
#include "ChildProcess.h"
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace rtw::test {

inline constexpr int kNotStarted = -2;

#ifdef _WIN32
// The console's text mode ends lines with CR LF; the tests compare lines.
inline std::string textOf(std::string bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
            out += bytes[i];
        }
    }
    return out;
}

// An argument as the C runtime splits the command line again: quoted, with backslashes
// doubled before a quote.
inline std::wstring quoted(const std::string& arg) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : text::wideFromUtf8(arg)) {
        if (c == L'\\') {
            ++backslashes;
        } else {
            if (c == L'"') {
                out.append(backslashes + 1, L'\\'); // those before it doubled, it escaped
            }
            backslashes = 0;
        }
        out += c;
    }
    out.append(backslashes, L'\\'); // doubled before the closing quote
    return out + L"\"";
}

inline HANDLE inheritableFile(const std::string& path) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(text::wideFromUtf8(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

inline int spawnWindows(const char* program, const std::vector<std::string>& args,
                        const std::string& outFile, const std::string& errFile) {
    std::wstring commandLine = quoted(program);
    // The tests read German; Wine's user speaks the language of its locale (English for
    // C.UTF-8). A test's own --lang comes later and wins.
    if (args.empty() || args.front() != "--version") {
        commandLine += L" --lang de";
    }
    for (const std::string& a : args) {
        commandLine += L" " + quoted(a);
    }
    const HANDLE out = inheritableFile(outFile);
    const HANDLE err = inheritableFile(errFile);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &process) != 0;
    ::CloseHandle(out);
    ::CloseHandle(err);
    if (!started) {
        return kNotStarted;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    return static_cast<int>(code);
}
#else
inline std::string textOf(std::string bytes) {
    return bytes;
}

// A bound for a hang, not for speed: every command here ends within seconds.
inline int spawnPosix(const char* program, const std::vector<std::string>& args,
                      const std::string& outFile, const std::string& errFile) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess child(argv, outFile, errFile);
    const std::optional<int> status = child.wait(std::chrono::minutes(2));
    EXPECT_TRUE(status.has_value()) << program << " did not end";
    return status == 127 ? kNotStarted : status.value_or(-1); // 127: the child's exec failed
}
#endif

// Runs the built rtwctl (its path comes from the test's environment) with stdout and
// stderr caught in files.
inline Outcome rtwctl(const TempFolder& dir, const std::vector<std::string>& args) {
    const char* program = std::getenv("RTWCTL");
    if (program == nullptr) {
        ADD_FAILURE() << "RTWCTL names no program";
        return {};
    }
    const std::string outFile = dir.file(".stdout");
    const std::string errFile = dir.file(".stderr");
#ifdef _WIN32
    const int status = spawnWindows(program, args, outFile, errFile);
#else
    const int status = spawnPosix(program, args, outFile, errFile);
#endif
    if (status == kNotStarted) {
        ADD_FAILURE() << "cannot start " << program;
        return {};
    }
    Outcome run;
    run.status = status;
    run.out = textOf(readAll(outFile));
    run.err = textOf(readAll(errFile));
    std::remove(outFile.c_str());
    std::remove(errFile.c_str());
    return run;
}

} // namespace rtw::test
