/*
 * Checks the parameter block's layout and its factory content. The offset tables (GeqIdx,
 * RouteIdx, XoverIdx and the rest) are rebuilt from the block positions that InputBlockAt,
 * OutputBlockAt and ChannelBlockAt give, plus each field's offset, and every field must end within
 * WorkingBlockSize. The factory bytes in DefaultParamBlock are then read through those same tables
 * field by field, compared between blocks of one kind, and added up as a whole. The layout tests
 * come first so that a wrong index fails there and not as a puzzling byte mismatch later.
 */
#include "app/factory.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Takes length raw bytes from at as characters, so space-padded names compare with their padding.
std::string Text(int at, int length) {
    return std::string(reinterpret_cast<const char*>(&DefaultParamBlock[at]), length);
}

// Widens each byte to int so that a mismatch prints numbers and not characters.
std::vector<int> Bytes(int at, int count) {
    return std::vector<int>(DefaultParamBlock.begin() + at, DefaultParamBlock.begin() + at + count);
}

// Adds the character codes, giving what a name's bytes add to the block's total sum.
int Sum(std::string_view text) {
    return std::accumulate(text.begin(), text.end(), 0);
}

}  // namespace

// ----------------------------------------------------------- offset tables

TEST(OffsetTables, SpotValues) {
    // The 28 bands of In A sit at 2 to 29 and those of In B at 94 to 121, so the two inputs' bands
    // lie 92 bytes apart.
    EXPECT_EQ(GeqIdx[0], 2);
    EXPECT_EQ(GeqIdx[27], 29);
    EXPECT_EQ(GeqIdx[28], 94);   // first band of In B
    EXPECT_EQ(GeqIdx[55], 121);
    EXPECT_EQ(XoverIdx[11], 388);  // low-pass of Out6
    EXPECT_EQ(PeqIdx[17], 401);    // third section of Out6
}

TEST(OffsetTables, GeqBandsRunThroughTheirInputsField) {
    // band / 28 picks the input. Within an input each band follows the one before it, and the
    // first band of each input is left out of that check.
    for (int band = 0; band < 56; ++band) {
        const int fieldStart = InputBlockAt(band / 28) + GeqBandOfs;
        EXPECT_GE(GeqIdx[band], fieldStart) << band;
        EXPECT_LT(GeqIdx[band], fieldStart + GeqBandsPerInput) << band;
        if (band % 28 != 0) {
            EXPECT_EQ(GeqIdx[band], GeqIdx[band - 1] + 1) << band;
        }
    }
}

// The listed entries must agree with the block layout: each points at its
// field inside the block of its own channel.
TEST(OffsetTables, ChannelEntriesPointIntoTheirChannelsBlock) {
    // Channels 0 and 1 are the inputs and 2 to 7 the outputs. An input's delay lies outside its
    // block, DelayCodeSize bytes per input from InputDelayIdx, and only outputs have a PEQ bypass
    // and a limiter.
    for (int ch = 0; ch < 8; ++ch) {
        const int block = ChannelBlockAt(ch);
        const bool input = ch < 2;
        SCOPED_TRACE("channel " + std::to_string(ch));
        EXPECT_EQ(RouteIdx[ch], block + (input ? InSourceOfs : OutRoutingOfs));
        EXPECT_EQ(GainIdx[ch], block + (input ? InGainOfs : OutGainOfs));
        EXPECT_EQ(NameIdx[ch], block + (input ? InNameOfs : OutNameOfs));
        EXPECT_EQ(DelayIdx[ch], input ? InputDelayIdx + DelayCodeSize * ch : block + OutDelayOfs);
        if (!input) {
            EXPECT_EQ(PeqBypIdx[ch], block + PeqBypassOfs);
            EXPECT_EQ(LimiterIdx[ch], block + LimiterOfs);
        }
    }
    // Two crossover filters per output: f=11 gives output 5's second filter, which is 388 in the
    // spot values.
    for (int f = 0; f < 12; ++f) {
        EXPECT_EQ(XoverIdx[f], OutputBlockAt(f / 2) + XoverOfs + XoverFilterSize * (f % 2)) << f;
    }
    // Three PEQ sections per output: s=17 gives output 5's third section, which is 401.
    for (int s = 0; s < 18; ++s) {
        EXPECT_EQ(PeqIdx[s], OutputBlockAt(s / 3) + PeqOfs + PeqSectionSize * (s % 3)) << s;
    }
    for (int in = 0; in < 2; ++in) {
        EXPECT_EQ(AfsIdx[in], InputBlockAt(in) + AfsOfs);
        EXPECT_EQ(CompIdx[in], InputBlockAt(in) + CompOfs);
        EXPECT_EQ(GateIdx[in], InputBlockAt(in) + GateOfs);
        EXPECT_EQ(SubIdx[in], InputBlockAt(in) + SubHarmonicOfs);
        // The make-up gains are consecutive bytes from CompMakeupGainIdx and do not sit in the
        // input blocks.
        EXPECT_EQ(CompGainIdx[in], CompMakeupGainIdx + in);
    }
}

