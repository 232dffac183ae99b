#include "ui/tab_reach.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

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

// The next widget after `from` along the focus chain (before it, going back) that takes Tab
// and is seen; none when it is alone.
QWidget* NextSeen(QWidget& from, bool forward)
{
    const QWidget& form = FormOf(from);
    auto step = [forward](QWidget* w) { return forward ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* test = step(&from); test && test != &from; test = step(test)) {
        if (!test->isEnabled() || !test->isVisibleTo(&form) || !form.isAncestorOf(test))
            continue;
        // A widget that hands its focus on is judged by the one that takes it.
        QWidget* target = Deepest(test);
        if (target != &from && TakesTab(*target) && SeenInWindow(*target))
            return target;
    }
    return nullptr;
}

bool IsNavigation(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ActiveWindowFocusReason;
}

class SeenFocusRule : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || moving_ || !watched->isWidgetType())
            return false;
        auto& widget = *static_cast<QWidget*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!IsNavigation(reason) || IsForm(widget) || QApplication::focusWidget() != &widget
            || SeenInWindow(widget))
            return false;
        moving_ = true;
        const bool forward = reason != Qt::BacktabFocusReason;
        if (QWidget* next = NextSeen(widget, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        else
            widget.clearFocus();
        moving_ = false;
        return true;
    }

private:
    bool moving_ = false;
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
    return true;
}

void SeeThrough(QWidget& widget, const QWidget& face)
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
    app->installEventFilter(new SeenFocusRule(app));
    installedOn = app;
}
