/*
 * Turns an output's coded settings into the texts of the preset capture windows. ShowSpeakerPreset
 * walks the output block's two crossover filters, three parametric sections, global bypass and
 * polarity bits, limiter codes, delay and level, and hands each number to a converter that removes
 * its offset, applies its scale and formats it with the chosen decimal separator. Both delay texts
 * start from one whole-number delay, so time and distance are cut from the same value.
 */
#include "presets/preset_display.h"

#include "app/numtext.h"
#include "app/text_lists.h"

#include <cstdint>

namespace {

// Release codes from this value up all show as "5" instead of following the 0.02 s steps.
constexpr int LongestRelease = 225;

std::string Number(double value, bool decimalComma) { return DoubleText(value, decimalComma); }

// The delay in tenths of a microsecond: coarse ms and 0.0208 ms a fine step, kept whole so that
// cutting to thousandths never trips over a binary fraction.
int64_t DelayTenMicroTenths(int coarse, int fine) { return int64_t{coarse} * 10000 + int64_t{208} * fine; }

PeqSectionDisplay ShowSection(const ParamBlock& block, int at, bool bypassed, bool comma)
{
    PeqSectionDisplay shown;
    shown.Type = EqTypeNames[ReadCode(block, at + PeqTypePos, PeqTypeCodes)];
    // Code 24 is 0 dB and each step is half a dB: code 30 gives "3", code 20 gives "-2".
    shown.Gain = Number((block[at + PeqGainPos] - 24) / 2.0, comma);
    shown.Frequency = WholeText(GetWordBE(block, at + PeqFreqPos));
    // Step 0 gives "0.3" and step 7 gives "1".
    shown.Q = Number((3 + block[at + PeqStepPos]) / 10.0, comma);
    shown.Bypass = bypassed ? "ON" : "OFF";
    return shown;
}

}  // namespace

// Code 135 gives (135 - 120) / 10 = "1.5"; code 100 gives "-2".
std::string PresetLevelText(int code, bool decimalComma) { return Number((code - 120) / 10.0, decimalComma); }

std::string PresetDelayMsText(int coarse, int fine, bool decimalComma)
{
    // Coarse 5, fine 3: 50000 + 624 = 50624 tenths of a microsecond, divided by 10 with truncation
    // gives 5062 thousandths, shown as "5.062".
    const int64_t thousandths = DelayTenMicroTenths(coarse, fine) / 10;  // Int(t x 1000)
    return Number(static_cast<double>(thousandths) / 1000, decimalComma);
}

std::string PresetDelayMetersText(int coarse, int fine, bool decimalComma)
{
    // One tenth of a microsecond at 340 m/s is 0.034 mm: 50624 x 34 / 1000 truncates to 1721 mm,
    // shown as "1.721".
    const int64_t millimetres = DelayTenMicroTenths(coarse, fine) * 34 / 1000;  // Int(t x 340)
    return Number(static_cast<double>(millimetres) / 1000, decimalComma);
}

std::string PresetReleaseText(int code, bool decimalComma)
{
    if (code >= LongestRelease) return "5";
    // The integer product is formed before the division: code 49 gives 50 x 20 = 1000, shown as
    // "1"; code 224 gives "4.5".
    return Number((code + 1) * 20 / 1000.0, decimalComma);
}

SpeakerPresetDisplay ShowSpeakerPreset(const ParamBlock& block, int channel, bool comma)
{
    const int b = OutputBlockAt(channel - 2);
    SpeakerPresetDisplay shown;
    for (int f = 0; f < 2; ++f) {
        const int x = b + XoverOfs + XoverFilterSize * f;
        shown.Frequency[f] = WholeText(GetWordBE(block, x + XoverFreqPos));
        shown.Slope[f] = XoverTypeNames[ReadCode(block, x + XoverSlopePos, XoverSlopeCodes)];
    }
    // Bit s of this byte is section s's bypass, read for s = 0..2 below.
    const uint8_t bypassBits = block[b + PeqBypassOfs];
    for (int s = 0; s < 3; ++s)
        shown.Sections[s] = ShowSection(block, b + PeqOfs + PeqSectionSize * s, MaskBit(bypassBits, s), comma);
    shown.BypassEq = MaskBit(block[EqBypassBitsIdx], channel);
    shown.Phase180 = MaskBit(block[PolarityBitsIdx], channel);

    const int limiter = b + LimiterOfs;
    shown.BypassLimiter = block[limiter + LimiterBypassPos] != 0;
    // Code 120 is 0 and each step is a fifth: code 100 gives "-4".
    shown.Threshold = Number((block[limiter + LimiterThresholdPos] - 120) / 5.0, comma);
    shown.Release = PresetReleaseText(block[limiter + LimiterReleasePos], comma);
    // Attack codes count from 1 ms, so code 0 shows "1".
    shown.Attack = WholeText(block[limiter + LimiterAttackPos] + 1);

    const int coarse = GetWordBE(block, b + OutDelayOfs);
    // The fine byte follows the two bytes of the coarse word.
    const int fine = block[b + OutDelayOfs + 2];
    shown.DelayMs = PresetDelayMsText(coarse, fine, comma);
    shown.DelayMeters = PresetDelayMetersText(coarse, fine, comma);
    shown.Level = PresetLevelText(block[b + OutGainOfs], comma);
    return shown;
}
