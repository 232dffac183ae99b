#include "ui/command_button.h"

#include "ui/ansi.h"
#include "ui/color.h"

#include <QPushButton>

CommandButton::CommandButton(QWidget* parent)
    : Control(new QPushButton(parent), vbButtonText, vbButtonFace, MouseRouting::Events)
{
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, Widget(), [this] { UserClick(); });
}

void CommandButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (Widget())
        static_cast<QPushButton*>(Widget())->setText(FromAnsi(caption));
}
