#include "ui/unseen_focus.h"

#include "ui/tab_reach.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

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
            // Meant for the focused control, or for one dropped before (the rest of a key that
            // began while it had the focus): it goes nowhere.
            if (QWidget* lost = DropUnseenFocus())
                dropped_ = lost;
            return watched == dropped_ && !SeenInWindow(*dropped_);
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
            if (watched->isWidgetType())
                LookAgainSoon();
            return false;
        default:
            return false;
        }
    }

private:
    // Once for all the changes a handler makes: a page is raised and its neighbour moved before
    // the user sees either.
    void LookAgainSoon()
    {
        if (pending_ || QApplication::focusWidget() == nullptr)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(this, [this] { DropUnseenFocus(); }, Qt::QueuedConnection);
    }

    // The widget that lost the focus, if any.
    QWidget* DropUnseenFocus()
    {
        pending_ = false;
        const QPointer<QWidget> focus = QApplication::focusWidget();
        if (!focus || SeenInWindow(*focus))
            return nullptr;
        focus->clearFocus();
        if (focus && lost_)
            lost_(*focus);
        return focus;
    }

    std::function<void(QWidget&)> lost_;
    QPointer<QWidget> dropped_;
    bool pending_ = false;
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
