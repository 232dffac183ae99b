// Tab, Shift+Tab and the window's other keyboard moves reach only controls a person sees: not one
// placed beyond the window's edge, not one on a page lying under another page. The controls passed
// over never hear of the focus; a click cannot reach them either.
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/slider.h"
#include "ui/tab_reach.h"
#include "ui/text_box.h"

#include "support/qt/real_input.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A window of 400 x 300 pixels (6000 x 4500 twips), its controls made in this order: a box, a
// list beyond the right edge, two pages one over the other, a list beyond the bottom edge and a
// last box. The upper page holds a knob: a picture and its slider beyond the page's left edge.
class TabReachTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        first.Move(120, 120, 1500, 315);
        beyondEdge.Move(6240, 120, 1500, 315);
        for (Frame* page : {&lowerPage, &upperPage}) {
            page->Move(0, 600, 6000, 2700);
            page->SetBackColor(0x808080);
        }
        underButton.Move(3000, 1500, 1200, 375);
        underSlider.Move(120, 600, 1500, 300);
        topButton.Move(120, 120, 1200, 375);
        knob.Move(1800, 600, 450, 450);
        knobSlider.Move(-6000, 0, 450, 300);
        knobSlider.SeenThrough(knob);
        topCheck.Move(120, 1200, 1500, 255);
        belowEdge.Move(120, 4740, 1500, 315);
        last.Move(120, 3600, 1500, 315);
        for (auto& [name, control] : Named())
            control->onGotFocus = [this, name = name] { gotFocus.push_back(name); };
        ShowActive(window);
    }

    std::vector<std::pair<std::string, Control*>> Named()
    {
        return {{"first", &first},           {"beyondEdge", &beyondEdge}, {"underButton", &underButton},
                {"underSlider", &underSlider}, {"topButton", &topButton},   {"knobSlider", &knobSlider},
                {"topCheck", &topCheck},       {"belowEdge", &belowEdge},   {"last", &last}};
    }
    std::string Focused()
    {
        for (auto& [name, control] : Named())
            if (control->HasFocus() && QApplication::focusWidget() == control->Widget())
                return name;
        return QApplication::focusWidget() ? "another widget" : "nothing";
    }
    // The control that has the focus after each press of `key`.
    std::vector<std::string> Stops(Qt::Key key, int presses, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        std::vector<std::string> stops;
        for (int i = 0; i < presses; ++i) {
            Press(QApplication::focusWidget(), key, modifiers);
            stops.push_back(Focused());
        }
        return stops;
    }

    QWidget window;
    TextBox first{&window};
    ComboBox beyondEdge{&window};
    Frame lowerPage{&window};
    CommandButton underButton{lowerPage.Widget()};
    Slider underSlider{lowerPage.Widget()};
    Frame upperPage{&window};
    CommandButton topButton{upperPage.Widget()};
    Image knob{upperPage.Widget()};
    Slider knobSlider{upperPage.Widget()};
    CheckBox topCheck{upperPage.Widget()};
    ComboBox belowEdge{&window};
    TextBox last{&window};
    std::vector<std::string> gotFocus;
};

using Names = std::vector<std::string>;

TEST_F(TabReachTest, TabAndShiftTabGoOnlyThroughTheControlsThatAreSeen)
{
    first.SetFocus();
    gotFocus.clear();
    const Names forward = Stops(Qt::Key_Tab, 5);
    EXPECT_EQ(forward, (Names{"topButton", "knobSlider", "topCheck", "last", "first"}));
    const Names back = Stops(Qt::Key_Tab, 5, Qt::ShiftModifier);
    EXPECT_EQ(back, (Names{"last", "topCheck", "knobSlider", "topButton", "first"}));
    const Names backtab = Stops(Qt::Key_Backtab, 1, Qt::ShiftModifier);
    EXPECT_EQ(backtab, (Names{"last"}));

    // None of the controls passed over was told of the focus.
    Names heard = forward;
    heard.insert(heard.end(), back.begin(), back.end());
    heard.push_back("last");
    EXPECT_EQ(gotFocus, heard);
}

