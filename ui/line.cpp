/*
 * Draws the Line control as a widget covering the box around its segment. The setters store the
 * end points in twips and call Place, which moves the widget over that box, widened by the pen
 * width on every side. The widget paints from the Line's fields when Qt repaints it.
 */
#include "ui/line.h"

#include "ui/color.h"
#include "ui/twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

class LineWidget : public QWidget {
public:
    LineWidget(QWidget* parent, const Line& line) : QWidget(parent), line_(line)
    {
        // The widget covers a whole box around the segment, so mouse events pass through to the
        // controls beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(ToQColor(line_.BorderColor()), line_.BorderWidth());
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        // Place set the widget's corner, so subtracting x() and y() turns the ends' container
        // pixels into the widget's own coordinates.
        painter.drawLine(TwipsToPixels(line_.X1()) - x(), TwipsToPixels(line_.Y1()) - y(),
                         TwipsToPixels(line_.X2()) - x(), TwipsToPixels(line_.Y2()) - y());
    }

private:
    const Line& line_;
};

Line::Line(QWidget* parent) : Control(new LineWidget(parent, *this), vbWindowText, vbButtonFace, MouseRouting::None)
{
    Place();
}

void Line::SetX1(double twips) { SetPoints(twips, y1_, x2_, y2_); }
void Line::SetY1(double twips) { SetPoints(x1_, twips, x2_, y2_); }
void Line::SetX2(double twips) { SetPoints(x1_, y1_, twips, y2_); }
void Line::SetY2(double twips) { SetPoints(x1_, y1_, x2_, twips); }

void Line::SetPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    Place();
}

void Line::SetBorderColor(uint32_t colour)
{
    borderColor_ = colour;
    if (Widget())
        Widget()->update();
}

void Line::SetBorderWidth(int16_t pixels)
{
    // A width below 1 throws before anything is stored, so the old width stays.
    if (pixels < 1)
        throw InvalidPropertyValue("Line.BorderWidth");
    borderWidth_ = pixels;
    Place();
}

// The widget covers the segment with room for the pen on every side.
void Line::Place()
{
    // For example, BorderWidth 2 pads each side by two pixels' worth of twips, so even a flat
    // segment gets a box tall enough for its pen.
    const double pad = PixelsToTwips(borderWidth_);
    const double left = std::min(x1_, x2_) - pad;
    const double top = std::min(y1_, y2_) - pad;
    Move(left, top, std::abs(x2_ - x1_) + 2 * pad, std::abs(y2_ - y1_) + 2 * pad);
    if (Widget())
        Widget()->update();
}
