// The pseudo-terminal server alone, driven through its slave with plain
// descriptor calls.
#include "sim/pty/PtyServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

using Frame = PtyServer::Frame;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;

// The tag at index 4 tells requests apart; bytes 5 to 11 carry the fixed values 1 to 7, between
// the 0xF0 and 0xF7 at either end, 13 bytes in all.
Frame Request(uint8_t tag)
{
    return {0xF0, 0x13, 0x01, 0x10, tag, 1, 2, 3, 4, 5, 6, 7, 0xF7};
}

Frame Reply(const Frame& request)
{
    Frame reply = request;
    // Byte 11 becomes the complement of the tag, so tag 1 gives 0xFE there; a reply thus differs
    // from its request and from the replies to other tags.
    reply[11] = static_cast<uint8_t>(~request[4]);
    return reply;
}

Bytes ToBytes(const Frame& f)
{
    return Bytes(f.begin(), f.end());
}

// The program's side of the line.
class Port {
public:
    // A failed open leaves fd_ negative, which IsOpen reports and the destructor skips; O_NONBLOCK
    // keeps a read from stalling beyond what poll promised.
    explicit Port(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {}
    ~Port()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    bool IsOpen() const { return fd_ >= 0; }
    // A fatal assertion here returns from Send only, so the calling test goes on after a short
    // write, already marked failed.
    void Send(const uint8_t* data, std::size_t size) { ASSERT_EQ(write(fd_, data, size), ssize_t(size)); }
    void Send(const Frame& f) { Send(f.data(), f.size()); }

    // Reads until `count` bytes came, the line ends or `limit` passed.
    Bytes Receive(std::size_t count, std::chrono::milliseconds limit)
    {
        Bytes got;
        const auto deadline = Clock::now() + limit;
        // Each pass polls for at most the time still left, so the whole call never waits much
        // beyond `limit`; a poll timeout or error ends the loop without counting as a hang-up.
        while (got.size() < count) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                break;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, int(left.count())) <= 0)
                break;
            uint8_t buf[64];
            // Reading no more than the bytes still missing leaves any later bytes on the line for
            // the next Receive or for the test that nothing more came.
            const ssize_t n = read(fd_, buf, std::min(sizeof buf, count - got.size()));
            // A ready descriptor that yields no bytes or an error is taken as the far end closing
            // the line.
            if (n <= 0) {
                hungUp_ = true;
                break;
            }
            got.insert(got.end(), buf, buf + n);
        }
        return got;
    }
    bool HungUp() const { return hungUp_; }

private:
    int fd_;
    bool hungUp_ = false;
};

class PtyServerTest : public ::testing::Test {
protected:
    // A failed Start ends the test before its body runs.
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    // Copies the list under the lock the handler also takes, so a caller gets a consistent
    // snapshot even while the server may still add to it.
    std::vector<Frame> Seen()
    {
        std::lock_guard lock(seenMutex);
        return seen;
    }

    std::mutex seenMutex;
    std::vector<Frame> seen;
    std::atomic<bool> silent{false};
    // Declared after the members it uses, so it is built after them and destroyed before them, and
    // the handler never touches a destroyed member.
    PtyServer server{[this](const Frame& request) -> std::optional<Frame> {
        std::lock_guard lock(seenMutex);
        seen.push_back(request);
        if (silent)
            return std::nullopt;
        return Reply(request);
    }};
};

