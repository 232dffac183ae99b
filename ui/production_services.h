// The services as the program runs them: QMessageBox, QFileDialog, a blocking sleep, QTimer-driven
// timers, Qt cursors, quitting the application, QDialog::exec(). See ui/services.h.
// A message box or file dialog returns only once the windows under it have repainted the area it
// covered, so a caller may block the event loop right after it (a transfer of minutes).
//
// The start-up registers what must happen before the program ends (closing the serial port):
//   SetProgramEndHook([] { if (SerialIsOpen() == True) SerialClose(); });
#pragma once

#include "ui/services.h"

#include <QStringList>
#include <functional>
#include <memory>

class QMessageBox;

void SetProgramEndHook(std::function<void()> hook);

// The file dialog's name filters for a filter string "description|patterns|...".
QStringList DialogNameFilters(const std::string& filter);

// The box ShowMessage shows, not yet shown: its buttons' texts are Qt's, in the language of the
// Qt translation installed (ui/qt_translation.h).
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, int32_t buttons, const std::string& title);

class ProductionServices : public Services {
public:
    int16_t ShowMessage(const std::string& text, int32_t buttons, const std::string& title) override;
    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    void Sleep(int32_t milliseconds) override;
    void DoEvents() override;
    bool RunsTimers() const override { return true; }
    void SetMousePointer(QWidget* window, int16_t pointer) override;
    void EndProgram() override;
    int ShowModal(QDialog& dialog) override;
};