TEST_F(TabReachTest, ThePageBroughtToTheFrontIsTheOneTabGoesThrough)
{
    lowerPage.ZOrder(0);
    first.SetFocus();
    EXPECT_EQ(Stops(Qt::Key_Tab, 4), (Names{"underButton", "underSlider", "last", "first"}));
    EXPECT_EQ(Stops(Qt::Key_Tab, 4, Qt::ShiftModifier), (Names{"last", "underSlider", "underButton", "first"}));

    // A page moved aside uncovers what it no longer lies over.
    lowerPage.ZOrder(1);
    upperPage.SetLeft(4500);
    first.SetFocus();
    // The knob now stands beyond the window's right edge, and so does its slider for Tab.
    EXPECT_EQ(Stops(Qt::Key_Tab, 4), (Names{"underButton", "underSlider", "topButton", "topCheck"}));
}

// A command button or check box moves the focus with Left and Right along the same way as Tab.
TEST_F(TabReachTest, ArrowsOnAButtonOrCheckBoxPassOverWhatIsNotSeen)
{
    topButton.SetFocus();
    gotFocus.clear();
    EXPECT_EQ(Stops(Qt::Key_Left, 1), (Names{"first"}));
    topCheck.SetFocus();
    EXPECT_EQ(Stops(Qt::Key_Right, 1), (Names{"last"}));
    EXPECT_EQ(gotFocus, (Names{"first", "topCheck", "last"}));
}

// The focused control hidden or disabled hands the focus on: to the next control that is seen,
// not to the list beyond the bottom edge that follows it.
TEST_F(TabReachTest, TheFocusLeavingAHiddenOrDisabledControlGoesToOneThatIsSeen)
{
    const std::vector<std::pair<const char*, std::function<void()>>> leavings = {
        {"page hidden", [this] { upperPage.SetVisible(false); }},
        {"box disabled", [this] { topCheck.SetEnabled(false); }},
    };
    for (const auto& [what, leave] : leavings) {
        SCOPED_TRACE(what);
        upperPage.SetVisible(true);
        topCheck.SetEnabled(true);
        topCheck.SetFocus();
        gotFocus.clear();
        leave();
        EXPECT_EQ(Focused(), "last");
        EXPECT_EQ(gotFocus, (Names{"last"}));
    }
}

TEST(TabReachWindowTest, AWindowMadeActiveFocusesItsFirstControlThatIsSeen)
{
    QWidget window;
    window.resize(200, 100);
    ComboBox beyondEdge{&window};
    beyondEdge.Move(3240, 0, 1500, 315);
    TextBox seen{&window};
    seen.Move(0, 0, 1500, 315);
    bool heard = false;
    beyondEdge.onGotFocus = [&] { heard = true; };
    ShowActive(window);
    EXPECT_TRUE(seen.HasFocus());
    EXPECT_EQ(QApplication::focusWidget(), seen.Widget());
    EXPECT_FALSE(heard);

    // With nothing seen, nothing in the window has the focus.
    QWidget empty;
    empty.resize(200, 100);
    ComboBox off{&empty};
    off.Move(3240, 0, 1500, 315);
    off.onGotFocus = [&] { heard = true; };
    ShowActive(empty);
    EXPECT_EQ(empty.focusWidget(), nullptr);
    EXPECT_FALSE(off.HasFocus());
    EXPECT_FALSE(heard);
}

