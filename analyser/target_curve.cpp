#include "analyser/target_curve.h"

std::array<double, TargetBandCount> TargetCurve{};
