// Runs a file reader or writer against a named pipe with nobody at its other end.
//
// Code that takes the pipe for a file waits for ever: in the open (a reader for a writer, a writer
// for a reader) or in the first read. So the call runs on a thread of its own and gets a generous
// bound; past it the test opens the pipe's other end and puts bytes into it, which sets the call
// free, and reports the fault instead of hanging. A sound call returns at once and never meets the
// bound.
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

// True when `call` came back on its own with the pipe at `path` left alone.
inline bool ReturnsBesideLonePipe(const std::string& path, const std::function<void()>& call)
{
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(30)) == std::future_status::ready) {
        done.get();
        return true;
    }
    // A reader end lets a waiting writer through; a writer end with bytes in it lets a reader
    // through and feeds its read (one that holds the pipe for writing itself never sees its end).
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    const std::vector<char> bytes(16384, 1);
    if (writer >= 0) (void)!::write(writer, bytes.data(), bytes.size());
    done.get();
    if (writer >= 0) ::close(writer);
    if (reader >= 0) ::close(reader);
    return false;
}
