/*
 * Finds the current control window's graph boxes and view, and paints a graph's base layer. Each
 * lookup goes through CurrentPanel() and falls back to no box or to magnitude view, so callers
 * need to check only the box.
 */
#include "graph/qt/graph_boxes.h"

#include "app/state.h"
#include "graph/qt/plotting.h"
#include "panel/qt/FrmCtrl.h"

int16_t GraphSlot()
{
    return (CurrentSlot >= 0 && CurrentSlot < SlotCount) ? CurrentSlot : int16_t{-1};
}

PictureBox* GraphBox(int16_t ch)
{
    FrmCtrl* panel = CurrentPanel();
    if (!panel || !panel->Picture1.Exists(ch)) return nullptr;
    return &panel->Picture1[ch];
}

CurveView GraphView(int16_t ch)
{
    FrmCtrl* panel = CurrentPanel();
    if (!panel || !panel->Option3.Exists(ch) || panel->Option3[ch].Value()) return CurveView::Magnitude;
    return CurveView::Phase;
}

PictureBox* PrepareGraph(int16_t ch, CurveView view)
{
    PictureBox* box = GraphBox(ch);
    if (!box) return nullptr;
    PaintGraphBackground(*box, view);
    if (view == CurveView::Magnitude && ch >= 2 && ch < ChannelCount) {
        // OverlayMatrix[s * 8 + ch] set lays output s over graph ch; ch itself is skipped.
        for (int16_t s = 2; s < ChannelCount; ++s)
            if (s != ch && OverlayMatrix[s * 8 + ch] != 0) DrawOverlayCurve(s, ch);
    }
    return box;
}
