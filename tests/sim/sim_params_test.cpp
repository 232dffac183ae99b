// Every parameter command of the program lands in its working-block bytes,
// and in no other byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/factory.h"
#include "link/commands.h"
#include "sim/sim_unit.h"
#include "support/sim_request.h"

namespace {

// Offset and Bytes name the only bytes that may differ from DefaultParamBlock after the command.
// Every other byte must keep its factory value.
struct ParamCase {
    const char* Name;
    uint8_t Command;
    CommandParams Params;
    int Offset;                  // first working-block byte expected to change
    std::vector<uint8_t> Bytes;  // what it and the next bytes hold afterwards
};

// Data bytes are chosen unlike the factory values so that each write shows.
const std::vector<ParamCase> Cases = {
    {"gain In B", CmdSetGain, {1, 0, 0, 0, 0, 0, 0, 150}, 93, {150}},
    {"gain Out6", CmdSetGain, {7, 0, 0, 0, 0, 0, 0, 33}, 410, {33}},
    {"delay In A", CmdSetDelay, {0, 0, 0, 0, 0, 1, 2, 3}, 440, {1, 2, 3}},
    {"delay Out1", CmdSetDelay, {2, 0, 0, 0, 0, 4, 5, 6}, 207, {4, 5, 6}},
    {"polarity", CmdSetPhaseMask, {3, 0, 0, 0, 0, 0, 0, 0x0C}, 457, {0x0C}},
    {"high-pass Out1", CmdSetCrossover, {2, 0, 0, 0, 0, 0, 100, 3}, 185, {0, 100, 3}},
    {"low-pass Out6", CmdSetCrossover, {7, 1, 0, 0, 0, 78, 31, 5}, 388, {78, 31, 5}},
    {"graphic band 30", CmdSetGeqBand, {1, 2, 0, 0, 0, 0, 0, 40}, 96, {40}},
    {"graphic band 0", CmdSetGeqBand, {0, 0, 0, 0, 0, 0, 0, 1}, 2, {1}},
    {"parametric section 17", CmdSetPeqSection, {7, 2, 5, 2, 3, 200, 10, 30}, 401,
     {2, 3, 200, 10, 30, 5}},
    {"limiter reordered", CmdSetLimiter, {4, 0, 0, 0, 1, 9, 20, 150}, 291, {1, 150, 20, 9}},
    {"input source", CmdSetRouting, {1, 0, 0, 0, 0, 0, 0, 1}, 92, {1}},
    {"output routing", CmdSetRouting, {5, 0, 0, 0, 0, 0, 0, 2}, 304, {2}},
    {"mute In B", CmdSetMute, {1, 0, 0, 0, 0, 0, 0, 1}, 456, {254}},
    {"unmute Out1", CmdSetMute, {2, 0, 0, 0, 0, 0, 0, 0}, 456, {248}},
    {"mute flags", CmdSetMuteFlags, {1, 0, 0, 0, 0, 0, 0, 1}, 456, {0x81}},
    {"sub-harmonic", CmdSetSubHarmonic, {1, 0, 0, 0, 0, 0, 0, 55}, 164, {0, 55}},
    {"sub-harmonic range", CmdSetSubHarmonicRange, {0, 0, 0, 0, 0, 0, 0, 1}, 74, {1}},
    {"noise gate", CmdSetNoiseGate, {1, 0, 0, 0, 0, 3, 4, 5}, 160, {0, 3, 4, 5}},
    {"channel name", CmdSetChannelName, {6, 0, 'S', 'u', 'b', '-', 'L', ' '}, 378,
     {'S', 'u', 'b', '-', 'L', ' '}},
    {"input link", CmdSetInputLink, {1}, 460, {1}},
    {"output links", CmdSetOutputLinks, {9}, 462, {9}},
    {"generator reversed", CmdSetGenerator, {0, 0, 0, 0, 27, 40, 30, 1}, 448, {1, 30, 40, 27}},
    {"compressor", CmdSetCompressor, {0, 0, 0, 150, 5, 50, 10, 20}, 75, {0, 150, 5, 50, 10, 20}},
    {"make-up gain In B", CmdSetCompressorGain, {1, 0, 0, 0, 0, 0, 0, 12}, 453, {12}},
    {"master level", CmdSetMasterLevel, {0, 0, 0, 0, 0, 0, 0, 70}, 461, {70}},
    {"EQ bypass mask", CmdSetEqBypassMask, {3, 0, 0, 0, 0, 0, 0, 0x08}, 458, {0x08}},
    {"meter mode mask", CmdSetMeterModeMask, {0, 0, 0, 0, 0, 0, 0, 0xFC}, 459, {0xFC}},
    {"feedback on", CmdSetFeedbackOn, {1, 0, 0, 0, 0, 0, 0, 1}, 173, {1}},
    {"feedback settings", CmdSetFeedbackSettings, {0, 1, 0, 0, 5, 2, 1, 14}, 82, {5, 2, 1, 14}},
};

TEST(SimParameters, EachCommandWritesOnlyItsBytes)
{
    for (const ParamCase& c : Cases) {
        // A fresh unit per case keeps one case's write from showing up in the next.
        SimUnit unit;
        const SimFrame request = SimRequest(c.Command, c.Params);
        // The request must come back whole as the reply.
        EXPECT_EQ(SimFullReply(unit, request), request) << c.Name << ": echoed";

        // The expected block starts from the factory block and takes the case's bytes from Offset
        // on.
        auto expected = DefaultParamBlock;
        for (std::size_t i = 0; i < c.Bytes.size(); ++i)
            expected[c.Offset + i] = c.Bytes[i];
        const auto block = unit.WorkingBlock();
        // The bytes are compared one by one, so a failure names the byte that differs.
        for (int i = 0; i < SimBlockSize; ++i)
            EXPECT_EQ(block[i], expected[i]) << c.Name << ": byte " << i;
    }
}

TEST(SimParameters, TheFactoryValuesUnderTheCasesDiffer)
{
    // A case whose bytes equal the factory's would pass without any write.
    for (const ParamCase& c : Cases) {
        bool differs = false;
        // differs collects over all the case's bytes, so one differing byte is enough for the case
        // to be able to show its write.
        for (std::size_t i = 0; i < c.Bytes.size(); ++i)
            differs |= DefaultParamBlock[c.Offset + i] != c.Bytes[i];
        EXPECT_TRUE(differs) << c.Name;
    }
}

TEST(SimParameters, ChannelsBandsAndSectionsOutOfRangeWriteNothing)
{
    // Each request has a channel, band, section or type past its command's range. Examples are
    // gain channel 8, a crossover on channel 1, crossover type 2 and graphic band 28.
    const std::vector<std::pair<uint8_t, CommandParams>> requests = {
        {CmdSetGain, {8, 0, 0, 0, 0, 0, 0, 1}},
        {CmdSetDelay, {200, 0, 0, 0, 0, 1, 1, 1}},
        {CmdSetCrossover, {1, 0, 0, 0, 0, 1, 1, 1}},
        {CmdSetCrossover, {2, 2, 0, 0, 0, 1, 1, 1}},
        {CmdSetGeqBand, {2, 0, 0, 0, 0, 0, 0, 1}},
        {CmdSetGeqBand, {0, 28, 0, 0, 0, 0, 0, 1}},
        {CmdSetPeqSection, {2, 3, 1, 1, 1, 1, 1, 1}},
        {CmdSetPeqSection, {0, 0, 1, 1, 1, 1, 1, 1}},
        {CmdSetLimiter, {1, 0, 0, 0, 1, 1, 1, 1}},
        {CmdSetChannelName, {0, 0, 'x', 'x', 'x', 'x', 'x', 'x'}},
        {CmdSetCompressor, {2, 0, 1, 1, 1, 1, 1, 1}},
        {CmdSetNoiseGate, {2, 0, 0, 0, 1, 1, 1, 1}},
        {CmdSetMute, {8, 0, 0, 0, 0, 0, 0, 1}},
        {CmdSetFeedbackSettings, {2, 0, 0, 0, 1, 1, 1, 1}},
    };
    // One unit takes every request, so the single compare at the end catches a stray write from
    // any of them.
    SimUnit unit;
    for (const auto& [command, params] : requests) {
        const SimFrame request = SimRequest(command, params);
        EXPECT_EQ(SimFullReply(unit, request), request) << int(command) << ": still echoed";
    }
    EXPECT_EQ(unit.WorkingBlock(), DefaultParamBlock);
}

TEST(SimParameters, EditsAreSeenByTheConnectReadAndAStoredMemory)
{
    SimUnit unit;
    // The limiter's four data bytes 1, 99, 225, 0 are stored with the first kept and the rest
    // reversed, as in the "limiter reordered" case.
    unit.Handle(SimRequest(CmdSetLimiter, {2, 0, 0, 0, 1, 99, 225, 0}));
    // Working-block byte 211 is read at address 64 + 211, the same address form as the other
    // working-block reads.
    const SimFrame reply = SimFullReply(unit, SimRequest(CmdReadBytes4, SimAddressed(64 + 211)));
    EXPECT_EQ(reply[6], 1);
    EXPECT_EQ(reply[7], 0);
    EXPECT_EQ(reply[8], 225);
    EXPECT_EQ(reply[9], 99);
    unit.Handle(SimRequest(CmdStoreMemory, {0}));
    // The stored memory keeps the working block's layout, so the attack value 99 sits at the
    // limiter's offset there.
    EXPECT_EQ(unit.Memory(0)[LimiterIdx[2] + LimiterAttackPos], 99);
}

} // namespace