TEST_F(PtyServerTest, AnswersEveryThirteenBytesWithOneReplyAndNothingElse)
{
    Port port(server.SlavePath());
    ASSERT_TRUE(port.IsOpen());

    // Two requests in one write, then one request in two pieces.
    Bytes two = ToBytes(Request(1));
    // The first write carries two whole frames back to back, 26 bytes; the third frame then comes
    // as 7 bytes and, only after both replies, its last 6, so the server must hold a partial frame
    // between reads.
    const Bytes second = ToBytes(Request(2));
    two.insert(two.end(), second.begin(), second.end());
    port.Send(two.data(), two.size());
    const Frame third = Request(3);
    port.Send(third.data(), 7);
    ASSERT_TRUE(server.WaitForReplies(2, 5s));
    port.Send(third.data() + 7, 6);

    Bytes expected = ToBytes(Reply(Request(1)));
    for (const Frame& f : {Reply(Request(2)), Reply(third)})
        expected.insert(expected.end(), f.begin(), f.end());
    // 39 bytes is three 13-byte replies, in request order.
    EXPECT_EQ(port.Receive(39, 5s), expected);
    EXPECT_EQ(Seen(), (std::vector<Frame>{Request(1), Request(2), third}));
    // Within 20 ms no extra byte may follow the three replies.
    EXPECT_EQ(port.Receive(1, 20ms), Bytes()) << "nothing is sent unasked";
    EXPECT_EQ(server.RequestCount(), 3u);
    EXPECT_EQ(server.ReplyCount(), 3u);
}

TEST_F(PtyServerTest, ASilentHandlerSendsNothing)
{
    silent = true;
    Port port(server.SlavePath());
    port.Send(Request(4));
    ASSERT_TRUE(server.WaitForRequests(1, 5s));
    EXPECT_EQ(port.Receive(1, 20ms), Bytes());
    EXPECT_EQ(server.ReplyCount(), 0u);
}

TEST_F(PtyServerTest, AShortenedReplySendsOnlyItsFirstBytes)
{
    server.SetReplyLength(5);
    Port port(server.SlavePath());
    port.Send(Request(5));
    const Bytes full = ToBytes(Reply(Request(5)));
    ASSERT_TRUE(server.WaitForReplies(1, 5s));  // the reply is on the line, whatever the load
    // Asking for a whole frame but getting only its first 5 bytes shows the cut reply is not
    // padded.
    EXPECT_EQ(port.Receive(13, 50ms), Bytes(full.begin(), full.begin() + 5));
}

TEST_F(PtyServerTest, RepliesAreHeldBackByTheDelayAndTheWireTime)
{
    Port port(server.SlavePath());
    struct Case { std::chrono::microseconds delay; bool pacing; std::chrono::nanoseconds least; };
    // Pacing alone costs 26 byte times, twice a frame's 13 bytes; with both, the delay and the
    // wire time add up.
    const Case cases[] = {
        {20ms, false, 20ms},
        {0us, true, PtyServer::WireByteTime * 26},
        {5ms, true, 5ms + PtyServer::WireByteTime * 26},
    };
    uint8_t tag = 10;
    for (const Case& c : cases) {
        server.SetReplyDelay(c.delay);
        server.SetWirePacing(c.pacing);
        const auto start = Clock::now();
        port.Send(Request(tag));
        EXPECT_EQ(port.Receive(13, 5s), ToBytes(Reply(Request(tag))));
        const auto elapsed = Clock::now() - start;
        EXPECT_GE(elapsed, c.least) << int(tag);
        // Only the lower bound is tight; the upper one merely catches a reply far later than
        // expected.
        EXPECT_LT(elapsed, c.least + 3s) << int(tag) << " (a loaded machine may be slow, never early)";
        ++tag;
    }
}

TEST(PtyServerWire, AByteCostsTenBitsAt57600Baud)
{
    // Ten bits at 57600 baud take 173.611 µs, so the count, 173611, is in nanoseconds; 13 such
    // bytes make about 2.257 ms.
    EXPECT_EQ(PtyServer::WireByteTime.count(), 173611);
    const std::chrono::duration<double, std::milli> frame = PtyServer::WireByteTime * 13;
    EXPECT_NEAR(frame.count(), 2.257, 0.001);
}

