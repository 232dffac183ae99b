#include "graph/response_grid.h"

#include <cmath>

#include "app/graph_geometry.h"
#include "link/convert.h"

double ResponseGridFrequency(int16_t point, double pxPerDecade)
{
    return ResponseGridStartHz * std::pow(10.0, point / pxPerDecade);
}

double ResponseGridFrequency(int16_t point)
{
    return ResponseGridFrequency(point, PlotPxPerDecade);
}

double RatioToDb(double ratio)
{
    if (!(ratio >= 0) || std::isinf(ratio)) return std::nan("");
    return 20 * Log10(ratio);
}
