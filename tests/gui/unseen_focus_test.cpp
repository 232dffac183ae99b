// A focused control that the user stops seeing loses the focus: a page raised over it, a panel
// shown over it, its page moved out of the window, the window made too small for it. It hears
// that it lost the focus, the window keeps no focused control, and no key or turn of the wheel
// changes it; made active again, the window gives the focus to none. A knob's slider is seen where
// its picture is.
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/slider.h"
#include "ui/text_box.h"

#include "support/qt/real_input.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A window of 400 x 300 pixels (6000 x 4500 twips): a button above two pages lying one over the
// other, the lower one in front, holding a knob (its picture, its slider beyond the page's left
// edge) and a box; a panel above them, hidden, that covers the lower half of the window when shown.
class UnseenFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        button.Move(120, 60, 1200, 375);
        for (Frame* page : {&upperPage, &lowerPage}) {
            page->Move(0, 600, 6000, 3900);
            page->SetBackColor(0x808080);
        }
        lowerPage.ZOrder(0);
        knob.Move(600, 2400, 450, 450);
        knobSlider.Move(-6000, 0, 450, 300);
        knobSlider.SeenThrough(knob);
        knobSlider.SetMax(48);
        knobSlider.SetValue(24);
        box.Move(3000, 2400, 1500, 315);
        panel.Move(0, 2250, 6000, 2250);
        panel.SetBackColor(0x404040);
        panel.SetVisible(false);
        panel.ZOrder(0);
        knobSlider.onLostFocus = [this] { heard.push_back("slider lost"); };
        box.onLostFocus = [this] { heard.push_back("box lost"); };
        ShowActive(window);
    }

public:
    QWidget window;
    CommandButton button{&window};
    Frame upperPage{&window};
    Frame lowerPage{&window};
    Image knob{lowerPage.Widget()};
    Slider knobSlider{lowerPage.Widget()};
    TextBox box{lowerPage.Widget()};
    Frame panel{&window};
    std::vector<std::string> heard;
};

struct Leaving {
    const char* what;
    std::function<void(UnseenFocusTest&)> change;
    bool seen;  // whether the focused control is still seen after it
};

class UnseenFocusCaseTest : public UnseenFocusTest {
protected:
    static const std::vector<Leaving>& Cases()
    {
        static const std::vector<Leaving> cases = {
            {"the other page raised", [](UnseenFocusTest& t) { t.upperPage.ZOrder(0); }, false},
            {"the panel shown", [](UnseenFocusTest& t) { t.panel.SetVisible(true); }, false},
            {"its page moved out of the window", [](UnseenFocusTest& t) { t.lowerPage.SetLeft(6600); }, false},
            {"the window made smaller", [](UnseenFocusTest& t) { t.window.resize(400, 100); }, false},
            {"the panel shown over a part of it",
             [](UnseenFocusTest& t) {
                 t.panel.SetTop(3200);
                 t.panel.SetVisible(true);
             },
             true},
            {"the other page raised and lowered again at once",
             [](UnseenFocusTest& t) {
                 t.upperPage.ZOrder(0);
                 t.upperPage.ZOrder(1);
             },
             true},
        };
        return cases;
    }
};

TEST_F(UnseenFocusCaseTest, AFocusedControlLosesTheFocusOnceTheUserNoLongerSeesIt)
{
    for (Control* focused : {static_cast<Control*>(&knobSlider), static_cast<Control*>(&box)}) {
        for (const Leaving& c : Cases()) {
            SCOPED_TRACE(c.what);
            SetUp();  // the window as it was
            focused->SetFocus();
            heard.clear();
            c.change(*this);
            QApplication::processEvents();
            EXPECT_EQ(focused->HasFocus(), c.seen);
            EXPECT_EQ(QApplication::focusWidget() == focused->Widget(), c.seen);
            if (!c.seen) {
                EXPECT_EQ(QApplication::focusWidget(), nullptr) << "the focus went on to another control";
                EXPECT_EQ(heard.size(), 1u);
            }
        }
    }
}

