/*
 * Implements the up-down as a plain container widget with two arrow buttons, laid out by Resized.
 * Arrow clicks and the Up and Down keys all go through Step, which keeps Value inside the range
 * and fires onChange. Min and Max may be set in either order, since the range is always the lower
 * to the higher of the two.
 */
#include "ui/up_down.h"

#include "ui/color.h"
#include "ui/focus_mark.h"
#include "ui/key_codes.h"

#include <QToolButton>
#include <algorithm>

namespace {

// Each arrow draws its part of one frame round the pair while the pair has the focus.
class Arrow : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The frame is painted after the button, so it sits on top; the pair's rect in this
        // arrow's coordinates leaves each arrow its share, e.g. the lower arrow of a 20×20 pair at
        // y 10 draws the lower half.
        QToolButton::paintEvent(event);
        const QWidget* pair = parentWidget();
        if (pair && pair->hasFocus())
            DrawFocusMark(*this, pair->rect().translated(-pos()));
    }
};

} // namespace

// Routed as a control with mouse events so that its focus reaches the facade; the arrows take the
// presses themselves. The pair holds the focus, its arrows never take it; Qt repaints the pair,
// arrows and all, when its focus changes.
UpDown::UpDown(QWidget* parent)
    : Control(new QWidget(parent), vbButtonText, vbButtonFace, MouseRouting::Events),
      up_(new Arrow(Widget())), down_(new Arrow(Widget()))
{
    // Tab only, so a click on the arrows leaves the focus where it was.
    Widget()->setFocusPolicy(Qt::TabFocus);
    RouteMovingKeys(Widget(), [this](int16_t key) { UserKeyDown(key); },
                    [](int16_t key) { return key == KeyUp || key == KeyDown; });
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    QObject::connect(up_, &QToolButton::clicked, up_, [this] { UserUp(); });
    QObject::connect(down_, &QToolButton::clicked, down_, [this] { UserDown(); });
    // Lays the arrows out for the starting size.
    Resized();
}

void UpDown::SetMin(int32_t min)
{
    min_ = min;
    // For min 20, max 10 and value 0, the clamp gives 10.
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::SetMax(int32_t max)
{
    max_ = max;
    value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
}

void UpDown::SetValue(int32_t value)
{
    // Unlike SetMin and SetMax, an out-of-range value throws rather than being clamped.
    if (value < std::min(min_, max_) || value > std::max(min_, max_))
        throw InvalidPropertyValue("UpDown.Value " + std::to_string(value));
    if (value == value_)
        return;
    value_ = value;
    Fire(onChange);
}

void UpDown::SetIncrement(int32_t increment)
{
    if (increment <= 0)
        throw InvalidPropertyValue("UpDown.Increment");
    increment_ = increment;
}

// When Max is below Min, Up steps downward, still toward Max.
bool UpDown::UserUp() { return Step(max_ >= min_ ? increment_ : -increment_); }
bool UpDown::UserDown() { return Step(max_ >= min_ ? -increment_ : increment_); }

bool UpDown::UserKeyDown(int16_t keyCode)
{
    if (keyCode == KeyUp)
        return UserUp();
    if (keyCode == KeyDown)
        return UserDown();
    return Reachable();
}

bool UpDown::Step(int32_t delta)
{
    if (!Reachable())
        return false;
    // For value 9, increment 5 and range 0..10, this gives 10; at 10 it stays, with no onChange
    // but still true.
    const int32_t value = std::clamp(value_ + delta, std::min(min_, max_), std::max(min_, max_));
    if (value != value_) {
        value_ = value;
        Fire(onChange);
    }
    return true;
}

void UpDown::Resized()
{
    const QSize size = Widget() ? Widget()->size() : QSize();
    if (size.width() > size.height()) {
        up_->setArrowType(Qt::RightArrow);
        down_->setArrowType(Qt::LeftArrow);
        // At an odd width such as 21, down gets 10 pixels and up gets 11.
        down_->setGeometry(0, 0, size.width() / 2, size.height());
        up_->setGeometry(size.width() / 2, 0, size.width() - size.width() / 2, size.height());
    } else {
        up_->setArrowType(Qt::UpArrow);
        down_->setArrowType(Qt::DownArrow);
        up_->setGeometry(0, 0, size.width(), size.height() / 2);
        down_->setGeometry(0, size.height() / 2, size.width(), size.height() - size.height() / 2);
    }
}
