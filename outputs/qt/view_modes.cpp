/*
 * Applies a graph view option or an overlay box on the current unit, keeping OutputViewMode or
 * OverlayMatrix and the unit's image ViewBlock byte together. SetGraphViewMode writes the image
 * even with no control window open; SetGraphOverlay needs the window, since the box's value is its
 * input.
 */
#include "outputs/qt/view_modes.h"

#include "app/image.h"
#include "app/state.h"
#include "app/text_lists.h"
#include "graph/qt/plotting.h"
#include "panel/qt/FrmCtrl.h"

namespace {

ControlArray<CheckBox>& OverlayBoxes(FrmCtrl& window, int k)
{
    ControlArray<CheckBox>* boxes[5] = {&window.Check4, &window.Check5, &window.Check6, &window.Check7,
                                        &window.Check8};
    return *boxes[k];
}

} // namespace

void SetGraphViewMode(int16_t option)
{
    if (option < 0 || option >= 18)
        return;
    const int p = option / 3;
    const int m = option % 3;
    OutputViewMode[p] = static_cast<int16_t>(m);
    const int16_t unit = CurrentDevice();
    if (FrmCtrl* window = CurrentPanel()) {
        const std::string caption = ChannelNamesShown[ChannelUnitIndex(p + 2, unit)] + SourceSuffix[m];
        for (int j = 0; j < 6; ++j) {
            if (j == p)
                continue;
            // Panel j's boxes list the other outputs with j skipped, so output p below j keeps its
            // number and one above drops one: p 3, j 1 gives k 2.
            const int k = p < j ? p : p - 1;
            OverlayBoxes(*window, k)[j].SetCaption(caption);
        }
    }
    DeviceImages[unit].ViewBlock[ViewModeAt(p)] = static_cast<uint8_t>(m);
}

void SetGraphOverlay(int16_t panel, int16_t k)
{
    if (k < 0 || k > 4 || panel < 0 || panel > 5)
        return;
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    const int16_t x = OverlayBoxes(*window, k)[panel].Value();
    // This is the inverse of that numbering, plus 2 for the output channels: k 2 in panel 1 names
    // output 3, row 5.
    const int r = k < panel ? k + 2 : k + 3;
    OverlayMatrix[r * 8 + panel + 2] = x;
    DeviceImages[CurrentDevice()].ViewBlock[OverlayFlagAt(k, panel)] = static_cast<uint8_t>(x);
    DrawChannelResponse(static_cast<int16_t>(panel + 2));
}
