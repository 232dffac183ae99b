/*
 * Fills the limiter and compressor displays of the current control window from their sliders and
 * the checkbox Check9. For an output, the limiter slider gives a threshold code that sets the
 * entry box, the caption and the corner where two line controls meet. For an input, the threshold
 * and knee sliders set their boxes, and the numbers read back from those boxes shape the curve.
 * With Check9 set, the limiter caption is blanked and its lines are placed for 24 dBu, and the
 * compressor uses 24 with ratio 1.
 */
#include "graph/qt/dynamics.h"

#include <string>

#include "app/graph_geometry.h"
#include "app/numtext.h"
#include "app/state.h"
#include "app/tables.h"
#include "graph/dynamics_curve.h"
#include "outputs/limiter_codes.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/compressor_codes.h"

namespace {

// A number text the program wrote, read back as a single with the same separator.
float SingleFromText(const std::string& text)
{
    // A text that does not parse gives 0.
    return static_cast<float>(NumberOfText(text, DecimalComma == 1).value_or(0));
}

}  // namespace

void ShowLimiterThreshold(int16_t ch)
{
    FrmCtrl* panel = CurrentPanel();
    if (!panel || ch < 2 || ch >= ChannelCount) return;
    Label& caption = panel->LabelStrLim[ch];
    // Stays 24 when the checkbox is set, which puts the corner of the two lines at that level.
    float a = 24;
    if (panel->Check9[ch].Value() != 0) {
        caption.SetCaption("");
    } else {
        const int32_t code = LimiterThresholdCode(panel->Slider4[ch].Value());
        const char* volts = TableAt(ThresholdVoltText, code);
        TextBox& box = panel->Text9[ch];
        const int16_t unit = CurrentDevice();
        const bool inVolts = unit >= 0 && unit < UnitCount && DeviceRecords[unit].LimiterUnit != 0;
        box.SetText(LimiterThresholdText(code, inVolts, DecimalComma == 1));
        box.Refresh();
        a = static_cast<float>(LimiterThresholdDbu(code));
        caption.SetCaption("Thr = " + SingleText(a, DecimalComma) + " dBu  = " + volts + " V");
    }
    caption.Refresh();

    // Line3 rises from the bottom-left corner (0, DynPlotSize[1]) to the threshold point, and
    // Line4 runs level from there to the right edge.
    const DynPoint p = LimiterThresholdPoint(a);
    Line& below = panel->Line3[ch];
    below.SetY1(DynPlotSize[1]);
    below.SetX1(0);
    below.SetY2(p.y);
    below.SetX2(p.x);
    Line& above = panel->Line4[ch];
    above.SetY1(p.y);
    above.SetX1(p.x);
    above.SetY2(p.y);
    above.SetX2(DynPlotSize[0]);
}

void DrawCompressorCurve(int16_t ch)
{
    FrmCtrl* panel = CurrentPanel();
    if (!panel || ch < 0 || ch > 1) return;
    PictureBox& box = panel->Picture2[ch];
    PictureBox::PaintSession hold(box);
    box.Cls();
    box.SetForeColor(vbWhite);
    box.SetDrawWidth(2);

    float threshold = 24;
    float ratio = 1;
    if (panel->Check9[ch].Value() != 1) {
        TextBox& thresholdBox = panel->Text400[ch];
        thresholdBox.SetText(CompThresholdText(CompThresholdCode(panel->Slider400[ch].Value()), DecimalComma == 1));
        // Read back from the box, so the curve uses the value the box shows.
        threshold = SingleFromText(thresholdBox.Text());
        ratio = static_cast<float>(TableAt(RatioValue, 13 - panel->Slider401[ch].Value()));
    }
    TextBox& kneeBox = panel->Text402[ch];
    kneeBox.SetText(WholeText(100 - panel->Slider402[ch].Value()));
    const float knee = SingleFromText(kneeBox.Text());

    const CompressorKnee shape = CompressorKneeOf(threshold, ratio, knee);
    // Point 0 only starts the path; each of the CompressorCurveSteps passes draws one segment back
    // to the previous point.
    DynPoint previous = CompressorCurvePoint(shape, 0);
    for (int i = 1; i <= CompressorCurveSteps; ++i) {
        const DynPoint p = CompressorCurvePoint(shape, i);
        box.DrawLine(p.x, p.y, previous.x, previous.y);
        previous = p;
    }
}
