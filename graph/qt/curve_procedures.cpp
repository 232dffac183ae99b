// The curve procedures: recompute one graphic-EQ band, parametric section or crossover filter
// over the grid and draw its channel's graph point by point as the sums come.
#include "graph/qt/plotting.h"

#include <cmath>

#include "app/state.h"
#include "graph/curve_inputs.h"
#include "graph/geq_curve.h"
#include "graph/peq_curve.h"
#include "graph/qt/curve_plotter.h"
#include "graph/qt/graph_boxes.h"
#include "graph/xover_curve.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/picture_box.h"

namespace {

// One painter on the graph for the whole sweep, when there is a graph to draw on.
class GraphPaint {
public:
    explicit GraphPaint(int16_t ch) : box_(GraphBox(ch))
    {
        if (box_) box_->BeginPaint();
    }
    ~GraphPaint()
    {
        if (box_) box_->EndPaint();
    }
    GraphPaint(const GraphPaint&) = delete;
    GraphPaint& operator=(const GraphPaint&) = delete;

private:
    PictureBox* box_;
};

// Draws each point of the channel's curve as the sweep completes it.
CurvePointSink PointPlotter(const CurvePlotter& curve)
{
    return [curve](int16_t k) { curve.Plot(k); };
}

CurvePointSink OutputPointPlotter(int16_t ch, CurveView view)
{
    return PointPlotter(view == CurveView::Magnitude ? CurvePlotter::Magnitude(ch) : CurvePlotter::Phase(ch));
}

// The gain code the section's gain slider shows (its value is 48 - code); without a window the
// code of the section's recorded gain.
int16_t SectionGainCode(int16_t unit, int16_t section)
{
    FrmCtrl* panel = CurrentPanel();
    if (panel && panel->Slider2.Exists(section))
        return static_cast<int16_t>(48 - panel->Slider2[section].Value());
    if (unit < 0 || unit >= UnitCount) return 24;
    const double code = std::nearbyint((DeviceRecords[unit].PeqGainDb[section] + 12) * 2);
    return std::isfinite(code) ? static_cast<int16_t>(std::fmin(std::fmax(code, 0.0), 48.0)) : int16_t{24};
}

}  // namespace

void DrawGraphicEqCurve(int16_t band)
{
    const int16_t slot = GraphSlot();
    if (slot < 0 || band < 0 || band >= GeqBandCount) return;
    const int16_t input = GeqBandInput(band);
    GraphPaint hold(input);
    PrepareGraph(input, CurveView::Magnitude);
    ComputeGraphicEqCurve(slot, band, ReadGeqBandInputs(CurrentDevice(), band),
                          PointPlotter(CurvePlotter::Magnitude(input)));
}

void DrawPeqCurve(int16_t section)
{
    const int16_t slot = GraphSlot();
    if (slot < 0 || section < 0 || section >= PeqSectionCount) return;
    const int16_t unit = CurrentDevice();
    const int16_t ch = PeqSectionChannel(section);
    const CurveView view = GraphView(ch);
    GraphPaint hold(ch);
    PrepareGraph(ch, view);
    ComputePeqCurve(slot, section, ReadPeqSectionInputs(unit, section, SectionGainCode(unit, section)),
                    ReadOutputChannelState(unit, ch), view, OutputPointPlotter(ch, view));
}

void DrawCrossoverCurve(int16_t filter)
{
    const int16_t slot = GraphSlot();
    if (slot < 0 || filter < 0 || filter >= XoverFilterCount) return;
    const int16_t unit = CurrentDevice();
    const int16_t ch = XoverFilterChannel(filter);
    const CurveView view = GraphView(ch);
    GraphPaint hold(ch);
    PrepareGraph(ch, view);
    ComputeCrossoverCurve(slot, filter, ReadXoverFilterInputs(unit, filter), ReadOutputChannelState(unit, ch),
                          view, OutputPointPlotter(ch, view));
}
