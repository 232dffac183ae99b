// The focus rectangle of an entry (a list's current entry): a dotted outline, as Windows draws a
// list box's focus.
#pragma once

class QColor;
class QPainter;
class QRect;

// Dots one logical pixel apart along the inside edges of `rect`, in `color`: the entry's text
// colour, which shows on the entry's background whatever colours the list is given (an outline
// that inverts what lies beneath, as Windows draws it, vanishes on a mid-grey list).
void DrawDottedFocus(QPainter& painter, const QRect& rect, const QColor& color);
