/*
 * Turns a sweep's band levels into whole-dB equaliser moves: skipped bands take the reference
 * mean, deviations are cut to whole dB, a greedy fit corrects the worst modelled residual pass by
 * pass, and OffsetBands writes the clamped results through the strip's callbacks, top band first.
 * measuredDb is changed in place and every skip flag is cleared.
 */
#include "analyser/tone_fit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "app/numtext.h"
#include "app/tables.h"

namespace {

constexpr int LastBand = ToneFitBandCount - 1;
// Lies outside 0..27, so the first pass never counts as a repeat.
constexpr int NoBand = 55;

struct BandRange {
    int first;
    int last;  // below first when empty
};

BandRange ClippedRange(int bandFirst, int bandLast)
{
    // A range of -3..40 becomes 0..27; an inverted range stays inverted, so loops over it run zero
    // times.
    return {std::max(bandFirst, 0), std::min(bandLast, LastBand)};
}

// A single as its shortest text (seven significant digits) read back as a
// double, so that the deviation starts from the level as it would be shown.
double ShownLevel(float level)
{
    const std::string text = SingleText(level, false);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float ModelFreq(int band)
{
    return static_cast<float>(GeqFreq[band]);
}

// Residual of the modelled response: the room plus every set correction's spread.
void SumResidual(const ToneBandLevels& room, const std::array<ToneBandLevels, ToneFitBandCount>& spread,
                 ToneBandLevels& residual)
{
    for (int e = 0; e < ToneFitBandCount; ++e) {
        float sum = room[e];
        for (int b = 0; b < ToneFitBandCount; ++b) sum += spread[b][e];
        residual[e] = sum;
    }
}

void OffsetBands(int bandFirst, int bandLast, const ToneBandStrip& strip, const std::function<double(int)>& offsetDb)
{
    const BandRange range = ClippedRange(bandFirst, bandLast);
    for (int b = range.last; b >= range.first; --b)
        strip.write(b, OffsetBandGain(strip.gainDb(b), offsetDb(b)));
}

}  // namespace

float BandSpread(float gainDb, int b, int e)
{
    const float fb = ModelFreq(b);
    const float fe = ModelFreq(e);
    // At e = b detune is 0 and the full gain reaches the band; for frequencies a factor 2 apart
    // detune is 1.5 and the divisor 1 + 4.84 x 2.25 = 11.89.
    const float detune = fb / fe - fe / fb;
    return gainDb / (1.0f + ToneModelQ * ToneModelQ * detune * detune);
}

double ToneReferenceLevel(int bandFirst, int bandLast, const ToneBandLevels& measuredDb, const ToneBandFlags& skipped)
{
    const BandRange range = ClippedRange(bandFirst, bandLast);
    int valid = 0;
    for (int b = range.first; b <= range.last; ++b)
        if (skipped[b] == 0) ++valid;
    double reference = 0;
    for (int b = range.last; b >= range.first; --b)
        if (skipped[b] == 0) reference += measuredDb[b] / static_cast<float>(valid);
    return reference;
}

ToneBandLevels ComputeToneDeviation(int bandFirst, int bandLast, double referenceDb, ToneBandLevels& measuredDb)
{
    const BandRange range = ClippedRange(bandFirst, bandLast);
    ToneBandLevels deviation{};
    for (int b = 0; b < ToneFitBandCount; ++b) {
        // Bands outside the range become the reference, so their deviation is 0.
        if (b < range.first || b > range.last) measuredDb[b] = static_cast<float>(referenceDb);
        const double tenths = Int((ShownLevel(measuredDb[b]) - referenceDb) * 10);
        // Int floors the tenths, then truncation toward zero gives whole dB: -2.34 gives -24, then
        // -2.4, then -2.
        deviation[b] = static_cast<float>(Fix(tenths / 10));
    }
    return deviation;
}

// Scanning from the top band, strict comparisons keep the higher band among equals.
int NextToneFitBand(const ToneBandLevels& residual)
{
    float maxPos = 0;
    float minNeg = 0;
    int iMax = 0;
    int iMin = 0;
    for (int e = LastBand; e >= 0; --e) {
        const float r = residual[e];
        if (r > 0) {
            if (r > maxPos) {
                maxPos = r;
                iMax = e;
            }
        } else if (r < minNeg) {
            minNeg = r;
            iMin = e;
        }
    }
    // A residual of exactly 0.5 dB still gets corrected.
    if (minNeg > -ToneFitToleranceDb && maxPos < ToneFitToleranceDb) return -1;
    return std::fabs(minNeg) >= std::fabs(maxPos) ? iMin : iMax;
}

ToneBandLevels FitToneCorrection(const ToneBandLevels& deviationDb)
{
    ToneBandLevels correction{};
    std::array<ToneBandLevels, ToneFitBandCount> spread{};
    ToneBandLevels room{};
    for (int e = 0; e < ToneFitBandCount; ++e)
        for (int b = 0; b < ToneFitBandCount; ++b) room[e] += BandSpread(deviationDb[b], b, e);
    ToneBandLevels residual = room;

    int lastBand = NoBand;
    for (int passes = 1;; ++passes) {
        const int k = NextToneFitBand(residual);
        // Rounds skipped as repeats also count, so the fit ends after at most 40 rounds.
        if (k < 0 || passes > ToneFitMaxPasses) break;
        // A residual of 2.5 gives step -2 and -3.5 gives +4, by half-to-even rounding.
        const float step = static_cast<float>(RoundHalfEven(std::clamp(-residual[k], -12.0f, 12.0f)));
        const float v = std::clamp(correction[k] + step, -12.0f, 12.0f);
        // The residual is then unchanged, so the same band comes back each round until the pass
        // limit.
        if (k == lastBand && v == correction[k]) continue;  // the same band and value again
        lastBand = k;
        correction[k] = v;
        for (int e = 0; e < ToneFitBandCount; ++e) spread[k][e] = BandSpread(v, k, e);
        SumResidual(room, spread, residual);
    }
    return correction;
}

double OffsetBandGain(double presentDb, double offsetDb)
{
    // Present 5 dB plus 1.5 gives 6.5, rounded to 6; slider 12 maps back to 6. A sum of 15 gives
    // slider -6, held to 0, which maps to 12.
    const double gain = RoundHalfEven(presentDb + offsetDb);
    const double slider = std::clamp(24 - 2 * gain, 0.0, 48.0);
    return (48 - slider) / 2 - 12;
}

void ApplyToneCorrection(int bandFirst, int bandLast, const ToneBandLevels& correctionDb, const ToneBandStrip& strip)
{
    OffsetBands(bandFirst, bandLast, strip,
                [&](int b) { return static_cast<double>(std::clamp(correctionDb[b], ToneMaxCutDb, ToneMaxBoostDb)); });
}

void ApplyTargetOffset(int bandFirst, int bandLast, const std::array<double, ToneFitBandCount>& targetDb,
                       const ToneBandStrip& strip)
{
    OffsetBands(bandFirst, bandLast, strip, [&](int b) { return targetDb[b]; });
}

ToneFit CorrectFromToneSweep(int bandFirst, int bandLast, ToneBandLevels& measuredDb, ToneBandFlags& skipped,
                             const ToneBandStrip& strip)
{
    ToneFit fit;
    fit.referenceDb = ToneReferenceLevel(bandFirst, bandLast, measuredDb, skipped);
    const BandRange range = ClippedRange(bandFirst, bandLast);
    // The flags are then cleared for all 28 bands, inside the range or not.
    for (int b = range.last; b >= range.first; --b)
        if (skipped[b] != 0) measuredDb[b] = static_cast<float>(fit.referenceDb);
    skipped.fill(0);
    fit.deviationDb = ComputeToneDeviation(bandFirst, bandLast, fit.referenceDb, measuredDb);
    fit.correctionDb = FitToneCorrection(fit.deviationDb);
    ApplyToneCorrection(bandFirst, bandLast, fit.correctionDb, strip);
    return fit;
}
