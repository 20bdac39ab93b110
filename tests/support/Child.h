#pragma once

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace flushpoint {

/// Waits for a forked child to end, and kills it if it has not within 30 seconds, so that a hang shows as a failure
/// and not as a test that never ends. Gives its wait status, or -1 for a child that had to be killed.
inline int WaitForChild(pid_t child) {
    int status = -1;
    for (int wait = 0; wait < 300 && waitpid(child, &status, WNOHANG) == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (status == -1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return status;
}

}  // namespace flushpoint
