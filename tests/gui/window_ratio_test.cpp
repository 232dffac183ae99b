// The program's windows on screens of 2 and 1.25 device pixels a pixel: the grids of the response
// graphs and dynamics displays are one device pixel thin, the curves and the block diagram's texts
// are drawn at the screen's resolution rather than blown up, the graphs still read by pixel, and
// every box of the notch view shows its whole border.
#include "support/qt/ratio_screens.h"

#include "app/state.h"
#include "graph/qt/plotting.h"
#include "outputs/qt/channel_tab.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/FrmFbkView.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

constexpr QRgb GridLine = qRgb(172, 177, 181);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Out1Magnitude = qRgb(255, 0, 255);
constexpr int16_t InA = 0, Out1 = 2, GlobalPage = 8;

class ControlWindowAtRatio : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { ShowOnScreen(*window, Ratio()); }
    double Ratio() const { return GetParam(); }

    QImage ShownOf(const Control& control) { return Shown(*window, *control.Widget()); }
    // The device row in the middle of pixel row y of a box.
    int MiddleRow(int y) const { return static_cast<int>((y + 0.5) * Ratio()); }

    void ShowPage(int16_t tab)
    {
        SelectChannelTab(tab);
        QApplication::processEvents();
    }

    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"window-ratio"};
    std::unique_ptr<FrmCtrl> window = OpenOfflinePanel(folder.Path());
};

// Row 10 of a graph crosses every frequency column and no curve; row 10 of an input's dynamics
// display crosses its nine grid columns (an output's has the limiter's marks over them).
TEST_P(ControlWindowAtRatio, TheGridsOfTheGraphsAndDynamicsDisplaysAreOneDevicePixelThin)
{
    for (int16_t ch : {InA, Out1}) {
        ShowPage(ch);
        EXPECT_EQ(RunsInRow(ShownOf(window->Picture1[ch]), MiddleRow(10), GridLine), std::vector<int>(28, 1))
            << "graph " << ch;
    }
    ShowPage(InA);
    EXPECT_EQ(RunsInRow(ShownOf(window->Picture2[InA]), MiddleRow(10), GridLine), std::vector<int>(9, 1));
}

TEST_P(ControlWindowAtRatio, ACurveIsReadByPixelAsAtOne)
{
    DeviceRecords[0].PeqGainDb[0] = 12;
    DeviceRecords[0].PeqFreqHz[0] = 1000;
    DeviceRecords[0].PeqBandwidth[0] = 1;
    window->Slider2[0].SetValue(0);  // +12 dB
    DrawPeqCurve(0);
    ShowPage(Out1);
    const PictureBox& graph = window->Picture1[Out1];
    EXPECT_EQ(graph.PixelColor(326, 57), FromQColor(QColor(Out1Magnitude)));  // 95.4 - 3.1833 x 12.0
    EXPECT_EQ(graph.PixelColor(20, 95), FromQColor(QColor(Out1Magnitude)));
    EXPECT_EQ(graph.PixelColor(5, 32), FromQColor(QColor(GridLine)));
}

INSTANTIATE_TEST_SUITE_P(TwoAndOneAndAQuarter, ControlWindowAtRatio, ::testing::Values(2.0, 1.25));

// At 2 a picture blown up from pixels is made of whole 2 x 2 blocks of device pixels; drawn at the
// screen's resolution, curves cut through blocks and texts shade within them.
class ControlWindowAtTwo : public ControlWindowAtRatio {};

TEST_P(ControlWindowAtTwo, CurvesAreDrawnAtTheScreensResolution)
{
    DeviceRecords[0].PeqGainDb[0] = 12;
    DeviceRecords[0].PeqFreqHz[0] = 1000;
    DeviceRecords[0].PeqBandwidth[0] = 1;
    window->Slider2[0].SetValue(0);
    DrawPeqCurve(0);
    ShowPage(Out1);
    const QImage graph = ShownOf(window->Picture1[Out1]);
    EXPECT_GT(SplitBlocks(graph, graph.rect(), Out1Magnitude), 0);

    ShowPage(InA);
    const QImage dynamics = ShownOf(window->Picture2[InA]);
    EXPECT_GT(SplitBlocks(dynamics, dynamics.rect(), White), 0);
}

TEST_P(ControlWindowAtTwo, TheBlockDiagramsTextsAreDrawnAtTheScreensResolution)
{
    ShowPage(GlobalPage);
    const QImage diagram = ShownOf(window->Picture3);
    const QRect gate(2 * 8, 2 * (48 - 11), 2 * 36, 2 * 22);  // the "Gate" block of In A
    EXPECT_GT(MixedBlocks(diagram, gate), 0);
}

INSTANTIATE_TEST_SUITE_P(Two, ControlWindowAtTwo, ::testing::Values(2.0));

// ------------------------------------------------------------------ notch view

class NotchViewAtRatio : public ::testing::TestWithParam<double> {};

TEST_P(NotchViewAtRatio, EveryBoxShowsItsWholeBorder)
{
    ScriptedServices services;
    SharedStateReset reset;
    Offline = True;
    FrmFbkView view;
    for (int i = 0; i < 24; ++i) {
        view.Label1[i].SetCaption("20 Hz");
        view.Label3[i].SetCaption("OFF");
    }
    ShowOnScreen(view, GetParam());
    for (int i = 0; i < 24; ++i)
        for (const Label* box : {&view.Label1[i], &view.Label3[i]}) {
            const QImage shown = Shown(view, *box->Widget());
            const QRgb border = box->Widget()->palette().color(QPalette::WindowText).rgb();
            const int right = shown.width() - 1, bottom = shown.height() - 1;
            for (int x = 0; x <= right; ++x) {
                ASSERT_EQ(shown.pixel(x, 0), border) << box->Caption() << " " << i << ", column " << x;
                ASSERT_EQ(shown.pixel(x, bottom), border) << box->Caption() << " " << i << ", column " << x;
            }
            for (int y = 0; y <= bottom; ++y) {
                ASSERT_EQ(shown.pixel(0, y), border) << box->Caption() << " " << i << ", row " << y;
                ASSERT_EQ(shown.pixel(right, y), border) << box->Caption() << " " << i << ", row " << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(TwoAndOneAndAQuarter, NotchViewAtRatio, ::testing::Values(2.0, 1.25));

} // namespace

int main(int argc, char** argv) { return RunOnRatioScreens(argc, argv); }
