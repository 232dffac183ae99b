/*
 * Holds the Control base's geometry in twips and sets the widget's in pixels, applies colours
 * through the palette, and routes Qt events to the User methods. Each widget gets a FocusFollower
 * that reports every FocusIn to TakeFocus, and, when asked, a ControlEventRouter that turns mouse
 * events into UserMouse calls and clicks. One file-level pointer holds the focused control across
 * every window, so moving the focus runs the old control's onLostFocus before the new one's
 * onGotFocus. Handlers run from copies, so one may destroy its own control.
 */
#include "ui/control.h"

#include "ui/color.h"
#include "ui/focus_wheel.h"
#include "ui/key_codes.h"
#include "ui/tab_reach.h"
#include "ui/twips.h"
#include "ui/unseen_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>

namespace {

// Null when no control has the focus; cleared by the focused control's destructor and by
// DropFocusOf.
Control* focusedControl = nullptr;

// Left and right held together give 3.
int16_t ButtonBits(Qt::MouseButtons buttons)
{
    int16_t bits = 0;
    if (buttons & Qt::LeftButton) bits |= 1;
    if (buttons & Qt::RightButton) bits |= 2;
    if (buttons & Qt::MiddleButton) bits |= 4;
    return bits;
}

// The focused control's widget lost the focus to nothing: the control hears it has lost it.
void DropFocusOf(QWidget& widget)
{
    if (focusedControl == nullptr || focusedControl->Widget() != &widget)
        return;
    // Copied and cleared before running, so the handler may destroy the control or move the focus
    // without finding itself still focused.
    const auto lost = focusedControl->onLostFocus;
    focusedControl = nullptr;
    if (lost)
        lost();
}

} // namespace

// Routes the widget's mouse events to the facade's gesture methods.
class ControlEventRouter : public QObject {
public:
    ControlEventRouter(Control& control, QWidget* widget, bool clicks)
        : QObject(widget), control_(control), clicks_(clicks)
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A new press ends any double-click sequence.
            afterDoubleClick_ = false;
            // For a press or release, button() is the one button that changed; a move reports
            // buttons(), all those held.
            control_.UserMouseDown(ButtonBits(mouse->button()), ShiftBits(mouse->modifiers()), X(mouse), Y(mouse));
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            control_.UserMouseMove(ButtonBits(mouse->buttons()), ShiftBits(mouse->modifiers()), X(mouse), Y(mouse));
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            control_.UserMouseUp(ButtonBits(mouse->button()), ShiftBits(mouse->modifiers()), X(mouse), Y(mouse));
            // A release after dragging off the widget is no click.
            const bool inside = control_.Widget() && control_.Widget()->rect().contains(mouse->position().toPoint());
            // The release after a double-click is skipped: press, release (Click), double-click
            // (DblClick), release (nothing).
            if (clicks_ && mouse->button() == Qt::LeftButton && inside && !afterDoubleClick_)
                control_.UserClick();
            afterDoubleClick_ = false;
            break;
        }
        case QEvent::MouseButtonDblClick:
            afterDoubleClick_ = true;
            if (clicks_)
                control_.UserDblClick();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Widget-relative pixels become twips of the control.
    static float X(QMouseEvent* mouse) { return static_cast<float>(PixelsToTwips(mouse->position().x())); }
    static float Y(QMouseEvent* mouse) { return static_cast<float>(PixelsToTwips(mouse->position().y())); }

    Control& control_;
    bool clicks_;
    bool afterDoubleClick_ = false;
};

// Tells the facade of its widget's focus, whichever way it came. Given otherwise than by a click
// (or back from the control's own drop-down), the focus shows its mark: the window shows focus
// marks from then on, as after Tab.
class FocusFollower : public QObject {
public:
    FocusFollower(Control& control, QWidget* widget) : QObject(widget), control_(control) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A click or a return from the control's own popup leaves the window's focus marks as they
        // were; Tab, SetFocus or any other reason turns them on for the whole window.
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && control_.Widget())
            control_.Widget()->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        control_.TakeFocus();
        // The widget still handles the focus itself.
        return false;
    }

private:
    Control& control_;
};

Control::Control(QWidget* widget, uint32_t foreColor, uint32_t backColor, MouseRouting routing)
    : widget_(widget), foreColor_(foreColor), backColor_(backColor)
{
    KeepTabOnSeenControls();
    // Installed after the Tab rule so that it sees a key first.
    DropFocusOfUnseenControls(DropFocusOf);
    // Every kind follows focus; the mouse router is added only for kinds that ask.
    widget->installEventFilter(new FocusFollower(*this, widget));
    if (routing != MouseRouting::None) {
        widget->setMouseTracking(true);
        // Only EventsAndClicks makes the router raise clicks; with Events the kind takes clicks
        // from its widget's own signals.
        widget->installEventFilter(new ControlEventRouter(*this, widget, routing == MouseRouting::EventsAndClicks));
    }
    // Zero size at the container's origin, matching the stored geometry until Move.
    widget->setGeometry(0, 0, 0, 0);
    // Shown explicitly to match visible_, which starts true.
    if (widget->parentWidget())
        widget->setVisible(true);
}