TEST_F(TabReachTest, AClickWhereACoveredControlLiesReachesThePageAboveIt)
{
    int underClicks = 0, pagePresses = 0;
    underButton.onClick = [&] { ++underClicks; };
    upperPage.onMouseDown = [&](int16_t, int16_t, float, float) { ++pagePresses; };
    const QPoint at = underButton.Widget()->mapTo(&window, underButton.Widget()->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(pagePresses, 1);
    EXPECT_EQ(underClicks, 0);
    EXPECT_FALSE(underButton.HasFocus());
}

// Where a control stands, and whether a person sees it.
TEST(SeenInWindowTest, AControlIsSeenWhenSomePartOfItShowsInsideItsWindow)
{
    struct Case {
        const char* what;
        std::function<void(TextBox& probe, Frame& holder, Label& over, Frame& page)> place;
        bool seen;
    };
    const Case cases[] = {
        {"inside", [](TextBox&, Frame&, Label&, Frame&) {}, true},
        {"partly beyond the right edge", [](TextBox& p, Frame&, Label&, Frame&) { p.SetLeft(2700); }, true},
        {"wholly beyond the right edge", [](TextBox& p, Frame&, Label&, Frame&) { p.SetLeft(3300); }, false},
        {"wholly beyond the bottom edge", [](TextBox& p, Frame&, Label&, Frame&) { p.SetTop(3000); }, false},
        {"left of the window", [](TextBox& p, Frame&, Label&, Frame&) { p.SetLeft(-6000); }, false},
        {"beyond its frame's edge, in the window", [](TextBox& p, Frame& h, Label&, Frame&) {
             h.Move(0, 0, 900, 900);
             p.SetLeft(1200);
         }, false},
        {"in a hidden frame", [](TextBox&, Frame& h, Label&, Frame&) { h.SetVisible(false); }, false},
        {"hidden itself", [](TextBox& p, Frame&, Label&, Frame&) { p.SetVisible(false); }, false},
        {"under a page", [](TextBox&, Frame&, Label&, Frame& g) { g.SetVisible(true); }, false},
        {"partly under a page", [](TextBox&, Frame&, Label&, Frame& g) {
             g.SetVisible(true);
             g.SetLeft(900);
         }, true},
        {"under a page put behind it", [](TextBox&, Frame&, Label&, Frame& g) {
             g.SetVisible(true);
             g.ZOrder(1);
         }, true},
        {"under a caption without background", [](TextBox&, Frame&, Label& o, Frame&) { o.SetVisible(true); }, true},
        {"under a caption with its background", [](TextBox&, Frame&, Label& o, Frame&) {
             o.SetVisible(true);
             o.SetBackColor(0xFFFFFF);
             o.SetBackStyle(1);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(200, 200);  // 3000 x 3000 twips
        Frame holder{&window};
        holder.Move(0, 0, 3000, 3000);
        TextBox probe{holder.Widget()};
        probe.Move(600, 600, 600, 315);
        Label over{&window};
        over.Move(0, 0, 3000, 3000);
        over.SetBackStyle(0);
        over.SetVisible(false);
        Frame page{&window};
        page.Move(0, 0, 3000, 3000);
        page.SetBackColor(0x808080);
        page.SetVisible(false);
        window.show();
        c.place(probe, holder, over, page);
        EXPECT_EQ(SeenInWindow(*probe.Widget()), c.seen);
    }
}

TEST(SeenInWindowTest, AControlSeenThroughAFaceIsSeenWhereTheFaceIs)
{
    QWidget window;
    window.resize(200, 200);
    Frame strip{&window};
    strip.Move(0, 0, 3000, 3000);
    Image knob{strip.Widget()};
    knob.Move(600, 600, 450, 450);
    Slider slider{strip.Widget()};
    slider.Move(-6000, 0, 450, 300);
    window.show();
    EXPECT_FALSE(SeenInWindow(*slider.Widget()));
    slider.SeenThrough(knob);
    EXPECT_TRUE(SeenInWindow(*slider.Widget()));
    knob.SetVisible(false);
    EXPECT_FALSE(SeenInWindow(*slider.Widget()));
    knob.SetVisible(true);
    strip.SetLeft(3600);
    EXPECT_FALSE(SeenInWindow(*slider.Widget()));
}

// A window inside a multiple-document frame shows only inside the frame's view, and there a
// control is seen while at least half of it is in view: the box is 40 x 21 pixels.
TEST(SeenInWindowTest, AControlInAFramesChildWindowIsSeenWhileHalfOfItIsInTheFramesView)
{
    struct Case {
        const char* what;
        Qt::Orientation cut;  // the frame's edge that cuts the box: right or bottom
        int inView;           // pixels of the box left in view across that edge; 0: none moved
        bool seen;
    };
    const Case cases[] = {
        {"wholly in view", Qt::Horizontal, 0, true},
        {"mostly in view at the right edge", Qt::Horizontal, 30, true},
        {"half in view at the right edge", Qt::Horizontal, 20, true},
        {"a little less than half at the right edge", Qt::Horizontal, 19, false},
        {"a sliver at the right edge", Qt::Horizontal, 3, false},
        {"beyond the right edge", Qt::Horizontal, -10, false},
        {"mostly in view at the bottom edge", Qt::Vertical, 15, true},
        {"two rows at the bottom edge", Qt::Vertical, 2, false},
        {"beyond the bottom edge", Qt::Vertical, -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMdiArea frame;
        frame.resize(200, 200);
        auto* form = new QWidget;
        TextBox probe{form};
        probe.Move(1200, 1800, 600, 315);  // 80, 120 pixels into the form
        QMdiSubWindow* child = frame.addSubWindow(form);
        child->setGeometry(0, 0, 180, 180);
        frame.show();
        QApplication::processEvents();
        ASSERT_EQ(probe.Widget()->size(), QSize(40, 21));
        if (c.inView != 0) {
            QWidget& view = *frame.viewport();
            const QPoint at = probe.Widget()->mapTo(&view, QPoint(0, 0));
            if (c.cut == Qt::Horizontal)
                child->move(child->x() + view.width() - c.inView - at.x(), 0);
            else
                child->move(0, child->y() + view.height() - c.inView - at.y());
            QApplication::processEvents();
        }
        EXPECT_EQ(SeenInWindow(*probe.Widget()), c.seen);
    }

    // Scrolled out of view and back.
    QMdiArea frame;
    frame.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    frame.resize(200, 200);
    auto* form = new QWidget;
    TextBox probe{form};
    probe.Move(1200, 1800, 600, 315);
    QMdiSubWindow* child = frame.addSubWindow(form);
    child->setGeometry(0, 300, 180, 180);
    frame.show();
    QApplication::processEvents();
    frame.verticalScrollBar()->setValue(frame.verticalScrollBar()->minimum());
    EXPECT_FALSE(SeenInWindow(*probe.Widget()));
    EXPECT_TRUE(ReachableInWindow(*probe.Widget())) << "the frame can scroll it into view";
    frame.verticalScrollBar()->setValue(frame.verticalScrollBar()->maximum());
    EXPECT_TRUE(SeenInWindow(*probe.Widget()));
}

// The frame's child window holds a box, a list beyond its left edge, and two boxes; the list is
// last in Tab order. The child window itself is on the way and no stop.
TEST(TabInAFramesChildWindowTest, ShiftTabFromTheFirstStopGoesStraightToTheLastOneSeen)
{
    QMdiArea frame;
    frame.resize(400, 300);
    auto* form = new QWidget;
    TextBox first{form};
    first.Move(120, 120, 1500, 315);
    TextBox middle{form};
    middle.Move(120, 600, 1500, 315);
    TextBox last{form};
    last.Move(120, 1200, 1500, 315);
    ComboBox beyondEdge{form};
    beyondEdge.Move(-3720, 120, 1200, 315);
    bool heard = false;
    beyondEdge.onGotFocus = [&] { heard = true; };
    frame.addSubWindow(form)->setGeometry(0, 0, 300, 200);
    ShowActive(frame);
    auto focused = [&]() -> std::string {
        const std::pair<const char*, Control*> named[] = {
            {"first", &first}, {"middle", &middle}, {"last", &last}, {"beyondEdge", &beyondEdge}};
        for (auto [name, control] : named)
            if (control->HasFocus() && QApplication::focusWidget() == control->Widget())
                return name;
        return QApplication::focusWidget() ? "another widget" : "nothing";
    };

    first.SetFocus();
    QTest::keyClick(frame.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "last");
    QTest::keyClick(frame.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "first");

    // From no focused control, as after the focus was dropped.
    first.Widget()->clearFocus();
    QTest::keyClick(frame.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "first");
    first.Widget()->clearFocus();
    QTest::keyClick(frame.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "last");
    EXPECT_FALSE(heard);
}

// A child window of 700 x 700 pixels in a frame of 200 x 150: a button at its top-left, a check
// box far to the right, a group of two option buttons far below, one under the other.
class KeysInAScrolledFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        frame.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        frame.resize(200, 150);
        button.Move(120, 120, 1200, 375);
        far.Move(7500, 120, 1500, 255);
        options.Move(120, 6000, 3000, 2700);
        a.Move(0, 0, 2000, 255);
        b.Move(0, 2400, 2000, 255);
        a.SetValue(true);
        frame.addSubWindow(form)->setGeometry(0, 0, 700, 700);
        ShowActive(frame);
        QApplication::processEvents();
    }
    bool WhollyInView(const Control& control)
    {
        QWidget& view = *frame.viewport();
        const QWidget& widget = *control.Widget();
        return view.rect().contains(QRect(widget.mapTo(&view, QPoint(0, 0)), widget.size()));
    }

    QMdiArea frame;
    QWidget* form = new QWidget;
    CommandButton button{form};
    CheckBox far{form};
    Frame options{form};
    OptionButton a{options.Widget()};
    OptionButton b{options.Widget()};
};

// The arrows that move the focus scroll the frame to the control they reach, as Tab does.
TEST_F(KeysInAScrolledFrameTest, AnArrowThatMovesTheFocusScrollsTheControlIntoView)
{
    button.SetFocus();
    ASSERT_FALSE(WhollyInView(far));
    Press(button.Widget(), Qt::Key_Right);
    ASSERT_TRUE(far.HasFocus());
    EXPECT_TRUE(WhollyInView(far));

    a.SetFocus();
    Press(a.Widget(), Qt::Key_Down);
    ASSERT_TRUE(b.HasFocus());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(WhollyInView(b));
}

// An open menu takes Tab as its own key, as it takes Down: the box keeps the focus and the
// window's rule moves nothing.
TEST(TabInAPopupTest, TabInABoxsOpenMenuMovesAlongTheMenuAsDownDoes)
{
    QWidget window;
    window.resize(400, 300);
    TextBox box{&window};
    box.Move(120, 120, 1500, 315);
    TextBox next{&window};
    next.Move(120, 600, 1500, 315);
    ShowActive(window);
    box.SetText("abc");
    box.SetFocus();
    auto openMenu = [&] {
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), box.Widget()->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box.Widget(), &open);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    auto entryAfter = [&](Qt::Key key) {
        // Cut, Copy, Delete and Select All can be chosen.
        box.SetSelStart(0);
        box.SetSelLength(2);
        QMenu* menu = openMenu();
        if (menu == nullptr)
            return QString("no menu");
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(menu->windowHandle(), key);
        const QString entry = menu->activeAction() ? menu->activeAction()->text() : QString("none");
        menu->close();
        return entry;
    };

    const QString byDown = entryAfter(Qt::Key_Down);
    ASSERT_NE(byDown, "none");
    EXPECT_EQ(entryAfter(Qt::Key_Tab), byDown);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_FALSE(next.HasFocus());
}

// Counts the focus events that reach a widget's own handlers.
class FocusEventCount : public QObject {
public:
    int count = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::FocusAboutToChange)
            ++count;
        return false;
    }
};

