// What the curve procedures, the repaint and the point plotters share about the graphs of the
// current control window: finding a graph's box, its view, and painting its background.
#pragma once

#include <cstdint>

#include "graph/curve_sweep.h"

class PictureBox;

// Picture1(ch) of the current slot's window; nullptr when there is no window or no such graph.
PictureBox* GraphBox(int16_t ch);

// Magnitude while the graph's "Mag" option (Option3) is selected, else phase; magnitude when
// there is no window.
CurveView GraphView(int16_t ch);

// Clears the box (its base picture shows) and paints the magnitude or the phase background over
// BackgroundWidthTwips x BackgroundHeightTwips from the top-left corner.
void PaintGraphBackground(PictureBox& box, CurveView view);

// The background paint of graph ch, and in magnitude view the curves of the other outputs that
// OverlayMatrix lays over an output's graph, in output order. Returns the box (nullptr: none).
PictureBox* PrepareGraph(int16_t ch, CurveView view);

// The current slot, or -1 when CurrentSlot names no slot.
int16_t GraphSlot();
