#include "ui/option_button.h"

#include "ui/ansi.h"
#include "ui/color.h"
#include "ui/focus_mark.h"
#include "ui/key_codes.h"
#include "ui/tab_reach.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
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

// A radio button whose circle and dot keep the system's colours, as Windows draws them, while
// the caption takes ForeColor: the style draws the dot in the caption's colour, which a light
// caption makes vanish into the circle. The steps are those of the style's own radio button, but
// for the focus mark.
class SystemMarkButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);

        QStyleOptionButton mark = option;
        mark.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        mark.palette = QApplication::palette(this);
        mark.palette.setCurrentColorGroup(option.palette.currentColorGroup());
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, mark);

        QStyleOptionButton caption = option;
        caption.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        painter.drawControl(QStyle::CE_RadioButtonLabel, caption);

        // The style's faint outline vanishes on a grey dialog: dots in the caption's colour show
        // wherever the caption does.
        if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange))
            DrawDottedFocus(painter, style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this),
                            option.palette.color(QPalette::WindowText));
    }
};

} // namespace

OptionButton::OptionButton(QWidget* parent)
    : Control(new SystemMarkButton(parent), vbButtonText, vbButtonFace, MouseRouting::Events), container_(parent)
{
    auto* button = static_cast<QRadioButton*>(Widget());
    button->setAutoExclusive(false);
    QObject::connect(button, &QRadioButton::clicked, button, [this] { UserClick(); });
    // Qt's own arrows move the focus along the window and select nothing.
    RouteMovingKeys(button, [this](int16_t key) { UserKeyDown(key); },
                    [](int16_t key) { return key >= KeyLeft && key <= KeyDown; });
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

bool OptionButton::UserKeyDown(int16_t keyCode)
{
    if (!Reachable())
        return false;
    const int step = keyCode == KeyLeft || keyCode == KeyUp ? -1 : keyCode == KeyRight || keyCode == KeyDown ? 1 : 0;
    if (step == 0)
        return true;
    OptionButton& next = Neighbour(step);
    if (&next == this)
        return true;
    next.SetFocus();
    ScrollIntoView(*next.Widget());
    next.UserClick();
    return true;
}

OptionButton& OptionButton::Neighbour(int step)
{
    const std::vector<OptionButton*>& group = Groups()[container_];
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    const std::ptrdiff_t at = std::find(group.begin(), group.end(), this) - group.begin();
    for (std::ptrdiff_t n = 1; n < count; ++n) {
        OptionButton* other = group[static_cast<std::size_t>(((at + step * n) % count + count) % count)];
        if (other->Reachable())
            return *other;
    }
    return *this;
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
