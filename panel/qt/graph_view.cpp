// The graph view controls of the channel strips and the controls that bring a page to the front:
// tabs, block-diagram hot-spots and the names of the block diagram.
#include "panel/qt/FrmCtrl.h"

#include "app/state.h"
#include "graph/qt/plotting.h"
#include "link/qt/edit_label.h"
#include "outputs/qt/channel_tab.h"
#include "outputs/qt/view_modes.h"
#include "setters/qt/eq_cursors.h"

namespace {

// The tab a block-diagram hot-spot leads to, or -1 for an index outside the diagram.
int16_t HotSpotTab(int index, bool inputsLinked)
{
    // Examples: index 12 gives (12 - 10) / 5 + 2 = 2, 39 gives 7, and 52 gives 4; the second group
    // follows the inputs' link, going to tab 0 when linked.
    if ((index >= 0 && index <= 5) || index == 9 || index == 44)
        return 0;
    if ((index >= 6 && index <= 8) || (index >= 40 && index <= 43) || index == 45)
        return inputsLinked ? 0 : 1;
    if (index >= 10 && index <= 39)
        return static_cast<int16_t>((index - 10) / 5 + 2);
    if (index >= 50 && index <= 55)
        return static_cast<int16_t>(index - 50 + 2);
    return -1;
}

// Renaming needs both locks to be other than 1.
bool PanelUnlocked()
{
    const DeviceRecord& record = DeviceRecords[CurrentDevice()];
    return record.KeyLocked != 1 && record.PanelLocked != 1;
}

} // namespace

void FrmCtrl::LoadLabelGraph(int16_t ch)
{
    // Option3 chosen shows Label17's 7 labels for this channel (7·ch..7·ch+6); otherwise Label9's
    // 9 labels (9·ch..9·ch+8) show.
    const bool magnitude = Option3[ch].Value();
    for (int i = 0; i <= 6; ++i)
        Label17[7 * ch + i].SetVisible(magnitude);
    for (int i = 0; i <= 8; ++i)
        Label9[9 * ch + i].SetVisible(!magnitude);
    if (ch < 2)
        return;
    // Only output strips have overlay check boxes and Option2's three view options, indexed from p
    // = ch - 2; e.g. ch 3 uses Option2 3..5.
    const int p = ch - 2;
    for (ControlArray<CheckBox>* boxes : {&Check4, &Check5, &Check6, &Check7, &Check8})
        (*boxes)[p].SetVisible(magnitude);
    for (int m = 0; m < 3; ++m)
        Option2[3 * p + m].SetVisible(magnitude);
}

void FrmCtrl::WireGraphView()
{
    for (int16_t ch = 0; ch < 8; ++ch) {
        auto viewChosen = [this, ch] {
            // Outputs redraw through DrawPeqCurve with 3·(ch - 2), e.g. ch 4 gives 6; inputs
            // redraw through DrawChannelResponse.
            if (ch >= 2)
                DrawPeqCurve(static_cast<int16_t>(3 * (ch - 2)));
            else
                DrawChannelResponse(ch);
            LoadLabelGraph(ch);
        };
        Option3[ch].onClick = viewChosen;
        Option4[ch].onClick = viewChosen;
        Check3[ch].onClick = [ch] { ShowEqCursors(ch); };
    }
    for (int16_t option = 0; option < 18; ++option) {
        Option2[option].onClick = [option] {
            if (UpdatingControls == True)
                return;
            SetGraphViewMode(option);
            // Three options per output strip: option 7 redraws channel 7 / 3 + 2 = 4.
            DrawChannelResponse(static_cast<int16_t>(option / 3 + 2));
        };
    }
    ControlArray<CheckBox>* overlays[5] = {&Check4, &Check5, &Check6, &Check7, &Check8};
    for (int16_t k = 0; k < 5; ++k)
        for (int16_t p = 0; p < 6; ++p)
            (*overlays[k])[p].onClick = [p, k] { SetGraphOverlay(p, k); };

    // Tabs 0..8 can be selected, but only 0..7 can be renamed, and then only while unlocked.
    for (int16_t tab = 0; tab <= 8; ++tab) {
        auto select = [tab] { SelectChannelTab(tab); };
        auto rename = [tab] {
            if (tab < 8 && PanelUnlocked())
                ShowEditLabel();
        };
        Label8[tab].onClick = select;
        Image26[tab].onClick = select;
        Label8[tab].onDblClick = rename;
        Image26[tab].onDblClick = rename;
    }
    for (auto& [index, spot] : Label100) {
        // The structured-binding name is copied through an init-capture because the lambda
        // outlives the loop variable.
        spot->onClick = [index = index] {
            // The link state is read at click time, so a change in linking takes effect without
            // rewiring.
            const int16_t tab = HotSpotTab(index, InputLinked[CurrentDevice()] == 1);
            if (tab >= 0)
                SelectChannelTab(tab);
        };
    }
    for (auto& [index, name] : Label300)
        name->onClick = [] { ShowEditLabel(); };
    for (auto& [index, source] : Label400)
        source->onClick = [] { SelectChannelTab(8); };
}
