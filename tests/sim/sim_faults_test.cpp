// Faults set on the simulated unit, and its log of requests and replies.
#include <gtest/gtest.h>

#include <vector>

#include "app/factory.h"
#include "link/commands.h"
#include "sim/sim_unit.h"
#include "support/sim_request.h"

namespace {

// The leading 2 of SetGain's payload matches the GainIdx[2] slot that the tests read back.
SimFrame ReadKeyLock() { return SimRequest(CmdKeyLock); }
SimFrame SetGain(uint8_t code) { return SimRequest(CmdSetGain, {2, 0, 0, 0, 0, 0, 0, code}); }

// Which of `count` probes get an answer, as 1/0.
std::vector<int> ProbeAnswers(SimUnit& unit, int count)
{
    // Sends `count` probes in a row and records 1 for each one that got a reply.
    std::vector<int> answered;
    for (int i = 0; i < count; ++i)
        answered.push_back(unit.Handle(BuildProbeFrame({})).has_value() ? 1 : 0);
    return answered;
}

TEST(SimFaults, SilentFromTheNthRequestOnAndUnseenByTheUnit)
{
    SimUnit unit;
    // Requests 1 and 2 are answered; from request 3 on every request goes unanswered.
    unit.AddFault(SilentFrom(3));
    EXPECT_TRUE(unit.Handle(SetGain(10)));
    EXPECT_TRUE(unit.Handle(ReadKeyLock()));
    EXPECT_FALSE(unit.Handle(SetGain(20)));
    EXPECT_FALSE(unit.Handle(BuildProbeFrame({})));
    // The third request, a write of 20, is silenced before the unit acts on it, so the gain slot
    // still holds 10.
    EXPECT_EQ(unit.WorkingBlock()[GainIdx[2]], 10) << "the silenced write never arrived";
}

TEST(SimFaults, SilentForOneCommandOnly)
{
    SimUnit unit;
    // Only key-lock requests are silenced, reads and writes alike; the write with value 1 leaves
    // the key-lock byte at 0.
    unit.AddFault(SilentFor(CmdKeyLock));
    EXPECT_FALSE(unit.Handle(ReadKeyLock()));
    EXPECT_TRUE(unit.Handle(SimRequest(CmdUserKey)));
    EXPECT_TRUE(unit.Handle(SetGain(10)));
    EXPECT_FALSE(unit.Handle(SimRequest(CmdKeyLock, {1, 0, 0, 0, 0, 0, 0, 1})));
    EXPECT_EQ(unit.ByteAt(SysKeyLock), 0);
}

TEST(SimFaults, ProbesAnsweredByPairs)
{
    SimUnit every;
    EXPECT_EQ(ProbeAnswers(every, 4), (std::vector<int>{1, 1, 1, 1}));

    SimUnit first;
    // The first of each pair answers, so probes 1 and 3 of four get replies.
    first.SetProbeAnswer(SimProbeAnswer::FirstOfPair);
    EXPECT_EQ(ProbeAnswers(first, 4), (std::vector<int>{1, 0, 1, 0}));

    SimUnit second;
    second.SetProbeAnswer(SimProbeAnswer::SecondOfPair);
    EXPECT_EQ(ProbeAnswers(second, 2), (std::vector<int>{0, 1}));
    // Other requests between the probes do not count as probes.
    EXPECT_TRUE(second.Handle(ReadKeyLock()));
    // After a key-lock read between them, the next two probes again start a fresh pair.
    EXPECT_EQ(ProbeAnswers(second, 2), (std::vector<int>{0, 1}));
    EXPECT_TRUE(second.Handle(ReadKeyLock())) << "only probes are affected";
}

TEST(SimFaults, WrongProbeByte)
{
    SimUnit unit;
    // Only byte 4 of the probe's reply changes; the 0xF0 start and 0xF7 end stay.
    unit.SetProbeReplyByte(0x12);
    const SimFrame reply = SimFullReply(unit, BuildProbeFrame({}));
    EXPECT_EQ(reply[4], 0x12);
    EXPECT_EQ(reply[0], 0xF0);
    EXPECT_EQ(reply[12], 0xF7);
    EXPECT_EQ(SimFullReply(unit, ReadKeyLock())[4], 0) << "only the probe's answer changes";
}

TEST(SimFaults, GarbageRepliesScrambleButTheUnitStillActs)
{
    SimUnit unit;
    // The reply keeps its 13 bytes but its start, command and end bytes are changed, while the
    // write of 33 still reaches the unit.
    unit.AddFault(GarbageFor(CmdSetGain));
    const SimFrame request = SetGain(33);
    const auto reply = unit.Handle(request);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->Bytes.size(), 13u);
    EXPECT_NE(reply->Bytes[0], 0xF0);
    EXPECT_NE(reply->Bytes[3], CmdSetGain);
    EXPECT_NE(reply->Bytes[12], 0xF7);
    EXPECT_EQ(unit.WorkingBlock()[GainIdx[2]], 33);

