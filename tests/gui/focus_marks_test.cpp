// A control given the focus otherwise than by a click shows its focus mark: reached by Tab or an
// arrow, given it by the program, first in a window shown, or next in line when the focused control
// is hidden. A click shows none.
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/option_button.h"
#include "ui/text_box.h"

#include "support/qt/real_input.h"

#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Whether the control's style draws its focus mark: it has the focus, in a window showing marks.
bool MarkShown(const Control& control)
{
    QStyleOption option;
    option.initFrom(control.Widget());
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

// A box, a button, a check box and two option buttons, in a window that shows no focus mark yet,
// as one whose user has only clicked.
struct MarkWindow {
    MarkWindow()
    {
        window.resize(400, 300);
        box.Move(120, 120, 1500, 315);
        button.Move(120, 600, 1200, 375);
        check.Move(120, 1200, 1500, 255);
        for (int i = 0; i < 2; ++i)
            options[i].Move(120, 1800 + 450 * i, 1500, 255);
        options[0].SetValue(true);
        ShowActive(window);
        window.setAttribute(Qt::WA_KeyboardFocusChange, false);
    }

    QWidget window;
    TextBox box{&window};
    CommandButton button{&window};
    CheckBox check{&window};
    OptionButton options[2] = {OptionButton(&window), OptionButton(&window)};
};

struct Giving {
    const char* how;
    // Gives a control the focus; returns it.
    std::function<Control&(MarkWindow&)> give;
    bool marked;
};

TEST(FocusMarkTest, AControlGivenTheFocusOtherwiseThanByAClickShowsItsMark)
{
    const Giving givings[] = {
        {"a click", [](MarkWindow& w) -> Control& { Click(w.button.Widget()); return w.button; }, false},
        {"Tab",
         [](MarkWindow& w) -> Control& {
             Click(w.box.Widget());
             PressOnKeyboard(w.window, Qt::Key_Tab);
             return w.button;
         },
         true},
        {"the program", [](MarkWindow& w) -> Control& { w.button.SetFocus(); return w.button; }, true},
        {"the focused control hidden",
         [](MarkWindow& w) -> Control& {
             Click(w.button.Widget());
             w.button.SetVisible(false);
             return w.check;
         },
         true},
        {"an arrow on an option button",
         [](MarkWindow& w) -> Control& {
             Click(w.options[0].Widget(), QPoint(6, w.options[0].Widget()->height() / 2));
             PressOnKeyboard(w.window, Qt::Key_Down);
             return w.options[1];
         },
         true},
    };
    for (const Giving& g : givings) {
        SCOPED_TRACE(g.how);
        MarkWindow w;
        const Control& given = g.give(w);
        ASSERT_TRUE(given.HasFocus());
        EXPECT_EQ(MarkShown(given), g.marked);
    }
}

TEST(FocusMarkWindowTest, TheFirstControlOfAWindowShownShowsItsMark)
{
    QWidget window;
    window.resize(200, 100);
    CommandButton first(&window);
    first.Move(120, 120, 1200, 375);
    ShowActive(window);
    ASSERT_TRUE(first.HasFocus());
    EXPECT_TRUE(MarkShown(first));
}

} // namespace
