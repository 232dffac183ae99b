#include "ui/image.h"

#include "ui/color.h"

#include <QLabel>
#include <QPixmap>

Image::Image(QWidget* parent)
    : Control(new QLabel(parent), vbButtonText, vbButtonFace, MouseRouting::EventsAndClicks)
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
    label->setScaledContents(stretch_);
    label->setPixmap(picture_.isNull() ? QPixmap() : QPixmap::fromImage(picture_));
}