TEST_F(PtyServerTest, ThePortMayBeClosedAndReopened)
{
    // Each round opens a fresh port and closes it at the end of the loop body, so the server must
    // keep serving after the slave side is closed.
    for (uint8_t round = 0; round < 3; ++round) {
        Port port(server.SlavePath());
        ASSERT_TRUE(port.IsOpen());
        port.Send(Request(round));
        EXPECT_EQ(port.Receive(13, 5s), ToBytes(Reply(Request(round)))) << int(round);
    }
}

TEST_F(PtyServerTest, VanishingHangsUpTheOpenPortEvenDuringAReplyDelay)
{
    Port port(server.SlavePath());
    server.SetReplyDelay(std::chrono::seconds(30));
    port.Send(Request(6));
    ASSERT_TRUE(server.WaitForRequests(1, 5s));

    const auto start = Clock::now();
    server.Vanish();
    EXPECT_LT(Clock::now() - start, 5s) << "the 30 s reply delay is cut short";
    // The line ends without any reply, and Receive sees the hang-up rather than a timeout.
    EXPECT_EQ(port.Receive(13, 2s), Bytes());
    EXPECT_TRUE(port.HungUp());
    server.Stop();  // nothing left to do
}

// At its first request as at a later one.
TEST(PtyServerLife, TheHandlerMayMakeTheDeviceVanish)
{
    for (const uint8_t vanishAt : {1, 2}) {
        SCOPED_TRACE(int(vanishAt));
        // The handler reaches the server only through this pointer, which is set once the server
        // exists and before Start lets any request in.
        PtyServer* self = nullptr;
        PtyServer server([&self, vanishAt](const Frame& request) -> std::optional<Frame> {
            if (request[4] == vanishAt)
                self->Vanish();
            return Reply(request);
        });
        self = &server;
        ASSERT_TRUE(server.Start());
        Port port(server.SlavePath());
        for (uint8_t tag = 1; tag < vanishAt; ++tag) {
            port.Send(Request(tag));
            EXPECT_EQ(port.Receive(13, 2s), ToBytes(Reply(Request(tag))));
        }
        port.Send(Request(vanishAt));
        EXPECT_EQ(port.Receive(13, 2s), Bytes()) << "no reply once the handler made the device vanish";
        EXPECT_TRUE(port.HungUp());
        // Only the requests before the vanishing one were answered.
        EXPECT_EQ(server.ReplyCount(), vanishAt - 1u);
    }
}

TEST(PtyServerLife, StartsOnceStopsTwiceAndNeedsNoStart)
{
    // Built and destroyed without ever being started.
    PtyServer never([](const Frame&) { return std::nullopt; });

    PtyServer server([](const Frame& f) { return std::optional<Frame>(f); });
    EXPECT_EQ(server.SlavePath(), "");
    ASSERT_TRUE(server.Start());
    EXPECT_FALSE(server.Start());
    EXPECT_TRUE(std::filesystem::exists(server.SlavePath()));
    server.Stop();
    server.Stop();
}

TEST(MakeComLink, CreatesOrReplacesTheLinkInTheFolder)
{
    // mkdtemp fills in the six X characters in place, so pattern then names the new folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "com-link-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;

    PtyServer first([](const Frame&) { return std::nullopt; });
    PtyServer second([](const Frame&) { return std::nullopt; });
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(second.Start());
    ASSERT_TRUE(MakeComLink(folder.string(), 7, first.SlavePath()));
    EXPECT_EQ(std::filesystem::read_symlink(folder / "COM7"), first.SlavePath());
    ASSERT_TRUE(MakeComLink(folder.string(), 7, second.SlavePath()));
    EXPECT_EQ(std::filesystem::read_symlink(folder / "COM7"), second.SlavePath());
    // Unlike a replaced link, a folder that does not exist makes the call fail.
    EXPECT_FALSE(MakeComLink((folder / "missing").string(), 7, first.SlavePath()));
    std::filesystem::remove_all(folder);
}

}  // namespace
