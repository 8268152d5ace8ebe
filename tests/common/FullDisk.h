#pragma once

// While an object of this class lives, writes fail as they do on a full disk:
// no file of this process (or of a program it starts) may grow beyond the
// given size, and the signal that would otherwise end the process is ignored.

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace vitrano::test {

class TFullDisk {
public:
    explicit TFullDisk(rlim_t bytesLeft) {
        FPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &FPrevious), 0);
        rlimit limit = FPrevious;
        limit.rlim_cur = bytesLeft;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~TFullDisk() {
        setrlimit(RLIMIT_FSIZE, &FPrevious);
        std::signal(SIGXFSZ, FPreviousHandler);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit FPrevious{};
    void (*FPreviousHandler)(int) = nullptr;
};

} // namespace vitrano::test
