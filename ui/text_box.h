// Text box (one line). Text set by code runs nothing.
//
// Every key pressed first goes through UserKeyDown(keyCode, shift): onKeyDown sees the key's code
// (33/34 Page Up/Down, 37..40 Left, Up, Right, Down, 46 Delete, 48..57 digits, 65..90 letters,
// 8, 13, 27 as typed) and may set it to 0 to drop the key.
// Keys that type go on through UserKey(keyAscii), one call per character: onKeyPress runs first
// and may change the key (replace it by '?' or ' ', or set it to 0 to drop it); the box then
// applies what is left at the caret: a printable character replaces the selection (refused beyond
// MaxLength), 8 Backspace deletes, 3/24/22 copy, cut and paste, 26 undoes; 13 Enter and other
// control codes insert nothing. Backspace, Enter, Escape and Ctrl+letter give their codes; any
// other key gives one code per character it types (Windows-1252, "?" where there is none), and so
// does the text a dead key or an input method composes.
// As in a Windows edit box, these keys type nothing and reach no onKeyPress: Delete deletes the
// selection or the character after the caret, Shift+Delete cuts, Shift+Insert pastes, Ctrl+Insert
// copies, Alt+Backspace undoes; any other Alt+key does nothing (Ctrl+Alt, AltGr, types its
// character). The context menu's Undo, Cut, Copy, Paste and Delete do what those keys do. No key
// puts a control character into the box; a paste takes the clipboard's first line, however it is
// asked for, and what the widget inserts by itself (a drop) loses its control characters.
//
// Undo (26, Alt+Backspace, the context menu's Undo) takes back the last edit, the widget's own
// (a drop) included; a run of typing, or of deleting at one place, is one edit; undoing again
// redoes it. A text set by code is no edit: after SetText there is nothing to undo. A box whose
// widget is read-only takes no edit from any key.
//
//   TextBox& t = Text3.Add(b, frame.Widget());
//   t.onKeyPress = [&](int16_t& key) { if (key == 13) ApplyTyped(); else if (!Allowed(key)) key = '?'; };
//   // test: t.SetText(""); t.UserType("2.3"); t.UserKey(13);
//
// Text is one byte per character (Windows-1252). SetText takes the text up to its first NUL, as
// a Windows edit box does. After SetText the caret stands at the start with nothing selected, so
// a text longer than the box shows its beginning.
#pragma once

#include "ui/control.h"

#include <functional>
#include <optional>
#include <string>

class QLineEdit;

class TextBox : public Control {
public:
    explicit TextBox(QWidget* parent);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

    int32_t SelStart() const { return selStart_; }
    void SetSelStart(int32_t start);
    int32_t SelLength() const { return selLength_; }
    void SetSelLength(int32_t length);
    // 0: no limit. Holds whatever enters the box (typed, pasted, dropped) to that many characters;
    // a text set by code may be longer, and nothing entering it makes it longer still.
    int32_t MaxLength() const { return maxLength_; }
    void SetMaxLength(int32_t length);

    std::function<void(int16_t& keyCode, int16_t shift)> onKeyDown;
    std::function<void(int16_t& keyAscii)> onKeyPress;

    bool UserKeyDown(int16_t keyCode, int16_t shift = 0);
    bool UserKey(int16_t keyAscii);
    // UserKey for each character of `typed`.
    bool UserType(const std::string& typed);

private:
    friend class TextBoxKeyRouter;
    struct State {
        std::string text;
        int32_t selStart = 0;
        int32_t selLength = 0;
        bool operator==(const State&) const = default;
    };
    // Edits that run on at the place the last one left off are undone together.
    enum class Run { None, Typing, Deleting };

    QLineEdit* edit() const;
    // The key code left by onKeyDown (0: dropped); -1 when the box is not reachable.
    int16_t KeyDown(int16_t keyCode, int16_t shift);
    void ApplyKey(int16_t keyAscii);
    void ApplyEdit(Run run, const std::function<void()>& change);
    void EraseBack();
    void EraseForward();
    void Delete();
    void Copy() const;
    void Cut();
    void Paste();
    void Undo();
    bool CanUndo() const { return undo_.has_value(); }
    void Insert(const std::string& piece);
    State Current() const { return {text_, selStart_, selLength_}; }
    void ShowText();
    void TakeTextFromWidget();
    void TakeEditFromWidget();
    void DropControlCharacters();

    std::string text_;
    int32_t selStart_ = 0;
    int32_t selLength_ = 0;
    int32_t maxLength_ = 0;
    // The state before the last edit; after an undo, the state it undid.
    std::optional<State> undo_;
    Run run_ = Run::None;
    State runEnd_;
};
