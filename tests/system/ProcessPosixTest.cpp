// Whether the process that left a recovery file still runs.
#include "system/Process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace rtw {
namespace {

// A window killed with SIGKILL whose parent has not reaped it yet is a zombie: gone.
TEST(Process, AKilledProcessCountsAsGoneBeforeItIsReaped) {
    EXPECT_TRUE(system::processAlive(system::currentProcessId()));
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    EXPECT_TRUE(system::processAlive(child));
    ::kill(child, SIGKILL);
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) { // not reaped: it stays a zombie
        gone = !system::processAlive(child);
        ::usleep(10'000);
    }
    EXPECT_TRUE(gone);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(system::processAlive(child));
}

} // namespace
} // namespace rtw
