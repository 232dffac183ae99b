// The focus marks of controls whose Qt widget shows no focus of its own, drawn from a paintEvent
// whichever way the focus came, as Windows shows these controls' focus: an outline in the
// highlight colour (a scroll bar's thumb, an up-down's pair of arrows), or a dotted rectangle (a
// list's current entry, an option button's caption).
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

// Outlines `rect` (the widget's own coordinates; it may reach beyond the widget, whose edges
// clip it) on `widget`, over what it has painted.
void DrawFocusMark(QWidget& widget, const QRect& rect);

// Dots one logical pixel apart along the inside edges of `rect`, in `color`: the text's colour,
// which shows on the text's background whatever colours the control is given (an outline that
// inverts what lies beneath, as Windows draws it, vanishes on mid-grey).
void DrawDottedFocus(QPainter& painter, const QRect& rect, const QColor& color);
