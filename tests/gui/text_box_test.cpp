// Text boxes: code writes silently; typed and composed characters pass the key handler, which may
// replace them; the editing keys of a Windows edit box type nothing, and Undo takes back an edit.
#include "ui/text_box.h"

#include "ui/ansi.h"
#include "ui/qt_translation.h"

#include "support/qt/real_input.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A key as the window system delivers it to the box.
void Press(TextBox& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box.Widget(), &press);
}

// What an input method (or a dead key and a letter) commits; `replaced` characters before the
// caret give way to it.
void Commit(TextBox& box, const QString& text, int replaced = 0)
{
    QInputMethodEvent commit;
    commit.setCommitString(text, -replaced, replaced);
    QApplication::sendEvent(box.Widget(), &commit);
}

QLineEdit& EditOf(TextBox& box) { return *static_cast<QLineEdit*>(box.Widget()); }

// The caret after the box's text, where a person who clicks past its end types.
void CaretAtEnd(TextBox& box) { box.SetSelStart(static_cast<int32_t>(box.Text().size())); }

// The box's context menu, opened as a right click opens it.
QMenu* OpenContextMenu(QWidget& widget)
{
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&widget, &open);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QMenu* OpenContextMenu(TextBox& box) { return OpenContextMenu(*box.Widget()); }

QAction* MenuAction(QMenu& menu, const QString& name)
{
    for (QAction* action : menu.actions())
        if (action->text().remove(u'&').startsWith(name))
            return action;
    return nullptr;
}

// Chooses an entry of the box's context menu ("Paste", "Cut", ...), as a person does.
void ChooseFromTheContextMenu(QWidget& widget, const QString& entry)
{
    QMenu* menu = OpenContextMenu(widget);
    ASSERT_NE(menu, nullptr);
    QAction* action = MenuAction(*menu, entry);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    menu->close();
}

void UndoFromTheContextMenu(TextBox& box)
{
    QMenu* menu = OpenContextMenu(box);
    ASSERT_NE(menu, nullptr);
    QAction* undo = MenuAction(*menu, QStringLiteral("Undo"));
    ASSERT_NE(undo, nullptr);
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(MenuAction(*menu, QStringLiteral("Redo")), nullptr) << "a second Undo redoes";
    undo->trigger();
    menu->close();
}

// A numeric key filter as the entry boxes have it: digits and the clipboard and undo keys pass,
// "," and "." become the separator, Enter takes the value, anything else becomes "?".
struct NumericBox {
    QWidget window;
    TextBox box{&window};
    std::vector<std::string> entered;
    int changes = 0;

