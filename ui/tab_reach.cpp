#include "ui/tab_reach.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QWidget>

#include <optional>

namespace {

// A window, or an MDI child of the main window.
bool IsForm(const QWidget& widget) { return widget.isWindow() || widget.windowType() == Qt::SubWindow; }

const QWidget& FormOf(const QWidget& widget)
{
    const QWidget* form = &widget;
    while (!IsForm(*form) && form->parentWidget())
        form = form->parentWidget();
    return *form;
}

// Held by a widget that is seen through another one.
class FaceLink : public QObject {
public:
    FaceLink(QWidget& owner, const QWidget& face) : QObject(&owner), face_(&face) {}
    const QWidget* Face() const { return face_; }

private:
    QPointer<const QWidget> face_;
};

const QWidget& ShownBy(const QWidget& widget)
{
    for (const QObject* child : widget.children())
        if (const auto* link = dynamic_cast<const FaceLink*>(child); link && link->Face())
            return *link->Face();
    return widget;
}

// A widget that hides what lies under it.
bool FillsBackground(const QWidget& widget)
{
    return widget.autoFillBackground() || widget.testAttribute(Qt::WA_OpaquePaintEvent);
}

// The part of `region` (in `form`'s coordinates) that shows: an MDI child's only inside the main
// frame's view, which cuts it off at its edges and scrolls it.
QRegion ShownByFrame(const QWidget& form, QRegion region)
{
    for (const QWidget* child = &form; !child->isWindow(); child = child->parentWidget()) {
        region.translate(child->pos());
        region &= child->parentWidget()->rect();
    }
    return region;
}

bool TakesTab(const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.isEnabled();
}

QWidget* Deepest(QWidget* widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

// A key may move the focus to it: it takes Tab and the user sees it.
bool CanStop(const QWidget& widget) { return TakesTab(widget) && SeenInWindow(widget); }

const QRadioButton* AsOption(const QWidget& widget) { return qobject_cast<const QRadioButton*>(&widget); }

// Two option buttons of one container.
bool SameGroup(const QWidget& one, const QWidget& other)
{
    return &one != &other && AsOption(one) && AsOption(other) && one.parentWidget() == other.parentWidget();
}

// The button of `option`'s group that Tab stops at: the selected one, else the first along the
// focus chain; only those that can take the focus count. None when no button of it can.
const QWidget* GroupStop(const QWidget& option)
{
    const QWidget& form = FormOf(option);
    const QWidget* first = nullptr;
    for (const QWidget* test = form.nextInFocusChain(); test && test != &form; test = test->nextInFocusChain()) {
        if ((test != &option && !SameGroup(*test, option)) || !CanStop(*test))
            continue;
        if (AsOption(*test)->isChecked())
            return test;
        if (first == nullptr)
            first = test;
    }
    return first;
}

bool IsStop(const QWidget& widget)
{
    return CanStop(widget) && (!AsOption(widget) || GroupStop(widget) == &widget);
}

// The next stop after `from` along the focus chain (before it, going back), out of `from`'s
// option group; none when there is no other.
QWidget* NextStop(QWidget& from, bool forward)
{
    const QWidget& form = FormOf(from);
    auto step = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* test = step(&from); test && test != &from; test = step(test)) {
        // An MDI child on the chain (the form itself among them) takes the focus only to hand it on.
        if (IsForm(*test) || !test->isEnabled() || !test->isVisibleTo(&form) || !form.isAncestorOf(test))
            continue;
        // A widget that hands its focus on is judged by the one that takes it.
        QWidget* target = Deepest(test);
        if (target != &from && !SameGroup(*target, from) && IsStop(*target))
            return target;
    }
    return nullptr;
}

// Where the focus goes on from `landed`, which a move of Qt's gave it to: an option button
// reached hands it to its group's stop.
QWidget* StopAfter(QWidget& landed, bool forward)
{
    if (AsOption(landed))
        if (const QWidget* stop = GroupStop(landed))
            return const_cast<QWidget*>(stop);
    return NextStop(landed, forward);
}

bool IsNavigation(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// Tab or Shift+Tab (Backtab) as Qt's own widgets move the focus by it: without Ctrl or Alt.
std::optional<bool> TabForward(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier)))
        return false;
    if (key.key() == Qt::Key_Tab)
        return true;
    return std::nullopt;
}

class FocusMovesToSeenStops : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto& widget = *static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            return TabPressed(widget, *static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            return Landed(widget, static_cast<QFocusEvent*>(event)->reason());
        case QEvent::FocusAboutToChange:
        case QEvent::FocusOut:
            // The widget passed over never heard of its focus: it hears nothing of losing it.
            return &widget == passedOver_;
        default:
            return false;
        }
    }

private:
    // The focus goes straight to the next stop, before Qt's own move could give it to a widget
    // passed over.
    bool TabPressed(QWidget& receiver, const QKeyEvent& key)
    {
        // While a menu or a combo's list is open, Tab is its key (a menu takes it as Down).
        const std::optional<bool> forward = TabForward(key);
        if (!forward || moving_ || QApplication::activePopupWidget())
            return false;
        QWidget* focus = QApplication::focusWidget();
        QWidget* from = focus ? focus : QApplication::activeWindow();
        if (&receiver != from)
            return false;
        if (QWidget* next = NextStop(receiver, *forward)) {
            moving_ = true;
            next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            next->setFocus(*forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            moving_ = false;
        }
        return true;
    }

    bool Landed(QWidget& widget, Qt::FocusReason reason)
    {
        if (moving_ || !IsNavigation(reason) || IsForm(widget) || QApplication::focusWidget() != &widget
            || IsStop(widget))
            return false;
        moving_ = true;
        passedOver_ = &widget;
        const bool forward = reason != Qt::BacktabFocusReason;
        if (QWidget* next = StopAfter(widget, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        else
            widget.clearFocus();
        passedOver_ = nullptr;
        moving_ = false;
        return true;
    }

    bool moving_ = false;
    QPointer<QWidget> passedOver_;
};

} // namespace

bool SeenInWindow(const QWidget& widget)
{
    const QWidget& shown = ShownBy(widget);
    const QWidget& form = FormOf(shown);
    if (&shown == &form)
        return true;
    if (!shown.isVisibleTo(&form))
        return false;
    QRegion region(shown.rect());
    for (const QWidget* child = &shown; child != &form; child = child->parentWidget()) {
        const QWidget& parent = *child->parentWidget();
        region.translate(child->pos());
        region &= parent.rect();
        // Siblings later in the list stand above.
        const QObjectList& siblings = parent.children();
        for (qsizetype at = siblings.indexOf(child) + 1; at < siblings.size(); ++at) {
            if (!siblings[at]->isWidgetType())
                continue;
            const auto& above = *static_cast<const QWidget*>(siblings[at]);
            if (!above.isWindow() && !above.isHidden() && FillsBackground(above))
                region -= above.geometry();
        }
        if (region.isEmpty())
            return false;
    }
    return !ShownByFrame(form, region).isEmpty();
}

void SeenThrough(QWidget& widget, const QWidget& face)
{
    const QObjectList children = widget.children();
    for (QObject* child : children)
        if (auto* link = dynamic_cast<FaceLink*>(child))
            delete link;
    new FaceLink(widget, face);
}

void KeepTabOnSeenControls()
{
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || installedOn == app)
        return;
    app->installEventFilter(new FocusMovesToSeenStops(app));
    installedOn = app;
}
