// Pictures the program draws itself (grids, knob caps, tab faces, the block diagram). A drawn
// picture is a QImage of its size in pixels, drawn as any other, which also keeps how it was
// drawn: an image control or picture box on a screen of another device pixel ratio shows it drawn
// again at that ratio, as sharp as the rest of the window, rather than blown up. Copies share this
// as they share the pixels; a copy whose pixels are changed afterwards is a plain picture.
//
// The drawing works in pixels of the picture on a painter that may be at any ratio: lines meant
// to be one device pixel thin take a cosmetic pen (width 0). The whole image is first filled
// with `fill` (Qt::transparent for a picture with an alpha channel).
//
//   QImage grid = DrawnPicture({224, 224}, QImage::Format_RGB32, field, [](QPainter& painter) {
//       painter.setPen(QPen(line, 0));  painter.drawLine(0, 28, 223, 28);  ...
//   });
//   QImage sharp = PictureAtRatio(grid, 2);   // 448 x 448, devicePixelRatio() 2
#pragma once

#include <QColor>
#include <QImage>
#include <functional>

class QPainter;

using PictureDrawing = std::function<void(QPainter&)>;

QImage DrawnPicture(QSize size, QImage::Format format, const QColor& fill, PictureDrawing draw);

// `picture` at `ratio` device pixels a pixel (its devicePixelRatio() set to the ratio): at 1 the
// picture itself; else a drawn picture drawn again at the ratio (kept for the next request), a
// plain one blown up (ui/device_pixels.h).
QImage PictureAtRatio(const QImage& picture, double ratio);