Control::~Control()
{
    // Otherwise the file-level pointer would be left on a destroyed control.
    if (focusedControl == this)
        focusedControl = nullptr;
    if (widget_) {
        // The facades connect their handlers with the widget itself as the context: only those
        // are cut, so none runs on a half-destroyed facade while the widget goes. Every other
        // listener must still hear `destroyed` (Qt's accessibility and style-sheet caches keep an
        // entry per widget until then).
        QObject::disconnect(widget_, nullptr, widget_, nullptr);
        // widget_ is a QPointer, so a widget already deleted with its parent is skipped.
        delete widget_.data();
    }
}

void Control::SetLeft(double twips) { Move(twips, top_, width_, height_); }
void Control::SetTop(double twips) { Move(left_, twips, width_, height_); }
void Control::SetWidth(double twips) { Move(left_, top_, twips, height_); }
void Control::SetHeight(double twips) { Move(left_, top_, width_, twips); }

void Control::Move(double left, double top, double width, double height)
{
    // Zero is allowed, and left and top may be negative.
    if (width < 0 || height < 0)
        throw InvalidPropertyValue("negative size");
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    // Resized runs on every call, even when nothing changed.
    Resized();
}

void Control::ApplyGeometry()
{
    if (widget_)
        widget_->setGeometry(TwipsToPixels(left_), TwipsToPixels(top_), TwipsToPixels(width_), TwipsToPixels(height_));
}

void Control::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

void Control::SetVisible(bool visible)
{
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
}

void Control::SetForeColor(uint32_t colour)
{
    foreColor_ = colour;
    ApplyColors();
}

void Control::SetBackColor(uint32_t colour)
{
    backColor_ = colour;
    // Only a set BackColor turns on the fill; until then the style paints the background.
    backColorSet_ = true;
    ApplyColors();
}

void Control::ApplyColors()
{
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    const QColor fore = ToQColor(foreColor_);
    const QColor back = ToQColor(backColor_);
    // The disabled group keeps the style's grey, as a disabled control shows.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, fore);
        palette.setColor(QPalette::Inactive, role, fore);
    }
    // Without a group the colour goes to every group, so the background stays when disabled.
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(FillsBackground());
}

void Control::Refresh()
{
    if (widget_)
        widget_->repaint();
}

void Control::ZOrder(int position)
{
    if (!widget_)
        return;
    // Any position other than 0 sends the control behind.
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
    // Called directly as well, since setFocus may deliver no FocusIn, as on a hidden widget; when
    // FocusFollower has already called TakeFocus, its early return keeps the handlers from running
    // twice.
    TakeFocus();
}

bool Control::HasFocus() const { return focusedControl == this; }

void Control::SeenThrough(const Control& face)
{
    if (widget_ && face.widget_) {
        ::SeenThrough(*widget_, *face.widget_);
        TakeWheelThroughFace(*widget_, *face.widget_);
    }
}

void Control::TakeFocus()
{
    // Refocusing the same control runs no handler.
    if (focusedControl == this)
        return;
    Control* previous = focusedControl;
    focusedControl = this;
    if (previous)
        Fire(previous->onLostFocus);
    Fire(onGotFocus);
}

bool Control::Reachable() const
{
    // isVisibleTo checks the widget and its containers up to the window, whether or not the window
    // is shown; isEnabled includes the containers' state.
    return widget_ && visible_ && widget_->isVisibleTo(widget_->window()) && widget_->isEnabled();
}

bool Control::UserClick()
{
    if (!Reachable())
        return false;
    Fire(onClick);
    return true;
}

bool Control::UserDblClick()
{
    if (!Reachable())
        return false;
    Fire(onDblClick);
    return true;
}

namespace {
bool RunMouse(const Control& control, const Control::MouseHandler& handler, int16_t button, int16_t shift, float x, float y)
{
    // An unreachable control runs no handler, and false tells the caller the gesture was refused.
    if (!control.Reachable())
        return false;
    if (handler) {
        const auto run = handler;
        run(button, shift, x, y);
    }
    return true;
}
} // namespace

bool Control::UserMouseDown(int16_t button, int16_t shift, float x, float y)
{
    return RunMouse(*this, onMouseDown, button, shift, x, y);
}

bool Control::UserMouseMove(int16_t button, int16_t shift, float x, float y)
{
    return RunMouse(*this, onMouseMove, button, shift, x, y);
}

bool Control::UserMouseUp(int16_t button, int16_t shift, float x, float y)
{
    return RunMouse(*this, onMouseUp, button, shift, x, y);
}
