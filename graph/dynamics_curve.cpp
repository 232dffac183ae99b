/*
 * Maps dBu levels to plot percent and turns a limiter threshold, or a compressor's threshold,
 * ratio and knee, into curve points in twips of the dynamics box.
 */
#include "graph/dynamics_curve.h"

#include "app/graph_geometry.h"

float DbuToPlotPercent(double level) { return static_cast<float>((level + 24) * (100.0 / 48.0)); }

DynPoint LimiterThresholdPoint(float a)
{
    return {DynPlotCentre[0] + DynTwipsPerDb[0] * a, DynPlotCentre[1] - DynTwipsPerDb[1] * a};
}

CompressorKnee CompressorKneeOf(float thresholdDbu, float ratio, float kneePercent)
{
    CompressorKnee knee;
    // A threshold of 16 dBu or more, or ratio 1, puts xT at 100, and the next test then forces r 1
    // and k 0, a straight line; 0 dBu gives xT 50.
    knee.xT = (thresholdDbu >= 16 || ratio == 1) ? DbuToPlotPercent(24) : DbuToPlotPercent(thresholdDbu);
    float r = ratio;
    float k = kneePercent;
    if (knee.xT >= 100) {
        r = 1;
        k = 0;
    }
    knee.s = 1 / r - 1;
    // With k 25 and xT 50: a = 100/125 x 50 = 40, b = 60, w = 20. With k 0, a = b = xT and w = 0.
    knee.a = (100 - k + 25) / 125 * knee.xT;
    knee.b = 2 * knee.xT - knee.a;
    knee.w = knee.b - knee.a;
    return knee;
}

float CompressorCurveY(const CompressorKnee& knee, float x)
{
    if (x < knee.a) return x;
    if (x >= knee.b) return x + (x - knee.xT) * knee.s;
    // At x = a, t is 0 and y meets the unity line. At x = b, t is w and y = b + s x w / 2, the
    // upper line at b.
    const float t = x - knee.xT + knee.w / 2;
    return x + knee.s * (t * t) / (2 * knee.w);
}

DynPoint CompressorCurvePoint(const CompressorKnee& knee, int i)
{
    // i / 10 runs x from 0 to 100 in steps of 0.1; y is flipped because rows grow downward.
    const float x = static_cast<float>(i / 10.0);
    const float y = CompressorCurveY(knee, x);
    return {x / 100 * DynPlotSize[0], DynPlotSize[1] - y / 100 * DynPlotSize[1]};
}
