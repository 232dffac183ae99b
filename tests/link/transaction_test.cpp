// SendCommand and ProbeDevice through the real serial component, against the simulated unit
// behind a pseudo-terminal. Time-outs are scaled down so that a silent unit costs milliseconds.
#include "link/qt/transaction.h"

#include "app/factory.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/SerialLib.h"
#include "sim/pty/PtyServer.h"
#include "sim/sim_pty_link.h"
#include "sim/sim_unit.h"
#include "support/qt/watched_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";
constexpr const char* LinkLostTitle = "Problema de comunicacion";

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

DeviceFrame Frame(std::initializer_list<uint8_t> bytes)
{
    DeviceFrame frame{};
    std::copy(bytes.begin(), bytes.end(), frame.begin());
    return frame;
}

const DeviceFrame Pattern = Frame({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

// A unit on a pseudo-terminal, published as "COM1" in a folder of its own, and the serial
// component that talks to it.
struct Session {
    SimUnit unit;
    SimPtyLink link{unit};
    TempFolder folder{"tarvo-link"};
    SerialLib serial;

    ~Session()
    {
        SerialComponent = nullptr;
        ResetSharedState();
    }

    // The port open and the program online, reporting errors (as once a control window has
    // loaded).
    ::testing::AssertionResult Connect()
    {
        ResetSharedState();
        if (folder.Path().empty() || !link.Start() || !MakeComLink(folder.Path(), 1, link.SlavePath()))
            return ::testing::AssertionFailure() << "no simulated unit";
        serial.SetAppFolder(folder.Path());
        if (serial.SerialInit(13, 32) != 0 || serial.SerialOpen("COM1", 57600) != 0)
            return ::testing::AssertionFailure() << "COM1 did not open";
        SerialComponent = &serial;
        ComPortNumber = 1;
        PortOpen = True;
        Offline = False;
        Connected = 1;
        ReportLinkErrors = True;
        LinkOk = True;
        return ::testing::AssertionSuccess();
    }
};

// The commands of every request the unit has read. A request that got no answer may still be on
// its way when the program has given up on it, so a last, answered request goes through the
// component after them (the line keeps the order) and is left out of the list.
std::vector<uint8_t> CommandsSeen(Session& session)
{
    session.unit.ClearFaults();
    session.unit.SetReplyDelay(std::chrono::microseconds(0));
    session.serial.SetTimeoutScale(1.0);
    DeviceFrame last = BuildFrame(0, CmdReadByte, ReadByteParams(0x1234));
    if (session.serial.SerialTransact(last, 1000, True, False, 0) != 0)
        return {0xFF};  // the line is not usable: nothing can be said
    std::vector<uint8_t> commands = session.unit.LoggedCommands();
    commands.pop_back();
    return commands;
}

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.Connect()); }

    // Failures cost a hundredth of their real time-out.
    void FastTimeOuts() { serial.SetTimeoutScale(0.01); }

    Session session;
    SimUnit& unit = session.unit;
    SimPtyLink& link = session.link;
    SerialLib& serial = session.serial;
    const std::string& folder = session.folder.Path();
    WatchedServices services;
};

TEST_F(LinkTest, SendsOneFrameAndKeepsTheReply)
{
    const uint16_t address = 64 + 10;  // working block byte 10
    ASSERT_EQ(SendCommand(5, CmdReadBytes8, ReadBytes8Params(address)), 0);

    const DeviceFrame request = Frame({0xF0, 0x13, 5, CmdReadBytes8, 0, 74, 8, 0, 0, 0, 0, 0, 0xF7});
    ASSERT_EQ(unit.Log().size(), 1u);
    EXPECT_EQ(unit.Log()[0].Request, request);
    EXPECT_EQ(RequestBuffer, request);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ReplyBuffer[4 + i], DefaultParamBlock[10 + i]) << i;
    EXPECT_EQ(LinkOk, True);
    EXPECT_TRUE(services.messages.empty());

    ASSERT_EQ(SendCommand(0, CmdSetGain, 2, 0, 0, 0, 0, 0, 0, 77), 0);
    EXPECT_EQ(unit.Log().back().Request, Frame({0xF0, 0x13, 0, CmdSetGain, 2, 0, 0, 0, 0, 0, 0, 77, 0xF7}));
    EXPECT_EQ(ReplyBuffer, unit.Log().back().Request) << "a write is echoed";
}

