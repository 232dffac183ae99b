// What the event loop does on its own with open descriptors: a port with bytes queued for a line
// that takes none, or with an error its notifier keeps reporting, has its socket notifier fire
// on every pass. A quiet program lets the loop run without any.
//
//   EXPECT_EQ(NotifierActivations(100), 0) << "nothing retries on the dead line";
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Socket-notifier activations while the event loop runs `passes` times, never waiting.
inline int NotifierActivations(int passes)
{
    class Counter : public QObject {
    public:
        int count = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::SockAct)
                ++count;
            return QObject::eventFilter(watched, event);
        }
    } counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int pass = 0; pass < passes; ++pass)
        QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&counter);
    return counter.count;
}
