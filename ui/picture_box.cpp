#include "ui/picture_box.h"

#include "ui/color.h"
#include "ui/device_pixels.h"
#include "ui/drawn_picture.h"
#include "ui/raster_lines.h"
#include "ui/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

// Shows the canvas, and has the box follow the ratio of the screen it is on.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(QWidget* parent, PictureBox& box) : QWidget(parent), box_(box) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ScreenChangeInternal)
            box_.FollowRatio();
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        box_.FollowRatio();
        QPainter painter(this);
        box_.ShowOn(painter);
    }

private:
    PictureBox& box_;
};

namespace {

// Drawing kept beyond this many operations since a clear is not kept to be drawn again.
constexpr std::size_t RecordLimit = 1 << 16;

// Draws an image of device pixels with its corner on device pixel `at`, whatever the painter's scale.
void DrawDevicePixels(QPainter& painter, QPoint at, const QImage& image)
{
    painter.save();
    painter.resetTransform();
    painter.drawImage(QRectF(at, QSizeF(image.size())), image);
    painter.restore();
}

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

// A line in pixels with its ends held to the range TwipsToPixels holds pixels to: drawn again at
// 1 it lies where a line drawn there lies, its ends then whole pixels within range.
QLineF HeldToPixelRange(const QLineF& line)
{
    const auto held = [](double at) { return std::clamp(at, -double(MaxPixels), double(MaxPixels)); };
    return {held(line.x1()), held(line.y1()), held(line.x2()), held(line.y2())};
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : Control(new PictureBoxWidget(parent, *this), vbButtonText, vbWindowBackground, MouseRouting::EventsAndClicks),
      ratio_(Widget()->devicePixelRatioF()), clearedWith_(vbWindowBackground)
{
}

PictureBox::~PictureBox() { ClosePainter(); }

void PictureBox::SetPicture(const QImage& picture)
{
    picture_ = picture;
    base_ = PictureAtRatio(picture, ratio_);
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

void PictureBox::SetupPen(QPainter& painter) const { SetupPen(painter, ForeColor(), drawWidth_); }

void PictureBox::SetupPen(QPainter& painter, uint32_t colour, int16_t width) const
{
    if (ratio_ == 1) {
        painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        return;
    }
    QPen pen(ToQColor(colour), DeviceLineWidth(width, ratio_), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
}

// Fills the whole canvas, whatever the painter's scale.
void PictureBox::FillCanvas(QPainter& painter, const QColor& colour) const
{
    painter.fillRect(QRectF(0, 0, canvas_.width() / ratio_, canvas_.height() / ratio_), colour);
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
    if (ratio_ != 1)
        painter.scale(ratio_, ratio_);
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
           (base_.isNull() || (CopiesDirectly(base_) && base_.devicePixelRatio() == ratio_));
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
    StartRecord();
    if (canvas_.isNull())
        return;
    const QColor back = ToQColor(BackColor());
    if (!ClearsDirectly(back)) {
        clearPending_ = false;
        Paint([&](QPainter& painter) {
            FillCanvas(painter, back);
            if (!base_.isNull())
                painter.drawImage(QPointF(0, 0), base_);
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
    if (y < base_.height()) {
        const int end = std::min(to, base_.width());
        if (from < end) {
            std::memcpy(row + from, base_.constScanLine(y) + 4 * from, 4 * std::size_t(end - from));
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
    if (recording_)
        RecordPicture(picture, target);
    DrawPictureAt(picture, target);
}

// A picture of the target's size lies on the device pixels of the target's corner, copied where
// it can be; any other is painted, stretched to the target.
void PictureBox::DrawPictureAt(const QImage& picture, const QRect& target)
{
    const QImage shown = PictureAtRatio(picture, ratio_);
    const bool unscaled = target.size() == picture.size() && shown.devicePixelRatio() == ratio_;
    if (!unscaled || !CopiesDirectly(shown)) {
        Paint([&](QPainter& painter) { PaintPictureAt(painter, picture, shown, target); });
        return;
    }
    const QPoint at(DevicePixel(target.x(), ratio_), DevicePixel(target.y(), ratio_));
    if (clearPending_)
        WriteClear(&shown, at);
    else
        CopyPixels(CanvasPixels(), shown, at);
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
    if (recording_)
        RecordSegment(QLineF(from, to));
    if (ratio_ != 1) {
        PaintSegment(QLineF(from, to));
        return;
    }
    const QRgb pen = PenPixel();
    if (!IsWordCanvas(canvas_) || qAlpha(pen) != 255 || !CanRasterLine(from, to, drawWidth_)) {
        Paint([&](QPainter& painter) { painter.drawLine(from, to); });
        return;
    }
    RasterLine(CanvasPixels(), from, to, drawWidth_, pen);
    if (holdDepth_ == 0)
        Repaint();
}

// `shown` is `picture` at the canvas's ratio.
void PictureBox::PaintPictureAt(QPainter& painter, const QImage& picture, const QImage& shown, const QRect& target) const
{
    if (target.size() == picture.size() && shown.devicePixelRatio() == ratio_)
        DrawDevicePixels(painter, QPoint(DevicePixel(target.x(), ratio_), DevicePixel(target.y(), ratio_)), shown);
    else
        painter.drawImage(QRectF(target), shown);
}

void PictureBox::PaintSegment(const QLineF& line)
{
    Paint([&](QPainter& painter) { painter.drawLine(line); });
}

// At a ratio other than 1 the twips are not rounded to pixels.
void PictureBox::DrawLine(double x1, double y1, double x2, double y2)
{
    const QPoint to(TwipsToPixels(x2), TwipsToPixels(y2));
    const QLineF exact(x1 / TwipsPerPixel(), y1 / TwipsPerPixel(), x2 / TwipsPerPixel(), y2 / TwipsPerPixel());
    if (ratio_ == 1 || canvas_.isNull() || !std::isfinite(exact.x1() + exact.y1() + exact.x2() + exact.y2())) {
        DrawSegment(QPoint(TwipsToPixels(x1), TwipsToPixels(y1)), to);
    } else {
        const QLineF line = HeldToPixelRange(exact);
        if (recording_)
            RecordSegment(line);
        PaintSegment(line);
    }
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
    const QImage& device = DeviceCanvas();
    if (ratio_ == 1)
        return device;
    logical_ = SampledToPixels(device, size_, ratio_);
    return logical_;
}

const QImage& PictureBox::DeviceCanvas() const
{
    Settle();
    ForgetPixels();
    return canvas_;
}

uint32_t PictureBox::PixelColor(int x, int y) const
{
    if (ratio_ == 1)
        return FromQColor(Canvas().pixelColor(x, y));
    if (!QRect(QPoint(0, 0), size_).contains(x, y))
        return FromQColor(QColor());
    return FromQColor(DeviceCanvas().pixelColor(DevicePixel(x, ratio_), DevicePixel(y, ratio_)));
}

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
    if (ratio_ != 1)
        painter_->scale(ratio_, ratio_);
    SetupPen(*painter_);
}

void PictureBox::ClosePainter()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QSize PictureBox::DeviceSize() const
{
    return {DeviceExtent(size_.width(), ratio_), DeviceExtent(size_.height(), ratio_)};
}

// The canvas follows the box's size; what was drawn stays in the top-left corner.
void PictureBox::Resized()
{
    const QSize size(TwipsToPixels(Width()), TwipsToPixels(Height()));
    if (size == size_)
        return;
    size_ = size;
    Settle();
    ClosePainter();
    ForgetPixels();
    QImage resized(DeviceSize(), QImage::Format_RGB32);
    resized.fill(ToQColor(BackColor()));
    if (!canvas_.isNull()) {
        QPainter copy(&resized);
        copy.drawImage(0, 0, canvas_);
    } else {
        StartRecord();
        if (!base_.isNull()) {
            QPainter copy(&resized);
            copy.drawImage(QRectF(QPointF(0, 0), base_.size()), base_);
        }
    }
    canvas_ = resized;
    Repaint();
}

// ------------------------------------------------------------------ the screen's device pixel ratio

void PictureBox::FollowRatio()
{
    const double ratio = Widget() ? Widget()->devicePixelRatioF() : 1.0;
    if (ratio == ratio_)
        return;
    Settle();
    ClosePainter();
    ForgetPixels();
    const QImage before = canvas_;
    const double beforeRatio = ratio_;
    ratio_ = ratio;
    base_ = PictureAtRatio(picture_, ratio_);
    if (!canvas_.isNull())
        Redraw(before, beforeRatio);
}

// The canvas again at the new ratio: cleared and drawn over as it was, or else its pixels blown up.
void PictureBox::Redraw(const QImage& before, double beforeRatio)
{
    if (recording_) {
        canvas_ = QImage(DeviceSize(), QImage::Format_RGB32);
        Replay();
    } else {
        canvas_ = BlownUp(SampledToPixels(before, size_, beforeRatio), ratio_).convertToFormat(QImage::Format_RGB32);
        canvas_.setDevicePixelRatio(1);
    }
    Repaint();
}

void PictureBox::Replay()
{
    QPainter painter(&canvas_);
    if (ratio_ != 1)
        painter.scale(ratio_, ratio_);
    FillCanvas(painter, ToQColor(clearedWith_));
    if (!base_.isNull())
        painter.drawImage(QPointF(0, 0), base_);
    for (const Drawn& drawn : drawn_) {
        if (!drawn.picture.isNull()) {
            PaintPictureAt(painter, drawn.picture, PictureAtRatio(drawn.picture, ratio_), drawn.target);
            continue;
        }
        SetupPen(painter, drawn.colour, drawn.width);
        if (ratio_ != 1) {
            painter.drawLine(drawn.line);
            continue;
        }
        const auto pixel = [](double at) { return static_cast<int>(std::nearbyint(at)); };
        painter.drawLine(pixel(drawn.line.x1()), pixel(drawn.line.y1()), pixel(drawn.line.x2()), pixel(drawn.line.y2()));
    }
}

// Onto a screen of the canvas's ratio the device pixels go as they are.
void PictureBox::ShowOn(QPainter& painter)
{
    const QImage& shown = DeviceCanvas();
    if (ratio_ == 1)
        painter.drawImage(0, 0, shown);
    else
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shown.size()) / ratio_), shown);
}

// A clear gives the record's memory back: a long drawing's record is not kept for the box's life.
void PictureBox::ForgetRecord() { std::vector<Drawn>().swap(drawn_); }

void PictureBox::StartRecord()
{
    ForgetRecord();
    recording_ = ratio_ != 1 || (qGuiApp && qGuiApp->devicePixelRatio() != 1);
}

void PictureBox::RecordSegment(const QLineF& line)
{
    if (drawn_.size() >= RecordLimit) {
        StopRecord();
        return;
    }
    drawn_.push_back({line, ForeColor(), drawWidth_, {}, {}});
}

void PictureBox::RecordPicture(const QImage& picture, const QRect& target)
{
    if (picture.isNull())
        return;  // draws nothing
    if (drawn_.size() >= RecordLimit) {
        StopRecord();
        return;
    }
    drawn_.push_back({QLineF(), 0, 0, picture, target});
}

void PictureBox::StopRecord()
{
    recording_ = false;
    ForgetRecord();
}
