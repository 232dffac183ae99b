/*
 * Turns the unit's raw 16-bit readings into dB values and captions, maps dB levels and knob
 * positions to twip positions for the bar graph and the faders, and computes the tone method's
 * amplitude and oscillator words. Every function is stateless arithmetic. Callers chain them, for
 * example BandRawLevel, then BandLevelDb, then BandCaption.
 */
#include "analyser/analyser_levels.h"

#include "analyser/target_curve.h"

#include "app/numtext.h"
#include "app/tables.h"

#include <algorithm>
#include <cmath>

double MicLevelDb(uint16_t raw)
{
    // A raw 0 is replaced so log10 stays finite.
    const double level = raw == 0 ? 0.1 : double(raw);
    return 20 * std::log10(level / 32767);
}

float BandRawLevel(uint16_t raw, bool inputsMuted)
{
    if (inputsMuted) return 0.0001f;
    return raw == 0 ? 0.5f : float(raw);
}

// Band levels use 10 log10 where the microphone uses 20 log10, so a raw 32767 gives 0 dB on both.
float BandLevelDb(float rawLevel) { return static_cast<float>(10 * std::log10(double(rawLevel) / 32767)); }

std::string BandCaption(float levelDb, bool decimalComma)
{
    // Another example: -3.05 gives -30.5, Int gives -31, and the result is -3.1.
    return DoubleText(Int(10 * double(levelDb)) / 10, decimalComma);
}

double BarScale(bool graphX1) { return graphX1 ? 2895.0 / 62 : 2895.0 / 31; }
double BarTopLevel(bool graphX1) { return graphX1 ? 16 : 8; }
// In "graph x 1" a level of 0 dB sits at 16 x 2895 / 62, about 747 twips, and -46 dB sits at 2895,
// the graph's bottom. "graph x 2" spans +8 to -23 dB.
double BarTop(double levelDb, bool graphX1) { return (BarTopLevel(graphX1) - levelDb) * BarScale(graphX1); }
// In "graph x 1" this is 17370 + 40 x 46.69, about 19238 twips.
double ClearedBarTop(bool graphX1) { return 17370 - (-40) * BarScale(graphX1); }
double TargetBarTop(double levelDb, double scale) { return (16 - levelDb) * scale; }

double KnobTop(int position, double topMin, double topMax, int positions)
{
    // Linear travel: position 0 gives topMin and position == positions gives topMax.
    return topMin + position * (topMax - topMin) / positions;
}

int KnobPosition(double top, double topMin, double topMax, int positions)
{
    // Int drops the fraction, so a top between two positions maps to the upper one. A top outside
    // min..max gives a position outside 0..positions.
    return static_cast<int>(Int((top - topMin) / (topMax - topMin) * positions));
}

// Position 0 gives +12, 24 gives 0 and 48 gives -12. TargetBandDb: 0 gives +4, 8 gives 0 and 16
// gives -4.
double EqBandDb(int position) { return (48 - position) / 2.0 - 12; }
double TargetBandDb(int position) { return (16 - position) / 2.0 - 4; }

int TargetPosition(double levelDb)
{
    return CInt(TargetBandPositions / 2 - 2 * HeldTargetLevel(levelDb));
}

const std::array<double, AnalyserBandCount> ToneAmplitudeCal = {
    1.172296, 1.172053, 1.171567, 1.171567, 1.171324, 1.171324, 1.171081, 1.171081, 1.171081,
    1.170838, 1.170838, 1.170838, 1.170838, 1.170838, 1.170838, 1.170838, 1.170838, 1.170838,
    1.171081, 1.171567, 1.17181,  1.17181,  1.173268, 1.174969, 1.173997, 1.181044, 1.186877,
    1.036208};

uint32_t ToneAmplitudeValue(double levelDbu, int band)
{
    // Band 0 at 0 dBu: 4115 x 1.172296 = 4823.998, which rounds to 4824.
    const double amplitude = std::pow(10.0, levelDbu / 20) * 4115 * ToneAmplitudeCal[band];
    return static_cast<uint32_t>(RoundHalfEven(amplitude));
}

uint32_t ToneOscillatorValue(int band, int which, int offsetItem)
{
    // Item 0 gives p = 0.01, item 4 gives 0.05.
    const double p = (offsetItem + 1) / 100.0;
    float c = static_cast<float>(ToneCoef[band]);
    // Any other `which`, and band 27 with which 0, keep the centre coefficient.
    if (which == 0 && band < AnalyserBandCount - 1)
        c = static_cast<float>(double(c) * (1 + p));
    else if (which == 2)
        c = static_cast<float>(double(c) * (1 - p));
    return static_cast<uint32_t>(RoundHalfEven(double(c)));
}