TEST_F(LinkTest, NothingIsSentOfflineWhileSuspendedOrWithoutAPort)
{
    unit.AddFault(SilentFrom(1));  // were anything sent, it would fail and be reported
    FastTimeOuts();
    struct Case {
        const char* name;
        int16_t* flag;
        int16_t value;
    };
    const Case cases[] = {{"Offline", &Offline, True}, {"SuspendSend", &SuspendSend, True},
                          {"no port", &PortOpen, False}};
    for (const Case& c : cases) {
        for (int16_t linkOk : {True, False}) {
            Offline = False;
            SuspendSend = False;
            PortOpen = True;
            *c.flag = c.value;
            LinkOk = linkOk;
            ReplyBuffer = Pattern;
            EXPECT_EQ(SendCommand(0, CmdSetGain, GainParams(2, 100)), 0) << c.name;
            EXPECT_EQ(SendCommand(0, CmdReadStatus, {}), 0) << c.name;
            EXPECT_EQ(LinkOk, linkOk) << c.name;
            EXPECT_EQ(ReplyBuffer, Pattern) << c.name;
        }
    }
    EXPECT_TRUE(CommandsSeen(session).empty());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Connected, 1);
}

// Each request hands the component its command's time-out and mode; one silent request shows
// that the wait really is that time-out, scaled.
TEST_F(LinkTest, EachRequestWaitsItsCommandsTimeOut)
{
    struct Case {
        uint8_t command;
        int32_t ms;
        int32_t mode;
    };
    const Case cases[] = {{CmdReadStatus, 1000, 2}, {CmdSetGain, 1000, 0}, {CmdReadByte, 5000, 0},
                          {CmdStoreMemory, 10000, 0}, {CmdSetInputLink, 12000, 0},
                          {CmdSetEqBypassMask, 20000, 0}};
    for (const Case& c : cases) {
        ASSERT_EQ(SendCommand(0, c.command, {}), 0);
        EXPECT_EQ(LinkOk, True) << int(c.command);
        EXPECT_EQ(serial.LastTimeoutMs(), c.ms) << int(c.command);
        EXPECT_EQ(serial.LastMode(), c.mode) << int(c.command);
    }
    EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), True);
    EXPECT_EQ(serial.LastTimeoutMs(), 170);
    EXPECT_EQ(serial.LastMode(), 0);

    ReportLinkErrors = False;
    unit.AddFault(SilentFrom(unit.RequestCount() + 1));
    serial.SetTimeoutScale(0.1);
    const auto start = Clock::now();
    EXPECT_EQ(SendCommand(0, CmdSetInputLink, {}), 0);
    EXPECT_GE(MsSince(start), 1200 - 1);
    EXPECT_EQ(LinkOk, False);
}

// A reply is taken as it comes: SendCommand tests none of its bytes.
TEST(LinkReplies, AReplyWithWrongFrameBytesIsAccepted)
{
    ResetSharedState();
    std::atomic<int> spoilt{-1};  // the byte the unit gets wrong; -1: all of them
    PtyServer server([&](const PtyServer::Frame& request) -> std::optional<PtyServer::Frame> {
        PtyServer::Frame reply = request;
        if (spoilt < 0) {
            for (uint8_t& b : reply)
                b = static_cast<uint8_t>(~b);
        } else {
            reply[spoilt] ^= 0x5A;
        }
        return reply;
    });
    TempFolder folder("tarvo-link");
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(MakeComLink(folder.Path(), 2, server.SlavePath()));
    SerialLib serial;
    ASSERT_EQ(serial.SerialInit(13, 32), 0);
    serial.SetAppFolder(folder.Path());
    ASSERT_EQ(serial.SerialOpen("COM2", 57600), 0);
    WatchedServices services;
    SerialComponent = &serial;
    PortOpen = True;
    Offline = False;
    ReportLinkErrors = True;

    for (int byte : {FrameStart, FrameId, FrameDevice, FrameCommand, FrameEnd, -1}) {
        spoilt = byte;
        LinkOk = False;
        const CommandParams params = GainParams(3, 120);
        ASSERT_EQ(SendCommand(4, CmdSetGain, params), 0) << byte;
        DeviceFrame expected = BuildFrame(4, CmdSetGain, params);
        if (byte < 0) {
            for (uint8_t& b : expected)
                b = static_cast<uint8_t>(~b);
        } else {
            expected[byte] ^= 0x5A;
        }
        EXPECT_EQ(ReplyBuffer, expected) << byte;
        EXPECT_EQ(LinkOk, True) << byte;
    }
    EXPECT_EQ(Offline, False);
    EXPECT_TRUE(services.messages.empty());
    SerialComponent = nullptr;
    ResetSharedState();
}

