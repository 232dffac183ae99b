// The focus mark of a control whose Qt widget shows no focus of its own (a scroll bar's thumb,
// an up-down's pair of arrows): an outline in the highlight colour, drawn from a paintEvent
// whichever way the focus came, as Windows shows these controls' focus.
#pragma once

class QRect;
class QWidget;

// Outlines `rect` (the widget's own coordinates; it may reach beyond the widget, whose edges
// clip it) on `widget`, over what it has painted.
void DrawFocusMark(QWidget& widget, const QRect& rect);
