/*
 * Converts positions and sizes between logical pixels and device pixels at a fractional ratio, and
 * moves images between the two grids. DevicePixel and DeviceExtent set the rounding that the other
 * functions build on. SampledToPixels reads one value per logical pixel back out of a device
 * image, and BlownUp spreads each logical pixel over its device pixels. DrawInDevicePixels resets
 * a painter so that later drawing lands on whole device pixels.
 */
#include "ui/device_pixels.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Products that should be whole may come out a hair below.
constexpr double Hair = 1e-6;
}

// Floors after adding Hair, so a product meant to be whole but computed just below it still lands
// on that pixel; x 3 at 1.25 gives 3.75, which floors to 3.
int DevicePixel(double logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + Hair)); }

// Ceils after subtracting Hair, so an exact product does not gain a pixel from a tiny excess: 8 at
// 1.25 gives 10, and 7 gives 8.75, which ceils to 9.
int DeviceExtent(int logical, double ratio) { return static_cast<int>(std::ceil(logical * ratio - Hair)); }

int DeviceLineWidth(int pixels, double ratio)
{
    // A line of one logical pixel or less stays one device pixel at any ratio; a wider line
    // rounds, so 2 at 1.25 gives 2.5, which lround makes 3.
    if (pixels <= 1)
        return 1;
    return static_cast<int>(std::lround(pixels * ratio));
}

// Counts only the whole device pixels, with a floor of one: 1 at 1.25 gives 1, and 2 at 1.5 gives
// 3.
int BorderLineWidth(int pixels, double ratio) { return std::max(1, static_cast<int>(std::floor(pixels * ratio + Hair))); }

QImage SampledToPixels(const QImage& device, QSize size, double ratio)
{
    // Converts to a 32-bit format so that each scanline can be indexed as QRgb words, keeping
    // premultiplied alpha when the source has alpha.
    const QImage words = device.convertToFormat(device.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                        : QImage::Format_RGB32);
    QImage pixels(size, words.format());
    for (int y = 0; y < size.height(); ++y) {
        // Nearest sample: output row y reads device row DevicePixel(y, ratio), and column x reads
        // device column DevicePixel(x, ratio).
        const auto* from = reinterpret_cast<const QRgb*>(words.constScanLine(DevicePixel(y, ratio)));
        auto* to = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = from[DevicePixel(x, ratio)];
    }
    return pixels;
}

namespace {
// For each device pixel of an extent of n pixels, the pixel it shows.
std::vector<int> PixelsOfDevicePixels(int n, double ratio)
{
    // Starts with every entry at n - 1, so device pixels past the last span show the last pixel; n
    // 3 at 1.25 gives 4 entries, filled 0, 1, 2, and the last one stays 2.
    std::vector<int> pixels(static_cast<std::size_t>(DeviceExtent(n, ratio)), n - 1);
    for (int x = 0; x < n; ++x)
        for (int d = std::max(0, DevicePixel(x, ratio)); d < DevicePixel(x + 1, ratio) && d < int(pixels.size()); ++d)
            pixels[static_cast<std::size_t>(d)] = x;
    return pixels;
}
} // namespace

QImage BlownUp(const QImage& picture, double ratio)
{
    const QImage words = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                          : QImage::Format_RGB32);
    const std::vector<int> columns = PixelsOfDevicePixels(words.width(), ratio);
    const std::vector<int> rows = PixelsOfDevicePixels(words.height(), ratio);
    QImage device(int(columns.size()), int(rows.size()), words.format());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(words.constScanLine(rows[y]));
        auto* to = reinterpret_cast<QRgb*>(device.scanLine(int(y)));
        for (std::size_t x = 0; x < columns.size(); ++x)
            to[x] = from[columns[x]];
    }
    // The ratio is set so that Qt draws the enlarged image at the picture's logical size.
    device.setDevicePixelRatio(ratio);
    return device;
}

DeviceArea DrawInDevicePixels(QPainter& painter, QSize logicalSize)
{
    const QTransform toDevice = painter.deviceTransform();
    // The horizontal scale m11 is read as the ratio, and it is used for both axes.
    const double ratio = toDevice.m11();
    const double left = toDevice.dx();
    const double top = toDevice.dy();
    const double firstX = std::round(left);
    const double firstY = std::round(top);
    // Undoes the device scale and shifts by the fraction lost to rounding, so painter (0, 0) falls
    // on device pixel (firstX, firstY); for left 12.5, firstX is 13.
    painter.setWorldTransform(
        QTransform(1 / ratio, 0, 0, 1 / ratio, (firstX - left) / ratio, (firstY - top) / ratio));
    // Far edge rounded minus first edge rounded: with left 12.5, width 10 and ratio 1.25,
    // round(25) - 13 gives 12.
    return {{static_cast<int>(std::round(left + logicalSize.width() * ratio) - firstX),
             static_cast<int>(std::round(top + logicalSize.height() * ratio) - firstY)},
            ratio};
}
