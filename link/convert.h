// Small conversions shared by everything that talks to the unit or draws on
// a logarithmic axis: the decimal logarithm, the big-endian split of a
// number into AddressBuffer (app/state.h), and the lookups that turn a typed
// quality factor or bandwidth into a parametric bandwidth step 0..197.
#pragma once

#include <cstdint>

#include "app/state.h"

// Decimal logarithm, ln(x) / ln(10). A variable holding 0 is first set to
// 0.00001 (the caller sees the change), so the result is -5. A constant or
// temporary argument is left as it is and gives the same results. A negative
// or NaN argument gives -5 as well, and its variable is not changed.
double Log10(double& x);
double Log10(const double& x);

// Rounds value to a whole number R (an exact half to the even neighbour) and
// writes R as a 32-bit big-endian number into AddressBuffer[start..start+3]:
// negative R gives its two's-complement pattern, a larger R its low 32 bits,
// NaN gives 0. Bytes 2 and 3 then hold a 16-bit value (address, frequency),
// bytes 1..3 a 24-bit value. A start outside 0..27 writes nothing.
void PutLongBE(double value, int start = 0);

// Highest bandwidth step; QTable has one entry per step 0..197.
constexpr int16_t MaxBandwidthStep = 197;

// The QTable value nearest to q; a tie goes to the smaller Q, q above the
// largest entry gives step 0's value, q at or below the smallest step 197's.
double NearestQ(double q);
// The step of that value; among equal values the highest step.
int16_t NearestQIndex(double q);

// Step of a bandwidth in octaves: (bw - 0.3) / 0.1 rounded half to even,
// held to 0..197 (NaN gives 0).
int16_t BandwidthToIndex(double bw);
