#include "outputs/snapping.h"

#include <array>
#include <charconv>
#include <cstring>

#include "app/numtext.h"
#include "app/tables.h"

namespace {

// Index of the entry of grid(0) < grid(1) < ... < grid(last) that x snaps to.
// The distances are compared in double precision; NaN gives entry 0.
template <class Grid>
int NearestIndex(double x, int last, Grid grid)
{
    int lower = 0;
    for (int i = 0; i <= last; ++i) {
        const double entry = grid(i);
        if (entry < x) {
            lower = i;
            continue;
        }
        if (entry == x) return i;
        return entry - x < x - static_cast<double>(grid(lower)) ? i : lower;
    }
    return last;
}

template <class T, std::size_t N>
int TableIndexOf(double x, const std::array<T, N>& table)
{
    return NearestIndex(x, static_cast<int>(N) - 1, [&](int i) { return static_cast<double>(table[i]); });
}

// The value tables of texts are written with a point whatever the user's locale.
double PointNumber(const char* text)
{
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

template <std::size_t N>
int TextTableIndexOf(double x, const std::array<const char*, N>& table)
{
    return NearestIndex(x, static_cast<int>(N) - 1, [&](int i) { return PointNumber(table[i]); });
}

template <class Grid>
double SnapOnto(double x, int last, Grid grid)
{
    return grid(NearestIndex(x, last, grid));
}

}  // namespace

double SnapEqGain(double x)
{
    return SnapOnto(x, 48, [](int i) { return i / 2.0 - 12; });
}

double SnapMasterLevel(double x)
{
    return SnapOnto(x, 90, [](int i) { return static_cast<double>(i - 90); });
}

// The entry is found on the grid as computed (i / 10 - 12) and given back as its step is written.
double SnapChannelLevel(double x)
{
    return StepsOf(NearestIndex(x, 180, [](int i) { return i / 10.0 - 12; }) - 120, 10);
}

double SnapTargetGain(double x)
{
    return SnapOnto(x, 16, [](int i) { return i / 2.0 - 4; });
}

double SnapCompressorGain(double x)
{
    return SnapOnto(x, 40, [](int i) { return i / 2.0; });
}

// As SnapChannelLevel: the grid i / 5 - 24, the step as written.
double SnapThresholdDbu(double x)
{
    return StepsOf(NearestIndex(x, 200, [](int i) { return i / 5.0 - 24; }) - 120, 5);
}

double SnapGateThreshold(double x)
{
    return SnapOnto(x, 6, [](int i) { return static_cast<double>(5 * i - 90); });
}

int VoltsToThresholdIndex(double volts)
{
    return TextTableIndexOf(volts, ThresholdVoltText);
}

int RatioToIndex(double ratio)
{
    return TableIndexOf(ratio, RatioValue);
}

int CompressorAttackToIndex(double ms)
{
    return TableIndexOf(ms, CompAttackList);
}

int CompressorReleaseToIndex(double x)
{
    return TableIndexOf(x, CompReleaseList);
}

int GateAttackToIndex(double ms)
{
    return TextTableIndexOf(ms, GateAttackText);
}

int GateReleaseToIndex(double ms)
{
    return TextTableIndexOf(ms, GateReleaseText);
}

// The release steps are held in single precision, as the limiter's own table
// is: 0.02 s apart up to 4.5 s, then 5 s.
int LimiterReleaseToIndex(double seconds)
{
    std::array<float, 226> steps{};
    for (int i = 0; i < 225; ++i) steps[i] = static_cast<float>((i + 1) / 50.0);
    steps[225] = 5;
    return TableIndexOf(seconds, steps);
}

int LimiterAttackToIndex(double ms)
{
    return NearestIndex(ms, 99, [](int i) { return static_cast<double>(static_cast<float>(i + 1)); });
}

int ToneLevelToIndex(double dbu)
{
    return NearestIndex(dbu, 52, [](int i) { return static_cast<double>(i - 40); });
}

int NoiseLevelToIndex(double dbu)
{
    return NearestIndex(dbu, 52, [](int i) { return static_cast<double>(i - 46); });
}