    NumericBox()
    {
        box.onKeyPress = [this](int16_t& key) {
            if ((key >= '0' && key <= '9') || key == 8 || key == '-' || key == 3 || key == 22 || key == 24 ||
                key == 26)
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
        fixture.box.SetSelStart(1000);
        EXPECT_EQ(fixture.box.SelStart(), static_cast<int32_t>(c.held.size()));
        fixture.box.UserType("!");
        EXPECT_EQ(fixture.box.Text(), c.held + "?") << "typing at the end goes on right after the name";
    }
}

// The character at the left edge of what a box shows: the widget scrolls its text to the caret as
// it paints.
int FirstShownCharacter(TextBox& box)
{
    QLineEdit& edit = EditOf(box);
    edit.grab();
    return edit.cursorPositionAt(QPoint(edit.contentsRect().left() + 1, edit.height() / 2));
}

// As a Windows edit box: a text the program writes leaves the caret at its start with nothing
// selected, so a box too narrow for it shows its beginning ("-0.19999", not "999999"), whatever
// the box showed before. The program's own caret and selection writes still move the view, and
// typing goes in where the caret is.
TEST(TextBox, ATextSetByCodeShowsItsBeginning)
{
    const std::string written = "-0.199999999999999";
    const int end = static_cast<int>(written.size());
    const struct {
        const char* name;
        std::function<void(TextBox&)> before;
    } befores[] = {
        {"a new box", [](TextBox&) {}},
        {"a box the user typed to its end",
         [](TextBox& box) {
             box.SetText("");
             box.UserType("12345678901234567890");
             EXPECT_GT(FirstShownCharacter(box), 0);
         }},
        {"a box showing its tail", [&](TextBox& box) {
             box.SetText(written);
             box.SetSelStart(end);
             EXPECT_GT(FirstShownCharacter(box), 0);
         }},
        {"a box with a selection", [&](TextBox& box) {
             box.SetText(written);
             box.SetSelStart(3);
             box.SetSelLength(9);
         }},
    };
    for (const auto& before : befores) {
        SCOPED_TRACE(before.name);
        QWidget window;
        TextBox box(&window);
        box.Move(0, 0, 600, 300);  // a threshold box's width: a few characters
        before.before(box);
        box.SetText(written);
        EXPECT_EQ(box.SelStart(), 0);
        EXPECT_EQ(box.SelLength(), 0);
        EXPECT_EQ(EditOf(box).cursorPosition(), 0);
        EXPECT_FALSE(EditOf(box).hasSelectedText());
        EXPECT_EQ(FirstShownCharacter(box), 0);

        box.SetSelStart(end);
        EXPECT_GT(FirstShownCharacter(box), 0) << "the program's caret at the end shows the tail";
        box.SetSelStart(0);
        box.SetSelLength(2);
        EXPECT_EQ(EditOf(box).selectedText(), QStringLiteral("-0"));
        box.UserType("5");
        EXPECT_EQ(box.Text(), "5.199999999999999");
        EXPECT_EQ(box.SelStart(), 1);
    }

    // Typing into a short text set by code goes in at its start, as on Windows; a key handler's
    // "?" lands where the caret is.
    NumericBox fixture;
    fixture.box.SetText("12");
    fixture.box.UserType("3x");
    EXPECT_EQ(fixture.box.Text(), "3?12");
    EXPECT_EQ(fixture.box.SelStart(), 2);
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
    CaretAtEnd(box);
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

// The point of the box that puts the caret at `caret`: the middle of the points that do.
QPoint CaretPlace(QLineEdit& edit, int caret)
{
    const int y = edit.height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < edit.width(); ++x)
        if (edit.cursorPositionAt(QPoint(x, y)) == caret) {
            first = first < 0 ? x : first;
            last = x;
        }
    EXPECT_GE(first, 0) << "no point puts the caret at " << caret;
    return QPoint((first + last) / 2, y);
}

// A box shown in an active window, wide enough for its texts.
struct ShownBox {
    ShownBox()
    {
        window.resize(400, 60);
        box.Move(0, 0, 4500, 315);
        ShowActive(window);
    }
    QWidget window;
    TextBox box{&window};
};

// A double-click selects the word at the caret as a Windows edit box takes it: the run of
// non-blank characters, signs and colons included, with the blanks after it.
TEST(TextBox, ADoubleClickSelectsTheRunOfNonBlankCharacters)
{
    struct Case {
        const char* text;
        int caret;  // where the click puts the caret
        const char* selected;
    };
    const Case cases[] = {
        {"-10", 0, "-10"},        {"-10", 1, "-10"},       {"-10", 3, "-10"},
        {"1:1", 1, "1:1"},        {"1:1", 2, "1:1"},       {"6.3:1", 4, "6.3:1"},
        {"12 ms", 1, "12 "},      {"12 ms", 3, "ms"},      {"12 ms", 5, "ms"},
        {"ab   cd", 2, "ab   "},  {"ab   cd", 4, "ab   "}, {"ab   cd", 5, "cd"},
        {"  -3 dB", 1, "  "},     {"  -3 dB", 2, "-3 "},
    };
    ShownBox shown;
    TextBox& box = shown.box;
    QLineEdit& edit = EditOf(box);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.caret);
        box.SetText(c.text);
        QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, CaretPlace(edit, c.caret));
        EXPECT_EQ(box.Text().substr(static_cast<std::size_t>(box.SelStart()), static_cast<std::size_t>(box.SelLength())),
                  c.selected);
        EXPECT_EQ(edit.selectedText(), QString::fromLatin1(c.selected));
        EXPECT_EQ(edit.cursorPosition(), box.SelStart() + box.SelLength());  // the caret after the word
    }
}

