/*
 * Paints the control window's generated pictures with QPainter through DrawnPicture. The knob cap
 * and the tab face are drawn on a transparent ARGB premultiplied image, the cap at
 * KnobPictureWidth x KnobPictureHeight and the tab at the size the caller gives. The dynamics grid
 * is an opaque 224 x 224 RGB32 image filled with slate before its lines are drawn.
 */
#include "panel/qt/panel_pictures.h"

#include "ui/drawn_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void DrawKnob(QPainter& painter, bool focused)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on pixel centres: a 24 x 13 cap spans
    // 0.5..23.5 by 0.5..12.5.
    const QRectF cap(0.5, 0.5, KnobPictureWidth - 1.0, KnobPictureHeight - 1.0);
    // A vertical gradient, lit orange when the knob has focus and grey otherwise.
    QLinearGradient face(cap.topLeft(), cap.bottomLeft());
    if (focused) {
        face.setColorAt(0, QColor(255, 196, 110));
        face.setColorAt(1, QColor(214, 120, 20));
    } else {
        face.setColorAt(0, QColor(205, 212, 218));
        face.setColorAt(1, QColor(120, 128, 134));
    }
    painter.setPen(QPen(QColor(10, 12, 14), 1));
    painter.setBrush(face);
    painter.drawRoundedRect(cap, 2.5, 2.5);
    painter.setPen(QPen(focused ? QColor(60, 30, 0) : QColor(25, 28, 30), 1.4));
    const double middle = KnobPictureHeight / 2.0;
    // The index mark: a line across the middle (y 6.5 for height 13), 3 pixels in from each side.
    painter.drawLine(QPointF(3, middle), QPointF(KnobPictureWidth - 3, middle));
}

void DrawTab(QPainter& painter, bool selected, int width, int height)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const double r = 6;
    // The path runs up the left side, round a radius-6 corner, across the top and down the right
    // side. It is left open, so the pen draws no bottom edge while the brush still fills the
    // shape.
    shape.moveTo(0.5, height);
    shape.lineTo(0.5, r);
    shape.quadTo(0.5, 0.5, r, 0.5);
    shape.lineTo(width - r, 0.5);
    shape.quadTo(width - 0.5, 0.5, width - 0.5, r);
    shape.lineTo(width - 0.5, height);
    QLinearGradient face(0, 0, 0, height);
    if (selected) {
        face.setColorAt(0, QColor(96, 108, 116));
        face.setColorAt(1, QColor(63, 72, 77));
        painter.setPen(QPen(QColor(240, 150, 40), 1));
    } else {
        face.setColorAt(0, QColor(46, 52, 57));
        face.setColorAt(1, QColor(32, 36, 40));
        painter.setPen(QPen(QColor(18, 20, 22), 1));
    }
    painter.setBrush(face);
    painter.drawPath(shape);
    // A selected tab also gets a 2-pixel accent line along its top, between the corners.
    if (selected) {
        painter.setPen(QPen(QColor(240, 150, 40), 2));
        painter.drawLine(QPointF(r, 1.5), QPointF(width - r, 1.5));
    }
}

void DrawDynamicsGrid(QPainter& painter)
{
    painter.setPen(QPen(QColor(172, 177, 181), 0));
    // Nine lines each way, about 28 pixels apart, with 223 as the last pixel, give eight cells;
    // pen width 0 draws cosmetic one-pixel lines.
    for (int at : {0, 28, 56, 84, 113, 141, 169, 197, 223}) {
        painter.drawLine(at, 0, at, 223);
        painter.drawLine(0, at, 223, at);
    }
    painter.setPen(QPen(QColor(215, 220, 224), 0));
    // The diagonal runs from bottom left to top right.
    painter.drawLine(0, 223, 223, 0);
}

} // namespace

QImage KnobPicture(bool focused)
{
    return DrawnPicture({KnobPictureWidth, KnobPictureHeight}, QImage::Format_ARGB32_Premultiplied, Qt::transparent,
                        [focused](QPainter& painter) { DrawKnob(painter, focused); });
}

QImage TabPicture(bool selected, int width, int height)
{
    return DrawnPicture({width, height}, QImage::Format_ARGB32_Premultiplied, Qt::transparent,
                        [=](QPainter& painter) { DrawTab(painter, selected, width, height); });
}

QImage DynamicsGridPicture()
{
    return DrawnPicture({224, 224}, QImage::Format_RGB32, QColor(63, 72, 77), DrawDynamicsGrid);
}
