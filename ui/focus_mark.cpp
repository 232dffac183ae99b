/*
 * Draws two kinds of focus mark: a solid outline in the highlight colour over a widget, and a
 * dotted rectangle through a painter the caller supplies.
 */
#include "ui/focus_mark.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QWidget>

void DrawFocusMark(QWidget& widget, const QRect& rect)
{
    QPainter painter(&widget);
    // Two pixels wide, inside the rectangle's edges.
    painter.setPen(QPen(widget.palette().color(QPalette::Active, QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset by 1, and the 2-pixel pen straddles that path, so it covers the outer
    // two pixels of rect: for 0..10 it covers columns 0, 1, 8 and 9.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
}

void DrawDottedFocus(QPainter& painter, const QRect& rect, const QColor& color)
{
    if (rect.width() < 1 || rect.height() < 1)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const auto dot = [&](int x, int y) {
        // Dots only where x + y is even, so the dots alternate along every edge and meet the
        // corners in step.
        if (((x + y) & 1) == 0)
            painter.drawRect(QRect(x, y, 1, 1));
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        // A one-row rectangle would otherwise get the same row twice.
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    // Starts below the top row and stops above the bottom row, which the first loop already
    // dotted.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    painter.restore();
}