// What a person then types replaces the whole number.
TEST(TextBox, TypingAfterADoubleClickReplacesTheWholeNumber)
{
    ShownBox shown;
    TextBox& box = shown.box;
    QLineEdit& edit = EditOf(box);
    struct Case {
        const char* text;
        int caret;
        Qt::Key keys[3];
        const char* result;
    };
    const Case cases[] = {
        {"-10", 2, {Qt::Key_Minus, Qt::Key_1, Qt::Key_2}, "-12"},
        {"1:1", 1, {Qt::Key_4, Qt::Key_unknown, Qt::Key_unknown}, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        box.SetText(c.text);
        QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, CaretPlace(edit, c.caret));
        for (Qt::Key key : c.keys)
            if (key != Qt::Key_unknown)
                QTest::keyClick(&edit, key);
        EXPECT_EQ(box.Text(), c.result);
    }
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
             ChooseFromTheContextMenu(edit, QStringLiteral("Paste"));
         }},
        {"the widget's own paste", true,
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

// What the widget inserts by itself keeps no tab or line break: they would be stored in a name
// and sent to the unit, where no key could have typed them. The caret stays after the insert.
TEST(TextBox, TextTheWidgetInsertsLosesItsControlCharacters)
{
    const QString pasted = QStringLiteral("Out\t1\r\nB\x7f");
    const struct {
        const char* name;
        std::function<void(QLineEdit&)> enter;
    } ways[] = {
        {"the widget's own paste",
         [&](QLineEdit& edit) {
             QGuiApplication::clipboard()->setText(pasted);
             edit.paste();
         }},
        {"insert", [&](QLineEdit& edit) { edit.insert(pasted); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        QWidget window;
        TextBox name(&window);
        name.Move(0, 0, 1500, 300);
        name.SetText("[]");
        name.SetSelStart(1);
        way.enter(EditOf(name));
        EXPECT_EQ(name.Text(), "[Out1B]");
        EXPECT_EQ(EditOf(name).text(), QStringLiteral("[Out1B]"));
        EXPECT_EQ(name.SelStart(), 6);
        EXPECT_EQ(name.SelLength(), 0);
        Press(name, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
        EXPECT_EQ(name.Text(), "[]") << "the insert is one edit";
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

// Delete and Shift+Delete type nothing, as in a Windows edit box: KeyDown sees 46, no key handler
// sees a character (a value box would answer it with "?"). Delete deletes the selection or the
// character after the caret, in a full box as well; Shift+Delete cuts the selection. X11 sends
// both keys with the text DEL.
TEST(TextBox, DeleteDeletesAndShiftDeleteCutsWithoutTyping)
{
    struct Case {
        const char* name;
        const char* before;
        int selStart, selLength;
        Qt::KeyboardModifiers modifiers;
        const char* after;
        int caret;
        const char* clipboard;
    } const cases[] = {
        {"Delete in a full box", "123456", 0, 0, Qt::NoModifier, "23456", 0, "kept"},
        {"Delete in the middle", "12.5", 1, 0, Qt::NoModifier, "1.5", 1, "kept"},
        {"Delete at the end", "12.5", 4, 0, Qt::NoModifier, "12.5", 4, "kept"},
        {"Delete a selection", "12.5", 1, 2, Qt::NoModifier, "15", 1, "kept"},
        {"keypad Delete", "12.5", 0, 0, Qt::KeypadModifier, "2.5", 0, "kept"},
        {"Shift+Delete a selection", "12.5", 1, 2, Qt::ShiftModifier, "15", 1, "2."},
        {"Shift+Delete without one", "12.5", 1, 0, Qt::ShiftModifier, "12.5", 1, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumericBox fixture;
        TextBox& box = fixture.box;
        box.SetMaxLength(6);
        std::vector<std::pair<int16_t, int16_t>> downs;
        box.onKeyDown = [&](int16_t& code, int16_t shift) { downs.emplace_back(code, shift); };
        box.SetText(c.before);
        box.SetSelStart(c.selStart);
        box.SetSelLength(c.selLength);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

        Press(box, Qt::Key_Delete, c.modifiers, QStringLiteral("\x7f"));
        EXPECT_EQ(box.Text(), c.after);
        EXPECT_EQ(box.SelStart(), c.caret);
        EXPECT_EQ(box.SelLength(), 0);
        EXPECT_EQ(EditOf(box).text().toStdString(), c.after);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), c.clipboard);
        const int16_t shift = c.modifiers == Qt::ShiftModifier ? 1 : 0;
        EXPECT_EQ(downs, (std::vector<std::pair<int16_t, int16_t>>{{46, shift}}));
    }
}

TEST(TextBox, DeleteDroppedByKeyDownDeletesNothing)
{
    QWidget window;
    TextBox box(&window);
    box.onKeyDown = [](int16_t& code, int16_t) {
        if (code == 46) code = 0;
    };
    box.SetText("Bass");
    box.SetSelStart(0);
    Press(box, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    EXPECT_EQ(box.Text(), "Bass");
}

// Shift+Insert pastes and Ctrl+Insert copies, as Ctrl+V and Ctrl+C do, without a key handler
// seeing them.
TEST(TextBox, ShiftInsertPastesAndCtrlInsertCopies)
{
    NumericBox fixture;
    TextBox& box = fixture.box;
    box.SetText("12.5");
    box.SetSelStart(0);
    box.SetSelLength(2);
    Press(box, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    box.SetSelStart(4);
    Press(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), "12.512");
    EXPECT_EQ(box.SelStart(), 6);
}

// No key, typed, pasted or sent by a handler, puts a control character into a box; a paste takes
// the clipboard's first line, as a one-line Windows edit box does.
TEST(TextBox, NoKeyPutsAControlCharacterIntoTheBox)
{
    struct Case {
        const char* name;
        std::function<void(TextBox&)> key;
        const char* after;
    } const cases[] = {
        {"DEL from a handler", [](TextBox& box) { box.UserKey(127); }, "ab"},
        {"a key whose text is DEL",
         [](TextBox& box) { Press(box, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\x7f")); }, "ab"},
        {"a key whose text is a C1 control",
         [](TextBox& box) { Press(box, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x85))); }, "ab"},
        {"Ctrl+V of two lines",
         [](TextBox& box) {
             QGuiApplication::clipboard()->setText(QStringLiteral("cd\r\nef"));
             box.UserKey(22);
         },
         "abcd"},
        {"Shift+Insert of a line with a tab",
         [](TextBox& box) {
             QGuiApplication::clipboard()->setText(QStringLiteral("c\td\nef"));
             Press(box, Qt::Key_Insert, Qt::ShiftModifier);
         },
         "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        TextBox box(&window);
        box.SetText("ab");
        CaretAtEnd(box);
        c.key(box);
        EXPECT_EQ(box.Text(), c.after);
    }
}

// The context menu's Paste, Cut and Delete edit as Shift+Insert, Shift+Delete and Delete do, as
// in a Windows edit box: the same text, caret, clipboard and undo step, no key handler run, and
// the widget reports the change no differently. A paste takes the clipboard's first line however
// it is asked for.
TEST(TextBox, TheContextMenuEditsAsTheKeysDo)
{
    struct Case {
        const char* entry;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* before;
        int selStart, selLength, maxLength;
        QString clipboard;
        const char* after;
        int caret;
        QString clipboardAfter;
    };
    const QString lines = QStringLiteral("Out\t1\r\nB");
    const Case cases[] = {
        {"Paste", Qt::Key_Insert, Qt::ShiftModifier, "[]", 1, 0, 0, lines, "[Out1]", 5, lines},
        {"Paste", Qt::Key_Insert, Qt::ShiftModifier, "Low-A ", 3, 2, 6, QStringLiteral("TenLetters"), "LowTe ", 5,
         QStringLiteral("TenLetters")},
        {"Paste", Qt::Key_Insert, Qt::ShiftModifier, "12.5", 0, 4, 0, QStringLiteral("\r\nB"), "", 0,
         QStringLiteral("\r\nB")},
        {"Cut", Qt::Key_Delete, Qt::ShiftModifier, "12.5", 1, 2, 0, QStringLiteral("kept"), "15", 1,
         QStringLiteral("2.")},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "12.5", 1, 2, 0, QStringLiteral("kept"), "15", 1,
         QStringLiteral("kept")},
    };
    struct Outcome {
        std::string text;
        int32_t selStart, selLength;
        std::string shown, clipboard;
        int keyPresses = 0, keyDowns = 0, widgetChanges = 0;
        std::string undone;
        int32_t undoneStart, undoneLength;
    };
    for (const Case& c : cases) {
        const auto edit = [&](bool fromTheMenu) {
            QWidget window;
            TextBox box(&window);
            box.Move(0, 0, 1500, 300);
            box.SetMaxLength(c.maxLength);
            box.SetText(c.before);
            box.SetSelStart(c.selStart);
            box.SetSelLength(c.selLength);
            Outcome o;
            box.onKeyPress = [&](int16_t&) { ++o.keyPresses; };
            box.onKeyDown = [&](int16_t&, int16_t) { ++o.keyDowns; };
            QObject::connect(&EditOf(box), &QLineEdit::textChanged, [&] { ++o.widgetChanges; });
            QObject::connect(&EditOf(box), &QLineEdit::textEdited, [&] { ++o.widgetChanges; });
            QGuiApplication::clipboard()->setText(c.clipboard);
            if (fromTheMenu)
                ChooseFromTheContextMenu(*box.Widget(), QString::fromLatin1(c.entry));
            else
                Press(box, c.key, c.modifiers, c.key == Qt::Key_Delete ? QStringLiteral("\x7f") : QString());
            o.text = box.Text();
            o.selStart = box.SelStart();
            o.selLength = box.SelLength();
            o.shown = EditOf(box).text().toStdString();
            o.clipboard = QGuiApplication::clipboard()->text().toStdString();
            box.onKeyPress = nullptr;
            box.onKeyDown = nullptr;
            Press(box, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
            o.undone = box.Text();
            o.undoneStart = box.SelStart();
            o.undoneLength = box.SelLength();
            return o;
        };
        SCOPED_TRACE(std::string(c.entry) + " into \"" + c.before + "\"");
        const Outcome byKey = edit(false);
        const Outcome byMenu = edit(true);
        for (const Outcome& o : {byKey, byMenu}) {
            EXPECT_EQ(o.text, c.after);
            EXPECT_EQ(o.shown, c.after);
            EXPECT_EQ(o.selStart, c.caret);
            EXPECT_EQ(o.selLength, 0);
            EXPECT_EQ(o.clipboard, c.clipboardAfter.toStdString());
            EXPECT_EQ(o.undone, c.before) << "the edit is one step to undo";
            EXPECT_EQ(o.undoneStart, c.selStart);
            EXPECT_EQ(o.undoneLength, c.selLength);
        }
        EXPECT_EQ(byMenu.keyPresses, 0);
        EXPECT_EQ(byMenu.keyDowns, 0);
        EXPECT_EQ(byKey.keyPresses, 0);
        EXPECT_EQ(byMenu.widgetChanges, byKey.widgetChanges);
    }
}

// Under Qt's Spanish texts the menu reads "Pegar", "Deshacer", ...: its entries are still the keys'.
TEST(TextBox, TheSpanishContextMenuEditsAsTheKeysDo)
{
    const std::unique_ptr<QTranslator> spanish = LoadQtTranslation(QLocale(QLocale::Spanish, QLocale::Spain));
    ASSERT_NE(spanish, nullptr);
    QWidget window;
    TextBox box(&window);
    int keyPresses = 0;
    box.onKeyPress = [&](int16_t&) { ++keyPresses; };
    box.SetText("[]");
    box.SetSelStart(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("Out\t1\r\nB"));
    ChooseFromTheContextMenu(*box.Widget(), QStringLiteral("Pegar"));
    EXPECT_EQ(box.Text(), "[Out1]");
    EXPECT_EQ(keyPresses, 0);

    QMenu* menu = OpenContextMenu(box);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuAction(*menu, QStringLiteral("Rehacer")), nullptr) << "a second Undo redoes";
    QAction* undo = MenuAction(*menu, QStringLiteral("Deshacer"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    menu->close();
    EXPECT_EQ(box.Text(), "[]");
}

// Alt+key types nothing and reaches no key handler, as on Windows; KeyDown still sees it. AltGr
// types its character, whether the window system reports it without modifiers (X11) or as
// Ctrl+Alt (Windows).
TEST(TextBox, AltKeysTypeNothingButAltGrCharactersAreTyped)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::string typed;
    } const cases[] = {
        {"Alt+A", Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), ""},
        {"Alt+Shift+Q", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("Q"), ""},
        {"Alt+1", Qt::Key_1, Qt::AltModifier, QStringLiteral("1"), ""},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, QStringLiteral("\r"), ""},
        {"AltGr+2 on X11", Qt::Key_At, Qt::NoModifier, QStringLiteral("@"), "@"},
        {"AltGr+Q as Ctrl+Alt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"), "@"},
        {"AltGr+E as Ctrl+Alt", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QString(QChar(0x20AC)), "\x80"},
        {"Ctrl+Alt+A, no character", Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("\x01"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        TextBox box(&window);
        std::vector<int16_t> keys;
        box.onKeyPress = [&](int16_t& key) { keys.push_back(key); };
        box.SetText("");
        Press(box, c.key, c.modifiers, c.text);
        EXPECT_EQ(box.Text(), c.typed);
        EXPECT_EQ(EditOf(box).text(), FromAnsi(c.typed));
        std::vector<int16_t> expected;
        for (char ch : c.typed) expected.push_back(static_cast<unsigned char>(ch));
        EXPECT_EQ(keys, expected);
    }

    QWidget window;
    TextBox box(&window);
    std::vector<std::pair<int16_t, int16_t>> downs;
    box.onKeyDown = [&](int16_t& code, int16_t shift) { downs.emplace_back(code, shift); };
    Press(box, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    EXPECT_EQ(downs, (std::vector<std::pair<int16_t, int16_t>>{{'A', 4}}));
}

// Undo takes back the last edit as a Windows edit box does: a run of typed keys, or of deletions
// at one place, is one edit, and undoing again redoes it. Ctrl+Z (after its KeyPress, 26),
// Alt+Backspace and the context menu's Undo all undo.
TEST(TextBox, UndoTakesBackTheLastEditAndAgainRedoesIt)
{
    struct Edit {
        const char* name;
        std::function<void(TextBox&)> make;
        const char* edited;
    };
    const Edit edits[] = {
        {"typed keys",
         [](TextBox& box) {
             Press(box, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
             Press(box, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
         },
         "12.515"},
        {"keys typed over the selection",
         [](TextBox& box) {
             box.SetSelStart(0);
             box.SetSelLength(2);
             Press(box, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
             Press(box, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"));
         },
         "78.5"},
        {"Backspaces",
         [](TextBox& box) {
             Press(box, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
             Press(box, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
         },
         "12"},
        {"Deletes",
         [](TextBox& box) {
             box.SetSelStart(0);
             Press(box, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
             Press(box, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
         },
         ".5"},
        {"Shift+Delete",
         [](TextBox& box) {
             box.SetSelStart(1);
             box.SetSelLength(2);
             Press(box, Qt::Key_Delete, Qt::ShiftModifier, QStringLiteral("\x7f"));
         },
         "15"},
        {"Ctrl+V",
         [](TextBox& box) {
             QGuiApplication::clipboard()->setText(QStringLiteral("34"));
             Press(box, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
         },
         "12.534"},
        {"Shift+Insert",
         [](TextBox& box) {
             QGuiApplication::clipboard()->setText(QStringLiteral("34"));
             Press(box, Qt::Key_Insert, Qt::ShiftModifier);
         },
         "12.534"},
        {"an edit the widget makes (menu paste, drop)",
         [](TextBox& box) { EditOf(box).insert(QStringLiteral("9")); }, "12.59"},
    };
    const struct Way {
        const char* name;
        std::function<void(TextBox&)> undo;
    } ways[] = {
        {"Ctrl+Z", [](TextBox& box) { Press(box, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")); }},
        {"Alt+Backspace", [](TextBox& box) { Press(box, Qt::Key_Backspace, Qt::AltModifier, QStringLiteral("\b")); }},
        {"the context menu", UndoFromTheContextMenu},
    };
    for (const Way& way : ways) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(way.name) + " after " + edit.name);
            NumericBox fixture;
            TextBox& box = fixture.box;
            box.SetText("12.5");
            CaretAtEnd(box);
            edit.make(box);
            EXPECT_EQ(box.Text(), edit.edited);
            way.undo(box);
            EXPECT_EQ(box.Text(), "12.5");
            EXPECT_EQ(EditOf(box).text(), QStringLiteral("12.5"));
            way.undo(box);
            EXPECT_EQ(box.Text(), edit.edited);
        }
    }
}

// A text set by code is no edit: it leaves nothing to undo. A key handler may drop Ctrl+Z.
TEST(TextBox, NothingIsUndoneAfterSetTextOrWhenTheHandlerDropsCtrlZ)
{
    NumericBox fixture;
    TextBox& box = fixture.box;
    box.SetText("12.5");
    Press(box, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    box.SetText("7");
    Press(box, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    EXPECT_EQ(box.Text(), "7");
    QMenu* menu = OpenContextMenu(box);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(MenuAction(*menu, QStringLiteral("Undo")), nullptr);
    EXPECT_FALSE(MenuAction(*menu, QStringLiteral("Undo"))->isEnabled());
    menu->close();

    Press(box, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    auto filter = box.onKeyPress;
    box.onKeyPress = [](int16_t& key) {
        if (key == 26) key = 0;
    };
    Press(box, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    EXPECT_EQ(box.Text(), "47");
    box.onKeyPress = filter;
    EXPECT_TRUE(box.UserKey(26));
    EXPECT_EQ(box.Text(), "7");
}

// Text a dead key or an input method composes reaches the key handler character by character as
// typed keys do (Windows-1252 codes, "?" for a character without one), and so do the characters
// of a key that types several.
TEST(TextBox, ComposedTextGoesThroughTheKeyHandlerCharacterByCharacter)
{
    struct Case {
        const char* name;
        std::function<void(TextBox&)> enter;
        std::vector<int16_t> keys;
        const char* after;
    } const cases[] = {
        {"a dead key still composing",
         [](TextBox& box) {
             QInputMethodEvent composing(QStringLiteral("\u00b4"), {});
             QApplication::sendEvent(box.Widget(), &composing);
         },
         {}, "pa"},
        {"dead key then letter", [](TextBox& box) { Commit(box, QStringLiteral("\u00e1")); }, {0xE1}, "pa\xE1"},
        {"a committed word", [](TextBox& box) { Commit(box, QStringLiteral("\u00f1\u00fa")); }, {0xF1, 0xFA},
         "pa\xF1\xFA"},
        {"a commit replacing the letter before", [](TextBox& box) { Commit(box, QStringLiteral("\u00e1"), 1); },
         {0xE1}, "p\xE1"},
        {"the euro sign", [](TextBox& box) { Commit(box, QStringLiteral("\u20ac")); }, {0x80}, "pa\x80"},
        {"characters outside Windows-1252", [](TextBox& box) { Commit(box, QStringLiteral("\u0101\U0001F600")); },
         {'?', '?'}, "pa??"},
        {"control characters left out", [](TextBox& box) { Commit(box, QStringLiteral("x\ny")); }, {'x', 'y'},
         "paxy"},
        {"a key typing two characters",
         [](TextBox& box) { Press(box, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00e1\u00e9")); },
         {0xE1, 0xE9}, "pa\xE1\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        TextBox box(&window);
        std::vector<int16_t> keys;
        box.onKeyPress = [&](int16_t& key) { keys.push_back(key); };
        box.SetText("pa");
        CaretAtEnd(box);
        c.enter(box);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(box.Text(), c.after);
        EXPECT_EQ(EditOf(box).text(), FromAnsi(c.after));
    }

    // A value box's filter refuses a composed letter as it refuses a typed one.
    NumericBox fixture;
    fixture.box.SetText("12");
    CaretAtEnd(fixture.box);
    Commit(fixture.box, QStringLiteral("\u00e1"));
    EXPECT_EQ(fixture.box.Text(), "12?");
}

// A box whose widget is read-only takes no edit from any key; copying still works.
TEST(TextBox, AReadOnlyBoxTakesNoEditFromAnyKey)
{
    QWidget window;
    TextBox box(&window);
    EditOf(box).setReadOnly(true);
    box.SetText("12.5");
    box.SetSelStart(0);
    box.SetSelLength(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("34"));
    Press(box, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    Press(box, Qt::Key_Delete, Qt::ShiftModifier, QStringLiteral("\x7f"));
    Press(box, Qt::Key_Insert, Qt::ShiftModifier);
    Press(box, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    Press(box, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    Press(box, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a"));
    EXPECT_EQ(box.Text(), "12.5");
    EXPECT_EQ(EditOf(box).text(), QStringLiteral("12.5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("34"));
    Press(box, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
}

} // namespace
