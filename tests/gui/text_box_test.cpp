// Text boxes: code writes silently; typed keys pass the key handler, which may replace them.
#include "ui/text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A numeric key filter as the entry boxes have it: digits pass, "," and "." become the
// separator, Enter takes the value, anything else becomes "?".
struct NumericBox {
    QWidget window;
    TextBox box{&window};
    std::vector<std::string> entered;
    int changes = 0;

    NumericBox()
    {
        box.onKeyPress = [this](int16_t& key) {
            if ((key >= '0' && key <= '9') || key == 8 || key == '-')
                return;
            if (key == ',' || key == '.') {
                key = '.';
                return;
            }
            if (key == 13) {
                entered.push_back(box.Text());
                box.SetText("12"); // the handler may write the box itself
                return;
            }
            key = '?';
        };
    }
};

TEST(TextBox, TextSetByCodeRunsNoKeyHandler)
{
    NumericBox fixture;
    int keys = 0;
    fixture.box.onKeyPress = [&](int16_t&) { ++keys; };
    fixture.box.SetText("letters");
    EXPECT_EQ(fixture.box.Text(), "letters");
    EXPECT_EQ(keys, 0);
}

// As a Windows edit box: text set by code ends at its first NUL.
TEST(TextBox, TextSetByCodeEndsAtItsFirstNul)
{
    struct Case {
        std::string set;
        std::string held;
    };
    const Case cases[] = {{std::string("ABC\0\0\0", 6), "ABC"},
                          {std::string("\0XYZ", 4), ""},
                          {std::string("Name 16 chars ok"), "Name 16 chars ok"}};
    for (const Case& c : cases) {
        NumericBox fixture;
        fixture.box.SetText(c.set);
        EXPECT_EQ(fixture.box.Text(), c.held);
        EXPECT_EQ(fixture.box.SelStart(), static_cast<int32_t>(c.held.size()));
        fixture.box.UserType("!");
        EXPECT_EQ(fixture.box.Text(), c.held + "?") << "typing goes on after the name";
    }
}

TEST(TextBox, KeyHandlerMayReplaceTheTypedKey)
{
    NumericBox fixture;
    fixture.box.SetText("");
    fixture.box.UserType("2,3x");
    EXPECT_EQ(fixture.box.Text(), "2.3?");

    fixture.box.UserKey(8);
    fixture.box.UserKey(8);
    EXPECT_EQ(fixture.box.Text(), "2.");
}

TEST(TextBox, EnterInsertsNothingAndTheHandlerSeesTheTypedText)
{
    NumericBox fixture;
    fixture.box.SetText("");
    fixture.box.UserType("13");
    fixture.box.UserKey(13);
    EXPECT_EQ(fixture.entered, std::vector<std::string>{"13"});
    EXPECT_EQ(fixture.box.Text(), "12");
}

TEST(TextBox, DroppedKeyAndBlankReplacement)
{
    QWidget window;
    TextBox box(&window);
    box.onKeyPress = [](int16_t& key) {
        if (key == 'a')
            key = 0;
        else if (key < '0' || key > '9')
            key = ' ';
    };
    box.SetText("1");
    box.UserType("2ax");
    EXPECT_EQ(box.Text(), "12 ");
}

TEST(TextBox, TypingReplacesTheSelectionAtTheCaret)
{
    QWidget window;
    TextBox box(&window);
    box.SetText("1000");
    box.SetSelStart(1);
    box.SetSelLength(2);
    box.UserType("5");
    EXPECT_EQ(box.Text(), "150");
    EXPECT_EQ(box.SelStart(), 2);
}

TEST(TextBox, MaxLengthLimitsTypedTextOnly)
{
    QWidget window;
    TextBox name(&window);
    name.SetMaxLength(6);
    name.SetText("");
    name.UserType("InputAB");
    EXPECT_EQ(name.Text(), "InputA");
    name.SetText("Longer than six");
    EXPECT_EQ(name.Text(), "Longer than six");
}

TEST(TextBox, DisabledBoxTakesNoKeys)
{
    QWidget window;
    TextBox box(&window);
    int keys = 0;
    box.onKeyPress = [&](int16_t&) { ++keys; };
    box.SetEnabled(false);
    EXPECT_FALSE(box.UserKey('1'));
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(box.Text(), "");
}

TEST(TextBox, KeysTypedIntoTheWidgetGoThroughTheHandler)
{
    NumericBox fixture;
    auto* edit = static_cast<QLineEdit*>(fixture.box.Widget());
    fixture.box.SetText("");
    for (auto [key, text] : {std::pair{Qt::Key_4, "4"}, std::pair{Qt::Key_X, "x"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QApplication::sendEvent(edit, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(fixture.entered, std::vector<std::string>{"4?"});
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
}

TEST(TextBox, KeyDownSeesEveryKeyCodeFirstAndMayDropTheKey)
{
    NumericBox fixture;
    auto* edit = static_cast<QLineEdit*>(fixture.box.Widget());
    fixture.box.SetText("");
    std::vector<std::pair<int16_t, int16_t>> downs;
    fixture.box.onKeyDown = [&](int16_t& code, int16_t shift) {
        downs.emplace_back(code, shift);
        if (code == '5') code = 0;  // dropped: never typed
    };
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } const presses[] = {
        {Qt::Key_Up, Qt::NoModifier, ""},          {Qt::Key_Down, Qt::ShiftModifier, ""},
        {Qt::Key_Left, Qt::NoModifier, ""},        {Qt::Key_Right, Qt::NoModifier, ""},
        {Qt::Key_PageUp, Qt::NoModifier, ""},      {Qt::Key_PageDown, Qt::ControlModifier, ""},
        {Qt::Key_4, Qt::NoModifier, "4"},          {Qt::Key_5, Qt::NoModifier, "5"},
    };
    for (const Press& p : presses) {
        QKeyEvent press(QEvent::KeyPress, p.key, p.modifiers, QString::fromLatin1(p.text));
        QApplication::sendEvent(edit, &press);
    }
    const std::vector<std::pair<int16_t, int16_t>> expected = {{38, 0}, {40, 1}, {37, 0}, {39, 0},
                                                               {33, 0}, {34, 2}, {'4', 0}, {'5', 0}};
    EXPECT_EQ(downs, expected);
    EXPECT_EQ(fixture.box.Text(), "4");

    fixture.box.SetEnabled(false);
    EXPECT_FALSE(fixture.box.UserKeyDown(38));
    EXPECT_EQ(downs.size(), expected.size());
}

} // namespace
