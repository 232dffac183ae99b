// The test double of the services (ui/services.h). Constructing one installs it; destroying it
// puts back what was installed before. Nothing blocks and no clock runs:
//
//   ScriptedServices services;
//   services.answers.push_back(vbYes);            // next message box answers Yes
//   ... code under test ...
//   ASSERT_EQ(services.messages.size(), 1u);
//   EXPECT_EQ(services.messages[0].text, "                Esta seguro?");
//   EXPECT_EQ(services.sleeps, std::vector<int32_t>{3000});
//   timer.Tick();                                  // timers never run by themselves here
//
// A modal window scripted as the window it is (ScriptNextWindow below):
//
//   bool closed = false;
//   ScriptNextWindow<FrmPassword>(services, [](FrmPassword& w) { w.Command1[0].UserClick(); }, &closed);
//   FrmPassword window(panel);
//   ShowModal(window);                             // runs the script; closed tells whether it closed
//
// An unscripted message box answers with its first button (OK, Yes, Abort or Retry); an
// unscripted file dialog is cancelled; an unscripted modal window returns 0 at once. A save onto
// an existing file asks through a message box (ShowSaveDialog's question, unscripted: Yes).
#pragma once

#include "ui/services.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedServices : public Services {
public:
    ScriptedServices();
    ~ScriptedServices() override;
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    struct Message {
        std::string text;
        int32_t buttons;
        std::string title;
        int16_t answer;
    };
    struct FileDialog {
        bool save;
        FileDialogRequest request;
    };
    struct Pointer {
        QWidget* window;
        int16_t pointer;
    };

    // Scripts, consumed front first.
    std::deque<int16_t> answers;
    std::deque<std::optional<std::string>> paths;
    // Each runs in place of the modal loop of the next modal window, with that window; what it
    // returns is the window's result.
    std::deque<std::function<int(QDialog&)>> modalScripts;
    // Runs at every DoEvents (e.g. to press "Stop" during a measurement loop).
    std::function<void()> onDoEvents;
    // Runs at every Sleep.
    std::function<void(int32_t)> onSleep;

    // Records.
    std::vector<Message> messages;
    std::vector<FileDialog> fileDialogs;
    std::vector<int32_t> sleeps;
    int doEventsCount = 0;
    std::vector<Pointer> pointers;
    int endCount = 0;
    // The objectName of each modal window shown (its window title when it has none).
    std::vector<std::string> modalWindows;

    // The last pointer set for `window` (nullptr: the application's), vbDefault if none.
    int16_t PointerOf(QWidget* window) const;

    int16_t ShowMessage(const std::string& text, int32_t buttons, const std::string& title) override;
    std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
    void Sleep(int32_t milliseconds) override;
    void DoEvents() override;
    bool RunsTimers() const override { return false; }
    void SetMousePointer(QWidget* window, int16_t pointer) override;
    void EndProgram() override;
    int ShowModal(QDialog& dialog) override;

private:
    Services* previous_;
};

// Scripts the next modal window: `script` runs in place of its modal loop with the window taken as
// a Window, and the window's result is what ShowModal returns. When `closed` is given, *closed
// becomes true if the window closes itself meanwhile (accept, reject, done); it must outlive the
// script's run.
template <class Window>
void ScriptNextWindow(ScriptedServices& services, std::function<void(Window&)> script, bool* closed = nullptr)
{
    services.modalScripts.push_back([script = std::move(script), closed](QDialog& dialog) {
        if (closed != nullptr)
            QObject::connect(&dialog, &QDialog::finished, [closed] { *closed = true; });
        script(static_cast<Window&>(dialog));
        return dialog.result();
    });
}