TEST_F(LinkTest, ALostLinkIsReportedOnceAndTheProgramGoesOfflineBeforeTheBoxShows)
{
    FastTimeOuts();
    unit.AddFault(SilentFrom(1));
    ReplyBuffer = Pattern;

    int16_t offlineAtBox = 0, connectedAtBox = -5, nestedSend = -5, nestedProbe = -5;
    services.whileMessageShows = [&](const std::string&) {
        offlineAtBox = Offline;
        connectedAtBox = Connected;
        // A timer or click inside the box's event loop: even online it may not start a request
        // while this one is still in progress.
        Offline = False;
        nestedSend = SendCommand(0, CmdReadStatus, {});
        nestedProbe = ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0);
        Offline = True;
    };

    EXPECT_EQ(SendCommand(0, CmdSetGain, GainParams(2, 100)), -1);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, LinkLostText);
    EXPECT_EQ(services.messages[0].title, LinkLostTitle);
    EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbExclamation);
    EXPECT_EQ(offlineAtBox, True);
    EXPECT_EQ(connectedAtBox, 0);
    EXPECT_EQ(nestedSend, 0);
    EXPECT_EQ(nestedProbe, False);
    EXPECT_EQ(LinkOk, False);
    EXPECT_EQ(Offline, True);
    EXPECT_EQ(Connected, 0);
    EXPECT_EQ(ReplyBuffer, Pattern);
    EXPECT_EQ(PortOpen, True) << "the port stays open";
    EXPECT_EQ(serial.SerialIsOpen(), True);

    services.whileMessageShows = nullptr;
    EXPECT_EQ(SendCommand(0, CmdSetGain, GainParams(2, 100)), 0);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(CommandsSeen(session), std::vector<uint8_t>{CmdSetGain})
        << "neither the request from inside the box nor the one after went out";
}

TEST_F(LinkTest, AnUnreportedFailureLeavesTheProgramOnline)
{
    FastTimeOuts();
    ReportLinkErrors = False;
    unit.AddFault(SilentFrom(1));
    ReplyBuffer = Pattern;

    EXPECT_EQ(SendCommand(0, CmdSetGain, GainParams(2, 100)), 0);
    EXPECT_EQ(LinkOk, False);
    EXPECT_EQ(Offline, False);
    EXPECT_EQ(Connected, 1);
    EXPECT_EQ(ReplyBuffer, Pattern);
    EXPECT_EQ(SendCommand(0, CmdSetGain, GainParams(2, 100)), 0);
    EXPECT_EQ(CommandsSeen(session), (std::vector<uint8_t>{CmdSetGain, CmdSetGain}))
        << "still online: the next request goes out";
    EXPECT_TRUE(services.messages.empty());
}

