// The output graphs' view modes and overlay boxes: the captions a view mode rewrites, the view and
// overlay bytes of the image, the overlay table the plots read and the redraw of the graph.
#include "outputs/qt/view_modes.h"

#include "app/image.h"
#include "app/state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"
#include "ui/color.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Box k (Check4 .. Check8) of output panel i.
using Box = std::pair<int, int>;

// Shown names of channels 2..7, spaces included, because the expected captions are a name with the
// mode's suffix appended directly, such as " Mid-L+InB".
const std::array<std::string, 6> Names = {"Sub-L ", "Sub-R ", " Mid-L", " Mid-R", "Top-L ", "Top-R "};
// Suffix is indexed by view mode m: 0 adds nothing, 1 adds "+InA", 2 adds "+InB".
const std::array<std::string, 3> Suffix = {"", "+InA", "+InB"};

// Members are initialised in declaration order. The window is opened from folder.Path(), so the
// folder must come before it, and w must follow window.
class ViewModesTest : public ::testing::Test {
protected:
    // All 30 boxes lose their click handler, are cleared and are captioned "x", so Recaptioned can
    // find the ones a procedure rewrote.
    ViewModesTest()
    {
        for (int ch = 2; ch < 8; ++ch)
            ChannelNamesShown[ChannelUnitIndex(ch, 0)] = Names[ch - 2];
        // The boxes' own click handlers stay out of the way: the tests run the procedure.
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < 6; ++i) {
                BoxOf(k, i).onClick = nullptr;
                BoxOf(k, i).SetValue(0);
                BoxOf(k, i).SetCaption("x");
            }
    }

    // k selects among Check4..Check8, and i selects the panel's element of that array.
    CheckBox& BoxOf(int k, int i)
    {
        ControlArray<CheckBox>* boxes[5] = {&w.Check4, &w.Check5, &w.Check6, &w.Check7, &w.Check8};
        return (*boxes[k])[i];
    }
    std::set<Box> Recaptioned()
    {
        std::set<Box> changed;
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < 6; ++i)
                if (BoxOf(k, i).Caption() != "x")
                    changed.insert({k, i});
        return changed;
    }

    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"view-modes"};
    std::unique_ptr<FrmCtrl> window = OpenOfflinePanel(folder.Path());
    FrmCtrl& w = *window;
};

TEST_F(ViewModesTest, AModeRecaptionsTheBoxesThatNameItsOutputInEveryOtherPanel)
{
    // Row p lists the boxes naming output p. In a panel i below p it is box p-1, and in a panel
    // above p it is box p, since each panel's five boxes name the other outputs in order while
    // skipping its own.
    const std::array<std::set<Box>, 6> named = {{
        {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}},
        {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {1, 5}},
        {{1, 0}, {1, 1}, {2, 3}, {2, 4}, {2, 5}},
        {{2, 0}, {2, 1}, {2, 2}, {3, 4}, {3, 5}},
        {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 5}},
        {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}},
    }};
    // An option encodes panel p = option / 3 and mode m = option % 3. For example, option 7 gives
    // panel 2 in mode 1, so the boxes naming it read " Mid-L+InA".
    for (int16_t option = 0; option < 18; ++option) {
        const int p = option / 3;
        const int m = option % 3;
        SCOPED_TRACE(option);
        // Captions are reset for each option, so only that option's rewrites count.
        for (int k = 0; k < 5; ++k)
            for (int i = 0; i < 6; ++i)
                BoxOf(k, i).SetCaption("x");
        SetGraphViewMode(option);
        EXPECT_EQ(OutputViewMode[p], m);
        EXPECT_EQ(DeviceImages[0].ViewBlock[ViewModeAt(p)], m);
        EXPECT_EQ(Recaptioned(), named[p]);
        for (const Box& box : named[p])
            EXPECT_EQ(BoxOf(box.first, box.second).Caption(), Names[p] + Suffix[m]);
    }
}

TEST_F(ViewModesTest, EachPanelKeepsItsOwnViewByte)
{
    SetGraphViewMode(3);
    SetGraphViewMode(0);
    EXPECT_EQ(DeviceImages[0].ViewBlock[40], 0);  // image byte 1274
    EXPECT_EQ(DeviceImages[0].ViewBlock[41], 0);  // image byte 1275

    // Options 4, 17 and 8 set panel 1 to mode 1, panel 5 to mode 2 and panel 2 to mode 2. That
    // explains the captions checked below: Check4[0] names output 1, Check8[0] output 5 and
    // Check5[0] output 2.
    SetGraphViewMode(4);
    SetGraphViewMode(17);
    SetGraphViewMode(8);
    const std::array<int, 6> modes = {0, 1, 2, 0, 0, 2};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(OutputViewMode[p], modes[p]) << p;
        EXPECT_EQ(DeviceImages[0].ViewBlock[ViewModeAt(p)], modes[p]) << p;
    }
    EXPECT_EQ(w.Check4[0].Caption(), "Sub-R +InA");
    EXPECT_EQ(w.Check8[0].Caption(), "Top-R +InB");
    EXPECT_EQ(w.Check5[0].Caption(), " Mid-L+InB");
}