    SimUnit probed;
    probed.AddFault(GarbageFrom(1));
    const auto probe = probed.Handle(BuildProbeFrame({}));
    ASSERT_TRUE(probe);
    // An unscrambled probe reply holds 0x13 at byte 4, as the log test shows.
    EXPECT_NE(probe->Bytes[4], 0x13);
}

TEST(SimFaults, ShortRepliesKeepTheFirstBytes)
{
    SimUnit unit;
    // Request 1 is answered whole; from request 2 on each reply keeps only its first 5 bytes.
    unit.AddFault(ShortFrom(2, 5));
    const auto whole = unit.Handle(ReadKeyLock());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Bytes.size(), 13u);
    const auto cut = unit.Handle(SimRequest(CmdReadByte, SimAddressed(58)));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Bytes, (std::vector<uint8_t>{0xF0, 0x13, 0, CmdReadByte, 0}));

    SimUnit longer;
    // A length of 40, more than a frame holds, still yields 12 bytes.
    longer.AddFault(ShortFor(CmdReadStatus, 40));
    EXPECT_EQ(longer.Handle(SimRequest(CmdReadStatus))->Bytes.size(), 12u)
        << "a short reply is always short";
    longer.AddFault(ShortFor(CmdProbe, 0));
    // A length of 0 gives an empty reply, which differs from no reply.
    EXPECT_TRUE(longer.Handle(BuildProbeFrame({}))->Bytes.empty());
}

TEST(SimFaults, FirstMatchingRuleDecides)
{
    SimUnit unit;
    SimFaults faults;
    // A read-byte request meets the short rule first and gets 4 bytes; any other request falls
    // through to the silence rule.
    faults.Rules = {ShortFor(CmdReadByte, 4), SilentFrom(1)};
    unit.SetFaults(faults);
    EXPECT_EQ(unit.Handle(SimRequest(CmdReadByte))->Bytes.size(), 4u);
    EXPECT_FALSE(unit.Handle(ReadKeyLock()));
    unit.ClearFaults();
    EXPECT_TRUE(unit.Handle(ReadKeyLock()));
}

TEST(SimFaults, ReplyDelayTravelsWithEveryReply)
{
    SimUnit unit;
    EXPECT_EQ(unit.Handle(ReadKeyLock())->Delay, std::chrono::microseconds(0));
    unit.SetReplyDelay(std::chrono::microseconds(1500));
    EXPECT_EQ(unit.Handle(ReadKeyLock())->Delay, std::chrono::microseconds(1500));
    unit.AddFault(ShortFor(CmdReadByte, 3));
    // The set delay also rides on a reply cut short by a fault.
    EXPECT_EQ(unit.Handle(SimRequest(CmdReadByte))->Delay, std::chrono::microseconds(1500));
}