// Whatever the way the unit is lost: one message, offline, later requests skipped, and no wait
// beyond the request's time-out.
TEST(LinkReliability, EveryWayOfLosingTheUnitEndsTheSameWay)
{
    struct Case {
        const char* name;
        std::function<void(Session&)> arrange;
        bool lineLeft;  // whether the line still carries requests afterwards
    };
    const Case cases[] = {
        {"silent", [](Session& s) { s.unit.AddFault(SilentFrom(1)); }, true},
        {"late reply", [](Session& s) { s.unit.SetReplyDelay(1300ms); }, true},
        {"short reply", [](Session& s) { s.unit.AddFault(ShortFrom(1, 7)); }, true},
        {"port vanished", [](Session& s) { s.link.Server().Vanish(); }, false},
        {"port closed under it", [](Session& s) { s.serial.SerialClose(); }, false},
    };
    WatchedServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        ASSERT_TRUE(session.Connect());
        session.serial.SetTimeoutScale(0.01);  // CmdReadByte: 50 ms, held at the 1000 ms floor
        c.arrange(session);
        services.messages.clear();

        const auto start = Clock::now();
        EXPECT_EQ(SendCommand(0, CmdReadByte, ReadByteParams(64)), -1);
        EXPECT_LT(MsSince(start), 4000) << "far from the unscaled 5000 ms";
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, LinkLostText);
        EXPECT_EQ(Offline, True);
        EXPECT_EQ(Connected, 0);
        EXPECT_EQ(LinkOk, False);

        EXPECT_EQ(SendCommand(0, CmdReadByte, ReadByteParams(64)), 0);
        EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), False);
        EXPECT_EQ(services.messages.size(), 1u);
        if (c.lineLeft) {
            EXPECT_EQ(CommandsSeen(session), std::vector<uint8_t>{CmdReadByte});
        }
    }
}

// The longest time-out (20 s, unscaled) does not hold the program once the device is gone.
TEST(LinkReliability, APortThatVanishesDuringTheWaitEndsTheWait)
{
    Session session;
    ASSERT_TRUE(session.Connect());
    WatchedServices services;
    session.unit.AddFault(SilentFrom(1));
    std::thread unplug([&] {
        if (session.link.Server().WaitForRequests(1, 5s))
            session.link.Server().Vanish();
    });
    const auto start = Clock::now();
    EXPECT_EQ(SendCommand(0, CmdSetEqBypassMask, EqBypassMaskParams(2, 1)), -1);
    EXPECT_LT(MsSince(start), 2000);
    unplug.join();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(Offline, True);
}

// A reply that came after its request had given up lies on the line when the link is taken up
// again: the next request must get its own reply, not that one.
TEST_F(LinkTest, AStaleReplyOnTheLineIsNotTakenForTheNextOne)
{
    // Two reads whose answers differ.
    unit.WriteBytes(64 + 100, std::vector<uint8_t>{'S', 'T', 'A', 'L', 'E', '!', '!', '!'});
    unit.WriteBytes(64 + 200, std::vector<uint8_t>{'F', 'R', 'E', 'S', 'H', '.', '.', '.'});
    serial.SetTimeoutScale(0.002);  // 10 ms, held at the 1000 ms floor
    unit.SetReplyDelay(1300ms);
    EXPECT_EQ(SendCommand(0, CmdReadBytes8, ReadBytes8Params(64 + 100)), -1);
    ASSERT_TRUE(link.Server().WaitForReplies(1, 5s));

    unit.SetReplyDelay(0us);
    serial.SetTimeoutScale(1.0);
    Offline = False;  // as a new port search leaves it
    ASSERT_EQ(SendCommand(0, CmdReadBytes8, ReadBytes8Params(64 + 200)), 0);
    const std::string data(ReplyBuffer.begin() + 4, ReplyBuffer.begin() + 12);
    EXPECT_EQ(data, "FRESH...");
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(LinkTest, AProbeAsksUnitZeroAndWantsItsAnswerByte)
{
    LinkOk = False;
    Connected = 0;
    EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), True);
    ASSERT_EQ(unit.Log().size(), 1u);
    EXPECT_EQ(unit.Log()[0].Request, Frame({0xF0, 0x13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
    EXPECT_EQ(ReplyBuffer[4], 0x13);

    EXPECT_EQ(ProbeDevice(3, CmdProbe, 5, 6, 7, 8, 9, 10), True);
    EXPECT_EQ(unit.Log()[1].Request, Frame({0xF0, 0x13, 3, 0, 5, 6, 7, 8, 9, 10, 0, 0, 0xF7}))
        << "the eight bytes fill frame bytes 2..9; P7 and P8 stay 0";

    unit.SetProbeReplyByte(0x31);
    EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), False);
    EXPECT_EQ(ReplyBuffer[4], 0x31) << "the reply is kept though it is not the answer";
    EXPECT_EQ(ReplyBuffer[3], CmdProbe);

    EXPECT_EQ(LinkOk, False);
    EXPECT_EQ(Connected, 0);
    EXPECT_EQ(Offline, False);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(LinkTest, AProbeOpensThePortItselfButNeverWhileNothingMayBeSent)
{
    serial.SerialClose();
    struct Case {
        const char* name;
        int16_t* flag;
        int16_t value;
    };
    const Case cases[] = {{"Offline", &Offline, True}, {"SuspendSend", &SuspendSend, True},
                          {"no port", &PortOpen, False}};
    for (const Case& c : cases) {
        Offline = False;
        SuspendSend = False;
        PortOpen = True;
        *c.flag = c.value;
        EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), False) << c.name;
        EXPECT_EQ(serial.SerialIsOpen(), False) << c.name;
    }

    Offline = False;
    SuspendSend = False;
    PortOpen = True;
    ComPortNumber = 7;  // a link to a device that is not there
    ASSERT_TRUE(MakeComLink(folder, 7, folder + "/unplugged"));
    EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), False);
    EXPECT_EQ(serial.SerialIsOpen(), False);

    ComPortNumber = 1;
    EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), True);
    EXPECT_EQ(serial.SerialIsOpen(), True);
    EXPECT_EQ(serial.OpenPortPath(), link.SlavePath());
    EXPECT_EQ(unit.LoggedCommands(), std::vector<uint8_t>{CmdProbe}) << "only the last probe went out";
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(LinkTest, AProbeThatGetsNoAnswerFailsQuietly)
{
    FastTimeOuts();
    LinkOk = True;
    ReplyBuffer = Pattern;
    unit.AddFault(SilentFor(CmdProbe));
    EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), False);
    EXPECT_EQ(ReplyBuffer, Pattern);

    link.Server().Vanish();
    EXPECT_EQ(ProbeDevice(0, 0, 0, 0, 0, 0, 0, 0), False);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(Offline, False);
    EXPECT_EQ(Connected, 1);
    EXPECT_EQ(LinkOk, True);
}

