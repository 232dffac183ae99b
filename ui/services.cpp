#include "ui/services.h"

#include "ui/production_services.h"

namespace {
Services* installed = nullptr;
}

Services& CurrentServices()
{
    if (installed)
        return *installed;
    static ProductionServices production;
    return production;
}

void InstallServices(Services* services) { installed = services; }

int16_t MsgBox(const std::string& text, int32_t buttons, const std::string& title)
{
    return CurrentServices().ShowMessage(text, buttons, title);
}

std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request) { return CurrentServices().OpenFileDialog(request); }
std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request) { return CurrentServices().SaveFileDialog(request); }
void Sleep(int32_t milliseconds) { CurrentServices().Sleep(milliseconds); }
void DoEvents() { CurrentServices().DoEvents(); }
void SetMousePointer(QWidget* window, int16_t pointer) { CurrentServices().SetMousePointer(window, pointer); }
void EndProgram() { CurrentServices().EndProgram(); }
int ShowModal(QDialog& dialog) { return CurrentServices().ShowModal(dialog); }
