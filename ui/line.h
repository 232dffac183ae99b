// Line control: a segment from (X1, Y1) to (X2, Y2), twips of its container, in BorderColor and
// BorderWidth (pixels). It takes no mouse events. Left/Top/Width/Height read the box around it.
//
//   Line& marker = Line3.Add(ch, Picture2[ch].Widget());
//   marker.SetBorderColor(vbWhite);  marker.SetBorderWidth(2);  marker.SetPoints(0, 100, 3375, 100);
#pragma once

#include "ui/color.h"
#include "ui/control.h"

class Line : public Control {
public:
    explicit Line(QWidget* parent);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetX1(double twips);
    void SetY1(double twips);
    void SetX2(double twips);
    void SetY2(double twips);
    void SetPoints(double x1, double y1, double x2, double y2);

    uint32_t BorderColor() const { return borderColor_; }
    void SetBorderColor(uint32_t colour);
    int16_t BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int16_t pixels);

private:
    friend class LineWidget;
    void Place();

    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    uint32_t borderColor_ = vbWindowText;
    int16_t borderWidth_ = 1;
};
