#include "ui/picture_box.h"

#include "ui/color.h"
#include "ui/raster_lines.h"
#include "ui/twips.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

class CanvasWidget : public QWidget {
public:
    CanvasWidget(QWidget* parent, const PictureBox& box) : QWidget(parent), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, box_.Canvas());
    }

private:
    const PictureBox& box_;
};

// Canvases whose pixels are 0xAARRGGBB words, an opaque colour being written as it stands.
bool IsWordCanvas(const QImage& image)
{
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Copies picture's pixels to canvas with its top-left corner at `at`, cut to the canvas.
void CopyPixels(const PixelCanvas& canvas, const QImage& picture, QPoint at)
{
    const QRect area = QRect(at, picture.size()) & QRect(0, 0, canvas.width, canvas.height);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(canvas.pixels + y * canvas.pixelsPerLine + area.left(),
                    picture.constScanLine(y - at.y()) + 4 * (area.left() - at.x()), 4 * std::size_t(area.width()));
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : Control(new CanvasWidget(parent, *this), vbButtonText, vbWindowBackground, MouseRouting::EventsAndClicks),
      clearedWith_(vbWindowBackground)
{
}

PictureBox::~PictureBox() { ClosePainter(); }

void PictureBox::SetPicture(const QImage& picture)
{
    picture_ = picture;
    Cls();
}

void PictureBox::SetDrawWidth(int16_t pixels)
{
    if (pixels < 1)
        throw InvalidPropertyValue("DrawWidth");
    drawWidth_ = pixels;
    if (painter_)
        SetupPen(*painter_);
}

void PictureBox::SetupPen(QPainter& painter) const
{
    painter.setPen(QPen(ToQColor(ForeColor()), drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void PictureBox::ApplyColors()
{
    if (painter_)
        SetupPen(*painter_);
    if (BackColor() != clearedWith_)
        Cls();
}

void PictureBox::Repaint()
{
    if (Widget())
        Widget()->update();
}

template <class Draw>
void PictureBox::Paint(Draw draw)
{
    if (canvas_.isNull())
        return;
    Settle();
    ForgetPixels();
    if (holdDepth_ > 0) {
        if (!painter_)
            OpenPainter();
        draw(*painter_);
        return;
    }
    QPainter painter(&canvas_);
    SetupPen(painter);
    draw(painter);
    painter.end();
    Repaint();
}

PixelCanvas PictureBox::CanvasPixels()
{
    if (clearPending_)
        Settle();
    if (painter_)
        ClosePainter();
    uint32_t* pixels = heldPixels_ ? heldPixels_ : reinterpret_cast<uint32_t*>(canvas_.bits());
    if (holdDepth_ > 0)
        heldPixels_ = pixels;
    return {pixels, canvas_.bytesPerLine() / 4, canvas_.width(), canvas_.height()};
}

bool PictureBox::ClearsDirectly(const QColor& back) const
{
    return IsWordCanvas(canvas_) && back.alpha() == 255 &&
           (picture_.isNull() || CopiesDirectly(picture_));
}

// An opaque picture in the canvas's own format is drawn by copying its pixels.
bool PictureBox::CopiesDirectly(const QImage& picture) const
{
    return canvas_.format() == QImage::Format_RGB32 && picture.format() == QImage::Format_RGB32;
}

// A clear that needs no painter is only noted; its pixels are written when the canvas is next
// read or drawn on, in one pass together with a picture drawn first (a graph's background).
void PictureBox::Cls()
{
    clearedWith_ = BackColor();
    pen_ = QPoint(0, 0);
    if (canvas_.isNull())
        return;
    const QColor back = ToQColor(BackColor());
    if (!ClearsDirectly(back)) {
        clearPending_ = false;
        Paint([&](QPainter& painter) {
            painter.fillRect(canvas_.rect(), back);
            if (!picture_.isNull())
                painter.drawImage(0, 0, picture_);
        });
        return;
    }
    ClosePainter();
    clearPending_ = true;
    clearPixel_ = back.rgba();
    if (holdDepth_ == 0)
        Repaint();
}

void PictureBox::Settle() const
{
    if (clearPending_)
        WriteClear(nullptr, QPoint());
}

// Writes the pending clear, with `over` (if any) copied at `at` in the same pass.
void PictureBox::WriteClear(const QImage* over, QPoint at) const
{
    clearPending_ = false;
    ForgetPixels();
    uint32_t* const pixels = reinterpret_cast<uint32_t*>(canvas_.bits());
    const qsizetype pixelsPerLine = canvas_.bytesPerLine() / 4;
    const int width = canvas_.width();
    const QRect covered = over ? QRect(at, over->size()) & canvas_.rect() : QRect();
    if (over && covered == canvas_.rect() && at == QPoint(0, 0) && over->bytesPerLine() == canvas_.bytesPerLine()) {
        std::memcpy(pixels, over->constBits(), std::size_t(canvas_.sizeInBytes()));
        return;
    }
    for (int y = 0; y < canvas_.height(); ++y) {
        uint32_t* row = pixels + y * pixelsPerLine;
        if (y < covered.top() || y > covered.bottom()) {
            ClearSpan(row, y, 0, width);
            continue;
        }
        ClearSpan(row, y, 0, covered.left());
        std::memcpy(row + covered.left(), over->constScanLine(y - at.y()) + 4 * (covered.left() - at.x()),
                    4 * std::size_t(covered.width()));
        ClearSpan(row, y, covered.right() + 1, width);
    }
}

// Columns from..to-1 of canvas row y as a clear leaves them: the base picture, then the back colour.
void PictureBox::ClearSpan(uint32_t* row, int y, int from, int to) const
{
    if (y < picture_.height()) {
        const int end = std::min(to, picture_.width());
        if (from < end) {
            std::memcpy(row + from, picture_.constScanLine(y) + 4 * from, 4 * std::size_t(end - from));
            from = end;
        }
    }
    if (from < to)
        std::fill(row + from, row + to, clearPixel_);
}

void PictureBox::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    const QRect target(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(height));
    if (canvas_.isNull())
        return;
    if (target.size() != picture.size() || !CopiesDirectly(picture)) {
        Paint([&](QPainter& painter) { painter.drawImage(target, picture); });
        return;
    }
    if (clearPending_)
        WriteClear(&picture, target.topLeft());
    else
        CopyPixels(CanvasPixels(), picture, target.topLeft());
    if (holdDepth_ == 0)
        Repaint();
}

// The pen colour as a pixel, worked out again when ForeColor changes; a system colour is looked
// up every time, as the palette may have changed.
QRgb PictureBox::PenPixel()
{
    const uint32_t fore = ForeColor();
    if (fore & 0x80000000u)
        return ToQColor(fore).rgba();
    if (fore != penPixelOf_) {
        penPixel_ = ToQColor(fore).rgba();
        penPixelOf_ = fore;
    }
    return penPixel_;
}

void PictureBox::DrawSegment(QPoint from, QPoint to)
{
    if (canvas_.isNull())
        return;
    const QRgb pen = PenPixel();
    if (!IsWordCanvas(canvas_) || qAlpha(pen) != 255 || !CanRasterLine(from, to, drawWidth_)) {
        Paint([&](QPainter& painter) { painter.drawLine(from, to); });
        return;
    }
    RasterLine(CanvasPixels(), from, to, drawWidth_, pen);
    if (holdDepth_ == 0)
        Repaint();
}

void PictureBox::DrawLine(double x1, double y1, double x2, double y2)
{
    const QPoint to(TwipsToPixels(x2), TwipsToPixels(y2));
    DrawSegment(QPoint(TwipsToPixels(x1), TwipsToPixels(y1)), to);
    pen_ = to;
}

QPoint PictureBox::MoveToEx(int x, int y)
{
    const QPoint previous = pen_;
    pen_ = QPoint(x, y);
    return previous;
}

// Draws the end pixel too, as the round-capped pen does.
void PictureBox::LineTo(int x, int y)
{
    const QPoint to(x, y);
    DrawSegment(pen_, to);
    pen_ = to;
}

const QImage& PictureBox::Canvas() const
{
    Settle();
    ForgetPixels();
    return canvas_;
}

uint32_t PictureBox::PixelColor(int x, int y) const { return FromQColor(Canvas().pixelColor(x, y)); }

void PictureBox::BeginPaint() { ++holdDepth_; }

void PictureBox::EndPaint()
{
    if (holdDepth_ == 0)
        return;
    if (--holdDepth_ == 0) {
        ForgetPixels();
        ClosePainter();
        Repaint();
    }
}

void PictureBox::OpenPainter()
{
    painter_ = std::make_unique<QPainter>(&canvas_);
    SetupPen(*painter_);
}

void PictureBox::ClosePainter()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

// The canvas follows the box's size; what was drawn stays in the top-left corner.
void PictureBox::Resized()
{
    const QSize size(TwipsToPixels(Width()), TwipsToPixels(Height()));
    if (size == canvas_.size())
        return;
    Settle();
    ClosePainter();
    ForgetPixels();
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(ToQColor(BackColor()));
    if (!canvas_.isNull()) {
        QPainter copy(&resized);
        copy.drawImage(0, 0, canvas_);
    } else if (!picture_.isNull()) {
        QPainter copy(&resized);
        copy.drawImage(0, 0, picture_);
    }
    canvas_ = resized;
    Repaint();
}
