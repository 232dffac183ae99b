// The repaint of one channel graph from the stored sums.
#include "graph/qt/plotting.h"

#include "graph/qt/curve_plotter.h"
#include "graph/qt/graph_boxes.h"
#include "graph/response_grid.h"
#include "ui/picture_box.h"

void DrawChannelResponse(int16_t ch)
{
    const CurveView view = GraphView(ch);
    PictureBox* box = GraphBox(ch);
    // With no window or no such graph nothing is painted, not even the background.
    if (!box) return;
    PictureBox::PaintSession hold(*box);
    PrepareGraph(ch, view);
    const CurvePlotter curve =
        view == CurveView::Magnitude ? CurvePlotter::Magnitude(ch) : CurvePlotter::Phase(ch);
    // The plotter is made after PrepareGraph, so the overlays lie beneath this curve; point 0
    // restarts the pen.
    for (int16_t k = 0; k < ResponseGridPoints; ++k) curve.Plot(k);
}
