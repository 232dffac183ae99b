/*
 * Decodes parameter frames into writes on the unit's working block. SimApplyParameter offers each
 * frame first to ApplyChannelCommand, which reads a channel number from P1 and writes at that
 * channel's offsets. A frame that handler does not take goes to ApplyGlobalCommand, which handles
 * the masks, the link bytes, the generator and system bytes kept in unit memory. Each handler
 * returns false for commands it does not know, so a frame neither handles counts as no parameter
 * command. Link bytes go through SimApplyInputLink and SimApplyOutputLinks, which may copy one
 * channel onto another before storing the byte.
 */
#include "sim/sim_params.h"

#include <initializer_list>

#include "app/factory.h"
#include "app/image.h"
#include "link/commands.h"
#include "sim/sim_link_copies.h"

namespace {

using Block = std::span<uint8_t, SimBlockSize>;

// Channels are 0..7: 0 and 1 are the inputs, 2..7 the outputs, and the index tables below are
// looked up with this numbering.
bool IsChannel(int ch) { return ch >= 0 && ch < 8; }
bool IsInput(int ch) { return ch == 0 || ch == 1; }
bool IsOutput(int ch) { return ch >= 2 && ch < 8; }

// Writes the bytes in order from `offset`; callers pass offsets from the index tables and lists of
// fixed length.
void Put(Block block, int offset, std::initializer_list<uint8_t> bytes)
{
    for (uint8_t b : bytes)
        block[offset++] = b;
}

void SetMuteBit(Block block, int ch, bool muted)
{
    // Channel ch maps to bit ch, so channel 3 is bit value 8.
    const auto bit = static_cast<uint8_t>(1u << ch);
    if (muted)
        block[MuteBitsIdx] |= bit;
    else
        block[MuteBitsIdx] &= static_cast<uint8_t>(~bit);
}

// P1..P8 flag channels 0..7 in order, and any nonzero byte mutes: P1 = 1 and P3 = 5 give mask
// 0b00000101.
uint8_t MuteMask(const SimFrame& f)
{
    uint8_t mask = 0;
    for (int ch = 0; ch < 8; ++ch)
        if (SimP(f, ch + 1) != 0)
            mask |= static_cast<uint8_t>(1u << ch);
    return mask;
}

// Per-channel commands: P1 is the channel (or input, or output 2..7).
bool ApplyChannelCommand(Block b, const SimFrame& f)
{
    const int ch = SimP(f, 1);
    // P2 picks a crossover side, an EQ band or a PEQ section. It is a byte, so only its upper
    // bound needs checking.
    const int sub = SimP(f, 2);
    switch (f[FrameCommand]) {
    case CmdSetGain:
        // An out-of-range channel writes nothing, but the case still returns true, so the frame
        // counts as handled.
        if (IsChannel(ch))
            b[GainIdx[ch]] = SimP(f, 8);
        return true;
    case CmdSetDelay:
        if (IsChannel(ch))
            Put(b, DelayIdx[ch], {SimP(f, 6), SimP(f, 7), SimP(f, 8)});
        return true;
    case CmdSetCrossover:
        if (IsOutput(ch) && sub < 2)
            Put(b, XoverIdx[2 * (ch - 2) + sub], {SimP(f, 6), SimP(f, 7), SimP(f, 8)});
        return true;
    case CmdSetGeqBand:
        if (IsInput(ch) && sub < 28)
            b[GeqIdx[28 * ch + sub]] = SimP(f, 8);
        return true;
    case CmdSetPeqSection:
        if (IsOutput(ch) && sub < 3) {
            Put(b, PeqIdx[3 * (ch - 2) + sub],
                {SimP(f, 4), SimP(f, 5), SimP(f, 6), SimP(f, 7), SimP(f, 8)});
            // The PEQ bypass byte from P3 is stored with every section write.
            b[PeqBypIdx[ch]] = SimP(f, 3);
        }
        return true;
    case CmdSetLimiter:
        // The frame carries bypass, attack, release, threshold; the block
        // keeps bypass, threshold, release, attack.
        if (IsOutput(ch))
            Put(b, LimiterIdx[ch], {SimP(f, 5), SimP(f, 8), SimP(f, 7), SimP(f, 6)});
        return true;
    case CmdSetRouting:
        if (IsChannel(ch))
            b[RouteIdx[ch]] = SimP(f, 8);
        return true;
    case CmdSetMute:
        if (IsChannel(ch))
            SetMuteBit(b, ch, SimP(f, 8) != 0);
        return true;
    case CmdSetSubHarmonic:
        if (IsInput(ch))
            Put(b, SubIdx[ch], {SimP(f, 7), SimP(f, 8)});
        return true;
    case CmdSetSubHarmonicRange:
        if (IsInput(ch))
            b[SubIdx[ch] + SubRangePos] = SimP(f, 8);
        return true;
    case CmdSetNoiseGate:
        if (IsInput(ch))
            Put(b, GateIdx[ch], {SimP(f, 5), SimP(f, 6), SimP(f, 7), SimP(f, 8)});
        return true;
    case CmdSetChannelName:
        if (IsOutput(ch))
            Put(b, NameIdx[ch],
                {SimP(f, 3), SimP(f, 4), SimP(f, 5), SimP(f, 6), SimP(f, 7), SimP(f, 8)});
        return true;
    case CmdSetCompressor:
        if (IsInput(ch))
            Put(b, CompIdx[ch],
                {SimP(f, 3), SimP(f, 4), SimP(f, 5), SimP(f, 6), SimP(f, 7), SimP(f, 8)});
        return true;
    case CmdSetCompressorGain:
        if (IsInput(ch))
            b[CompGainIdx[ch]] = SimP(f, 8);
        return true;
    case CmdSetFeedbackOn:
        if (IsInput(ch))
            b[AfsIdx[ch]] = SimP(f, 8);
        return true;
    case CmdSetFeedbackSettings:
        if (IsInput(ch))
            Put(b, AfsIdx[ch] + AfsFixedNotchesPos,
                {SimP(f, 5), SimP(f, 6), SimP(f, 7), SimP(f, 8)});
        return true;
    default:
        return false;
    }
}

// Commands on the global block and the system bytes.
bool ApplyGlobalCommand(SimUnitState& state, Block b, const SimFrame& f)
{
    switch (f[FrameCommand]) {
    case CmdSetPhaseMask:
        b[PolarityBitsIdx] = SimP(f, 8);
        return true;
    case CmdSetMuteFlags:
        // Replaces the whole mute byte, unlike CmdSetMute, which changes one bit.
        b[MuteBitsIdx] = MuteMask(f);
        return true;
    case CmdSetInputLink:
        // Link bytes pass through the link-copy functions, so a fresh link also copies the
        // leader's settings before the byte is stored.
        SimApplyInputLink(b, SimP(f, 1));
        return true;
    case CmdSetOutputLinks:
        SimApplyOutputLinks(b, SimP(f, 1));
        return true;
    case CmdSetGenerator:
        // The frame carries the generator block from its last byte to its first.
        Put(b, GeneratorIdx, {SimP(f, 8), SimP(f, 7), SimP(f, 6), SimP(f, 5)});
        return true;
    case CmdSetMasterLevel:
        b[MasterLevelIdx] = SimP(f, 8);
        return true;
    case CmdSetEqBypassMask:
        b[EqBypassBitsIdx] = SimP(f, 8);
        return true;
    case CmdSetMeterModeMask:
        b[MeterModeBitsIdx] = SimP(f, 8);
        return true;
    case CmdSetTemperature:
        // System bytes live in unit memory, outside the working block.
        state.Memory[SysTemperature] = SimP(f, 8);
        return true;
    case CmdSetAfsSensitivity:
        for (int i = 0; i < 4; ++i)
            state.Memory[SimSysSensitivity + i] = SimP(f, 5 + i);
        return true;
    default:
        return false;
    }
}

} // namespace

bool SimApplyParameter(SimUnitState& state, const SimFrame& request)
{
    const Block block = SimWorkingBlock(state);
    // Short-circuit evaluation: a command the channel handler takes is never offered to the global
    // one.
    return ApplyChannelCommand(block, request) || ApplyGlobalCommand(state, block, request);
}