// The same while a dialog over the window is active: made active again, the window gives its
// control back only if it is still seen, and otherwise hands no control the focus.
TEST_F(UnseenFocusCaseTest, AControlNoLongerSeenWhileItsWindowIsInactiveHasNoFocusOnceItIsActive)
{
    for (const Leaving& c : Cases()) {
        SCOPED_TRACE(c.what);
        SetUp();
        int clicks = 0;
        button.onClick = [&] { ++clicks; };
        box.SetFocus();
        heard.clear();
        ActiveOverAndClosed(window, [&] { c.change(*this); });
        EXPECT_EQ(QApplication::focusWidget() == box.Widget(), c.seen);
        if (!c.seen) {
            EXPECT_EQ(QApplication::focusWidget(), nullptr) << "the focus went on to another control";
            EXPECT_EQ(heard, std::vector<std::string>{"box lost"});
            PressOnKeyboard(window, Qt::Key_Space);
            EXPECT_EQ(clicks, 0);
        }
    }
}

// The key comes before the program is back in its event loop: it goes to the window all the same.
TEST_F(UnseenFocusTest, AKeyOrATurnMeantForAFocusedControlNoLongerSeenChangesNothing)
{
    int changes = 0;
    knobSlider.onChange = [&] { ++changes; };
    knobSlider.SetFocus();
    PressOnKeyboard(window, Qt::Key_Up);
    ASSERT_EQ(knobSlider.Value(), 23) << "the seen knob takes its keys";

    panel.SetVisible(true);
    PressOnKeyboard(window, Qt::Key_Up);
    EXPECT_EQ(knobSlider.Value(), 23);
    EXPECT_FALSE(knobSlider.HasFocus());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"slider lost"});

    // The wheel turned where the knob stood, over the page raised above it.
    panel.SetVisible(false);
    knobSlider.SetFocus();
    upperPage.ZOrder(0);
    TurnWheel(upperPage.Widget(), 120);
    EXPECT_EQ(knobSlider.Value(), 23);
    EXPECT_FALSE(knobSlider.HasFocus());
    EXPECT_EQ(changes, 1);

    // With no focused control, Tab goes to the first control seen.
    PressOnKeyboard(window, Qt::Key_Tab);
    EXPECT_TRUE(button.HasFocus());
}

// Made active again, the window gives the focus back to the control that had it, or to none: not
// to its first control, which a key would then work unseen.
TEST_F(UnseenFocusTest, AWindowMadeActiveAgainGivesTheFocusBackOrToNone)
{
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    button.onGotFocus = [this] { heard.push_back("button got"); };
    box.SetFocus();
    upperPage.ZOrder(0);
    QApplication::processEvents();
    ASSERT_EQ(heard, std::vector<std::string>{"box lost"});

    ActiveOverAndClosed(window);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(button.HasFocus());
    PressOnKeyboard(window, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"box lost"});

    // Tab gives it a focused control, which it then gives back.
    PressOnKeyboard(window, Qt::Key_Tab);
    ASSERT_TRUE(button.HasFocus());
    ActiveOverAndClosed(window);
    EXPECT_TRUE(button.HasFocus());
    EXPECT_EQ(QApplication::focusWidget(), button.Widget());
}

// The same in the main window, whose MDI child hands the focus it gets on to its first control:
// the "Input Link" button of the toolbar, which Space would click.
TEST(UnseenFocusMdiTest, TheMainWindowMadeActiveAgainGivesTheChildsFirstControlNoFocus)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(600, 450);
    auto* form = new QWidget;
    CommandButton inputLink{form};
    inputLink.Move(120, 120, 1500, 375);
    Frame outputPage{form}, inputPage{form};
    for (Frame* page : {&outputPage, &inputPage}) {
        page->Move(0, 900, 6000, 3000);
        page->SetBackColor(0x808080);
    }
    CheckBox bypass{inputPage.Widget()};
    bypass.Move(120, 120, 2000, 255);
    int clicks = 0;
    inputLink.onClick = [&] { ++clicks; };
    QMdiSubWindow* child = area->addSubWindow(form);
    child->resize(500, 380);
    child->show();
    ShowActive(main);

    Click(bypass.Widget());
    ASSERT_TRUE(bypass.HasFocus());
    outputPage.ZOrder(0);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);

    ActiveOverAndClosed(main);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_FALSE(inputLink.HasFocus());
    PressOnKeyboard(main, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
}

} // namespace