// Qt would give the focus to the box under the page on its way and take it back: the box keeps
// its selection and hears nothing, and one Tab is one focus change.
TEST(TabPassingOverTest, AControlPassedOverHearsNothingOfTheFocus)
{
    QWidget window;
    window.resize(400, 300);
    CommandButton before{&window};
    before.Move(120, 120, 1200, 375);
    TextBox passed{&window};
    passed.Move(120, 1200, 1500, 315);
    Frame page{&window};
    page.Move(0, 900, 6000, 1500);
    page.SetBackColor(0x808080);
    CommandButton after{&window};
    after.Move(120, 3000, 1200, 375);
    FocusEventCount events;
    passed.Widget()->installEventFilter(&events);
    int changes = 0;
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&] { ++changes; });
    ShowActive(window);

    struct Case {
        const char* what;
        CommandButton& from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        CommandButton& to;
        bool oneChange;  // Qt's own arrow move reaches the box before the rule sends it on
    };
    const Case cases[] = {
        {"Tab", before, Qt::Key_Tab, Qt::NoModifier, after, true},
        {"Shift+Tab", after, Qt::Key_Tab, Qt::ShiftModifier, before, true},
        {"Backtab", after, Qt::Key_Backtab, Qt::ShiftModifier, before, true},
        {"Right on a button", before, Qt::Key_Right, Qt::NoModifier, after, false},
        {"Left on a button", after, Qt::Key_Left, Qt::NoModifier, before, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        passed.SetText("abcdef");
        passed.SetSelStart(1);
        passed.SetSelLength(3);
        c.from.SetFocus();
        events.count = 0;
        changes = 0;
        Press(c.from.Widget(), c.key, c.modifiers);
        EXPECT_TRUE(c.to.HasFocus());
        EXPECT_EQ(QApplication::focusWidget(), c.to.Widget());
        EXPECT_EQ(events.count, 0);
        EXPECT_EQ(passed.SelStart(), 1);
        EXPECT_EQ(passed.SelLength(), 3);
        if (c.oneChange) {
            EXPECT_EQ(changes, 1);
        }
    }
}

