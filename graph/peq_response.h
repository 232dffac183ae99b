// Magnitude and phase of one parametric-equaliser section at one frequency.
//
// Section types (EqTypeNames): 0 "Peaking EQ", 1 "6 HiSHF", 2 "12 HiSHF",
// 3 "q HiSHF", 4 "6 LoSHF", 5 "12 LoSHF", 6 "q LoSHF", 7 "All Pass I",
// 8 "All Pass II". The bandwidth number of the section serves as its Q.
// Phases of the shelves and all-passes are unwrapped with UpdatePeqQuadrant,
// so a sweep evaluates them point after point in grid order after setting
// PeqQuadrantCount to 0.
#pragma once

#include <cstdint>

// What a section's curve is computed from.
struct PeqSectionInputs {
    int16_t type = 0;       // PeqTypes: 0..8
    double gainDb = 0;      // PeqGainDb: G
    double freqHz = 0;      // PeqFreqHz: fc
    double bandwidth = 0;   // PeqBandwidth, used as Q
    double bypass = 0;      // PeqBypass: not 0 = bypassed
    // Gain code 0..48 of the section's gain slider (its value is 48 - code);
    // the fixed-slope shelves take their corner factor from entry 12 + code
    // of ShelfFactor6 / ShelfFactor12.
    int16_t gainCode = 24;
};

struct CurvePoint {
    double db = 0;      // magnitude, dB
    double phase = 0;   // degrees
};

constexpr int16_t PeqTypeCount = 9;

// A section type from the unit or a file, held to 0..8 (nearest type).
int16_t CheckedPeqType(int16_t type);

// Type 0, "Peaking EQ": the gain weighted by a band-pass of quality q, and
// the exact phase of the analogue peaking filter (not counted).
double PeakingMagnitudeDb(double gainDb, double fc, double q, double f);
double PeakingPhase(double gainDb, double fc, double q, double f);

// Shelving types 1..6: magnitude in dB at f (0 for another type).
double ShelfMagnitudeDb(const PeqSectionInputs& section, double f);
// Shelving types 1..6: phase in degrees at f, counted; 0 without counting
// for another type.
double ShelfPhase(const PeqSectionInputs& section, double f);

// Types 7 and 8: 0 dB; these are their counted phases.
double AllPassIPhase(double fc, double f);
double AllPassIIPhase(double fc, double q, double f);

// Magnitude and phase of an active section at f by its type (a type outside
// 0..8 is taken as the nearest one).
CurvePoint PeqSectionResponse(const PeqSectionInputs& section, double f);