TEST_F(ViewModesTest, AnOptionOutsideTheEighteenDoesNothing)
{
    SetGraphViewMode(7);
    const DeviceImage before = DeviceImages[0];
    const std::array<int16_t, 6> modes = OutputViewMode;
    for (int16_t option : {-1, -3, 18, 300}) {
        SetGraphViewMode(option);
        EXPECT_EQ(OutputViewMode, modes) << option;
        EXPECT_EQ(ImageBytes(DeviceImages[0]), ImageBytes(before)) << option;
    }
    // Captions are not reset after option 7, so only its rewrites remain. The invalid options
    // added none.
    EXPECT_EQ(Recaptioned(), (std::set<Box>{{1, 0}, {1, 1}, {2, 3}, {2, 4}, {2, 5}}));
}

TEST_F(ViewModesTest, AnOverlayBoxSetsItsOutputInTheGraphsTableAndTheImage)
{
    struct Case {
        int16_t panel;
        int16_t k;
        int matrix;
        int imageByte;
    };
    // The matrix index is 8 × output named + graph, where the graph is panel + 2. For example, 26
    // = 8 × 3 + 2. The image byte minus 1234 is the ViewBlock offset.
    const Case cases[] = {
        {0, 0, 26, 1234},  // "Out1" graph, box "View Out2": output 3 over graph 2
        {2, 3, 52, 1254},  // "Out3" graph, box naming "Out5": output 6 over graph 4
        {1, 0, 19, 1235},  // "Out2" graph, first box names "Out1": output 2 over graph 3
        {5, 4, 55, 1263},  // "Out6" graph, last box names "Out5": output 6 over graph 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.panel) + "/" + std::to_string(c.k));
        // The box's value is set before the call, and the table and image follow it both on and
        // off.
        BoxOf(c.k, c.panel).SetValue(1);
        SetGraphOverlay(c.panel, c.k);
        EXPECT_EQ(OverlayMatrix[c.matrix], 1);
        EXPECT_EQ(DeviceImages[0].ViewBlock[c.imageByte - 1234], 1);
        BoxOf(c.k, c.panel).SetValue(0);
        SetGraphOverlay(c.panel, c.k);
        EXPECT_EQ(OverlayMatrix[c.matrix], 0);
        EXPECT_EQ(DeviceImages[0].ViewBlock[c.imageByte - 1234], 0);
    }
}

TEST_F(ViewModesTest, EveryOverlayBoxNamesAnotherOutputOfItsGraphOnce)
{
    for (int16_t i = 0; i < 6; ++i) {
        std::set<int> outputs;
        for (int16_t k = 0; k < 5; ++k) {
            BoxOf(k, i).SetValue(1);
            // Earlier boxes stay ticked, so a per-box snapshot is needed to isolate the single
            // entry this box changes.
            const std::array<int16_t, 64> before = OverlayMatrix;
            SetGraphOverlay(i, k);
            int set = -1;
            for (int e = 0; e < 64; ++e)
                if (OverlayMatrix[e] != before[e]) {
                    EXPECT_EQ(set, -1) << "one element per box";
                    set = e;
                }
            ASSERT_NE(set, -1);
            EXPECT_EQ(set % 8, i + 2) << "the box's own graph";
            outputs.insert(set / 8);
            EXPECT_EQ(DeviceImages[0].ViewBlock[OverlayFlagAt(k, i)], 1);
        }
        std::set<int> others = {2, 3, 4, 5, 6, 7};
        others.erase(i + 2);
        EXPECT_EQ(outputs, others) << "panel " << i;
    }
}

// Box numbers outside 0..4 change neither the table nor the image, even with box (0,0) ticked.
TEST_F(ViewModesTest, AnOverlayBoxOutsideTheFiveDoesNothing)
{
    BoxOf(0, 0).SetValue(1);
    const DeviceImage before = DeviceImages[0];
    const std::array<int16_t, 64> matrix = OverlayMatrix;
    for (int16_t k : {-1, 5, 9}) {
        SetGraphOverlay(0, k);
        EXPECT_EQ(OverlayMatrix, matrix) << k;
        EXPECT_EQ(ImageBytes(DeviceImages[0]), ImageBytes(before)) << k;
    }
}

// Panel 0 redraws Picture1[2], matching the graph index panel + 2. The magenta line drawn
// beforehand must be gone from the sampled pixel.
TEST_F(ViewModesTest, AnOverlayBoxRedrawsItsGraph)
{
    PictureBox& graph = w.Picture1[2];
    graph.SetForeColor(RGB(255, 0, 255));
    graph.SetDrawWidth(3);
    graph.DrawLine(0, 150, 8655, 150);
    ASSERT_EQ(graph.PixelColor(100, 10), RGB(255, 0, 255));
    BoxOf(0, 0).SetValue(1);
    SetGraphOverlay(0, 0);
    EXPECT_NE(graph.PixelColor(100, 10), RGB(255, 0, 255));
}

} // namespace
