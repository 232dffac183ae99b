// The serial component against a simulated unit behind a pseudo-terminal.
#include "link/qt/SerialLib.h"
#include "sim/pty/PtyServer.h"
#include "support/qt/notifier_activity.h"

#include <gtest/gtest.h>

#include <QSerialPortInfo>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Frame = std::array<uint8_t, 13>;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The unit's answer in these tests: the request with two data bytes changed,
// so that a reply can be told from its request and from other replies.
Frame Answer(const Frame& request)
{
    Frame reply = request;
    reply[4] = 0x13;
    reply[11] = static_cast<uint8_t>(request[5] + 1);
    return reply;
}

Frame Request(uint8_t tag)
{
    return {0xF0, 0x13, 0x00, 0x10, 0x00, tag, 0, 0, 0, 0, 0, 0, 0xF7};
}

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "serial-lib-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class SerialLibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.Path().empty());
        ASSERT_TRUE(server.Start());
        ASSERT_TRUE(MakeComLink(folder.Path(), 5, server.SlavePath()));
        ASSERT_EQ(serial.SerialInit(13, 32), 0);
        serial.SetAppFolder(folder.Path());
        ASSERT_EQ(serial.SerialOpen("COM5", 57600), 0);
    }

    // What the unit answers; the server thread calls it.
    std::atomic<int> mode{0};  // 0 answer, 1 silent, 2 garbage
    PtyServer server{[this](const Frame& request) -> std::optional<Frame> {
        switch (mode.load()) {
        case 1: return std::nullopt;
        case 2: return Frame{0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
        default: return Answer(request);
        }
    }};
    TempFolder folder;
    SerialLib serial;
};

TEST_F(SerialLibTest, OpensTheLinkedDeviceAndReplacesTheFrameWithEachReply)
{
    EXPECT_EQ(serial.SerialIsOpen(), -1);
    EXPECT_EQ(serial.OpenPortPath(), server.SlavePath()) << "the device, not the link";
    for (uint8_t tag = 0; tag < 20; ++tag) {
        Frame frame = Request(tag);
        ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, tag % 2 ? 2 : 0), 0) << int(tag);
        EXPECT_EQ(frame, Answer(Request(tag))) << int(tag);
    }
    EXPECT_EQ(server.RequestCount(), 20u);
}

TEST_F(SerialLibTest, GarbageRepliesCountAsBytes)
{
    mode = 2;
    Frame frame = Request(1);
    ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0);
    for (uint8_t b : frame)
        EXPECT_EQ(b, 0x55);
}

TEST_F(SerialLibTest, AReplyThatCameAfterItsTimeOutIsDroppedBeforeTheNextRequest)
{
    server.SetReplyDelay(60ms);
    Frame late = Request(1);
    EXPECT_EQ(serial.SerialTransact(late, 20, -1, 0, 0), SerialTimedOut);
    EXPECT_EQ(late, Request(1)) << "a failed transaction leaves the frame alone";
    ASSERT_TRUE(server.WaitForReplies(1, 5s));  // the late reply now waits on the line

    server.SetReplyDelay(0us);
    Frame frame = Request(2);
    ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0);
    EXPECT_EQ(frame, Answer(Request(2)));
}

// Scaling a time-out down never takes it below what a loaded machine needs to answer; each case
// opens the port afresh, so no earlier time-out's guard is paid. Only lower bounds are timed.
TEST_F(SerialLibTest, ASilentUnitFailsAfterTheScaledTimeOut)
{
    mode = 1;
    struct Case { int32_t timeoutMs; double scale; double waitMs; };
    const Case cases[] = {
        {30, 1.0, 30},                                   // unscaled
        {12000, 0.1, 1200},                              // scaled
        {3000, 0.01, SerialLib::MinScaledTimeoutMs},     // scaled, held at the floor
        {170, 0.01, 170},                                // a time-out shorter than the floor
    };
    for (const Case c : cases) {
        ASSERT_EQ(serial.SerialOpen("COM5", 57600), 0);
        serial.SetTimeoutScale(c.scale);
        Frame frame = Request(3);
        const auto start = Clock::now();
        EXPECT_EQ(serial.SerialTransact(frame, c.timeoutMs, -1, 0, 0), SerialTimedOut);
        const double elapsed = MsSince(start);
        EXPECT_GE(elapsed, c.waitMs - 1) << c.timeoutMs;
        EXPECT_LT(elapsed, c.timeoutMs * 2.0 + 1000) << c.timeoutMs << " was scaled down";
        EXPECT_EQ(frame, Request(3));
    }
    EXPECT_TRUE(server.WaitForRequests(4, 5s));
}

