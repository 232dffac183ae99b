// Label: a caption with Click, DblClick and mouse events (labels also serve as buttons here).
//
//   Label& l = Label20.Add(2, window);  l.Move(...);  l.SetCaption("Guardar");
//   l.onClick = [&] { ... };            // test: l.UserClick();
//
// The caption is data: "InputA&&B" shows as "InputA&B", as a label shows an ampersand. Words
// spaced apart by runs of three or more blanks are padding: where the whole caption fits the
// label's width in its font it shows on one line as it is, blanks included, so "  Fc (Hz)   Insert"
// keeps its words over their columns; where it does not, the padding was meant to wrap the words
// onto lines of their own, and each run shows on a line of its own: "      Guardar      Preset
// Bafle" in a narrow label shows as "Guardar" over "Preset Bafle". The choice is made again when
// the label is moved or resized and when its font changes.
// Alignment 0 left, 1 right, 2 centre; BackStyle 0 transparent, 1 opaque (BackColor);
// BorderStyle 0 none, 1 a single line in the text colour, on the label's outermost device pixels
// at any device pixel ratio, one pixel wide (as many device pixels as the ratio holds whole).
#pragma once

#include "ui/control.h"

#include <string>

class QLabel;

class Label : public Control {
public:
    explicit Label(QWidget* parent);
    ~Label() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int16_t Alignment() const { return alignment_; }
    void SetAlignment(int16_t alignment);
    int16_t BackStyle() const { return backStyle_; }
    void SetBackStyle(int16_t backStyle);
    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t borderStyle);

    // The text the widget shows for the caption.
    QString ShownText() const;

protected:
    bool FillsBackground() const override { return backStyle_ == 1 && Control::FillsBackground(); }
    void Resized() override { ShowCaption(); }

private:
    QLabel* label() const;
    void ShowCaption();

    std::string caption_;
    int16_t alignment_ = 0;
    int16_t backStyle_ = 1;
    int16_t borderStyle_ = 0;
};
