#pragma once

// Root may write anywhere, so as root the action runs in a child process that
// has given up root; permissions then decide as they would for a user.

#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vitrano::test {

inline bool RunWithoutRoot(const std::function<bool()>& action) {
    if (geteuid() != 0) {
        return action();
    }
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0) {
            _exit(2);
        }
        _exit(action() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        ADD_FAILURE() << "the child process did not finish";
        return false;
    }
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not give up root";
    return WEXITSTATUS(status) == 0;
}

} // namespace vitrano::test
