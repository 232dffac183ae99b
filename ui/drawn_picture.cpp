/*
 * Remembers, for each picture it draws, the fill and the drawing callback, so the picture can be
 * drawn again at another device pixel ratio. DrawnPicture draws at ratio 1 and registers the
 * result under its cache key. PictureAtRatio finds that entry, then returns a kept redraw or makes
 * a new one; an image without an entry is blown up instead. Entries are dropped once no handed-out
 * copy shares their pixels.
 */
#include "ui/drawn_picture.h"

#include "ui/device_pixels.h"

#include <QPainter>
#include <unordered_map>
#include <vector>

namespace {

struct Drawing {
    QImage picture;  // shares the pixels of every copy handed out, so it tells when they are gone
    QColor fill;
    PictureDrawing draw;
    std::vector<QImage> atRatios;
};

// By the pictures' cache keys, which copies share until one of them is changed.
std::unordered_map<qint64, Drawing>& Drawings()
{
    static std::unordered_map<qint64, Drawing> drawings;
    return drawings;
}

void ForgetUnused()
{
    // isDetached means no other QImage shares the stored pixels, so every copy handed out is gone
    // or has been changed; this sweep runs only when a new picture is registered.
    std::erase_if(Drawings(), [](const auto& entry) { return entry.second.picture.isDetached(); });
}

QImage Draw(QSize size, QImage::Format format, const QColor& fill, const PictureDrawing& draw, double ratio)
{
    QImage image(DeviceExtent(size.width(), ratio), DeviceExtent(size.height(), ratio), format);
    image.fill(fill);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    draw(painter);
    return image;
}

} // namespace

QImage DrawnPicture(QSize size, QImage::Format format, const QColor& fill, PictureDrawing draw)
{
    ForgetUnused();
    QImage picture = Draw(size, format, fill, draw, 1);
    Drawings().emplace(picture.cacheKey(), Drawing{picture, fill, std::move(draw), {}});
    return picture;
}

QImage PictureAtRatio(const QImage& picture, double ratio)
{
    if (ratio == 1 || picture.isNull())
        return picture;
    const auto found = Drawings().find(picture.cacheKey());
    if (found == Drawings().end())
        return BlownUp(picture, ratio);
    Drawing& drawing = found->second;
    for (const QImage& drawn : drawing.atRatios)
        if (drawn.devicePixelRatio() == ratio)
            return drawn;
    // Draws again with the stored fill and callback at the picture's logical size, and keeps one
    // image for each ratio requested.
    drawing.atRatios.push_back(Draw(picture.size(), picture.format(), drawing.fill, drawing.draw, ratio));
    return drawing.atRatios.back();
}