// A unit that answers later than the time-out: its reply is dropped, and however slow it stays,
// no request is ever answered with an earlier request's reply. Once it answers in time again,
// the next request gets its own reply. The reply delays lie between the time-out and the end of
// the guard that follows it.
TEST_F(SerialLibTest, ALateReplyIsNeverTakenForALaterRequest)
{
    constexpr int32_t TimeoutMs = 200;  // the guard after it: 500 ms
    for (const auto delay : {330ms, 450ms}) {
        SCOPED_TRACE(delay.count());
        ASSERT_EQ(serial.SerialOpen("COM5", 57600), 0);
        server.SetReplyDelay(delay);
        for (uint8_t tag = 10; tag < 13; ++tag) {
            Frame frame = Request(tag);
            const int32_t result = serial.SerialTransact(frame, TimeoutMs, -1, 0, 0);
            // A thread held up past its deadline may still find its own reply waiting; it never
            // finds another.
            EXPECT_TRUE(result == SerialTimedOut || result == SerialOk) << result;
            EXPECT_EQ(frame, result == SerialOk ? Answer(Request(tag)) : Request(tag)) << int(tag);
        }
        server.SetReplyDelay(0us);
        Frame frame = Request(20);
        ASSERT_EQ(serial.SerialTransact(frame, TimeoutMs, -1, 0, 0), 0);
        EXPECT_EQ(frame, Answer(Request(20)));
    }
}

// The unit missed one request: the next one waits out the guard and then goes through.
TEST_F(SerialLibTest, AUnitSilentOnceAnswersTheNextRequest)
{
    for (uint8_t tag = 30; tag < 33; ++tag) {
        mode = 1;
        Frame frame = Request(tag);
        EXPECT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), SerialTimedOut);
        mode = 0;
        frame = Request(tag + 10);
        ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0) << int(tag);
        EXPECT_EQ(frame, Answer(Request(tag + 10)));
    }
}

TEST_F(SerialLibTest, AShortReplyFailsAndItsBytesDoNotSpoilTheNextOne)
{
    server.SetReplyLength(5);
    Frame frame = Request(4);
    EXPECT_EQ(serial.SerialTransact(frame, 30, -1, 0, 0), SerialTimedOut);
    ASSERT_TRUE(server.WaitForReplies(1, 5s));

    server.SetReplyLength(13);
    frame = Request(5);
    ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0);
    EXPECT_EQ(frame, Answer(Request(5)));
}

TEST_F(SerialLibTest, ADeviceThatVanishesBetweenRequestsFailsAtOnce)
{
    Frame frame = Request(6);
    ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0);
    server.Vanish();

    for (int attempt = 0; attempt < 3; ++attempt) {
        frame = Request(7);
        const auto start = Clock::now();
        EXPECT_NE(serial.SerialTransact(frame, 5000, -1, 0, 0), 0);
        EXPECT_LT(MsSince(start), 1000.0) << "attempt " << attempt;
    }
    serial.SerialClose();
    EXPECT_EQ(serial.SerialIsOpen(), 0);
    EXPECT_EQ(serial.OpenPortPath(), "");
}

TEST_F(SerialLibTest, ADeviceThatVanishesDuringTheWaitEndsTheWait)
{
    mode = 1;
    std::thread unplug([this] {
        if (server.WaitForRequests(1, 5s))
            server.Vanish();
    });
    Frame frame = Request(8);
    const auto start = Clock::now();
    EXPECT_NE(serial.SerialTransact(frame, 5000, -1, 0, 0), 0);
    EXPECT_LT(MsSince(start), 1000.0);
    unplug.join();
}

