// Text box (one line). Text set by code runs nothing.
//
// Every key pressed first goes through UserKeyDown(keyCode, shift): onKeyDown sees the key's code
// (33/34 Page Up/Down, 37..40 Left, Up, Right, Down, 46 Delete, 48..57 digits, 65..90 letters,
// 8, 13, 27 as typed) and may set it to 0 to drop the key.
// Typed keys then go through UserKey(keyAscii): onKeyPress runs first and may change the key
// (replace it by '?' or ' ', or set it to 0 to drop it); the box then applies what is left at the
// caret: a printable character replaces the selection (refused beyond MaxLength), 8 Backspace
// deletes, 3/24/22 copy, cut and paste; 13 Enter and other control codes insert nothing.
//
//   TextBox& t = Text3.Add(b, frame.Widget());
//   t.onKeyPress = [&](int16_t& key) { if (key == 13) ApplyTyped(); else if (!Allowed(key)) key = '?'; };
//   // test: t.SetText(""); t.UserType("2.3"); t.UserKey(13);
//
// Text is one byte per character (Windows-1252). SetText takes the text up to its first NUL, as
// a Windows edit box does. After SetText the caret stands at the end.
#pragma once

#include "ui/control.h"

#include <functional>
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
    QLineEdit* edit() const;
    // The key code left by onKeyDown (0: dropped); -1 when the box is not reachable.
    int16_t KeyDown(int16_t keyCode, int16_t shift);
    void ApplyKey(int16_t keyAscii);
    void Insert(const std::string& piece);
    void ShowText();
    void TakeTextFromWidget();

    std::string text_;
    int32_t selStart_ = 0;
    int32_t selLength_ = 0;
    int32_t maxLength_ = 0;
};