// One request alone is late or unanswered; the rest go on as before.
TEST(SimFaults, OneRequestLateOrSilentAndOneCommandLate)
{
    using std::chrono::microseconds;
    SimUnit unit;
    unit.SetReplyDelay(microseconds(100));
    // Request 2 is late by 7000 µs instead of 100, request 4 gets no reply, and every read-byte
    // request waits 9000 µs.
    unit.AddFault(LateAt(2, microseconds(7000)));
    unit.AddFault(SilentAt(4));
    unit.AddFault(LateFor(CmdReadByte, microseconds(9000)));
    struct Case {
        SimFrame request;
        std::optional<microseconds> delay;  // none: silent
    };
    const Case cases[] = {
        {ReadKeyLock(), microseconds(100)},  {ReadKeyLock(), microseconds(7000)},
        {ReadKeyLock(), microseconds(100)},  {ReadKeyLock(), std::nullopt},
        {SimRequest(CmdReadByte), microseconds(9000)}, {ReadKeyLock(), microseconds(100)},
    };
    for (const Case& c : cases) {
        const auto reply = unit.Handle(c.request);
        // RequestCount, taken after Handle, is the number of the request just sent.
        SCOPED_TRACE(unit.RequestCount());
        ASSERT_EQ(reply.has_value(), c.delay.has_value());
        if (reply) {
            EXPECT_EQ(reply->Delay, *c.delay);
            EXPECT_EQ(reply->Bytes.size(), 13u);
        }
    }
}

TEST(SimLog, EveryRequestInOrderWithItsReply)
{
    SimUnit unit;
    unit.AddFault(SilentFor(CmdReadStatus));
    unit.AddFault(ShortFor(CmdReadByte, 6));
    const std::vector<SimFrame> sent = {BuildProbeFrame({}), SetGain(1), SimRequest(CmdReadStatus),
                                        SimRequest(CmdReadByte, SimAddressed(58)), ReadKeyLock()};
    for (const SimFrame& r : sent)
        unit.Handle(r);

    // Every request is logged, silenced ones included, numbered from 1 in the order sent.
    const std::vector<SimExchange> log = unit.Log();
    ASSERT_EQ(log.size(), sent.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].Number, i + 1);
        EXPECT_EQ(log[i].Request, sent[i]);
    }
    EXPECT_EQ(log[0].Reply->at(4), 0x13);
    // The gain write's reply echoes its request byte for byte.
    EXPECT_EQ(*log[1].Reply, std::vector<uint8_t>(sent[1].begin(), sent[1].end()));
    EXPECT_FALSE(log[2].Reply.has_value());
    // A cut reply is logged at its cut length, here 6 bytes.
    EXPECT_EQ(log[3].Reply->size(), 6u);
    EXPECT_EQ(unit.LoggedCommands(),
              (std::vector<uint8_t>{CmdProbe, CmdSetGain, CmdReadStatus, CmdReadByte, CmdKeyLock}));

    // Clearing the log empties it but keeps the count, so the next request is number 6.
    unit.ClearLog();
    unit.Handle(ReadKeyLock());
    ASSERT_EQ(unit.Log().size(), 1u);
    EXPECT_EQ(unit.Log()[0].Number, 6u) << "numbering goes on after a clear";
    EXPECT_EQ(unit.RequestCount(), 6u);
}

// A long poll soak: the log keeps the most recent exchanges only, the count goes on.
TEST(SimLog, KeepsTheLastExchangesOfALongRun)
{
    SimUnit unit;
    // Three full logs and 7 more, plus the key-lock request after the loop, make total + 1
    // requests.
    const uint32_t total = SimUnit::LogCapacity * 3 + 7;
    for (uint32_t n = 1; n <= total; ++n)
        unit.Handle(SimRequest(CmdReadStatus));
    unit.Handle(ReadKeyLock());

    const std::vector<SimExchange> log = unit.Log();
    ASSERT_EQ(log.size(), SimUnit::LogCapacity);
    // The oldest kept exchange is number (total + 1) − LogCapacity + 1, that is total + 2 −
    // LogCapacity.
    EXPECT_EQ(log.front().Number, total + 2 - SimUnit::LogCapacity);
    EXPECT_EQ(log.back().Number, total + 1);
    EXPECT_EQ(log.back().Request, ReadKeyLock());
    EXPECT_EQ(unit.LoggedCommands().size(), SimUnit::LogCapacity);
    EXPECT_EQ(unit.RequestCount(), total + 1);
}

} // namespace