// However the device goes away, the transaction that finds it gone closes the port: none of its
// request stays queued for the dead line, the event loop finds nothing to retry, later
// transactions write nothing, and the port opens again once a device is back.
TEST_F(SerialLibTest, ATransactionThatFindsTheDeviceGoneClosesThePort)
{
    struct Case {
        const char* name;
        bool silent;        // the unit answers nothing
        bool owesLateReply; // a time-out came first, so the transaction first waits out its reply
        bool duringWait;    // the device goes while the transaction waits for the reply
    };
    const Case cases[] = {
        {"between requests", false, false, false},
        {"during the wait", true, false, true},
        {"while a late reply is owed", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> silent{c.silent};
        PtyServer unit([&silent](const Frame& request) -> std::optional<Frame> {
            if (silent) return std::nullopt;
            return Answer(request);
        });
        ASSERT_TRUE(unit.Start());
        ASSERT_TRUE(MakeComLink(folder.Path(), 7, unit.SlavePath()));
        ASSERT_EQ(serial.SerialOpen("COM7", 57600), 0);
        Frame frame = Request(1);
        if (c.owesLateReply) {
            ASSERT_EQ(serial.SerialTransact(frame, 30, -1, 0, 0), SerialTimedOut);
        } else if (!c.silent) {
            ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0);
        }

        std::thread unplug([&unit, &c] {
            if (!c.duringWait || unit.WaitForRequests(1, 5s))
                unit.Vanish();
        });
        if (!c.duringWait)
            unplug.join();
        frame = Request(2);
        EXPECT_NE(serial.SerialTransact(frame, 5000, -1, 0, 0), 0);
        if (c.duringWait)
            unplug.join();

        EXPECT_EQ(serial.SerialIsOpen(), 0);
        EXPECT_EQ(serial.OpenPortPath(), "");
        EXPECT_EQ(NotifierActivations(100), 0) << "nothing left to retry on the dead line";
        EXPECT_EQ(serial.SerialTransact(frame, 5000, -1, 0, 0), SerialNotOpen);
    }

    PtyServer back([](const Frame& request) -> std::optional<Frame> { return Answer(request); });
    ASSERT_TRUE(back.Start());
    ASSERT_TRUE(MakeComLink(folder.Path(), 7, back.SlavePath()));
    ASSERT_EQ(serial.SerialOpen("COM7", 57600), 0);
    Frame frame = Request(3);
    ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0);
    EXPECT_EQ(frame, Answer(Request(3)));
}

// The device goes away while no transaction runs: the event loop meets the hang-up once, closes
// the port, and is quiet from then on.
TEST_F(SerialLibTest, ADeviceThatVanishesBetweenTransactionsIsClosedByTheEventLoop)
{
    Frame frame = Request(6);
    ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0);
    server.Vanish();

    NotifierActivations(100);
    EXPECT_EQ(serial.SerialIsOpen(), 0);
    EXPECT_EQ(NotifierActivations(100), 0);
    EXPECT_EQ(serial.SerialTransact(frame, 5000, -1, 0, 0), SerialNotOpen);
}

// An open descriptor, closed at the end.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// A line whose output is held (as by flow control): the request that could not be written in
// time fails, and none of it goes out once the line takes bytes again; the port stays open.
TEST(SerialLibStall, ARequestNotWrittenInTimeNeverGoesOutLater)
{
    const Descriptor master(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK));
    ASSERT_GE(master.Fd(), 0);
    ASSERT_EQ(::grantpt(master.Fd()), 0);
    ASSERT_EQ(::unlockpt(master.Fd()), 0);
    const std::string slavePath = ::ptsname(master.Fd());
    TempFolder folder;
    ASSERT_TRUE(MakeComLink(folder.Path(), 2, slavePath));
    SerialLib serial;
    ASSERT_EQ(serial.SerialInit(13, 32), 0);
    serial.SetAppFolder(folder.Path());
    ASSERT_EQ(serial.SerialOpen("COM2", 57600), 0);

    // A second descriptor on the same terminal holds its output, and later writes a mark behind
    // whatever the port wrote meanwhile.
    const Descriptor side(::open(slavePath.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK));
    ASSERT_GE(side.Fd(), 0);
    ASSERT_EQ(::tcflow(side.Fd(), TCOOFF), 0);

    Frame frame = Request(4);
    EXPECT_EQ(serial.SerialTransact(frame, 30, -1, 0, 0), SerialWriteFailed);

    ASSERT_EQ(::tcflow(side.Fd(), TCOON), 0);
    NotifierActivations(100);  // the event loop runs, as the program's would
    const char mark = 'M';
    ASSERT_EQ(::write(side.Fd(), &mark, 1), 1);
    std::string line;
    for (int waits = 0; waits < 50 && line.find(mark) == std::string::npos; ++waits) {
        pollfd ready{master.Fd(), POLLIN, 0};
        ::poll(&ready, 1, 100);
        std::array<char, 256> chunk{};
        for (ssize_t n; (n = ::read(master.Fd(), chunk.data(), chunk.size())) > 0;)
            line.append(chunk.data(), static_cast<std::size_t>(n));
    }
    EXPECT_EQ(line, std::string(1, mark)) << "the failed request went out after all";
    EXPECT_EQ(serial.SerialIsOpen(), -1) << "the line is still there";
}

