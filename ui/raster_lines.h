// Aliased lines of a solid, opaque pen one or two pixels wide with round caps, written straight
// into the pixels of a 32-bit image. They set exactly the pixels Qt's raster engine sets for
// QPainter::drawLine between the same integer points with that pen, at a small part of its cost
// (its two-pixel pen builds and fills a curved outline for every segment):
//   width 1: a 16.16 fixed-point stepper along the major axis, half a pixel past each end, on
//            the segment first cut to one pixel around the image;
//   width 2: the pixels whose centre lies within one pixel of the segment (round caps), with the
//            two sides placed as the raster engine's scan converter places them (26.6 corners,
//            16.16 steps), so that centres within a hair of the pen's edge fall the same way.
// A zero-length segment sets its one pixel with width 1 and nothing with width 2, as Qt does.
#pragma once

#include <QPoint>
#include <cstddef>
#include <cstdint>

struct PixelCanvas {
    uint32_t* pixels;
    std::ptrdiff_t pixelsPerLine;
    int width;
    int height;
};

// End points farther than this from the origin overflow the fixed-point arithmetic.
constexpr int RasterLineReach = 4096;

inline bool CanRasterLine(QPoint from, QPoint to, int penWidth)
{
    const auto within = [](QPoint p) {
        return p.x() >= -RasterLineReach && p.x() <= RasterLineReach && p.y() >= -RasterLineReach &&
               p.y() <= RasterLineReach;
    };
    return (penWidth == 1 || penWidth == 2) && within(from) && within(to);
}
// pixel is the 32-bit value written (0xffRRGGBB). Requires CanRasterLine(from, to, penWidth).
void RasterLine(const PixelCanvas& canvas, QPoint from, QPoint to, int penWidth, uint32_t pixel);
