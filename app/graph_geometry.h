// Constants that place the curves in the graph boxes. The pixel constants of
// the channel graphs scale with ScreenScale; the twip constants do not.
#pragma once

#include <array>

// Dynamics plots: 3375 twips a side, 48 dB across, 0 dB at the centre.
// Each pair holds the horizontal value first, the vertical second.
extern std::array<float, 2> DynPlotSize;
extern std::array<float, 2> DynTwipsPerDb;
extern std::array<float, 2> DynPlotCentre;

// Channel graphs in pixels: 575 px for 20 Hz..20 kHz, 191 px for 60 dB,
// 0 dB 95.4 px below the top (all divided by the screen scale).
extern double PlotPxPerDb;
extern double PlotZeroDbY;
extern double PlotPxPerDecade;

// The channel graph on which the parametric cursors are dragged, in twips.
extern double GraphWidthTwips;
extern double GraphHeightTwips;
extern double GraphZeroDbTwips;
extern double GraphMarginTwips;
extern double GraphTwipsPerDecade;

// Sets every constant above for the given screen scale (ScreenScale at
// start-up; 1.0 at 96 dots per inch).
void ComputeGraphGeometry(double screenScale);
