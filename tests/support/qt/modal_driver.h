// Drives the real boxes and file dialogs of the production services as a person would, for tests
// that run the program's own dialogs rather than the scripted services. While a driver lives,
// each modal window is handled once as it shows:
//   - a message box: its text is recorded; `onMessageBox` may answer it (press a key...), else it
//     is answered Yes where it has that button, else closed;
//   - a file dialog: `onFileDialog` may change it (type a name...) or cancel it; unless cancelled
//     it is then accepted as its Save or Open button does.
// It acts from the event loop, outside the program's own turn, so a box that opens a box of its
// own still meets the driver. After a bounded number of turns of the event loop (no clock) it
// closes whatever is open and fails the test, so a window that never comes or never goes cannot
// hold it.
//
//   ModalDriver driver;
//   const auto path = ShowSaveDialog({filter, folder, "Main", ""});   // accepted as proposed
//   EXPECT_EQ(driver.boxes, std::vector<std::string>{});
#pragma once

#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

class QFileDialog;
class QMessageBox;
class QWidget;

class ModalDriver {
public:
    ModalDriver();
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    std::function<void(QFileDialog&)> onFileDialog;
    std::function<void(QMessageBox&)> onMessageBox;
    // The text of each message box met, in order, with "\n" between lines as the box shows them.
    std::vector<std::string> boxes;
    // The title of each message box met, in order.
    std::vector<std::string> boxTitles;
    // The text of the name box of each file dialog met as it was accepted, in the file system's
    // encoding.
    std::vector<std::string> acceptedNames;

private:
    void Turn();

    QTimer timer_;
    std::set<QWidget*> handled_;
    int turns_ = 0;
};
