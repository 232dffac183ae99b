// The point plotters: one grid point of one curve onto a graph's persistent image with
// MoveToEx / LineTo, in the curve's colour.
#include "graph/qt/plotting.h"

#include <array>

#include "app/graph_geometry.h"
#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/plot_scale.h"
#include "graph/qt/curve_plotter.h"
#include "graph/qt/graph_boxes.h"
#include "ui/color.h"
#include "ui/picture_box.h"

namespace {

// Indexed by channel. Overlay curves take PhaseColors of the overlaid output s.
constexpr std::array<uint32_t, ChannelCount> MagnitudeColors = {
    RGB(255, 0, 0), RGB(192, 192, 0), RGB(255, 0, 255), RGB(255, 0, 0),
    RGB(0, 192, 192), RGB(0, 255, 0), RGB(192, 192, 0), RGB(255, 128, 0)};
constexpr std::array<uint32_t, ChannelCount> PhaseColors = {
    RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 0, 255), RGB(192, 0, 0),
    RGB(0, 192, 192), RGB(0, 255, 0), RGB(0, 0, 192), RGB(255, 128, 0)};

bool IsChannel(int16_t ch) { return ch >= 0 && ch < ChannelCount; }
bool IsOutput(int16_t ch) { return ch >= 2 && ch < ChannelCount; }
bool IsPoint(int16_t k) { return k >= 0 && k < ResponseGridPoints; }

// An out-of-range current device falls back to unit 0 for the plot levels.
int16_t GraphUnit()
{
    const int16_t unit = CurrentDevice();
    return (unit >= 0 && unit < UnitCount) ? unit : int16_t{0};
}

// Point 0 starts every curve ten pixels left of the box on the 0 dB line.
void StartCurve(PictureBox& box, int16_t graph)
{
    // Clearing the flag makes point 1 draw a line from here. The flag is kept per graph, so an
    // overlay and the graph's own curve share it, and each resets it at its point 0.
    box.MoveToEx(-10, *PlotPixel(PlotZeroDbY));
    CurvePenLifted[graph] = false;
}

void SetPenColor(PictureBox& box, uint32_t colour)
{
    if (box.ForeColor() != colour) box.SetForeColor(colour);
}

// An undefined row lifts the pen, and the next defined point moves there without drawing. Example:
// rows undefined at 10 and 11 give LineTo up to 9, MoveToEx at 12, then LineTo from 13.
void ExtendCurve(PictureBox& box, int16_t graph, int16_t k, double y)
{
    const std::optional<int> row = PlotPixel(y);
    if (!row) {
        CurvePenLifted[graph] = true;
    } else if (CurvePenLifted[graph]) {
        box.MoveToEx(k, *row);
        CurvePenLifted[graph] = false;
    } else {
        box.LineTo(k, *row);
    }
}

}  // namespace

CurvePlotter::CurvePlotter(Kind kind, int16_t curve, int16_t graph, bool valid) : kind_(kind), graph_(graph)
{
    const int16_t slot = GraphSlot();
    // An invalid index, no slot or no graph box leaves box_ null, so Plot draws nothing.
    if (!valid || slot < 0) return;
    box_ = GraphBox(graph);
    if (!box_) return;
    if (kind == Kind::Phase) {
        colour_ = PhaseColors[curve];
        // Keeps a pointer into the slot's phase sums, so Plot reads each value only when it is
        // called.
        phases_ = ChannelSumPhase[slot][curve].data();
    } else {
        colour_ = kind == Kind::Magnitude ? MagnitudeColors[curve] : PhaseColors[curve];
        // Magnitude and overlay curves take their levels here, once, for the current slot and
        // unit.
        levels_ = PlotLevelsOf(slot, GraphUnit(), curve);
    }
}

CurvePlotter CurvePlotter::Magnitude(int16_t ch) { return {Kind::Magnitude, ch, ch, IsChannel(ch)}; }

CurvePlotter CurvePlotter::Phase(int16_t ch) { return {Kind::Phase, ch, ch, IsChannel(ch)}; }

CurvePlotter CurvePlotter::Overlay(int16_t s, int16_t g)
{
    return {Kind::Overlay, s, g, IsOutput(s) && IsOutput(g)};
}

void CurvePlotter::Plot(int16_t k) const
{
    if (!box_ || NoPlot == 1 || !IsPoint(k)) return;
    if (k == 0) StartCurve(*box_, graph_);
    // Only magnitude curves force a width of 2; phase and overlay curves keep whatever width the
    // box has.
    if (kind_ == Kind::Magnitude && box_->DrawWidth() != 2) box_->SetDrawWidth(2);
    SetPenColor(*box_, colour_);
    const double y = kind_ == Kind::Phase ? PhasePlotY(phases_[k]) : MagnitudePlotY(levels_.Level(k));
    ExtendCurve(*box_, graph_, k, y);
}

uint32_t MagnitudeCurveColor(int16_t ch) { return IsChannel(ch) ? MagnitudeColors[ch] : vbWhite; }
uint32_t PhaseCurveColor(int16_t ch) { return IsChannel(ch) ? PhaseColors[ch] : vbWhite; }

// Each call builds a new plotter, looking up the slot, box, colour and levels again for a single
// point.
void PlotMagnitudePoint(int16_t k, int16_t ch) { CurvePlotter::Magnitude(ch).Plot(k); }

void PlotOverlayPoint(int16_t k, int16_t s, int16_t g) { CurvePlotter::Overlay(s, g).Plot(k); }

void PlotPhasePoint(int16_t k, int16_t ch) { CurvePlotter::Phase(ch).Plot(k); }

void DrawOverlayCurve(int16_t s, int16_t g)
{
    PictureBox* box = GraphBox(g);
    if (!box) return;
    PictureBox::PaintSession hold(*box);
    const CurvePlotter overlay = CurvePlotter::Overlay(s, g);
    for (int16_t k = 0; k < ResponseGridPoints; ++k) overlay.Plot(k);
}
