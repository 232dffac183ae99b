/*
 * Shows a facade Value of 0, 1 or 2 in a tristate QCheckBox. SetValue and a user's click both
 * change value_ first, then show it with the widget's signals blocked, then run onClick.
 */
#include "ui/check_box.h"

#include "ui/ansi.h"
#include "ui/color.h"

#include <QCheckBox>
#include <QSignalBlocker>

CheckBox::CheckBox(QWidget* parent)
    : Control(new QCheckBox(parent), vbButtonText, vbButtonFace, MouseRouting::Events)
{
    auto* box = static_cast<QCheckBox*>(Widget());
    // Tristate lets ShowValue draw the grey state; a click never leads to it because UserClick
    // picks the value itself.
    box->setTristate(true);
    QObject::connect(box, &QCheckBox::clicked, box, [this] { UserClick(); });
}

void CheckBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (Widget())
        static_cast<QCheckBox*>(Widget())->setText(FromAnsi(caption));
}

void CheckBox::SetValue(int16_t value)
{
    if (value < 0 || value > 2)
        throw InvalidPropertyValue("CheckBox.Value");
    if (value == value_)
        return;
    value_ = value;
    ShowValue();
    Fire(onClick);
}

bool CheckBox::UserClick()
{
    if (!Reachable()) {
        // The widget may already show its own toggle, so the stored value is drawn again.
        ShowValue();
        return false;
    }
    // Grey (2) goes to 0, as ticked does.
    value_ = value_ == 0 ? 1 : 0;
    ShowValue();
    Fire(onClick);
    return true;
}

void CheckBox::ShowValue()
{
    if (!Widget())
        return;
    auto* box = static_cast<QCheckBox*>(Widget());
    const QSignalBlocker block(box);
    box->setCheckState(value_ == 1 ? Qt::Checked : value_ == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
