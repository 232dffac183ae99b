// The tone method's correction: after each sweep the swept band levels become
// whole-dB deviations from their mean, a model in which every graphic-EQ
// band's boost or cut also reaches its neighbours finds whole-dB corrections
// for all 28 bands, and the bands of the sweep's range move by those
// corrections with a limited step (at most +3 / -6 dB per sweep). After the
// last sweep the target curve is added to the same bands.
//
// Bands are indexed 0..27 as GeqFreq (band 0 = 31.5 Hz). A sweep's range is
// bandFirst..bandLast; a range reaching outside 0..27 is cut to it, and an
// empty range (bandFirst > bandLast) changes nothing.
//
// The band strip of the analyser window is reached only through
// ToneBandStrip, so the arithmetic here runs without a window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

constexpr int ToneFitBandCount = 28;

using ToneBandLevels = std::array<float, ToneFitBandCount>;  // dB per band
using ToneBandFlags = std::array<int16_t, ToneFitBandCount>; // non-zero = True

// Q that the model gives every band (the graphic equaliser's own Q).
constexpr float ToneModelQ = 2.2f;

// Per sweep, a band is boosted by at most this much and cut by at most this.
constexpr float ToneMaxBoostDb = 3;
constexpr float ToneMaxCutDb = -6;

// Passes of the fit at most; it ends sooner once every modelled residual lies
// strictly within +-ToneFitToleranceDb.
constexpr int ToneFitMaxPasses = 40;
constexpr float ToneFitToleranceDb = 0.5f;

// The window's graphic-EQ band strip of the analyser, bands 0..27.
struct ToneBandStrip {
    // The gain in dB that band's box shows now.
    std::function<double(int band)> gainDb;
    // Show `gainDb` (a whole number of dB within -12..+12) in the band's box,
    // set its slider to match and send the band to both inputs.
    std::function<void(int band, double gainDb)> write;
};

struct ToneFit {
    double referenceDb = 0;      // mean level of the sweep's valid bands
    ToneBandLevels deviationDb{};  // level minus reference, whole dB
    ToneBandLevels correctionDb{}; // correction found by the fit, -12..+12
};

// Action at band e of a boost or cut of gainDb at band b, in single
// precision: gainDb / (1 + Q^2 (fb/fe - fe/fb)^2); gainDb itself at e = b.
float BandSpread(float gainDb, int b, int e);

// Mean of measuredDb over the range's bands that are not skipped; 0 when all
// are skipped.
double ToneReferenceLevel(int bandFirst, int bandLast, const ToneBandLevels& measuredDb,
                          const ToneBandFlags& skipped);

// Bands outside the range take the reference level in measuredDb; returns
// each band's level minus the reference, cut down to 0.1 dB and then
// truncated to whole dB (2.56 -> 2, -2.34 -> -2, -0.04 -> 0, -11.96 -> -12).
ToneBandLevels ComputeToneDeviation(int bandFirst, int bandLast, double referenceDb,
                                    ToneBandLevels& measuredDb);

// The band the fit corrects next from the modelled residuals: the largest
// rise or dip (a dip wins a tie of magnitudes, the higher band among equals),
// or -1 when every residual lies strictly within +-ToneFitToleranceDb.
int NextToneFitBand(const ToneBandLevels& residualDb);

// Whole-dB corrections of all 28 bands that flatten the modelled response of
// the deviations: at each pass the NextToneFitBand moves by its residual,
// rounded to whole dB (a half to the even neighbour); a pass that would give
// the band just corrected the same value again changes nothing.
ToneBandLevels FitToneCorrection(const ToneBandLevels& deviationDb);

// The gain band b shows after moving from presentDb by offsetDb: rounded to a
// whole dB (a half to the even neighbour) and held within -12..+12.
double OffsetBandGain(double presentDb, double offsetDb);

// Moves the range's bands, the top band first, by their corrections held
// within ToneMaxCutDb..ToneMaxBoostDb.
void ApplyToneCorrection(int bandFirst, int bandLast, const ToneBandLevels& correctionDb,
                         const ToneBandStrip& strip);

// Adds the target curve, unclamped, to the range's bands, the top band first.
void ApplyTargetOffset(int bandFirst, int bandLast, const std::array<double, ToneFitBandCount>& targetDb,
                       const ToneBandStrip& strip);

// After a sweep that was not stopped: the reference level; the range's skipped
// bands take it in measuredDb (their deviation is 0) and every skip flag is
// cleared; then the deviation, the fit and the correction of the strip.
ToneFit CorrectFromToneSweep(int bandFirst, int bandLast, ToneBandLevels& measuredDb, ToneBandFlags& skipped,
                             const ToneBandStrip& strip);
