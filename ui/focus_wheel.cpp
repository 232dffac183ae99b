#include "ui/focus_wheel.h"

#include "ui/control.h"

#include <QApplication>
#include <QWheelEvent>

namespace {

// One notch of a common wheel, in eighths of a degree.
constexpr int NotchDelta = 120;

class FocusWheelRouter : public QObject {
public:
    FocusWheelRouter(Control& control, QWidget* widget, std::function<void(int)> turn)
        : QObject(widget), control_(control), turn_(std::move(turn))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        event->accept();
        if (!control_.HasFocus())
            return true;
        const int notches = Notches(static_cast<QWheelEvent*>(event)->angleDelta().y());
        if (notches != 0) {
            const auto turn = turn_;
            turn(notches);
        }
        return true;
    }

private:
    int Notches(int delta)
    {
        if ((delta > 0 && pending_ < 0) || (delta < 0 && pending_ > 0))
            pending_ = 0;
        pending_ += delta;
        const int notches = pending_ / NotchDelta;
        pending_ -= notches * NotchDelta;
        return notches;
    }

    Control& control_;
    std::function<void(int)> turn_;
    int pending_ = 0;
};

// Held by the widget and filtering its face's events: it goes with the widget.
class FaceWheelRouter : public QObject {
public:
    explicit FaceWheelRouter(QWidget& widget) : QObject(&widget), widget_(widget) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        if (QApplication::focusWidget() == &widget_)
            QCoreApplication::sendEvent(&widget_, event);
        event->accept();
        return true;
    }

private:
    QWidget& widget_;
};

} // namespace

void TakeWheelOnlyWithFocus(Control& control, std::function<void(int notches)> turn)
{
    QWidget* widget = control.Widget();
    // A turn must not give the focus either (Qt's combo takes it by the wheel).
    if (widget->focusPolicy() == Qt::WheelFocus)
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(new FocusWheelRouter(control, widget, std::move(turn)));
}

void TakeWheelThroughFace(QWidget& widget, QWidget& face)
{
    // Deleting a filter takes it off the face it watched.
    const QObjectList children = widget.children();
    for (QObject* child : children)
        if (auto* router = dynamic_cast<FaceWheelRouter*>(child))
            delete router;
    face.installEventFilter(new FaceWheelRouter(widget));
}
