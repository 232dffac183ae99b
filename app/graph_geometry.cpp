#include "app/graph_geometry.h"

#include "link/convert.h"

namespace {

// Width of the frequency axis in decades, taken with the decimal logarithm
// that the curves use: 3 within rounding.
double DecadeSpan()
{
    return Log10(20000.0) - Log10(20.0);
}

}  // namespace

std::array<float, 2> DynPlotSize{};
std::array<float, 2> DynTwipsPerDb{};
std::array<float, 2> DynPlotCentre{};
double PlotPxPerDb = 0;
double PlotZeroDbY = 0;
double PlotPxPerDecade = 0;
double GraphWidthTwips = 0;
double GraphHeightTwips = 0;
double GraphZeroDbTwips = 0;
double GraphMarginTwips = 0;
double GraphTwipsPerDecade = 0;

void ComputeGraphGeometry(double screenScale)
{
    const float dynSize = 3375.0f;
    DynPlotSize = {dynSize, dynSize};
    DynTwipsPerDb = {dynSize / 48.0f, dynSize / 48.0f};
    DynPlotCentre = {dynSize / 2.0f, dynSize / 2.0f};

    PlotPxPerDb = (191.0 / screenScale) / 60.0;
    PlotZeroDbY = 95.4 / screenScale;
    PlotPxPerDecade = (575.0 / screenScale) / DecadeSpan();

    GraphWidthTwips = 8655.0;
    GraphHeightTwips = 2895.0;
    GraphZeroDbTwips = GraphHeightTwips / 2.0;
    GraphMarginTwips = 60.0;
    GraphTwipsPerDecade = GraphWidthTwips / DecadeSpan();
}

namespace {

// Until the start-up computes them for the real screen, the constants hold
// the values of a 96 dots-per-inch screen, so nothing divides by zero.
const bool GeometryAtUnitScale = (ComputeGraphGeometry(1.0), true);

}  // namespace
