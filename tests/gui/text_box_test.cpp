// Text boxes: code writes silently; typed keys pass the key handler, which may replace them.
#include "ui/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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

TEST(TextBox, MaxLengthLimitsTypedTextButNotTextSetByCode)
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

// Text the widget inserts by itself (the context menu's Paste, a drop, an input method, any
// insert) stops at MaxLength as typed text does, and the box holds what it shows.
TEST(TextBox, MaxLengthHoldsForEveryWayTextEnters)
{
    // A drop goes where it is let go (here after the text), whatever is selected.
    struct Way {
        const char* name;
        bool replacesSelection;
        std::function<void(QLineEdit&)> enter;
    };
    const Way ways[] = {
        {"context menu Paste", true,
         [](QLineEdit& edit) {
             QGuiApplication::clipboard()->setText(QStringLiteral("TenLetters"));
             std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
             QAction* paste = nullptr;
             for (QAction* action : menu->actions())
                 if (action->text().remove(u'&').startsWith(QStringLiteral("Paste"))) paste = action;
             ASSERT_NE(paste, nullptr);
             ASSERT_TRUE(paste->isEnabled());
             paste->trigger();
         }},
        {"paste", true,
         [](QLineEdit& edit) {
             QGuiApplication::clipboard()->setText(QStringLiteral("TenLetters"));
             edit.paste();
         }},
        {"insert", true, [](QLineEdit& edit) { edit.insert(QStringLiteral("TenLetters")); }},
        {"drop", false,
         [](QLineEdit& edit) {
             QMimeData data;
             data.setText(QStringLiteral("TenLetters"));
             const QPoint end(edit.width() - 1, edit.height() / 2);
             QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&edit, &enter);
             ASSERT_TRUE(enter.isAccepted());
             QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&edit, &drop);
         }},
        {"input method", true,
         [](QLineEdit& edit) {
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("TenLetters"));
             QApplication::sendEvent(&edit, &commit);
         }},
    };
    const struct {
        const char* before;
        int selStart, selLength;
        const char* after;
    } cases[] = {
        {"", 0, 0, "TenLet"},
        {"Sub", 3, 0, "SubTen"},
        {"Low-A ", 0, 6, "TenLet"},   // the whole name selected: replaced
        {"Low-A ", 3, 2, "LowTe "},   // two characters selected: two come in
        {"Low-A ", 6, 0, "Low-A "},   // full: nothing comes in
    };
    for (const Way& way : ways) {
        for (const auto& c : cases) {
            if (c.selLength > 0 && !way.replacesSelection) continue;
            SCOPED_TRACE(std::string(way.name) + " into \"" + c.before + "\"");
            QWidget window;
            TextBox name(&window);
            name.Move(0, 0, 1500, 300);
            name.SetMaxLength(6);
            name.SetText(c.before);
            name.SetSelStart(c.selStart);
            name.SetSelLength(c.selLength);
            auto& edit = *static_cast<QLineEdit*>(name.Widget());
            way.enter(edit);
            EXPECT_EQ(name.Text(), c.after);
            EXPECT_EQ(edit.text().toStdString(), c.after);
        }
    }
}

// A text set by code beyond the limit shows whole; what enters it never makes it longer, and once
// shortened it takes no more than the limit.
TEST(TextBox, ALongerTextSetByCodeIsNotMadeLonger)
{
    QWidget window;
    TextBox name(&window);
    name.SetMaxLength(6);
    name.SetText("Longer than six");
    auto& edit = *static_cast<QLineEdit*>(name.Widget());
    EXPECT_EQ(edit.text().toStdString(), "Longer than six");
    edit.insert(QStringLiteral("!"));
    EXPECT_EQ(name.Text(), "Longer than six");
    edit.setSelection(0, 12);
    edit.del();
    EXPECT_EQ(name.Text(), "six");
    edit.insert(QStringLiteral("TenLetters"));  // at the caret, where the deleted part was
    EXPECT_EQ(name.Text(), "Tensix");
    EXPECT_EQ(edit.text().toStdString(), "Tensix");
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
