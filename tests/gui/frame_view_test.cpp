// The main frame on a small screen: a control window larger than the frame is reached through
// the frame's scroll bars and by the keys: Tab and Shift+Tab scroll the frame to the control they
// reach, so that it is wholly in view. A focused control that the frame's scrolling or size leaves
// less than half in view loses the focus and takes no key, also while another window is active.
#include "app/qt/MDIFrmMain.h"

#include "app/state.h"
#include "link/unit_state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/qt/offline_panel.h"
#include "support/qt/real_input.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"
#include "ui/tab_reach.h"

#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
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

// The focus the program gives scrolls nothing: the control window opens with the frame at its
// top-left, and a focus it holds is on a control seen there ("Input Link", its first control, lies
// beyond the frame's bottom edge).
TEST_F(FrameViewTest, TheWindowOpensWithoutScrollingTheFrame)
{
    EXPECT_EQ(Bar(Qt::Horizontal).value(), 0);
    EXPECT_EQ(Bar(Qt::Vertical).value(), 0);
    if (const QWidget* focus = QApplication::focusWidget()) {
        EXPECT_TRUE(SeenInWindow(*focus));
    }
}

// Once round with Tab from the top-left and once back with Shift+Tab from the bottom-right: every
// control that a frame large enough for the whole window stops at is reached, and each one
// reached is wholly in view.
TEST_F(FrameViewTest, TabAndShiftTabScrollEveryControlTheyReachIntoView)
{
    QWidget& view = *frame.MdiArea()->viewport();
    auto partInForm = [this](const QWidget& widget) {
        QRect part = widget.rect();
        for (const QWidget* child = &widget; child != window; child = child->parentWidget()) {
            part.translate(child->pos());
            part &= child->parentWidget()->rect();
        }
        return part;
    };
    // A knob's slider lies beyond its frame's edge and is judged by its picture: the generator's
    // only, whose picture this test knows.
    auto inView = [&](const QWidget& widget) {
        const QWidget& shown = &widget == window->Slider8.Widget() ? *window->Image30.Widget() : widget;
        const QRect part = partInForm(shown);
        return part.isEmpty() || view.rect().contains(part.translated(window->mapTo(&view, QPoint(0, 0))));
    };
    // Where each press stops, once round from no focused control; how many were not wholly in view.
    auto round = [&](Qt::Key key, int& notInView) {
        std::set<const QWidget*> stops;
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        for (int i = 0; i < 400; ++i) {
            QTest::keyClick(frame.windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QApplication::processEvents();
            const QWidget* stop = QApplication::focusWidget();
            if (stop == nullptr || !stops.insert(stop).second)
                break;
            notInView += inView(*stop) ? 0 : 1;
        }
        return stops;
    };

    frame.resize(1400, 900);
    QApplication::processEvents();
    int notInView = 0;
    const std::set<const QWidget*> all = round(Qt::Key_Tab, notInView);
    ASSERT_EQ(notInView, 0);
    for (const Control* control : std::initializer_list<const Control*>{
             &window->Slider31, &window->Combo1[0], &window->Slider8, &window->Combo6, &window->Text12,
             &window->Command10, &window->HScrollTemp})
        ASSERT_TRUE(all.contains(control->Widget()));

    frame.resize(900, 560);
    struct Round {
        const char* what;
        Qt::Key key;
        std::function<void()> start;
    };
    const Round rounds[] = {
        {"Tab from the top-left", Qt::Key_Tab, [this] { ScrollTo(0, 0); }},
        {"Shift+Tab from the bottom-right", Qt::Key_Backtab, [this] { ScrollToTheEnds(); }},
    };
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.what);
        r.start();
        notInView = 0;
        EXPECT_EQ(round(r.key, notInView), all);
        EXPECT_EQ(notInView, 0);
    }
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

// The generator's level box focused in view, then scrolled so that only some pixels of its width
// stay in view at the frame's right edge: with less than half of it in view its focus mark cannot
// be seen, and a typed 7 must not replace its text.
TEST_F(FrameViewTest, AFocusedBoxScrolledToLessThanHalfInViewLosesTheFocus)
{
    struct Case {
        int inView;  // pixels of the box's width left in view
        bool keeps;
    };
    const Case cases[] = {{2, false}, {20, false}, {30, true}, {40, true}};
    TextBox& box = window->Text12;
    QWidget& view = *frame.MdiArea()->viewport();
    const int width = box.Widget()->width();
    ASSERT_GT(width, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inView);
        ScrollToTheEnds();
        box.SetText("0");
        box.SetFocus();
        ASSERT_TRUE(box.HasFocus());
        const int left = box.Widget()->mapTo(&view, QPoint(0, 0)).x();
        const int value = Bar(Qt::Horizontal).value() - (view.width() - c.inView - left);
        ASSERT_GE(value, Bar(Qt::Horizontal).minimum());
        ScrollTo(value, Bar(Qt::Vertical).value());
        ASSERT_EQ(box.Widget()->mapTo(&view, QPoint(0, 0)).x(), view.width() - c.inView);
        EXPECT_EQ(box.HasFocus(), c.keeps);
        EXPECT_EQ(QApplication::focusWidget() == box.Widget(), c.keeps);
        QTest::keyClick(frame.windowHandle(), Qt::Key_7);
        EXPECT_EQ(box.Text() != "0", c.keeps) << box.Text();
    }
}

// With the generator's knob focused and a dialog over the frame, the frame is scrolled or made
// smaller, which takes the knob out of view. Made active again, the frame hands the focus to no
// control: Up and Space change nothing ("Input Link" is the control the chain would reach).
TEST_F(FrameViewTest, AKnobTakenOutOfViewWhileADialogIsOpenHasNoFocusAfterIt)
{
    struct Case {
        const char* what;
        std::function<void()> takeAway;
    };
    const Case cases[] = {
        {"scrolled away", [this] { ScrollTo(0, 0); }},
        {"the frame made smaller", [this] { frame.resize(700, 500); }},
        {"the frame made narrower", [this] { frame.resize(850, 768); }},
    };
    Slider& knob = window->Slider8;
    int changes = 0, links = 0;
    knob.onChange = [&] { ++changes; };
    window->Command10.onClick = [&] { ++links; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frame.resize(900, 560);
        ScrollToTheEnds();
        knob.SetFocus();
        ASSERT_TRUE(knob.HasFocus());
        ActiveOverAndClosed(frame, c.takeAway);
        EXPECT_FALSE(knob.HasFocus());
        EXPECT_EQ(QApplication::focusWidget(), nullptr);
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Space})
            QTest::keyClick(frame.windowHandle(), key);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(links, 0);
    }
}

} // namespace
