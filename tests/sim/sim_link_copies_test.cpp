// A link byte that links a pair anew makes the unit copy the leading channel onto its partner, the
// same fields in the same direction as the program's copy in its window; any other link byte is
// only stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "link/commands.h"
#include "sim/sim_unit.h"
#include "support/sim_request.h"

namespace {

using Block = std::array<uint8_t, SimBlockSize>;

// A run of working-block bytes that a copy carries: `count` bytes from `from` onto `to`.
struct Run {
    int from;
    int to;
    int count;
};

// In A onto In B: source, level, the 28 graphic-EQ bands, noise gate, sub-harmonic generator,
// compressor, feedback eliminator, delay, compressor gain. Not the notch tables (30..67), the
// name (86..91) or the mute bit.
const std::vector<Run> InputRuns = {{0, 92, 2}, {2, 94, 28}, {68, 160, 18}, {440, 443, 3}, {452, 453, 1}};

// An output onto the next: crossover filters, parametric sections, section bypass bits, delay,
// level and limiter (block bytes 1..30). Not the routing (0), the spares (31..33) or the name.
std::vector<Run> OutputRuns(int source)
{
    const int s = 184 + 40 * source;
    return {{s + 1, s + 41, 30}};
}

// Every byte of a leader differs from the same byte of its partner; so does every bit of the
// polarity (457), EQ bypass (458) and meter mode (459) masks.
Block Scrambled(uint8_t inputLink, uint8_t outputLinks)
{
    Block block{};
    for (int i = 0; i < SimBlockSize; ++i)
        block[i] = static_cast<uint8_t>(7 * i + 3);
    block[457] = 0b01010101;
    block[458] = 0b10101010;
    block[459] = 0b10011010;
    block[460] = inputLink;
    block[462] = outputLinks;
    return block;
}

// Channel `from`'s bit of the three masks onto channel `to`'s.
void CopyBits(Block& block, int from, int to)
{
    for (const int at : {457, 458, 459}) {
        const auto bit = static_cast<uint8_t>(1u << to);
        block[at] = static_cast<uint8_t>((block[at] & ~bit) | (((block[at] >> from) & 1) << to));
    }
}

void Apply(Block& block, const std::vector<Run>& runs)
{
    for (const Run& r : runs)
        std::copy_n(block.begin() + r.from, r.count, block.begin() + r.to);
}

struct LinkCase {
    const char* Name;
    uint8_t Command;
    uint8_t Before;             // the link byte the unit held
    uint8_t Sent;               // P1 of the request
    bool CopiesInputs;
    std::vector<int> Pairs;     // output pairs copied, leader 2p onto 2p + 1
};

const std::vector<LinkCase> Cases = {
    {"inputs linked", CmdSetInputLink, 0, 1, true, {}},
    {"inputs linked after another value", CmdSetInputLink, 2, 1, true, {}},
    {"inputs linked again", CmdSetInputLink, 1, 1, false, {}},
    {"inputs unlinked", CmdSetInputLink, 1, 0, false, {}},
    {"input link byte other than 1", CmdSetInputLink, 0, 2, false, {}},
    {"Out1&2 linked", CmdSetOutputLinks, 0, 0b0001, false, {0}},
    {"Out3&4 linked", CmdSetOutputLinks, 0, 0b0010, false, {1}},
    {"Out5&6 linked with the limiters linked", CmdSetOutputLinks, 0b1000, 0b1100, false, {2}},
    {"two pairs linked at once", CmdSetOutputLinks, 0, 0b0110, false, {1, 2}},
    {"a second pair linked", CmdSetOutputLinks, 0b0001, 0b0011, false, {1}},
    {"a pair unlinked", CmdSetOutputLinks, 0b0111, 0b0110, false, {}},
    {"the same bits again", CmdSetOutputLinks, 0b0101, 0b0101, false, {}},
    {"all limiters linked", CmdSetOutputLinks, 0, 0b1000, false, {}},
    {"bits past the pairs", CmdSetOutputLinks, 0, 0xF0, false, {}},
};

TEST(SimLinkCopies, ANewLinkCopiesTheLeaderOntoItsPartnerAndNothingElse)
{
    for (const LinkCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        const bool input = c.Command == CmdSetInputLink;
        const Block start = Scrambled(input ? c.Before : 0, input ? 0 : c.Before);
        SimUnit unit;
        unit.EditState([&](SimUnitState& s) { std::ranges::copy(start, SimWorkingBlock(s).begin()); });

        const SimFrame request = SimRequest(c.Command, {c.Sent});
        EXPECT_EQ(SimFullReply(unit, request), request) << "echoed";

        Block expected = start;
        expected[input ? 460 : 462] = c.Sent;
        if (c.CopiesInputs) {
            Apply(expected, InputRuns);
            CopyBits(expected, 0, 1);
        }
        for (const int pair : c.Pairs) {
            Apply(expected, OutputRuns(2 * pair));
            CopyBits(expected, 2 * pair + 2, 2 * pair + 3);
        }
        const Block block = unit.WorkingBlock();
        for (int i = 0; i < SimBlockSize; ++i)
            EXPECT_EQ(block[i], expected[i]) << "byte " << i;
    }
}

TEST(SimLinkCopies, TheCopyIsWhatALaterReadAndAStoredMemoryFind)
{
    SimUnit unit;
    unit.Handle(SimRequest(CmdSetGeqBand, {0, 5, 0, 0, 0, 0, 0, 40}));   // In A band 5
    unit.Handle(SimRequest(CmdSetGain, {6, 0, 0, 0, 0, 0, 0, 150}));     // Out5
    unit.Handle(SimRequest(CmdSetInputLink, {1}));
    unit.Handle(SimRequest(CmdSetOutputLinks, {0b100}));

    const SimFrame band = SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(64 + 94 + 5)));
    EXPECT_EQ(band[ReplyReadByte], 40) << "In B band 5";
    const SimFrame gain = SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(64 + 410)));
    EXPECT_EQ(gain[ReplyReadByte], 150) << "Out6 level";
    unit.Handle(SimRequest(CmdStoreMemory, {3}));
    EXPECT_EQ(unit.Memory(3)[94 + 5], 40);
    EXPECT_EQ(unit.Memory(3)[410], 150);
}

}  // namespace
