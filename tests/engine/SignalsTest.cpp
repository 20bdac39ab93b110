#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/window/Window.h"
#include "support/Child.h"

namespace flushpoint {

namespace {

/// How a child that was told to end, once or twice, while it was in a frame or in a load that never ends, ended.
int EndOf(bool busy, int signals) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        Window::StopOnSignals();
        if (write(ready[1], "!", 1) < 0) _exit(2);
        // A load that never ends looks at nothing; a frame looks at the request and ends the game as usual.
        for (;;) {
            if (!busy && Window::StopAsked()) _exit(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    char byte = 0;
    if (read(ready[0], &byte, 1) != 1) return -1;
    close(ready[0]);
    close(ready[1]);
    for (int signal = 0; signal < signals; ++signal) {
        kill(child, SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Far longer than the game is given to end, so that only a game that never ends fails.
    return WaitForChild(child);
}

TEST(EngineSignals, SigtermEndsTheGameInAFrameAndInALoadThatNeverEnds) {
    const struct {
        bool busy;
        int signals;
        int exit;
    } cases[] = {{false, 1, 0}, {true, 1, 128 + SIGTERM}, {true, 2, 128 + SIGTERM}};
    for (const auto& row : cases) {
        SCOPED_TRACE(Concat(row.busy ? "busy" : "in a frame", ", signals: ", row.signals));
        const int status = EndOf(row.busy, row.signals);
        EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), row.exit);
    }
}

}  // namespace

}  // namespace flushpoint
