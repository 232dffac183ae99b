/*
 * Wraps a QGroupBox as a control that keeps its caption and shows it converted by FromAnsi.
 */
#include "ui/frame.h"

#include "ui/ansi.h"
#include "ui/color.h"

#include <QGroupBox>

Frame::Frame(QWidget* parent)
    : Control(new QGroupBox(parent), vbButtonText, vbButtonFace, MouseRouting::EventsAndClicks)
{
}

void Frame::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (Widget())
        static_cast<QGroupBox*>(Widget())->setTitle(FromAnsi(caption));
}
