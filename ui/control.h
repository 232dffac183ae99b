// Base of every control facade (Label, TextBox, Slider, ...).
//
// A facade owns its Qt widget, made with the container's widget as parent (a window's client
// widget, or frame.Widget() / pictureBox.Widget() for controls inside those), and keeps the
// program's view of the control itself: Left/Top/Width/Height in twips relative to the container,
// Enabled, Visible, ForeColor/BackColor (colour integers, ui/color.h). Logic and tests read these
// from the facade, never from QWidget::isEnabled()/isVisible(), which fold in the parents' state.
//
// Handlers are std::function members that the window code sets (onClick, onMouseDown, ...).
// The User...() methods are what a person does; the widget's own signals and mouse events are
// routed to them, so tests drive a control exactly as a user does. A gesture only reaches a control
// that a person could reach (visible inside visible containers, enabled with its containers);
// it returns whether it did. Mouse coordinates are twips of the control itself, buttons 1 left,
// 2 right, 4 middle, shift bits 1 Shift, 2 Ctrl, 4 Alt.
//
// Assigning a value outside a control's range throws InvalidPropertyValue (an invalid property
// value is a run-time error the program's error traps rely on).
//
// Looks that the program never reads back (fonts, a text box's alignment, borders) may be set on
// Widget() directly.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <stdexcept>

class InvalidPropertyValue : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class Control {
public:
    using MouseHandler = std::function<void(int16_t button, int16_t shift, float x, float y)>;

    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, double top, double width, double height);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t colour);
    uint32_t BackColor() const { return backColor_; }
    void SetBackColor(uint32_t colour);

    // Repaints the control now, not at the next return to the event loop.
    virtual void Refresh();
    // 0 brings the control in front of its siblings, 1 sends it behind them.
    void ZOrder(int position = 0);
    // Focus is tracked here across all windows: moving it runs the old control's onLostFocus,
    // then the new one's onGotFocus. A click or Tab gives it to a kind that takes it (text box,
    // buttons, check box, lists, combo, slider, scroll bar; an up-down by Tab only); the wheel
    // never does, and acts only on the focused control (ui/focus_wheel.h). Tab and the window's
    // other keyboard moves pass over a control the user cannot see, and stop once at a group of
    // option buttons (ui/tab_reach.h). A focused control that the user stops seeing loses the
    // focus (its onLostFocus runs) and no key reaches it (ui/unseen_focus.h); a window made active
    // again gives the focus back to the control that had it, or to none. A control given the focus
    // otherwise than by a click (Tab, an arrow, SetFocus, its window shown or made active again)
    // shows its focus mark, as its window's controls do from then on.
    void SetFocus();
    bool HasFocus() const;
    // The control the user sees in this one's stead: a knob's slider, kept beyond its frame's
    // edge, is reached by Tab while its knob picture is seen, and while it has the focus takes
    // the wheel turned over the picture. A second face takes the first one's place.
    void SeenThrough(const Control& face);

    // The Qt widget; also the parent for controls placed inside this one.
    QWidget* Widget() const { return widget_; }

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    virtual bool UserClick();
    bool UserDblClick();
    bool UserMouseDown(int16_t button, int16_t shift, float x, float y);
    bool UserMouseMove(int16_t button, int16_t shift, float x, float y);
    bool UserMouseUp(int16_t button, int16_t shift, float x, float y);

    // Whether a person could reach the control now.
    bool Reachable() const;

protected:
    enum class MouseRouting { None, Events, EventsAndClicks };
    Control(QWidget* widget, uint32_t foreColor, uint32_t backColor, MouseRouting routing);

    // Runs a copy, so a handler may destroy the control (or its window) that runs it.
    static void Fire(const std::function<void()>& handler)
    {
        if (handler) {
            const auto run = handler;
            run();
        }
    }
    // Sets the palette from ForeColor/BackColor; overridden where a kind paints itself.
    virtual void ApplyColors();
    // Whether the widget fills its background with BackColor (by default once BackColor is set).
    virtual bool FillsBackground() const { return backColorSet_; }
    void ApplyGeometry();
    // Runs after every change of position or size.
    virtual void Resized() {}

private:
    friend class ControlEventRouter;
    friend class FocusFollower;
    void TakeFocus();

    QPointer<QWidget> widget_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    uint32_t foreColor_;
    uint32_t backColor_;
    bool backColorSet_ = false;
};
