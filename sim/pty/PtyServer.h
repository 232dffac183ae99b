// The simulated unit's end of the serial link: a pseudo-terminal whose slave
// the program opens as its serial port. Every 13-byte request read from the
// master is handed to a handler; its answer, if any, goes back as one reply.
// Nothing is ever sent unasked.
//
// The server keeps a descriptor of its own on the slave, so the program may
// close and reopen the port (as the port search does) without the master
// seeing a hang-up. The server runs on a thread of its own; Start and Stop
// bracket it, and the destructor stops it.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class PtyServer {
public:
    using Frame = std::array<uint8_t, 13>;
    // Returns the reply to a request, or nullopt to stay silent.
    using Handler = std::function<std::optional<Frame>(const Frame&)>;

    // What one byte costs on the wire at 57600 baud, 8N1 (ten bits).
    static constexpr std::chrono::nanoseconds WireByteTime{1'000'000'000LL * 10 / 57600};

    explicit PtyServer(Handler handler);
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    // Opens the pseudo-terminal and starts answering. False when no pty could
    // be made or the server is already running.
    bool Start();
    // Stops answering, ends the thread and closes the pseudo-terminal.
    void Stop();
    // The device disappears: the master and the server's own slave descriptor
    // are closed, so the program's open port sees a hang-up. The thread ends.
    // The handler may call it (and Stop): its reply is then not sent, and the
    // line closes as soon as the handler returns.
    void Vanish();

    // The path the program opens, e.g. "/dev/pts/3"; empty before Start.
    std::string SlavePath() const { return slavePath_; }

    // Controls. The length and the delay are read after the handler returns,
    // so a handler may set them for the very reply it gives.
    // Hold each reply back by what the request's and the reply's bytes cost on the wire at
    // 57600 baud, as if the exchange crossed a real line.
    void SetWirePacing(bool on) { wirePacing_ = on; }
    // Wait this long after a request before the reply goes out.
    void SetReplyDelay(std::chrono::microseconds delay) { replyDelayUs_ = delay.count(); }
    // Send only the first `count` bytes of each reply (13 = the whole reply).
    void SetReplyLength(std::size_t count) { replyLength_ = count < 13 ? count : 13; }

    // Requests read and replies written so far.
    std::size_t RequestCount() const;
    std::size_t ReplyCount() const;
    // Block until that many requests were read (or replies written), at most
    // `limit`; true when the count was reached.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit);
    bool WaitForReplies(std::size_t count, std::chrono::milliseconds limit);

private:
    void Run();
    void Serve();
    void Answer(const Frame& request);
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);
    bool WriteAll(const uint8_t* data, std::size_t size);
    bool StopRequested();
    void Shutdown();
    bool OnServerThread() const;
    void WakeThread();
    void CloseLine();
    void CloseDescriptors();

    Handler handler_;
    int master_ = -1;
    int slave_ = -1;
    int wake_ = -1;  // eventfd that ends every wait of the thread
    std::string slavePath_;
    std::thread thread_;
    // The id of the thread while it serves, set by that thread itself: a handler may stop the
    // server before Start has even stored thread_, and asks this instead.
    std::atomic<std::thread::id> serving_{};
    std::mutex shutdownMutex_;

    std::atomic<bool> wirePacing_{false};
    std::atomic<int64_t> replyDelayUs_{0};
    std::atomic<std::size_t> replyLength_{13};

    mutable std::mutex countMutex_;
    std::condition_variable countChanged_;
    std::size_t requests_ = 0;
    std::size_t replies_ = 0;
};

// Creates (or replaces) the entry "COM<number>" in `folder` as a symbolic link
// to `target`, so that the program's "COM<number>" opens that device. True on
// success.
bool MakeComLink(const std::string& folder, int number, const std::string& target);
