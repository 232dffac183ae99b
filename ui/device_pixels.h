// Device pixels: Qt lays widgets out in logical pixels and a screen shows ratio device pixels
// for each (the widget's devicePixelRatioF(): 1, 1.25, 1.5, 2, ...). What the facade draws itself
// is drawn at that ratio, in logical coordinates, so that it is as sharp as the rest of the window.
//
//   Logical coordinate x of a picture drawn at ratio r falls on device pixel DevicePixel(x, r),
//   where a painter at that ratio puts a one-pixel line at x; n logical pixels take
//   DeviceExtent(n, r) device pixels.
//   A widget covers the device pixels from its window position times r, rounded, to its far
//   edge times r, rounded; DrawInDevicePixels sets a painter to draw on exactly those, one unit
//   a device pixel, so that a border drawn there lies on the widget's outermost device pixels
//   rather than between them (at 1.25 a frame's own lines fall outside and vanish).
#pragma once

#include <QImage>
#include <QSize>

class QPainter;

int DevicePixel(double logical, double ratio);
int DeviceExtent(int logical, double ratio);

// The device width of a drawn line `pixels` logical pixels wide: a one-pixel line stays one device
// pixel (the thinnest line the screen shows), a wider one keeps its width.
int DeviceLineWidth(int pixels, double ratio);
// The device width of a border `pixels` wide: the whole device pixels it holds (at least one), as
// the style draws a frame's lines.
int BorderLineWidth(int pixels, double ratio);

// An image of ratio device pixels a pixel read back as pixels: pixel (x, y) is device pixel
// (DevicePixel(x, ratio), DevicePixel(y, ratio)).
QImage SampledToPixels(const QImage& device, QSize size, double ratio);
// A picture of pixels blown up to ratio device pixels a pixel (its devicePixelRatio() set), each
// pixel onto the device pixels from DevicePixel(x, ratio) to DevicePixel(x + 1, ratio), so that it
// reads back as it was.
QImage BlownUp(const QImage& picture, double ratio);

// For a painter opened on a widget of `logicalSize` in its paint event: afterwards (0, 0) is the
// widget's first device pixel and one unit is one device pixel. Returns the widget's size in
// device pixels and the ratio.
struct DeviceArea {
    QSize size;
    double ratio;
};
DeviceArea DrawInDevicePixels(QPainter& painter, QSize logicalSize);
