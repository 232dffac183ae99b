#include "sim/pty/PtyServer.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

// Opens a pty master and returns it with the slave's path; -1 on failure.
int OpenMaster(std::string& slavePath)
{
    int fd = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char name[128];
    if (grantpt(fd) != 0 || unlockpt(fd) != 0 || ptsname_r(fd, name, sizeof name) != 0) {
        close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    slavePath = name;
    return fd;
}

// Opens the slave and sets it raw at 57600 baud; -1 on failure.
int OpenRawSlave(const std::string& path)
{
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios tio{};
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        cfsetispeed(&tio, B57600);
        cfsetospeed(&tio, B57600);
        tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

timespec ToTimespec(std::chrono::nanoseconds ns)
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ns.count() / 1'000'000'000);
    ts.tv_nsec = static_cast<long>(ns.count() % 1'000'000'000);
    return ts;
}

}  // namespace

PtyServer::PtyServer(Handler handler) : handler_(std::move(handler)) {}

PtyServer::~PtyServer()
{
    Stop();
}

bool PtyServer::Start()
{
    if (thread_.joinable() || master_ >= 0)
        return false;
    master_ = OpenMaster(slavePath_);
    if (master_ < 0)
        return false;
    slave_ = OpenRawSlave(slavePath_);
    wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (slave_ < 0 || wake_ < 0) {
        CloseDescriptors();
        return false;
    }
    thread_ = std::thread([this] { Run(); });
    return true;
}

void PtyServer::Stop()
{
    Shutdown();
}

void PtyServer::Vanish()
{
    Shutdown();
}

void PtyServer::Shutdown()
{
    if (OnServerThread()) {
        // Called by the handler: the thread closes the line when it returns,
        // and a later Stop or the destructor joins it.
        WakeThread();
        return;
    }
    std::lock_guard lock(shutdownMutex_);
    if (thread_.joinable()) {
        WakeThread();
        thread_.join();
    }
    CloseDescriptors();
}

bool PtyServer::OnServerThread() const
{
    return serving_.load() == std::this_thread::get_id();
}

void PtyServer::WakeThread()
{
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(wake_, &one, sizeof one);
}

void PtyServer::CloseLine()
{
    for (int* fd : {&slave_, &master_}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

void PtyServer::CloseDescriptors()
{
    CloseLine();
    if (wake_ >= 0)
        close(wake_);
    wake_ = -1;
}

bool PtyServer::StopRequested()
{
    pollfd p{wake_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

void PtyServer::Run()
{
    serving_ = std::this_thread::get_id();
#ifdef __linux__
    // Wire pacing holds replies back by a couple of milliseconds; keep the
    // kernel from stretching those waits.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    Serve();
    CloseLine();
    // A thread made after this one ends may be given its id.
    serving_ = std::thread::id{};
}

void PtyServer::Serve()
{
    Frame request{};
    std::size_t have = 0;
    for (;;) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            return;  // error or hang-up on the master: nothing more will come
        ssize_t n = read(master_, request.data() + have, request.size() - have);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return;
        have += static_cast<std::size_t>(n);
        if (have < request.size())
            continue;
        have = 0;
        {
            std::lock_guard lock(countMutex_);
            ++requests_;
        }
        countChanged_.notify_all();
        Answer(request);
        if (StopRequested())
            return;
    }
}

void PtyServer::Answer(const Frame& request)
{
    const auto received = std::chrono::steady_clock::now();
    std::optional<Frame> reply = handler_(request);
    if (!reply || StopRequested())
        return;
    const std::size_t length = replyLength_;
    auto deadline = received + std::chrono::microseconds(replyDelayUs_.load());
    // On a real line the request's 13 bytes take their wire time before the unit has them, and
    // the reply's bytes theirs; the pty delivers the request at once, so both are paid here.
    if (wirePacing_)
        deadline += WireByteTime * static_cast<int64_t>(request.size() + length);
    if (!WaitUntil(deadline))
        return;
    if (!WriteAll(reply->data(), length))
        return;
    {
        std::lock_guard lock(countMutex_);
        ++replies_;
    }
    countChanged_.notify_all();
}

// Waits for the deadline on the wake descriptor, so that a stop cuts the wait
// short. False when stopped.
bool PtyServer::WaitUntil(std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::nanoseconds::zero())
            return true;
        pollfd p{wake_, POLLIN, 0};
        const timespec ts = ToTimespec(std::chrono::duration_cast<std::chrono::nanoseconds>(left));
        const int r = ppoll(&p, 1, &ts, nullptr);
        if (r > 0)
            return false;
        if (r < 0 && errno != EINTR)
            return false;
    }
}

bool PtyServer::WriteAll(const uint8_t* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = write(master_, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // The program is not reading and the pty is full: wait for room.
        pollfd fds[2] = {{master_, POLLOUT, 0}, {wake_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return false;
        if (fds[1].revents != 0)
            return false;
    }
    return true;
}

std::size_t PtyServer::RequestCount() const
{
    std::lock_guard lock(countMutex_);
    return requests_;
}

std::size_t PtyServer::ReplyCount() const
{
    std::lock_guard lock(countMutex_);
    return replies_;
}

bool PtyServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit)
{
    std::unique_lock lock(countMutex_);
    return countChanged_.wait_for(lock, limit, [&] { return requests_ >= count; });
}

bool PtyServer::WaitForReplies(std::size_t count, std::chrono::milliseconds limit)
{
    std::unique_lock lock(countMutex_);
    return countChanged_.wait_for(lock, limit, [&] { return replies_ >= count; });
}

bool MakeComLink(const std::string& folder, int number, const std::string& target)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path link = fs::path(folder) / ("COM" + std::to_string(number));
    fs::remove(link, ec);
    fs::create_symlink(target, link, ec);
    return !ec;
}
