// Image: shows a picture (a QImage; copies share their pixels, so pictures can be handed from one
// image control to another, as knob pictures are) with Click, DblClick and mouse events.
// Without Stretch the picture sits at its natural size in the top-left corner; with Stretch it
// fills the control. A drawn picture (ui/drawn_picture.h) shows drawn at the device pixel ratio
// of the control's screen, following it to another screen.
//
//   Image& knob = Image3.Add(b, frame.Widget());  knob.SetPicture(Image28[1].Picture());
//   knob.onMouseMove = [&](int16_t, int16_t, float, float y) { ... };   // y: twips of the image
//   // test: knob.UserMouseDown(1, 0, 0, 100); knob.UserMouseMove(1, 0, 0, 400);
#pragma once

#include "ui/control.h"

#include <QImage>

class Image : public Control {
public:
    explicit Image(QWidget* parent);

    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

private:
    friend class PictureLabel;
    void Show();

    QImage picture_;
    bool stretch_ = false;
    double shownRatio_ = 1;
};
