// The analyser's arithmetic: levels from the unit's raw values, the live bar
// graph's geometry, the knob geometry of the band and level knobs, and the two
// DSP values of the tone method (amplitude and oscillator coefficient).
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int AnalyserBandCount = 28;

// ---- levels ---------------------------------------------------------------

// Microphone: 20 log10(raw / 32767), raw 0 taken as 0.1 (about -110.31 dB).
double MicLevelDb(uint16_t raw);
// Above -6 dB the microphone box turns red.
constexpr double MicLevelRedAbove = -6;

// A band's raw value as the analyser keeps it: 0.0001 while the inputs are
// muted, 0.5 for a raw 0, else the raw value.
float BandRawLevel(uint16_t raw, bool inputsMuted);
// 10 log10(raw / 32767), in single precision (-48.16 dB for 0.5, -85.15 for 0.0001).
float BandLevelDb(float rawLevel);
// The tone generator's levels are drawn 0.3 dB lower.
constexpr float ToneDrawOffsetDb = 0.3f;
// The level caption: rounded down to one decimal ("-48.2" for -48.16).
std::string BandCaption(float levelDb, bool decimalComma);

// ---- bar graph (twips) ------------------------------------------------------

constexpr double BarGraphHeight = 2895;
constexpr double BarColumnPitch = 360;
constexpr double BarColumnWidth = 340;
constexpr double BarHeight = 6000;
constexpr double MarkerHeight = 30;
// Twips per dB and the level at the top edge: "graph x 1" 2895 / 62 and
// +16 dB, "graph x 2" 2895 / 31 and +8 dB.
double BarScale(bool graphX1);
double BarTopLevel(bool graphX1);
// The top of a bar or marker drawn at `levelDb`.
double BarTop(double levelDb, bool graphX1);
// Where a cleared bar stands: 17370 - (-40) x scale... i.e. below the graph.
double ClearedBarTop(bool graphX1);
// The target page's bar: (16 - level) x scale, whatever the option.
double TargetBarTop(double levelDb, double scale);

// ---- knobs (twips) ----------------------------------------------------------

// Band knobs of the analyser's strips: top 400 (position 0) to 1950.
constexpr double BandKnobTopMin = 400;
constexpr double BandKnobTopMax = 1950;
constexpr int EqBandPositions = 48;      // strip bands 0..27
constexpr int TargetBandPositions = 16;  // strip bands 28..55
// Generator level knob: top 140 (position 0) to 970, positions 0..52.
constexpr double LevelKnobTopMin = 140;
constexpr double LevelKnobTopMax = 970;
constexpr int LevelPositions = 52;

// The knob's top for a position, and the position of a dragged top (the
// whole part of the fraction of travel), for a travel min..max over n positions.
double KnobTop(int position, double topMin, double topMax, int positions);
int KnobPosition(double top, double topMin, double topMax, int positions);

// The band boxes: (48 - position) / 2 - 12 dB and (16 - position) / 2 - 4 dB.
double EqBandDb(int position);
double TargetBandDb(int position);
// The target slider position of a level held to -4..+4 dB (NaN as 0 dB):
// 8 - 2 x level, a half to even, 0..16.
int TargetPosition(double levelDb);

// ---- tone method DSP writes ------------------------------------------------

extern const std::array<double, AnalyserBandCount> ToneAmplitudeCal;
// 10^(level / 20) x 4115 x the band's factor, rounded (a half to even).
uint32_t ToneAmplitudeValue(double levelDbu, int band);
// The oscillator coefficient of the band (ToneCoef) in single precision, for
// which = 0 the upper side frequency (x (1 + p), band 27 unchanged), 1 the
// centre, 2 the lower (x (1 - p)), each product kept in single precision,
// then rounded (a half to even). p = (offsetItem + 1) / 100.
uint32_t ToneOscillatorValue(int band, int which, int offsetItem);
