/*
 * Starts the rtwctl program named by the RTWCTL environment variable with the given arguments, its
 * stdout and stderr sent to two files in the test's folder, then waits for it and returns its exit
 * status with both outputs. The files are removed once read. A missing variable or a failed start
 * records a test failure and returns a default Outcome.
 */
#pragma once
// Runs the built rtwctl as the installed program would be run, with its output caught.
#include "../settings/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace rtw {

struct Outcome {
    // Stays -1 when the program did not start or did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built rtwctl (its path comes from the test's environment) with stdout and
// stderr caught in files.
inline Outcome rtwctl(const testing::TempFolder& dir, const std::vector<std::string>& args) {
    const char* program = std::getenv("RTWCTL");
    if (program == nullptr) {
        ADD_FAILURE() << "RTWCTL names no program";
        return {};
    }
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    // posix_spawn takes mutable C strings ending in a null pointer; these point into argv, which
    // must outlive the call.
    std::vector<char*> cargv;
    for (std::string& a : argv) {
        cargv.push_back(a.data());
    }
    cargv.push_back(nullptr);

    const std::string outFile = dir.file(".stdout");
    const std::string errFile = dir.file(".stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applied in the child before the program runs, so descriptors 1 and 2 go to fresh, truncated
    // files.
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return {};
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    Outcome run;
    // A run ended by a signal counts as -1.
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = testing::readAll(outFile);
    run.err = testing::readAll(errFile);
    std::remove(outFile.c_str());
    std::remove(errFile.c_str());
    return run;
}

} // namespace rtw
