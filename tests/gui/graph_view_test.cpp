// The graph view controls and the ways to a page: Mag/Phase, cursors, view modes, overlays, tabs,
// block-diagram hot-spots and names.
#include "panel/qt/FrmCtrl.h"

#include "app/image.h"
#include "app/state.h"
#include "outputs/qt/channel_tab.h"
#include "support/qt/offline_panel.h"
#include "support/qt/panel_checks.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// The window is built from folder.Path(), so folder must be declared above it. Services and the
// state reset come before both, and w is a shorthand reference to the opened window.
class GraphViewTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"graph-view"};
    std::unique_ptr<FrmCtrl> window = OpenOfflinePanel(folder.Path());
    FrmCtrl& w = *window;

    // Whether the dB labels (true) or the phase labels (false) of ch are the ones shown.
    void ExpectAxis(int ch, bool magnitude)
    {
        // Label17 holds seven dB labels per channel and Label9 holds nine phase labels per
        // channel. Channel 4's labels are therefore Label17[28..34] and Label9[36..44].
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(w.Label17[7 * ch + i].Visible(), magnitude) << ch << " dB " << i;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w.Label9[9 * ch + i].Visible(), !magnitude) << ch << " phase " << i;
    }
    // Panel p owns one box in each of the five overlay arrays, plus three view-mode options at
    // Option2[3*p] to Option2[3*p+2].
    void ExpectOverlayControls(int p, bool shown)
    {
        for (ControlArray<CheckBox>* boxes : {&w.Check4, &w.Check5, &w.Check6, &w.Check7, &w.Check8})
            EXPECT_EQ((*boxes)[p].Visible(), shown) << p;
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(w.Option2[3 * p + m].Visible(), shown) << p << "/" << m;
    }
    // Counts how many times the name editor was opened modally, as recorded by the scripted
    // services.
    int EditorsOpened() const
    {
        int count = 0;
        for (const std::string& name : services.modalWindows)
            count += name == "FrmEditLabel";
        return count;
    }
};

TEST_F(GraphViewTest, PhaseOnAnOutputSwapsTheAxisAndHidesItsOverlayControls)
{
    // ZOrder(0) raises channel 4's page before its Phase option is clicked.
    w.Frame230[4].ZOrder(0);
    ASSERT_TRUE(w.Option4[4].UserClick());
    EXPECT_FALSE(w.Option3[4].Value());
    ExpectAxis(4, false);
    // Overlay panel p belongs to channel p+2 here: channel 4 maps to panel 2 and channel 5 to
    // panel 3.
    ExpectOverlayControls(2, false);
    ExpectAxis(5, true);  // the other outputs keep theirs
    ExpectOverlayControls(3, true);

    ASSERT_TRUE(w.Option3[4].UserClick());
    ExpectAxis(4, true);
    ExpectOverlayControls(2, true);
}

TEST_F(GraphViewTest, PhaseOnAnInputSwapsOnlyItsAxis)
{
    w.Frame230[0].ZOrder(0);
    ASSERT_TRUE(w.Option4[0].UserClick());
    ExpectAxis(0, false);
    ExpectAxis(1, true);
    ASSERT_TRUE(w.Option3[0].UserClick());
    ExpectAxis(0, true);
}

TEST_F(GraphViewTest, HotSpotsBringTheirChannelToTheFront)
{
    struct Case {
        int spot;
        bool linked;
        int16_t tab;
    };
    // Each case gives a hot-spot index, whether input linking is on, and the tab it must bring
    // forward. For example, spot 6 leads to tab 1 when unlinked and to tab 0 when linked.
    const Case cases[] = {{0, false, 0},  {9, false, 0},  {44, false, 0}, {6, false, 1},  {43, false, 1},
                          {45, false, 1}, {6, true, 0},   {41, true, 0},  {10, false, 2}, {14, false, 2},
                          {15, false, 3}, {39, false, 7}, {50, false, 2}, {55, false, 7}, {52, true, 4}};
    for (const Case& c : cases) {
        // Every case starts from tab 8, which no case expects, so each pass shows a real change of
        // tab.
        SelectChannelTab(8);
        InputLinked[0] = c.linked ? 1 : 0;
        ASSERT_TRUE(w.Label100[c.spot].UserClick()) << c.spot;
        EXPECT_EQ(CurrentTab, c.tab) << c.spot;
        EXPECT_TRUE(PageInFront(w, c.tab)) << c.spot;
    }
    // Labels 46..49 do not exist: the diagram has no hot-spot there.
    EXPECT_FALSE(w.Label100.Exists(46));
    EXPECT_FALSE(w.Label100.Exists(49));
}

TEST_F(GraphViewTest, TabsAndSourceLabelsSelectPages)
{
    ASSERT_TRUE(w.Label8[5].UserClick());
    EXPECT_EQ(CurrentTab, 5);
    EXPECT_TRUE(PageInFront(w, 5));
    // The current tab's label turns white while the others stay grey, as tab 8's label does here.
    EXPECT_EQ(w.Label8[5].ForeColor(), 0xFFFFFFu);
    EXPECT_EQ(w.Label8[8].ForeColor(), 0xC0C0C0u);

    ASSERT_TRUE(w.Image26[2].UserClick());
    EXPECT_EQ(CurrentTab, 2);

    for (int source = 0; source < 3; ++source) {
        // Going back to tab 2 before each click lets each of the three source labels be seen
        // moving to tab 8.
        SelectChannelTab(2);
        ASSERT_TRUE(w.Label400[source].UserClick());
        EXPECT_EQ(CurrentTab, 8);
        EXPECT_TRUE(PageInFront(w, 8));
    }
}

