// One curve drawn point by point onto a graph of the current control window, with the graph's box,
// the curve's colour, the channel levels and where its sums are stored looked up once instead of
// at every point. Plot(k) draws what the point plotters of graph/qt/plotting.h draw for point k,
// reading the sum stored for k when it is called, as long as the window, its slot and unit, the
// channel levels and the view modes stay as they were when the plotter was made: it serves one
// sweep, repaint or overlay.
#pragma once

#include <cstdint>

#include "graph/plot_scale.h"

class PictureBox;

class CurvePlotter {
public:
    // Channel ch's magnitude or phase curve on its own graph (PlotMagnitudePoint, PlotPhasePoint).
    static CurvePlotter Magnitude(int16_t ch);
    static CurvePlotter Phase(int16_t ch);
    // Output s's magnitude curve laid over output graph g (PlotOverlayPoint).
    static CurvePlotter Overlay(int16_t s, int16_t g);

    void Plot(int16_t k) const;

private:
    enum class Kind { Magnitude, Phase, Overlay };
    CurvePlotter(Kind kind, int16_t curve, int16_t graph, bool valid);

    Kind kind_;
    int16_t graph_;
    PictureBox* box_ = nullptr;       // none: nothing is drawn
    uint32_t colour_ = 0;
    PlotLevels levels_;               // magnitude and overlay curves
    const double* phases_ = nullptr;  // phase curves
};
