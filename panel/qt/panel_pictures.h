// The pictures of the control window's design: knob caps, tab faces and the dynamics grid, drawn
// pictures (ui/drawn_picture.h) that show drawn at the device pixel ratio of their screen.
#pragma once

#include <QImage>

// Size of a knob picture in pixels.
constexpr int KnobPictureWidth = 24;
constexpr int KnobPictureHeight = 13;

// A fader cap; the focused one is lit.
QImage KnobPicture(bool focused);
// A tab face of the given size in pixels.
QImage TabPicture(bool selected, int width, int height);
// The base picture of the dynamics displays: 224 x 224 pixels, a dark slate field, a grid of
// eight 6 dB cells each way and the unity diagonal.
QImage DynamicsGridPicture();