TEST_F(GraphViewTest, SelectingTheCurrentTabAgainLeavesItAsItIs)
{
    SelectChannelTab(3);
    w.Label8[3].SetForeColor(0x123456);
    w.Frame230[6].ZOrder(0);

    // Selecting the current tab again redoes nothing: the set colour stays, page 6 stays in front,
    // and label 6 stays grey.
    SelectChannelTab(3);

    EXPECT_EQ(w.Label8[3].ForeColor(), 0x123456u);
    EXPECT_TRUE(PageInFront(w, 6));
    EXPECT_EQ(w.Label8[6].ForeColor(), 0xC0C0C0u);
}

TEST_F(GraphViewTest, DoubleClickingAChannelTabOpensTheNameEditorOnlyWithoutLocks)
{
    ASSERT_TRUE(w.Label8[3].UserDblClick());
    EXPECT_EQ(EditorsOpened(), 1);
    ASSERT_TRUE(w.Image26[0].UserDblClick());
    EXPECT_EQ(EditorsOpened(), 2);

    ASSERT_TRUE(w.Label8[8].UserDblClick());  // "Global" has no name
    EXPECT_EQ(EditorsOpened(), 2);

    // Each lock on its own blocks the double click. The clicks are not asserted, and only the
    // editor count is checked.
    DeviceRecords[0].PanelLocked = 1;
    w.Label8[3].UserDblClick();
    DeviceRecords[0].PanelLocked = 0;
    DeviceRecords[0].KeyLocked = 1;
    w.Image26[3].UserDblClick();
    EXPECT_EQ(EditorsOpened(), 2);

    // A name label of the block diagram opens it whatever the locks.
    DeviceRecords[0].PanelLocked = 1;
    ASSERT_TRUE(w.Label300[4].UserClick());
    EXPECT_EQ(EditorsOpened(), 3);
}

TEST_F(GraphViewTest, AViewModeChosenWhileControlsAreUpdatedChangesNothing)
{
    SelectChannelTab(3);
    ChannelNamesShown[ChannelUnitIndex(3, 0)] = "Sub   ";
    const std::string before = w.Check4[0].Caption();
    const std::string other = w.Check5[0].Caption();
    // While controls are being updated, the click is ignored: the mode stays 0, the image byte
    // stays 0 and the caption is unchanged.
    UpdatingControls = True;
    ASSERT_TRUE(w.Option2[4].UserClick());
    UpdatingControls = False;
    EXPECT_EQ(OutputViewMode[1], 0);
    EXPECT_EQ(DeviceImages[0].ViewBlock[ViewModeAt(1)], 0);
    EXPECT_EQ(w.Check4[0].Caption(), before);

    // Option2[4] is panel 1's mode 1 (3*1+1), so OutputViewMode[1] becomes 1. The padded name then
    // gains the "+InA" suffix.
    ASSERT_TRUE(w.Option2[4].UserClick());
    EXPECT_EQ(OutputViewMode[1], 1);
    EXPECT_EQ(DeviceImages[0].ViewBlock[ViewModeAt(1)], 1);
    EXPECT_EQ(w.Check4[0].Caption(), "Sub   +InA");
    for (int panel = 2; panel <= 5; ++panel)
        EXPECT_EQ(w.Check5[panel].Caption(), "Sub   +InA") << panel;
    EXPECT_EQ(w.Check5[0].Caption(), other);  // boxes naming other outputs keep theirs
}

TEST_F(GraphViewTest, AnOverlayBoxDrawsItsOutputOverTheGraph)
{
    SelectChannelTab(4);
    ASSERT_TRUE(w.Check7[2].UserClick());  // "Out3": its fourth box names Out5 (channel 6)
    // The index is 6*8+4 = 52: the row is channel 6, the channel drawn, and the column is channel
    // 4, this panel's channel.
    EXPECT_EQ(OverlayMatrix[6 * 8 + 4], 1);
    EXPECT_EQ(DeviceImages[0].ViewBlock[OverlayFlagAt(3, 2)], 1);  // image byte 1254

    // A second click clears the same entry, so the box toggles it.
    ASSERT_TRUE(w.Check7[2].UserClick());
    EXPECT_EQ(OverlayMatrix[6 * 8 + 4], 0);
}

TEST_F(GraphViewTest, ShowCursorShowsTheThreeCursorsOfAnOutputOnly)
{
    SelectChannelTab(2);
    // Label5[0..2] are the three cursors. The flag is stored per output in the view block.
    ASSERT_TRUE(w.Check3[2].UserClick());
    for (int s = 0; s < 3; ++s)
        EXPECT_TRUE(w.Label5[s].Visible()) << s;
    EXPECT_EQ(DeviceImages[0].ViewBlock[CursorFlagAt(2)], 1);

    ASSERT_TRUE(w.Check3[2].UserClick());
    for (int s = 0; s < 3; ++s)
        EXPECT_FALSE(w.Label5[s].Visible()) << s;
    EXPECT_EQ(DeviceImages[0].ViewBlock[CursorFlagAt(2)], 0);

    // Tab 1's box leaves its cursor flag at 0, since only outputs have cursors.
    SelectChannelTab(1);
    ASSERT_TRUE(w.Check3[1].UserClick());
    EXPECT_EQ(DeviceImages[0].ViewBlock[CursorFlagAt(1)], 0);
}

} // namespace
