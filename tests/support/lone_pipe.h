// Runs file readers and writers against named pipes with nobody at their other end.
//
// Code that takes a pipe for a file waits for ever: in the open (a reader for a writer, a writer
// for a reader) or in the first read. So each call runs on a thread of its own, all at once, under
// one generous bound; past it the test opens the other end of each pipe still held and puts bytes
// into it, which sets the call free, and reports the fault instead of hanging. Sound calls return
// at once and never meet the bound.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

// Makes a named pipe at `path`; true when it could.
inline bool MakePipe(const std::string& path) { return ::mkfifo(path.c_str(), 0666) == 0; }

struct PipeCall {
    std::string pipe;            // the pipe the call meets
    std::function<void()> call;  // the reader or writer
};

namespace lone_pipe_detail {

// A reader end lets a waiting writer through; a writer end with bytes in it lets a reader through
// and feeds its read (one that holds the pipe for writing itself never sees its end). The reader end
// stays open until the call is back, so a late write does not meet a pipe with no reader.
inline void SetFree(const std::string& pipe, std::future<void>& done)
{
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    const std::vector<char> bytes(16384, 1);
    if (writer >= 0) {
        (void)!::write(writer, bytes.data(), bytes.size());
        ::close(writer);  // a reader wanting more than was put in then meets the end
    }
    done.get();
    if (reader >= 0) ::close(reader);
}

}  // namespace lone_pipe_detail

// For each call, true when it came back on its own.
inline std::vector<bool> ReturnBesideLonePipes(const std::vector<PipeCall>& calls)
{
    std::vector<std::future<void>> running;
    for (const PipeCall& c : calls) running.push_back(std::async(std::launch::async, c.call));
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::vector<bool> returned;
    for (auto& done : running) returned.push_back(done.wait_until(bound) == std::future_status::ready);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (returned[i])
            running[i].get();
        else
            lone_pipe_detail::SetFree(calls[i].pipe, running[i]);
    }
    return returned;
}
