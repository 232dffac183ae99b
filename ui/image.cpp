/*
 * Shows a picture in a QLabel at the label's current device pixel ratio. Image records the ratio
 * it last showed at. PictureLabel compares that ratio on screen changes and before each paint, and
 * calls Show when it differs. Show fetches the picture through PictureAtRatio.
 */
#include "ui/image.h"

#include "ui/color.h"
#include "ui/drawn_picture.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

// Shows the picture again when the ratio of its screen changes.
class PictureLabel : public QLabel {
public:
    PictureLabel(QWidget* parent, Image& image) : QLabel(parent), image_(image) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ScreenChangeInternal && devicePixelRatioF() != image_.shownRatio_)
            image_.Show();
        return QLabel::event(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        // Checked again before each paint, so the label does not paint a pixmap made for another
        // ratio.
        if (devicePixelRatioF() != image_.shownRatio_)
            image_.Show();
        QLabel::paintEvent(event);
    }

private:
    Image& image_;
};

Image::Image(QWidget* parent)
    : Control(new PictureLabel(parent, *this), vbButtonText, vbButtonFace, MouseRouting::EventsAndClicks)
{
    static_cast<QLabel*>(Widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::SetPicture(const QImage& picture)
{
    picture_ = picture;
    Show();
}

void Image::SetStretch(bool stretch)
{
    stretch_ = stretch;
    Show();
}

void Image::Show()
{
    if (!Widget())
        return;
    auto* label = static_cast<QLabel*>(Widget());
    // Recorded first, so that later events compare against the ratio this pixmap is built for.
    shownRatio_ = label->devicePixelRatioF();
    label->setScaledContents(stretch_);
    // A null picture clears the label's pixmap.
    label->setPixmap(picture_.isNull() ? QPixmap() : QPixmap::fromImage(PictureAtRatio(picture_, shownRatio_)));
}
