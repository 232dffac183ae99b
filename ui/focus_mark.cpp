#include "ui/focus_mark.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

void DrawFocusMark(QWidget& widget, const QRect& rect)
{
    QPainter painter(&widget);
    // Two pixels wide, inside the rectangle's edges.
    painter.setPen(QPen(widget.palette().color(QPalette::Active, QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
}
