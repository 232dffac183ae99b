/*
 * Stands in for the program's services in tests. Each call is recorded in a public list and
 * answered from a queue the test filled, front first, with a fixed default when the queue is
 * empty. Constructing one installs it and keeps the previous services, which the destructor puts
 * back, so instances end in reverse order of construction.
 */
#include "support/qt/scripted_services.h"

namespace {

int16_t FirstButton(int32_t buttons)
{
    // Only the low four bits choose the button set, so other flag bits in buttons leave the
    // default unchanged. For example, vbYesNo combined with higher flags still answers vbYes.
    switch (buttons & 0x0F) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

} // namespace

ScriptedServices::ScriptedServices() : previous_(&CurrentServices()) { InstallServices(this); }

ScriptedServices::~ScriptedServices() { InstallServices(previous_); }

int16_t ScriptedServices::ShowMessage(const std::string& text, int32_t buttons, const std::string& title)
{
    // The default is used only when no scripted answer is queued. The answer recorded is the one
    // returned.
    int16_t answer = FirstButton(buttons);
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    messages.push_back({text, buttons, title, answer});
    return answer;
}

std::optional<std::string> ScriptedServices::OpenFileDialog(const FileDialogRequest& request)
{
    // Recorded even when nothing is queued. An empty queue cancels the dialog, and a queued
    // nullopt cancels just that one dialog.
    fileDialogs.push_back({false, request});
    if (paths.empty())
        return std::nullopt;
    auto path = paths.front();
    paths.pop_front();
    return path;
}

std::optional<std::string> ScriptedServices::SaveFileDialog(const FileDialogRequest& request)
{
    fileDialogs.push_back({true, request});
    if (paths.empty())
        return std::nullopt;
    auto path = paths.front();
    paths.pop_front();
    return path;
}

void ScriptedServices::Sleep(int32_t milliseconds)
{
    sleeps.push_back(milliseconds);
    if (onSleep)
        onSleep(milliseconds);
}

void ScriptedServices::DoEvents()
{
    ++doEventsCount;
    if (onDoEvents)
        onDoEvents();
}

void ScriptedServices::SetMousePointer(QWidget* window, int16_t pointer) { pointers.push_back({window, pointer}); }

int16_t ScriptedServices::PointerOf(QWidget* window) const
{
    // Searched from the newest entry, so the last pointer set for the window wins.
    for (auto it = pointers.rbegin(); it != pointers.rend(); ++it)
        if (it->window == window)
            return it->pointer;
    return vbDefault;
}

void ScriptedServices::EndProgram() { ++endCount; }

int ScriptedServices::ShowModal(QDialog& dialog)
{
    // With no script, the dialog never runs and 0 is returned. A script is moved out and popped
    // before it runs, so a modal window it opens takes the next script.
    const QString name = dialog.objectName().isEmpty() ? dialog.windowTitle() : dialog.objectName();
    modalWindows.push_back(name.toStdString());
    if (modalScripts.empty())
        return 0;
    auto script = std::move(modalScripts.front());
    modalScripts.pop_front();
    return script(dialog);
}