TEST(OffsetTables, NoFieldReachesTheSpareByte) {
    // Each field of fieldSize bytes must end at or before WorkingBlockSize; for example a limiter
    // entry needs 4 bytes from its index.
    auto check = [](const auto& table, int fieldSize, const char* name) {
        for (size_t i = 0; i < table.size(); ++i) {
            EXPECT_GE(table[i], 0) << name << " " << i;
            EXPECT_LE(table[i] + fieldSize, WorkingBlockSize) << name << " " << i;
        }
    };
    check(GeqIdx, 1, "GeqIdx");
    check(RouteIdx, 1, "RouteIdx");
    check(GainIdx, 1, "GainIdx");
    check(DelayIdx, DelayCodeSize, "DelayIdx");
    check(NameIdx, ChannelNameLength, "NameIdx");
    check(PeqBypIdx, 1, "PeqBypIdx");
    check(LimiterIdx, 4, "LimiterIdx");
    check(XoverIdx, XoverFilterSize, "XoverIdx");
    check(PeqIdx, PeqSectionSize, "PeqIdx");
    check(AfsIdx, 5, "AfsIdx");
    check(CompIdx, 6, "CompIdx");
    check(GateIdx, 4, "GateIdx");
    check(SubIdx, 3, "SubIdx");
    check(CompGainIdx, 1, "CompGainIdx");
}

// ----------------------------------------------------------- factory bytes

