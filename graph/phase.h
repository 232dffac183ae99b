// Phase helpers of the response model: wrapping into -180..+180 degrees and
// the half-turn counting that unwraps an arctangent along a sweep.
#pragma once

#include <cstdint>

// Half-turns counted along the current parametric-section sweep and the
// current crossover-filter sweep; each sweep sets its own to 0 first.
extern int16_t PeqQuadrantCount;
extern int16_t XoverQuadrantCount;
// Sign (-1, 0, 1) of the ratio at the latest evaluation and at the one
// before; shared by both counters, set afresh at the first grid point.
extern int16_t QuadrantSign;
extern int16_t QuadrantPrevSign;

// Brings phase into -180..+180 degrees (both limits included) by whole
// turns; the result replaces the argument and is also returned. A phase that
// is not finite is left as it is.
double WrapPhase(double& phase);

// Updates PeqQuadrantCount (XoverQuadrantCount) for the ratio n / d at the
// grid point of frequency f and returns it. d must not be 0.
int16_t UpdatePeqQuadrant(double f, double n, double d);
int16_t UpdateXoverQuadrant(double f, double n, double d);

// The phase in degrees of an arctangent ratio continued over count
// half-turns: (arctan(n / d) - count x pi) x degrees per radian.
double CountedPhase(double n, double d, int16_t count);

// Resets the four counters to their start values (tests).
void ResetQuadrantState();
