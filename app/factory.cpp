/*
 * Builds the factory ParamBlock as a constant expression. MakeDefaultParamBlock starts from all
 * zeros and fills both InputBlocks, the six OutputBlocks and the GlobalBlock through the Put
 * helpers, which write consecutive bytes from `at` on. Bytes no helper writes, the GlobalBlock
 * spares 446..447 and 454, stay 0.
 */
#include "app/factory.h"

#include <initializer_list>
#include <string_view>

namespace {

using WorkingBlock = std::array<uint8_t, WorkingBlockSize>;

constexpr void PutBytes(WorkingBlock& block, int at, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) {
        block[at++] = b;
    }
}

constexpr void PutText(WorkingBlock& block, int at, std::string_view text) {
    for (char c : text) {
        block[at++] = static_cast<uint8_t>(c);
    }
}

constexpr void PutInputBlock(WorkingBlock& block, int input, std::string_view name) {
    const int at = InputBlockAt(input);
    block[at + InSourceOfs] = 0;
    // Level code 120 and equaliser gain 24 are both 0 dB.
    block[at + InGainOfs] = 120;
    for (int band = 0; band < GeqBandsPerInput; ++band) {
        block[at + GeqBandOfs + band] = 24;
    }
    for (int notch = 0; notch < NotchFilterCount; ++notch) {
        // Each notch entry gets frequency 0 x 256 + 20 = 20 Hz and third byte 12. The zero mask
        // that follows leaves all twelve notches out.
        PutBytes(block, at + NotchTableOfs + NotchEntrySize * notch, {0, 20, 12});
    }
    PutBytes(block, at + NotchMaskOfs, {0, 0});
    // Gate on, threshold code 0: 5 x 0 - 90 = -90 dBu.
    PutBytes(block, at + GateOfs, {1, 0, 0, 0});
    PutBytes(block, at + SubHarmonicOfs, {1, 80, 0});
    // Compressor bypassed, threshold code 200: 200 / 5 - 24 = +16 dBu.
    PutBytes(block, at + CompOfs, {1, 200, 0, 0, 0, 0});
    PutBytes(block, at + AfsOfs, {0, 0, 0, 0, 0});
    PutText(block, at + InNameOfs, name);
}

constexpr void PutOutputBlock(WorkingBlock& block, int output, std::string_view name) {
    const int at = OutputBlockAt(output);
    block[at + OutRoutingOfs] = static_cast<uint8_t>(output % 2);  // In A, In B alternately
    PutBytes(block, at + XoverOfs, {0, 20, 0});                         // 20 Hz, bypass
    PutBytes(block, at + XoverOfs + XoverFilterSize, {78, 32, 0});      // 20000 Hz, bypass
    for (int section = 0; section < 3; ++section) {
        // Each section gets type 0, frequency 3 x 256 + 232 = 1000 Hz, step 7 for a bandwidth of
        // 0.3 + 0.7 = 1.0 octave, and gain 24 = 0 dB.
        PutBytes(block, at + PeqOfs + PeqSectionSize * section, {0, 3, 232, 7, 24});
    }
    block[at + PeqBypassOfs] = 0;
    PutBytes(block, at + OutDelayOfs, {0, 0, 0});
    block[at + OutGainOfs] = 120;
    // Limiter not bypassed, release code 0 (0.02 s), attack code 0 (1 ms).
    PutBytes(block, at + LimiterOfs, {0, 200, 0, 0});
    PutBytes(block, at + OutSpareOfs, {0, 0, 0});
    PutText(block, at + OutNameOfs, name);
}

constexpr void PutGlobalBlock(WorkingBlock& block) {
    PutText(block, MemoryNameIdx, "Default         ");
    PutBytes(block, InputDelayIdx, {0, 0, 0, 0, 0, 0});
    PutBytes(block, GeneratorIdx, {0, 0, 0, 0});
    PutBytes(block, CompMakeupGainIdx, {0, 0});
    block[SystemModeIdx] = 0;
    // 252 is binary 11111100, so bits 2..7 are Out1..Out6.
    block[MuteBitsIdx] = 252;  // the six outputs muted, the inputs not
    block[PolarityBitsIdx] = 0;
    block[EqBypassBitsIdx] = 0;
    block[MeterModeBitsIdx] = 0;
    block[InputLinkIdx] = 0;
    // Master level 90 - 90 = 0 dB.
    block[MasterLevelIdx] = 90;
    block[OutputLinkBitsIdx] = 0;
    block[MemoryNumberIdx] = NoMemoryNumber;
}

constexpr WorkingBlock MakeDefaultParamBlock() {
    WorkingBlock block{};
    PutInputBlock(block, 0, "Low-A ");
    PutInputBlock(block, 1, "Low-B ");
    constexpr std::array<std::string_view, 6> outputNames = {
        "Low-A ", "Low-B ", "Mid-A ", "Mid-B ", "High-A", "High-B"};
    for (int output = 0; output < 6; ++output) {
        PutOutputBlock(block, output, outputNames[output]);
    }
    PutGlobalBlock(block);
    return block;
}

}  // namespace

constinit const std::array<uint8_t, WorkingBlockSize> DefaultParamBlock = MakeDefaultParamBlock();
