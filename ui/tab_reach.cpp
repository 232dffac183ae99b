#include "ui/tab_reach.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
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

qint64 Area(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

// The part of `shown` its form shows (in the form's coordinates): inside every container and not
// under a sibling stacked above it, or above one of its containers, that fills its background.
QRegion PartInForm(const QWidget& shown, const QWidget& form)
{
    if (!shown.isVisibleTo(&form))
        return {};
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
            return {};
    }
    return region;
}

// Whether the main frame's view shows enough of `part` (in `form`'s coordinates) for its focus
// mark to be seen: half of it, or half of the view when the view cannot hold it.
bool FrameShowsEnough(const QWidget& form, const QRegion& part)
{
    const QRect view = ShownByFrame(form, QRegion(form.rect())).boundingRect();
    const QRect whole = part.boundingRect();
    const qint64 room = qint64(std::min(whole.width(), view.width())) * std::min(whole.height(), view.height());
    const qint64 shown = Area(ShownByFrame(form, part));
    return shown > 0 && 2 * shown >= std::min(Area(part), room);
}

// Moves the scroll area's bars by what brings `rect` (in its viewport's coordinates) into view,
// its top-left corner first when it does not fit.
void ScrollOver(QAbstractScrollArea& area, const QRect& rect)
{
    const QRect view = area.viewport()->rect();
    auto shift = [](int low, int high, int viewLow, int viewHigh) {
        if (low < viewLow || high - low > viewHigh - viewLow)
            return low - viewLow;
        return high > viewHigh ? high - viewHigh : 0;
    };
    if (const int dx = shift(rect.left(), rect.right(), view.left(), view.right()))
        area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->value() + dx);
    if (const int dy = shift(rect.top(), rect.bottom(), view.top(), view.bottom()))
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->value() + dy);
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

// A key may move the focus to it: it takes Tab and the user sees it, or would once the main frame
// scrolls it into view.
bool CanStop(const QWidget& widget) { return TakesTab(widget) && ReachableInWindow(widget); }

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

// `inView`: only what the frame's view shows now counts, for a move that scrolls nothing.
bool IsStop(const QWidget& widget, bool inView)
{
    return CanStop(widget) && (!inView || SeenInWindow(widget))
           && (!AsOption(widget) || GroupStop(widget) == &widget);
}

// The next stop after `from` along the focus chain (before it, going back), out of `from`'s
// option group; none when there is no other.
QWidget* NextStop(QWidget& from, bool forward, bool inView)
{
    const QWidget& form = FormOf(from);
    auto step = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* test = step(&from); test && test != &from; test = step(test)) {
        // An MDI child on the chain (the form itself among them) takes the focus only to hand it on.
        if (IsForm(*test) || !test->isEnabled() || !test->isVisibleTo(&form) || !form.isAncestorOf(test))
            continue;
        // A widget that hands its focus on is judged by the one that takes it.
        QWidget* target = Deepest(test);
        if (target != &from && !SameGroup(*target, from) && IsStop(*target, inView))
            return target;
    }
    return nullptr;
}

// Where the focus goes on from `landed`, which a move of Qt's gave it to: an option button
// reached hands it to its group's stop.
QWidget* StopAfter(QWidget& landed, bool forward, bool inView)
{
    if (AsOption(landed))
        if (const QWidget* stop = GroupStop(landed); stop && (!inView || SeenInWindow(*stop)))
            return const_cast<QWidget*>(stop);
    return NextStop(landed, forward, inView);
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
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (Landed(widget, reason))
                return true;
            // Wherever a key takes the focus, its mark is seen.
            if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && QApplication::focusWidget() == &widget)
                ScrollIntoView(widget);
            return false;
        }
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
        if (QWidget* next = NextStop(receiver, *forward, false)) {
            moving_ = true;
            next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            next->setFocus(*forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            moving_ = false;
        }
        return true;
    }

    // A window made active scrolls nothing: it moves on only to what the frame's view shows.
    bool Landed(QWidget& widget, Qt::FocusReason reason)
    {
        const bool inView = reason == Qt::ActiveWindowFocusReason;
        if (moving_ || !IsNavigation(reason) || IsForm(widget) || QApplication::focusWidget() != &widget
            || IsStop(widget, inView))
            return false;
        moving_ = true;
        passedOver_ = &widget;
        const bool forward = reason != Qt::BacktabFocusReason;
        if (QWidget* next = StopAfter(widget, forward, inView))
            next->setFocus(reason);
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
    const QRegion part = PartInForm(shown, form);
    return !part.isEmpty() && FrameShowsEnough(form, part);
}

bool ReachableInWindow(const QWidget& widget)
{
    const QWidget& shown = ShownBy(widget);
    const QWidget& form = FormOf(shown);
    return &shown == &form || !PartInForm(shown, form).isEmpty();
}

void ScrollIntoView(const QWidget& widget)
{
    const QWidget& shown = ShownBy(widget);
    const QWidget& form = FormOf(shown);
    const QRect part = &shown == &form ? QRect() : PartInForm(shown, form).boundingRect();
    if (part.isEmpty())
        return;
    for (const QWidget* child = &form; !child->isWindow(); child = child->parentWidget()) {
        const QWidget& parent = *child->parentWidget();
        // The main frame's view: the viewport of the area whose bars move what it shows.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent.parentWidget()); area && area->viewport() == &parent) {
            ScrollOver(*area, QRect(form.mapTo(&parent, part.topLeft()), part.size()));
            return;
        }
    }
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
