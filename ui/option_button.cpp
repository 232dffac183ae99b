#include "ui/option_button.h"

#include "ui/ansi.h"
#include "ui/color.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// The option buttons of each container, for the mutual exclusion.
std::map<QWidget*, std::vector<OptionButton*>>& Groups()
{
    static std::map<QWidget*, std::vector<OptionButton*>> groups;
    return groups;
}

} // namespace

OptionButton::OptionButton(QWidget* parent)
    : Control(new QRadioButton(parent), vbButtonText, vbButtonFace, MouseRouting::Events), container_(parent)
{
    auto* button = static_cast<QRadioButton*>(Widget());
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, button, [this] { UserClick(); });
    Groups()[container_].push_back(this);
}

OptionButton::~OptionButton()
{
    auto& group = Groups()[container_];
    group.erase(std::remove(group.begin(), group.end(), this), group.end());
    if (group.empty())
        Groups().erase(container_);
}

void OptionButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (Widget())
        static_cast<QRadioButton*>(Widget())->setText(FromAnsi(caption));
}

void OptionButton::SetValue(bool value)
{
    if (value == value_)
        return;
    if (!value) {
        value_ = false;
        ShowValue();
        return;
    }
    Select();
    Fire(onClick);
}

bool OptionButton::UserClick()
{
    if (!Reachable()) {
        ShowValue();
        return false;
    }
    Select();
    Fire(onClick);
    return true;
}

void OptionButton::Select()
{
    for (OptionButton* other : Groups()[container_]) {
        if (other != this && other->value_) {
            other->value_ = false;
            other->ShowValue();
        }
    }
    value_ = true;
    ShowValue();
}

void OptionButton::ShowValue()
{
    if (!Widget())
        return;
    auto* button = static_cast<QRadioButton*>(Widget());
    const QSignalBlocker block(button);
    button->setChecked(value_);
}