// A box, a group of three option buttons, a box, a group of two, a box. Each group is one Tab
// stop: its selected button, or its first one that can take the focus.
class OptionGroupTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        first.Move(120, 120, 1500, 315);
        sizes.Move(120, 600, 3000, 1200);
        middle.Move(120, 2000, 1500, 315);
        units.Move(120, 2500, 3000, 900);
        last.Move(120, 3600, 1500, 315);
        for (auto [option, top] :
             std::initializer_list<std::pair<OptionButton*, int>>{{&a, 240}, {&b, 540}, {&c, 840}, {&d, 240}, {&e, 540}})
            option->Move(120, top, 2000, 255);
        ShowActive(window);
    }

    std::string Focused()
    {
        const std::pair<const char*, Control*> named[] = {{"first", &first}, {"a", &a}, {"b", &b}, {"c", &c},
                                                          {"middle", &middle}, {"d", &d}, {"e", &e}, {"last", &last}};
        for (auto [name, control] : named)
            if (control->HasFocus() && QApplication::focusWidget() == control->Widget())
                return name;
        return "another";
    }
    std::vector<std::string> Stops(Control& from, int presses, Qt::KeyboardModifiers modifiers)
    {
        from.SetFocus();
        std::vector<std::string> stops;
        for (int i = 0; i < presses; ++i) {
            Press(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            stops.push_back(Focused());
        }
        return stops;
    }

public:
    QWidget window;
    TextBox first{&window};
    Frame sizes{&window};
    OptionButton a{sizes.Widget()};
    OptionButton b{sizes.Widget()};
    OptionButton c{sizes.Widget()};
    TextBox middle{&window};
    Frame units{&window};
    OptionButton d{units.Widget()};
    OptionButton e{units.Widget()};
    TextBox last{&window};
};

