/*
 * Answers the program's modal windows from a zero-interval timer, which fires on each pass of the
 * event loop. Each turn looks at the active modal widget and handles each window once. It records
 * what the window shows and queues the answer, so the window's own loop delivers it. A turn count,
 * not a clock, bounds the work.
 */
#include "support/qt/modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

constexpr int MostTurns = 5000;

}  // namespace

ModalDriver::ModalDriver()
{
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Turn(); });
    timer_.start();
}

ModalDriver::~ModalDriver() { timer_.stop(); }

void ModalDriver::Turn()
{
    QWidget* modal = QApplication::activeModalWidget();
    // After MostTurns, every later turn rejects whatever dialog is still modal. The failure is
    // added only on the first such turn, so a stuck window gives one failure, not one per turn.
    if (++turns_ > MostTurns) {
        if (turns_ == MostTurns + 1) ADD_FAILURE() << "a modal window did not end";
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        return;
    }
    // The timer sees the same window on many turns, so one that was already handled is skipped.
    if (modal == nullptr || handled_.count(modal) != 0) return;
    handled_.insert(modal);
    // A window made after this one has gone may take its address.
    QObject::connect(modal, &QObject::destroyed, &timer_, [this, modal] { handled_.erase(modal); });
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxes.push_back(box->text().toStdString());
        boxTitles.push_back(box->windowTitle().toStdString());
        // Queued rather than called, so the answer comes from inside the box's own exec loop after
        // this turn returns.
        QMetaObject::invokeMethod(
            box,
            [this, box] {
                if (onMessageBox)
                    onMessageBox(*box);
                else if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->reject();
            },
            Qt::QueuedConnection);
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            ADD_FAILURE() << "no name box in the dialog";
            dialog->reject();
            return;
        }
        if (onFileDialog) onFileDialog(*dialog);
        if (!dialog->isVisible()) return;  // cancelled there
        // Read after onFileDialog, so a name typed there is the one recorded.
        acceptedNames.push_back(QFile::encodeName(name->text()).toStdString());
        // As its Save or Open button does.
        QMetaObject::invokeMethod(dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); }, Qt::QueuedConnection);
    }
}