TEST_F(SerialLibTest, ClosingAndReopeningKeepsTheLinkWorking)
{
    for (uint8_t round = 0; round < 5; ++round) {
        serial.SerialClose();
        EXPECT_EQ(serial.SerialIsOpen(), 0);
        Frame frame = Request(round);
        EXPECT_EQ(serial.SerialTransact(frame, 50, -1, 0, 0), SerialNotOpen);
        ASSERT_EQ(serial.SerialOpen("COM5", 57600), 0) << int(round);
        ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0) << int(round);
        EXPECT_EQ(frame, Answer(Request(round)));
    }
}

TEST_F(SerialLibTest, OpeningAnotherPortClosesTheFirst)
{
    PtyServer other([](const Frame& request) -> std::optional<Frame> {
        Frame reply = request;
        reply[4] = 0x99;
        return reply;
    });
    ASSERT_TRUE(other.Start());
    ASSERT_TRUE(MakeComLink(folder.Path(), 6, other.SlavePath()));

    ASSERT_EQ(serial.SerialOpen("COM6", 57600), 0);
    Frame frame = Request(9);
    ASSERT_EQ(serial.SerialTransact(frame, 200, -1, 0, 0), 0);
    EXPECT_EQ(frame[4], 0x99);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(SerialLibOpen, NamesThatStandForNoDeviceFailAtOnce)
{
    TempFolder empty;
    SerialLib serial;
    ASSERT_EQ(serial.SerialInit(13, 32), 0);
    serial.SetAppFolder(empty.Path());
    struct Case { const char* name; int32_t baud; int32_t result; };
    const Case cases[] = {
        {"COM0", 57600, SerialBadArgument},   {"COM33", 57600, SerialBadArgument},
        {"COM", 57600, SerialBadArgument},    {"LPT1", 57600, SerialBadArgument},
        {"COM 1", 57600, SerialBadArgument},  {"COM1", 0, SerialBadArgument},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serial.SerialOpen(c.name, c.baud), c.result) << c.name;
        EXPECT_EQ(serial.SerialIsOpen(), 0) << c.name;
    }
    ASSERT_TRUE(MakeComLink(empty.Path(), 3, empty.Path() + "/unplugged"));
    EXPECT_EQ(serial.SerialOpen("COM3", 57600), SerialNoDevice) << "a link that leads nowhere";

    if (QSerialPortInfo::availablePorts().size() >= 32)
        GTEST_SKIP() << "this machine has a 32nd serial port";
    const auto start = Clock::now();
    EXPECT_EQ(serial.SerialOpen("COM32", 57600), SerialNoDevice);
    EXPECT_LT(MsSince(start), 1000.0);
    EXPECT_EQ(serial.SerialIsOpen(), 0);
}

TEST(SerialLibOpen, InitAcceptsOnlyThirteenByteFrames)
{
    SerialLib serial;
    EXPECT_NE(serial.SerialInit(12, 32), 0);
    EXPECT_NE(serial.SerialInit(13, 0), 0);
    EXPECT_EQ(serial.SerialInit(13, 32), 0);
}

TEST(SerialLibOpen, TransactWithoutAnOpenPortFails)
{
    SerialLib serial;
    Frame frame = Request(1);
    EXPECT_EQ(serial.SerialTransact(frame, 10, -1, 0, 0), SerialNotOpen);
    EXPECT_EQ(frame, Request(1));
}

}  // namespace