TEST_F(OptionGroupTabTest, TabAndShiftTabStopOnceAtEachGroupOnItsSelectedButton)
{
    struct Case {
        const char* what;
        std::function<void(OptionGroupTabTest&)> set;
        Names forward;  // from the first box
        Names back;     // from the first box
    };
    const Case cases[] = {
        {"the middle one selected, none in the other", [](OptionGroupTabTest& t) { t.b.SetValue(true); },
         {"b", "middle", "d", "last", "first"}, {"last", "d", "middle", "b", "first"}},
        {"the last of each selected",
         [](OptionGroupTabTest& t) {
             t.c.SetValue(true);
             t.e.SetValue(true);
         },
         {"c", "middle", "e", "last", "first"}, {"last", "e", "middle", "c", "first"}},
        {"the selected one disabled",
         [](OptionGroupTabTest& t) {
             t.b.SetValue(true);
             t.b.SetEnabled(false);
         },
         {"a", "middle", "d", "last", "first"}, {"last", "d", "middle", "a", "first"}},
        {"none selected, the first one hidden",
         [](OptionGroupTabTest& t) { t.a.SetVisible(false); },
         {"b", "middle", "d", "last", "first"}, {"last", "d", "middle", "b", "first"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (OptionButton* option : {&a, &b, &c, &d, &e}) {
            option->SetValue(false);
            option->SetEnabled(true);
            option->SetVisible(true);
        }
        k.set(*this);
        EXPECT_EQ(Stops(first, 5, Qt::NoModifier), k.forward);
        EXPECT_EQ(Stops(first, 5, Qt::ShiftModifier), k.back);
    }
}

// A button that the program gave the focus, selected or not, leaves its group at the next press.
TEST_F(OptionGroupTabTest, TabFromInsideAGroupLeavesIt)
{
    b.SetValue(true);
    EXPECT_EQ(Stops(a, 1, Qt::NoModifier), Names{"middle"});
    EXPECT_EQ(Stops(c, 1, Qt::ShiftModifier), Names{"first"});
    EXPECT_EQ(Stops(b, 1, Qt::ShiftModifier), Names{"first"});
}

} // namespace
