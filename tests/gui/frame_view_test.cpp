// The main frame on a small screen: a control window larger than the frame is reached through
// the frame's scroll bars, and what the frame cuts off or scrolls out of view is not seen: Tab
// passes over it, and a focused control taken out of view loses the focus and takes no key.
#include "app/qt/MDIFrmMain.h"

#include "app/state.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/offline_panel.h"
#include "support/qt/real_input.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// The control window (1114 x 651 pixels and its title bar) in a frame of 900 x 560 pixels, as on
// a small screen: the generator (its knob among them) lies beyond the frame's right edge, the
// temperature and "Input Link" beyond its bottom edge.
class FrameViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppFolder = folder.Path();
        Offline = True;
        FirstPanelLoad = True;
        InitDefaultDevice();
        frame.resize(900, 560);
        ShowActive(frame);
        ASSERT_TRUE(OpenDeviceWindow(0));
        window = ControlWindows[0];
        QApplication::processEvents();
    }

    QScrollBar& Bar(Qt::Orientation orientation)
    {
        QMdiArea& area = *frame.MdiArea();
        return *(orientation == Qt::Horizontal ? area.horizontalScrollBar() : area.verticalScrollBar());
    }
    void ScrollTo(int horizontal, int vertical)
    {
        Bar(Qt::Horizontal).setValue(horizontal);
        Bar(Qt::Vertical).setValue(vertical);
        QApplication::processEvents();
    }
    void ScrollToTheEnds() { ScrollTo(Bar(Qt::Horizontal).maximum(), Bar(Qt::Vertical).maximum()); }

    // Where each Tab stops, once round from no focused control.
    std::set<const QWidget*> TabRound()
    {
        std::set<const QWidget*> stops;
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(frame.windowHandle(), Qt::Key_Tab);
            const QWidget* stop = QApplication::focusWidget();
            if (stop == nullptr || !stops.insert(stop).second)
                break;
        }
        return stops;
    }

    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"frame-view"};
    MDIFrmMain frame;
    FrmCtrl* window = nullptr;
};

TEST_F(FrameViewTest, TheFrameScrollsEveryPartOfALargerWindowIntoView)
{
    QWidget& view = *frame.MdiArea()->viewport();
    ASSERT_TRUE(Bar(Qt::Horizontal).isVisible());
    ASSERT_TRUE(Bar(Qt::Vertical).isVisible());
    EXPECT_FALSE(view.rect().contains(window->mapTo(&view, window->rect().bottomRight())));

    ScrollToTheEnds();
    EXPECT_TRUE(view.rect().contains(window->mapTo(&view, window->rect().bottomRight())));
    ScrollTo(0, 0);
    EXPECT_TRUE(view.rect().contains(window->mapTo(&view, QPoint(0, 0))));

    // A frame the window fits in shows no scroll bars.
    frame.resize(1400, 900);
    QApplication::processEvents();
    EXPECT_FALSE(Bar(Qt::Horizontal).isVisible());
    EXPECT_FALSE(Bar(Qt::Vertical).isVisible());
}

TEST_F(FrameViewTest, TabPassesOverWhatTheFrameCutsOffOrHasScrolledAway)
{
    const QWidget* generatorKnob = window->Slider8.Widget();
    const QWidget* inputLink = window->Command10.Widget();
    const QWidget* masterKnob = window->Slider31.Widget();

    std::set<const QWidget*> stops = TabRound();
    EXPECT_TRUE(stops.contains(masterKnob));
    EXPECT_TRUE(stops.contains(window->Combo1[0].Widget()));
    EXPECT_FALSE(stops.contains(generatorKnob)) << "beyond the right edge";
    EXPECT_FALSE(stops.contains(window->Combo6.Widget())) << "beyond the right edge";
    EXPECT_FALSE(stops.contains(inputLink)) << "beyond the bottom edge";
    EXPECT_FALSE(stops.contains(window->HScrollTemp.Widget())) << "beyond the bottom edge";

    ScrollTo(0, Bar(Qt::Vertical).maximum());
    stops = TabRound();
    EXPECT_TRUE(stops.contains(inputLink));
    EXPECT_TRUE(stops.contains(window->HScrollTemp.Widget()));
    EXPECT_FALSE(stops.contains(generatorKnob));

    ScrollTo(Bar(Qt::Horizontal).maximum(), 0);
    stops = TabRound();
    EXPECT_TRUE(stops.contains(generatorKnob));
    EXPECT_TRUE(stops.contains(window->Combo6.Widget()));
    EXPECT_FALSE(stops.contains(inputLink)) << "scrolled out at the left";
}

// The generator's knob, seen and focused, then taken out of view by the frame; Up twice goes
// nowhere.
TEST_F(FrameViewTest, AFocusedKnobTheFrameTakesOutOfViewLosesTheFocusAndTakesNoKey)
{
    struct Case {
        const char* what;
        std::function<void()> seen;
        std::function<void()> takeAway;
    };
    const Case cases[] = {
        {"scrolled away", [this] { ScrollToTheEnds(); }, [this] { ScrollTo(0, 0); }},
        {"the frame made smaller", [this] { frame.resize(1400, 900); }, [this] { frame.resize(900, 560); }},
    };
    Slider& knob = window->Slider8;
    int changes = 0;
    knob.onChange = [&] { ++changes; };
    int lost = 0;
    knob.onLostFocus = [&] { ++lost; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.seen();
        QApplication::processEvents();
        knob.SetFocus();
        QTest::keyClick(frame.windowHandle(), Qt::Key_Up);
        ASSERT_EQ(changes, 1) << "the knob in view takes its keys";

        c.takeAway();
        QApplication::processEvents();
        EXPECT_FALSE(knob.HasFocus());
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(lost, 1);
        const int32_t value = knob.Value();
        QTest::keyClick(frame.windowHandle(), Qt::Key_Up);
        QTest::keyClick(frame.windowHandle(), Qt::Key_Up);
        EXPECT_EQ(knob.Value(), value);
        EXPECT_EQ(changes, 1);
        changes = 0;
        lost = 0;
    }
}

} // namespace
