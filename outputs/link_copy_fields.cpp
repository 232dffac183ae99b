/*
 * Copies a linked pair's fields inside a working block as raw bytes, at the offsets of the factory
 * index tables: In A onto In B, or one output onto another. Alongside the byte runs, the channel's
 * bits in the polarity, EQ-bypass and meter-mode masks are copied one by one. Both entry points do
 * nothing when the block is shorter than WorkingBlockSize, and the output copy also does nothing
 * for an output number outside 0..5.
 */
#include "outputs/link_copy_fields.h"

#include <algorithm>

#include "app/factory.h"

namespace {

constexpr int InA = 0;
constexpr int InB = 1;
// Field lengths in the block (app/image.h).
constexpr int GateBytes = 4;
constexpr int SubHarmonicBytes = 3;
constexpr int CompressorBytes = 6;
constexpr int FeedbackBytes = 5;
constexpr int LimiterBytes = 4;

// No bounds check here; both callers test the block size before any copy.
void CopyBytes(std::span<uint8_t> block, int from, int to, int count)
{
    std::copy_n(block.begin() + from, count, block.begin() + to);
}

// Bit `to` of the channel mask at `at` := its bit `from`.
void CopyMaskBit(std::span<uint8_t> block, int at, int from, int to)
{
    // Example: to = 3 gives bit 0x08, and ~bit = 0xF7 clears only that bit, leaving the other
    // channels' bits as they were.
    const auto bit = static_cast<uint8_t>(1u << to);
    if (MaskBit(block[at], from))
        block[at] |= bit;
    else
        block[at] &= static_cast<uint8_t>(~bit);
}

// The polarity, EQ bypass and meter mode of one channel, kept as bits of the global masks.
void CopyChannelBits(std::span<uint8_t> block, int from, int to)
{
    for (const int mask : {PolarityBitsIdx, EqBypassBitsIdx, MeterModeBitsIdx})
        CopyMaskBit(block, mask, from, to);
}

// Outputs are numbered 0..5 here; their channel numbers add 2 to skip the two inputs.
bool IsOutputNumber(int output) { return output >= 0 && output < 6; }

}  // namespace

void CopyInputFieldsAToB(std::span<uint8_t> block)
{
    if (block.size() < WorkingBlockSize)
        return;
    CopyBytes(block, RouteIdx[InA], RouteIdx[InB], 1);
    CopyBytes(block, GainIdx[InA], GainIdx[InB], 1);
    CopyBytes(block, DelayIdx[InA], DelayIdx[InB], DelayCodeSize);
    CopyBytes(block, SubIdx[InA], SubIdx[InB], SubHarmonicBytes);
    CopyBytes(block, GateIdx[InA], GateIdx[InB], GateBytes);
    CopyBytes(block, CompIdx[InA], CompIdx[InB], CompressorBytes);
    CopyBytes(block, CompGainIdx[InA], CompGainIdx[InB], 1);
    // The graphic EQ is indexed by band, not by channel: GeqBandsPerInput bytes are copied from In
    // A's first band, GeqIdx[0], onto In B's first band, GeqIdx[GeqBandsPerInput].
    CopyBytes(block, GeqIdx[0], GeqIdx[GeqBandsPerInput], GeqBandsPerInput);
    CopyBytes(block, AfsIdx[InA], AfsIdx[InB], FeedbackBytes);
    CopyChannelBits(block, InA, InB);
}

void CopyOutputFields(std::span<uint8_t> block, int source, int target)
{
    if (block.size() < WorkingBlockSize || !IsOutputNumber(source) || !IsOutputNumber(target))
        return;
    // Channel numbers of the two outputs (output 0 is channel 2), used by the per-channel tables
    // and by the mask bits.
    const int s = source + 2;
    const int t = target + 2;
    CopyBytes(block, GainIdx[s], GainIdx[t], 1);
    CopyBytes(block, LimiterIdx[s], LimiterIdx[t], LimiterBytes);
    // Crossover and parametric tables are indexed per filter and per section, two filters and
    // three sections per output. Example: source 1 starts at filter 2 and at section 3.
    CopyBytes(block, XoverIdx[2 * source], XoverIdx[2 * target], 2 * XoverFilterSize);
    CopyBytes(block, PeqBypIdx[s], PeqBypIdx[t], 1);
    CopyBytes(block, PeqIdx[3 * source], PeqIdx[3 * target], 3 * PeqSectionSize);
    CopyBytes(block, DelayIdx[s], DelayIdx[t], DelayCodeSize);
    CopyChannelBits(block, s, t);
}
