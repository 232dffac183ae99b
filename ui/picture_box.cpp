#include "ui/picture_box.h"

#include "ui/color.h"
#include "ui/twips.h"

#include <QPainter>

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

template <class Draw>
void PictureBox::Paint(Draw draw)
{
    if (canvas_.isNull())
        return;
    if (painter_) {
        draw(*painter_);
        return;
    }
    QPainter painter(&canvas_);
    SetupPen(painter);
    draw(painter);
    painter.end();
    if (Widget())
        Widget()->update();
}

void PictureBox::Cls()
{
    clearedWith_ = BackColor();
    pen_ = QPoint(0, 0);
    Paint([this](QPainter& painter) {
        painter.fillRect(canvas_.rect(), ToQColor(BackColor()));
        if (!picture_.isNull())
            painter.drawImage(0, 0, picture_);
    });
}

void PictureBox::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    const QRect target(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(width), TwipsToPixels(height));
    Paint([&](QPainter& painter) { painter.drawImage(target, picture); });
}

void PictureBox::DrawLine(double x1, double y1, double x2, double y2)
{
    const QPoint from(TwipsToPixels(x1), TwipsToPixels(y1));
    const QPoint to(TwipsToPixels(x2), TwipsToPixels(y2));
    Paint([&](QPainter& painter) { painter.drawLine(from, to); });
    pen_ = to;
}

QPoint PictureBox::MoveToEx(int x, int y)
{
    const QPoint previous = pen_;
    pen_ = QPoint(x, y);
    return previous;
}

void PictureBox::LineTo(int x, int y)
{
    const QPoint to(x, y);
    Paint([&](QPainter& painter) { painter.drawLine(pen_, to); });
    pen_ = to;
}

uint32_t PictureBox::PixelColor(int x, int y) const { return FromQColor(canvas_.pixelColor(x, y)); }

void PictureBox::BeginPaint()
{
    if (holdDepth_++ == 0)
        OpenPainter();
}

void PictureBox::EndPaint()
{
    if (holdDepth_ == 0)
        return;
    if (--holdDepth_ == 0) {
        ClosePainter();
        if (Widget())
            Widget()->update();
    }
}

void PictureBox::OpenPainter()
{
    if (canvas_.isNull())
        return;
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
    const bool held = painter_ != nullptr;
    ClosePainter();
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
    if (held || holdDepth_ > 0)
        OpenPainter();
    if (Widget())
        Widget()->update();
}
