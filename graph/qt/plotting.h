// The channel graphs of the control window: the curve procedures that recompute one band, section
// or filter and draw its channel's graph point by point, the point plotters, the overlays, the
// repaint from the stored sums and the two background pictures.
//
// Everything works on the control window of CurrentSlot (CurrentPanel()) and the unit of its slot;
// with no window the curves are still recomputed and nothing is drawn. Graph ch is
// Picture1(ch): x = grid point, y = level or phase on the geometry of app/graph_geometry.h.
// While NoPlot is 1 the plotters draw nothing (the backgrounds are still painted).
//
// A value that comes out undefined (NaN or infinite, from a damaged frequency, Q or code) is not
// drawn: the curve breaks there and goes on from the next defined point.
#pragma once

#include <QImage>
#include <cstdint>

// Recompute and redraw: a graphic-EQ band (0..55; always a magnitude graph of its input), a
// parametric section (0..17) or a crossover filter (0..11), each of its output in the view
// that the output's graph shows, with the overlays in magnitude view. A number outside its
// range does nothing.
void DrawGraphicEqCurve(int16_t band);
void DrawPeqCurve(int16_t section);
void DrawCrossoverCurve(int16_t filter);

// Repaints graph ch (0..7) from the stored sums: background, overlays (outputs, magnitude view),
// then the channel's own curve. Nothing is recomputed.
void DrawChannelResponse(int16_t ch);

// Point k (0..575) of a curve on its graph; point 0 starts the curve ten pixels left of the box on
// the 0 dB line, each further point extends it by one segment.
void PlotMagnitudePoint(int16_t k, int16_t ch);
void PlotPhasePoint(int16_t k, int16_t ch);
void PlotOverlayPoint(int16_t k, int16_t s, int16_t g);  // output s's magnitude on graph g
void DrawOverlayCurve(int16_t s, int16_t g);             // all 576 points of it

// The hidden window that holds the two 576 x 192 background pictures. It is made, and sets
// BackgroundWidthTwips / BackgroundHeightTwips, at the first reference (FrmImage()).
struct FrmImageWindow {
    QImage MagnitudeBackground;  // its Picture1: +30..-30 dB grid
    QImage PhaseBackground;      // its Picture2: +180..-180 degree grid
};
FrmImageWindow& FrmImage();

extern int32_t BackgroundWidthTwips;   // 8640 once FrmImage is loaded
extern int32_t BackgroundHeightTwips;  // 2880

// The pen colours of the graphs as colour integers (ui/color.h); an output's overlay colour is
// its phase colour.
uint32_t MagnitudeCurveColor(int16_t ch);
uint32_t PhaseCurveColor(int16_t ch);
