// Bringing a typed number onto its parameter's grid, as the entry boxes do on
// Enter (after their clamp, where a box has one).
//
// Every function runs the same upward scan over an ascending grid: an exact
// entry is taken as it is; between two entries the upper one wins only when it
// is strictly nearer, so an exact half gives the lower entry; a number below
// the grid gives the first entry and one above it the last. The Snap functions
// return the grid value, the ToIndex functions the index of the entry (always a
// valid index of its table). They hold no state. A grid value given back is the
// double nearest its decimal (StepsOf), so its text shows the step as written
// ("-0.2", never "-0.199999999999999").
#pragma once

// Grid values.
double SnapEqGain(double x);          // -12 .. +12 dB by 0.5
double SnapMasterLevel(double x);     // -90 .. 0 dB by 1
double SnapChannelLevel(double x);    // -12 .. +6 dB by 0.1
double SnapTargetGain(double x);      // -4 .. +4 dB by 0.5
double SnapCompressorGain(double x);  // 0 .. 20 dB by 0.5
double SnapThresholdDbu(double x);    // -24 .. +16 dBu by 0.2
double SnapGateThreshold(double x);   // -90 .. -60 dBu by 5

// Indexes into a value table.
int VoltsToThresholdIndex(double volts);    // ThresholdVoltText, 0..200
int RatioToIndex(double ratio);             // RatioValue, 0..13
int CompressorAttackToIndex(double ms);     // CompAttackList, 0..39
int CompressorReleaseToIndex(double x);     // CompReleaseList, 0..74
int GateAttackToIndex(double ms);           // GateAttackText, 0..21
int GateReleaseToIndex(double ms);          // GateReleaseText, 0..19

// Indexes into a computed grid.
int LimiterReleaseToIndex(double seconds);  // 0.02 (i + 1) s, then 5 s at 225
int LimiterAttackToIndex(double ms);        // i + 1 ms, 0..99
int ToneLevelToIndex(double dbu);           // i - 40 dBu, 0..52
int NoiseLevelToIndex(double dbu);          // i - 46 dBu, 0..52
