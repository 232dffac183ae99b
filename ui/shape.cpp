/*
 * Draws the Shape control through a private widget that keeps a reference to its Shape and reads
 * every property afresh at each paint. Each setter stores its value and calls ApplyColors, which
 * asks the widget to repaint, so a change shows at the next paint. The widget takes no mouse
 * input.
 */
#include "ui/shape.h"

#include "ui/device_pixels.h"

#include <QPainter>
#include <algorithm>

namespace {

class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent, const Shape& shape) : QWidget(parent), shape_(shape)
    {
        // Mouse events go through to the widget beneath, so the shape never takes a click.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Drawn on whole device pixels, so that at a ratio such as 1.25 no side falls between them.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const auto [size, ratio] = DrawInDevicePixels(painter, this->size());
        const int pen = BorderLineWidth(shape_.BorderWidth(), ratio);
        // The pen is centred on the outline, so the box is inset by half the pen on every side to
        // keep the whole stroke inside the widget. For example, a 3-pixel pen on a 100x60 size
        // gives a box from 1.5 to 98.5 across and 1.5 to 58.5 down.
        QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
        const int kind = shape_.ShapeKind();
        // For example, a box of 97x57 gives a side of 57, and the square keeps the box's centre.
        if (kind == 1 || kind == 3 || kind == 5) { // square kinds: the largest square, centred
            const double side = std::min(box.width(), box.height());
            box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        painter.setPen(QPen(ToQColor(shape_.BorderColor()), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // A solid fill wins over BackStyle. The defaults (FillStyle 1, BackStyle 0) leave the
        // inside unpainted.
        if (shape_.FillStyle() == 0)
            painter.setBrush(ToQColor(shape_.FillColor()));
        else if (shape_.BackStyle() == 1)
            painter.setBrush(ToQColor(shape_.BackColor()));
        else
            painter.setBrush(Qt::NoBrush);
        // Kinds 0 and 1 fall to the plain rectangle. The rounded kinds round their corners by 15%
        // of the box's width and height.
        if (kind == 2 || kind == 3)
            painter.drawEllipse(box);
        else if (kind == 4 || kind == 5)
            painter.drawRoundedRect(box, 15, 15, Qt::RelativeSize);
        else
            painter.drawRect(box);
    }

private:
    const Shape& shape_;
};

} // namespace

// The widget gets *this before the Shape's members are set, but it only keeps the reference and
// reads them when painting.
Shape::Shape(QWidget* parent) : Control(new ShapeWidget(parent, *this), vbWindowText, vbWindowBackground, MouseRouting::None) {}

void Shape::ApplyColors()
{
    // update() only schedules a paint, so several setters in a row draw once.
    if (Widget())
        Widget()->update();
}

void Shape::SetShapeKind(int16_t kind)
{
    // Throws before anything changes, so an invalid kind leaves the shape as it was.
    if (kind < 0 || kind > 5)
        throw InvalidPropertyValue("Shape.Shape");
    shapeKind_ = kind;
    ApplyColors();
}

void Shape::SetBorderColor(uint32_t colour)
{
    borderColor_ = colour;
    ApplyColors();
}

void Shape::SetBorderWidth(int16_t pixels)
{
    if (pixels < 1)
        throw InvalidPropertyValue("Shape.BorderWidth");
    borderWidth_ = pixels;
    ApplyColors();
}

void Shape::SetFillColor(uint32_t colour)
{
    fillColor_ = colour;
    ApplyColors();
}

void Shape::SetFillStyle(int16_t style)
{
    // The value is not checked, and any non-zero style counts as not solid.
    fillStyle_ = style;
    ApplyColors();
}

void Shape::SetBackStyle(int16_t style)
{
    backStyle_ = style;
    ApplyColors();
}
