#include "link/convert.h"

#include <cmath>

#include "app/tables.h"

namespace {

constexpr double ZeroReplacement = 0.00001;

double DecimalLog(double x)
{
    if (!(x > 0))
        x = ZeroReplacement;  // no caller means a negative; keep the curves finite
    return std::log(x) / std::log(10.0);
}

// The scan shared by NearestQ and NearestQIndex: from step 197 down, the
// first step whose value is not below q, or the remembered neighbour below
// it when that one is at least as near.
int16_t NearestQStep(double q)
{
    int16_t below = MaxBandwidthStep;
    for (int16_t step = MaxBandwidthStep; step >= 0; --step) {
        const double value = QTable[step];
        if (value < q) {
            below = step;
            continue;
        }
        if (value == q)
            return step;
        return std::fabs(value - q) < std::fabs(q - QTable[below]) ? step : below;
    }
    return 0;  // every value lies below q
}

}  // namespace

double Log10(double& x)
{
    if (x == 0)
        x = ZeroReplacement;
    return DecimalLog(x);
}

double Log10(const double& x)
{
    return DecimalLog(x);
}

void PutLongBE(double value, int start)
{
    if (start < 0 || start > static_cast<int>(AddressBuffer.size()) - 4)
        return;
    const double r = std::nearbyint(value);
    // fmod is exact, so this is R modulo 2^32 for any finite R.
    double low = std::isfinite(r) ? std::fmod(r, 4294967296.0) : 0.0;
    if (low < 0)
        low += 4294967296.0;
    const auto pattern = static_cast<uint32_t>(low);
    for (int i = 0; i < 4; ++i)
        AddressBuffer[start + i] = static_cast<uint8_t>(pattern >> (24 - 8 * i));
}

double NearestQ(double q)
{
    return QTable[NearestQStep(q)];
}

int16_t NearestQIndex(double q)
{
    return NearestQStep(q);
}

int16_t BandwidthToIndex(double bw)
{
    const double step = std::nearbyint((bw - 0.3) / 0.1);
    if (!(step > 0))
        return 0;
    if (step > MaxBandwidthStep)
        return MaxBandwidthStep;
    return static_cast<int16_t>(step);
}
