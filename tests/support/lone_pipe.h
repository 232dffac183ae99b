// Runs file readers and writers against named pipes with nobody at their other end.
//
// Code that takes a pipe for a file waits for ever: in the open (a reader for a writer, a writer
// for a reader) or in the first read. So each call runs under one generous bound; past it the test
// opens the other end of each pipe still held and puts bytes into it, which sets the call free,
// and reports the fault instead of hanging. Sound calls return at once and never meet the bound.
// A call that the fed pipe still does not let go within a second bound ends the test program
// with a message: a failure, never a hang.
//
// Calls that may run on a thread of their own go through ReturnBesideLonePipes, all at once. A call
// that must run on the test's own thread (a window's button) runs under a PipeWatch:
//
//   PipeWatch watch(pipe);
//   window.Command1[4].UserClick();
//   EXPECT_FALSE(watch.Met()) << "held by the pipe";
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Makes a named pipe at `path`; true when it could.
inline bool MakePipe(const std::string& path) { return ::mkfifo(path.c_str(), 0666) == 0; }

struct PipeCall {
    std::string pipe;            // the pipe the call meets
    std::function<void()> call;  // the reader or writer
};

namespace lone_pipe_detail {

inline constexpr std::chrono::seconds Bound{30};     // for a call to come back on its own
inline constexpr std::chrono::seconds FreedBound{10};  // for a call to come back once set free

// A reader end lets a waiting writer through; a writer end with bytes in it lets a reader through
// and feeds its read, and its close lets a reader wanting more meet the end (one that holds the
// pipe for writing itself never sees its end). Returns the reader end, to be kept open until the
// call is back, so that a late write does not meet a pipe with no reader.
inline int SetFree(const std::string& pipe)
{
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    const std::vector<char> bytes(16384, 1);
    if (writer >= 0) {
        (void)!::write(writer, bytes.data(), bytes.size());
        ::close(writer);
    }
    return reader;
}

[[noreturn]] inline void GiveUp(const std::string& pipe)
{
    std::fprintf(stderr, "A call held by the pipe %s does not come back even with bytes at its other end\n",
                 pipe.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void CloseIfOpen(int fd)
{
    if (fd >= 0) ::close(fd);
}

}  // namespace lone_pipe_detail

// For each call, true when it came back on its own.
inline std::vector<bool> ReturnBesideLonePipes(const std::vector<PipeCall>& calls)
{
    using namespace lone_pipe_detail;
    std::vector<std::future<void>> running;
    for (const PipeCall& c : calls) running.push_back(std::async(std::launch::async, c.call));
    const auto bound = std::chrono::steady_clock::now() + Bound;
    std::vector<bool> returned;
    for (auto& done : running) returned.push_back(done.wait_until(bound) == std::future_status::ready);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (returned[i]) {
            running[i].get();
            continue;
        }
        const int reader = SetFree(calls[i].pipe);
        if (running[i].wait_for(FreedBound) != std::future_status::ready) GiveUp(calls[i].pipe);
        running[i].get();
        CloseIfOpen(reader);
    }
    return returned;
}

// Watches a call on the test's own thread: past the bound it sets the pipe free from a thread of
// its own, and past the second bound it ends the test program. Dismissed when it goes.
class PipeWatch {
public:
    explicit PipeWatch(std::string pipe) : pipe_(std::move(pipe)), watcher_([this] { Watch(); }) {}
    ~PipeWatch()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            dismissed_ = true;
        }
        dismissal_.notify_one();
        watcher_.join();
        lone_pipe_detail::CloseIfOpen(reader_);
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // True when the call was still held at the bound and had to be set free.
    bool Met() const { return met_; }

private:
    void Watch()
    {
        using namespace lone_pipe_detail;
        std::unique_lock<std::mutex> lock(mutex_);
        if (dismissal_.wait_for(lock, Bound, [this] { return dismissed_; })) return;
        met_ = true;
        reader_ = SetFree(pipe_);
        if (!dismissal_.wait_for(lock, FreedBound, [this] { return dismissed_; })) GiveUp(pipe_);
    }

    const std::string pipe_;
    std::mutex mutex_;
    std::condition_variable dismissal_;
    bool dismissed_ = false;
    std::atomic<bool> met_{false};
    int reader_ = -1;
    std::thread watcher_;  // last: starts once the rest is set
};
