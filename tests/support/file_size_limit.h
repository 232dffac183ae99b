// A full disk for the saves a test makes next: while a FileSizeLimit stands, no regular file can
// grow past `bytes` (RLIMIT_FSIZE), and a write beyond fails with EFBIG instead of raising
// SIGXFSZ. The limit and the signal's handling are put back at the end. It binds the whole
// process (files only, not pipes or terminals), so it stands only around the one save under test.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = previous_.rlim_max == RLIM_INFINITY || bytes < previous_.rlim_max ? bytes : previous_.rlim_max;
        set_ = limited.rlim_cur == bytes && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set: the test then has no full disk.
    bool Set() const { return set_; }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
    bool set_ = false;
};
