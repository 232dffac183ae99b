// Shape control: a rectangle, square, oval, circle or rounded rectangle/square (ShapeKind 0..5)
// drawn in its box, its sides on whole device pixels at any device pixel ratio. Border in
// BorderColor / BorderWidth (pixels, as many whole device pixels as they hold); inside filled with FillColor
// when FillStyle is 0 (solid), else with BackColor when BackStyle is 1 (opaque), else
// transparent. It takes no mouse events.
//
//   Shape& frameShape = Shape2.Add(0, page.Widget());
//   frameShape.SetShapeKind(4);  frameShape.SetFillStyle(0);  frameShape.SetFillColor(RGB(64, 64, 64));
#pragma once

#include "ui/color.h"
#include "ui/control.h"

class Shape : public Control {
public:
    explicit Shape(QWidget* parent);

    int16_t ShapeKind() const { return shapeKind_; }
    void SetShapeKind(int16_t kind);
    uint32_t BorderColor() const { return borderColor_; }
    void SetBorderColor(uint32_t colour);
    int16_t BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int16_t pixels);
    uint32_t FillColor() const { return fillColor_; }
    void SetFillColor(uint32_t colour);
    int16_t FillStyle() const { return fillStyle_; }
    void SetFillStyle(int16_t style);
    int16_t BackStyle() const { return backStyle_; }
    void SetBackStyle(int16_t style);

protected:
    void ApplyColors() override;

private:
    int16_t shapeKind_ = 0;
    uint32_t borderColor_ = vbWindowText;
    int16_t borderWidth_ = 1;
    uint32_t fillColor_ = vbBlack;
    int16_t fillStyle_ = 1;
    int16_t backStyle_ = 0;
};
