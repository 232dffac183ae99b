#include "ui/unseen_focus.h"

#include "ui/tab_reach.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

QWidget* AsWindow(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->isWindow() ? widget : nullptr;
}

class UnseenControlsLoseFocus : public QObject {
public:
    UnseenControlsLoseFocus(QObject* parent, std::function<void(QWidget&)> lost)
        : QObject(parent), lost_(std::move(lost)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            // Seen before Qt picks the receiver of a key (the focused widget, else the window) or
            // the control a turn acts on (the focused one).
            if (QWidget* focus = QApplication::focusWidget())
                DropIfUnseen(*focus);
            return false;
        case QEvent::Show:
            // Shown by the program, not brought back from the task bar: a window shown anew.
            if (QWidget* window = AsWindow(watched); window && !event->spontaneous())
                if (std::find(shownAnew_.begin(), shownAnew_.end(), window) == shownAnew_.end())
                    shownAnew_.emplace_back(window);
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
            if (watched->isWidgetType())
                LookAgainSoon(*static_cast<QWidget*>(watched)->window());
            return false;
        case QEvent::WindowActivate:
            if (QWidget* window = AsWindow(watched))
                Activated(*window);
            return false;
        case QEvent::FocusIn:
            return watched->isWidgetType()
                   && RefusedOnActivation(*static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
        default:
            return false;
        }
    }

private:
    // Once for all the changes a handler makes: a page is raised and its neighbour moved before
    // the user sees either. Only a change inside a window can take its control out of sight.
    void LookAgainSoon(QWidget& window)
    {
        if (std::find(changed_.begin(), changed_.end(), &window) == changed_.end())
            changed_.emplace_back(&window);
        if (changed_.size() == 1)
            QMetaObject::invokeMethod(this, [this] { DropUnseenFocus(); }, Qt::QueuedConnection);
    }

    // Each changed window's focused control, whether or not the window is active: a window under
    // a dialog keeps its own, which it would give back once made active again.
    void DropUnseenFocus()
    {
        const std::vector<QPointer<QWidget>> changed = std::move(changed_);
        changed_.clear();
        for (const QPointer<QWidget>& window : changed)
            if (QWidget* focus = window ? window->focusWidget() : nullptr)
                DropIfUnseen(*focus);
    }

    void DropIfUnseen(QWidget& widget)
    {
        if (SeenInWindow(widget))
            return;
        const QPointer<QWidget> focus = &widget;
        focus->clearFocus();
        if (focus && lost_)
            lost_(*focus);
    }

    // Sent before Qt gives the window's focus out: to the control the window had, else to the
    // first one along its chain, which a window made active again without one must not take.
    void Activated(QWidget& window)
    {
        std::erase_if(shownAnew_, [](const QPointer<QWidget>& gone) { return gone.isNull(); });
        if (QWidget* focus = window.focusWidget())
            DropIfUnseen(*focus);
        const bool anew = std::erase(shownAnew_, &window) > 0;
        keepingNone_ = !anew && window.focusWidget() == nullptr ? &window : nullptr;
    }

    // Taken back before the widget hears of it: an MDI child given it would hand it on to its own
    // first control.
    bool RefusedOnActivation(QWidget& widget, Qt::FocusReason reason)
    {
        if (reason != Qt::ActiveWindowFocusReason || keepingNone_ == nullptr || &widget == keepingNone_
            || widget.window() != keepingNone_)
            return false;
        widget.clearFocus();
        return true;
    }

    std::function<void(QWidget&)> lost_;
    // The windows with a change since the last look, which is due while there are any.
    std::vector<QPointer<QWidget>> changed_;
    // The windows shown by the program and not made active since.
    std::vector<QPointer<QWidget>> shownAnew_;
    QPointer<QWidget> keepingNone_;
};

} // namespace

void DropFocusOfUnseenControls(std::function<void(QWidget& lost)> lost)
{
    static QPointer<QCoreApplication> installedOn;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || installedOn == app)
        return;
    app->installEventFilter(new UnseenControlsLoseFocus(app, std::move(lost)));
    installedOn = app;
}