TEST(FactorySetting, InputsHaveGateOnAndDynamicsBypassed) {
    for (int in = 0; in < 2; ++in) {
        SCOPED_TRACE("input " + std::to_string(in));
        // 0 selects the analogue input, and 120 is the gain code for 0 dB.
        EXPECT_EQ(DefaultParamBlock[RouteIdx[in]], 0);   // analogue input
        EXPECT_EQ(DefaultParamBlock[GainIdx[in]], 120);  // 0 dB
        EXPECT_EQ(Bytes(GateIdx[in], 4), (std::vector<int>{1, 0, 0, 0}));  // on, -90 dBu
        EXPECT_EQ(Bytes(SubIdx[in], 3), (std::vector<int>{1, 80, 0}));
        EXPECT_EQ(Bytes(CompIdx[in], 6), (std::vector<int>{1, 200, 0, 0, 0, 0}));
        EXPECT_EQ(Bytes(AfsIdx[in], 5), (std::vector<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(DelayCodeSamples(DefaultParamBlock, DelayIdx[in]), 0);
        EXPECT_EQ(DefaultParamBlock[CompGainIdx[in]], 0);
        EXPECT_EQ(GetWordBE(DefaultParamBlock, InputBlockAt(in) + NotchMaskOfs), 0);
        // Each notch entry holds a big-endian word of 20 followed by a byte of 12.
        for (int notch = 0; notch < NotchFilterCount; ++notch) {
            const int at = InputBlockAt(in) + NotchTableOfs + NotchEntrySize * notch;
            EXPECT_EQ(GetWordBE(DefaultParamBlock, at), 20) << notch;
            EXPECT_EQ(DefaultParamBlock[at + 2], 12) << notch;
        }
    }
    for (int band = 0; band < 56; ++band) {
        EXPECT_EQ(DefaultParamBlock[GeqIdx[band]], 24) << band;
    }
}

TEST(FactorySetting, OutputsAreFlatWithFiltersBypassedAndLimitersActive) {
    // ch % 2 routes even channels to In A (0) and odd ones to In B (1).
    for (int ch = 2; ch < 8; ++ch) {
        SCOPED_TRACE("channel " + std::to_string(ch));
        EXPECT_EQ(DefaultParamBlock[RouteIdx[ch]], ch % 2);  // Out1 In A, Out2 In B, ...
        EXPECT_EQ(DefaultParamBlock[GainIdx[ch]], 120);
        EXPECT_EQ(DefaultParamBlock[PeqBypIdx[ch]], 0);
        EXPECT_EQ(DelayCodeSamples(DefaultParamBlock, DelayIdx[ch]), 0);
        EXPECT_EQ(Bytes(LimiterIdx[ch], 4), (std::vector<int>{0, 200, 0, 0}));
        EXPECT_EQ(Bytes(ChannelBlockAt(ch) + OutSpareOfs, 3), (std::vector<int>{0, 0, 0}));
    }
    for (int f = 0; f < 12; ++f) {
        // The first filter of each output holds 20 and the second holds 20000, both with slope
        // byte 0.
        EXPECT_EQ(GetWordBE(DefaultParamBlock, XoverIdx[f]), f % 2 == 0 ? 20 : 20000) << f;
        EXPECT_EQ(DefaultParamBlock[XoverIdx[f] + XoverSlopePos], 0) << f;  // "Bypass"
    }
    for (int s = 0; s < 18; ++s) {
        EXPECT_EQ(Bytes(PeqIdx[s], 5), (std::vector<int>{0, 3, 232, 7, 24})) << s;
    }
}

TEST(FactorySetting, ChannelNames) {
    // Each name is six bytes, padded with spaces where it is shorter.
    const char* names[8] = {"Low-A ", "Low-B ", "Low-A ", "Low-B ",
                            "Mid-A ", "Mid-B ", "High-A", "High-B"};
    for (int ch = 0; ch < 8; ++ch) {
        EXPECT_EQ(Text(NameIdx[ch], ChannelNameLength), names[ch]) << ch;
    }
}

TEST(FactorySetting, GlobalBlock) {
    EXPECT_EQ(Text(MemoryNameIdx, MemoryNameLength), "Default         ");
    // 252 has bits 2 to 7 set, so the loop expects the outputs muted and the inputs not.
    EXPECT_EQ(DefaultParamBlock[MuteBitsIdx], 252);
    for (int ch = 0; ch < 8; ++ch) {
        EXPECT_EQ(MaskBit(DefaultParamBlock[MuteBitsIdx], ch), ch >= 2) << ch;
    }
    EXPECT_EQ(DefaultParamBlock[MasterLevelIdx], 90);
    EXPECT_EQ(DefaultParamBlock[MemoryNumberIdx], 255);
    EXPECT_EQ(Bytes(GeneratorIdx, 4), (std::vector<int>{0, 0, 0, 0}));
    // Also covers three bytes known only by their index, 446, 447 and 454.
    const int16_t zeros[] = {SystemModeIdx, PolarityBitsIdx, EqBypassBitsIdx, MeterModeBitsIdx,
                             InputLinkIdx, OutputLinkBitsIdx, 446, 447, 454};
    for (int16_t at : zeros) {
        EXPECT_EQ(DefaultParamBlock[at], 0) << at;
    }
}

// Blocks of the same kind differ only where the factory setting says so.
TEST(FactorySetting, BlocksOfAKindDifferOnlyInNameAndRouting) {
    // Compares with byte i itself, because the test takes the first input block to start at offset
    // 0.
    for (int i = 0; i < InputBlockSize; ++i) {
        if (i >= InNameOfs && i < InNameOfs + ChannelNameLength) continue;
        EXPECT_EQ(DefaultParamBlock[InputBlockAt(1) + i], DefaultParamBlock[i]) << i;
    }
    for (int out = 1; out < 6; ++out) {
        for (int i = 0; i < OutputBlockSize; ++i) {
            // Each output differs from output 0 only in its routing byte and its name.
            if (i == OutRoutingOfs || (i >= OutNameOfs && i < OutNameOfs + ChannelNameLength)) continue;
            EXPECT_EQ(DefaultParamBlock[OutputBlockAt(out) + i], DefaultParamBlock[OutputBlockAt(0) + i])
                << "output " << out << " byte " << i;
        }
    }
}

// A sum over the whole block catches a stray byte anywhere, spares included.
TEST(FactorySetting, ByteSumMatchesTheSetting) {
    // Gain 120, 28 bands of 24, 12 notch entries of 20 and 12, gate 1, sub-harmonic 1 and 80,
    // compressor 1 and 200.
    const int inputFields = 120 + 28 * 24 + 12 * (20 + 12) + 1 + (1 + 80) + (1 + 200);
    // Crossover words 20 (low byte 20) and 20000 (bytes 78 and 32), three PEQ sections, gain 120,
    // limiter 200.
    const int outputFields = (20 + 78 + 32) + 3 * (3 + 232 + 7 + 24) + 120 + 200;
    const int routing = 3;  // Out2, Out4, Out6 from In B
    const int names = Sum("Low-A Low-B ") + Sum("Low-A Low-B Mid-A Mid-B High-AHigh-B");
    const int global = Sum("Default         ") + 252 + 90 + 255;
    const int expected = 2 * inputFields + 6 * outputFields + routing + names + global;
    EXPECT_EQ(std::accumulate(DefaultParamBlock.begin(), DefaultParamBlock.end(), 0), expected);
}
