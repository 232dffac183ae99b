/*
 * Defines the target curve, all bands at 0 dB, and its level clamp.
 */
#include "analyser/target_curve.h"

#include "app/held_double.h"

std::array<double, TargetBandCount> TargetCurve{};

double HeldTargetLevel(double db) { return HeldDouble(db, TargetLevelLowest, TargetLevelHighest, 0); }
