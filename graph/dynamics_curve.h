// The shapes of the dynamics transfer displays, in single precision: the limiter's threshold point
// in twips of its box and the compressor's soft-knee curve in plot percent (0..100 across the
// box, 0 = -24 dBu, 100 = +24 dBu).
#pragma once

// A level in dBu as plot percent: (level + 24) x 100 / 48, rounded to single precision.
float DbuToPlotPercent(double level);

// Threshold point of a limiter at a dBu, on the unity diagonal, in twips of the box (y down).
struct DynPoint {
    float x = 0;
    float y = 0;
};
DynPoint LimiterThresholdPoint(float a);

// The compressor curve for a threshold in dBu, a ratio and a knee in percent.
struct CompressorKnee {
    float xT = 100;  // threshold position; 100 = no compression
    float s = 0;     // change of slope above the knee, 1 / r - 1
    float a = 100;   // start of the knee
    float b = 100;   // end of the knee
    float w = 0;     // width of the knee
};
CompressorKnee CompressorKneeOf(float thresholdDbu, float ratio, float kneePercent);

// Output position of input position x: the unity line below the knee, slope 1 / r through
// (xT, xT) above it, and a parabola between that meets both with the same slope.
float CompressorCurveY(const CompressorKnee& knee, float x);

// Segments of the drawn curve: points i = 0..CompressorCurveSteps at x = i / 10.
constexpr int CompressorCurveSteps = 1000;
// Point i of the curve in twips of the box (y down).
DynPoint CompressorCurvePoint(const CompressorKnee& knee, int i);