// With failures unreported the program stays online and goes on asking. Whatever the unit does
// with one request (late, much later than its time-out, silent) or with all of them, every read
// either fails or returns its own bytes, never those of an earlier read.
TEST_F(LinkTest, AFailedReadNeverLeavesItsReplyToALaterOne)
{
    ReportLinkErrors = False;
    serial.SetTimeoutScale(0.1);  // CmdReadBytes8: 500 ms held at 1000 ms; so is the guard after it
    constexpr int Reads = 4;
    const auto address = [](int i) { return static_cast<uint16_t>(64 + 16 * i); };
    const auto bytesOf = [](int i) { return std::string(8, static_cast<char>('A' + i)); };
    for (int i = 0; i < Reads; ++i) {
        const std::string bytes = bytesOf(i);
        unit.WriteBytes(address(i), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    struct Case {
        const char* name;
        std::function<SimFaultRule(uint32_t first)> fault;  // `first`: the first read's number
        std::vector<bool> answered;
    };
    const Case cases[] = {
        {"second read slow but in time", [](uint32_t n) { return LateAt(n + 1, 300ms); },
         {true, true, true, true}},
        {"second read late", [](uint32_t n) { return LateAt(n + 1, 1300ms); }, {true, false, true, true}},
        {"second read very late", [](uint32_t n) { return LateAt(n + 1, 1600ms); },
         {true, false, true, true}},
        {"second read unanswered", [](uint32_t n) { return SilentAt(n + 1); }, {true, false, true, true}},
        {"every read late", [](uint32_t) { return LateFor(CmdReadBytes8, 1300ms); },
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit.ClearFaults();
        unit.AddFault(c.fault(unit.RequestCount() + 1));
        for (int i = 0; i < Reads; ++i) {
            ReplyBuffer = Pattern;
            ASSERT_EQ(SendCommand(0, CmdReadBytes8, ReadBytes8Params(address(i))), 0);
            // A late read fails; on a machine that held the program up past its deadline it may
            // still find its own reply waiting. Never another read's.
            if (c.answered[i]) {
                EXPECT_EQ(LinkOk, True) << "read " << i;
            }
            const std::string data(ReplyBuffer.begin() + 4, ReplyBuffer.begin() + 12);
            EXPECT_EQ(data, LinkOk == True ? bytesOf(i) : std::string(Pattern.begin() + 4, Pattern.begin() + 12))
                << "read " << i;
        }
    }
    EXPECT_EQ(Offline, False);
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
