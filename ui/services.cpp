#include "ui/services.h"

#include "ui/ansi.h"
#include "ui/production_services.h"

#include <filesystem>

namespace {

Services* installed = nullptr;

std::string WithDefaultExtension(const std::string& path, const std::string& filter)
{
    const std::filesystem::path name = std::filesystem::path(path).filename();
    const std::string extension = SaveDialogExtension(filter);
    if (name.empty() || name.has_extension() || extension.empty())
        return path;
    return path + "." + extension;
}

} // namespace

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

std::optional<std::string> ShowOpenDialog(const FileDialogRequest& request)
{
    FileDialogRequest asked = request;
    asked.fileName = FileNameOfText(request.fileName);
    return CurrentServices().OpenFileDialog(asked);
}

std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request)
{
    FileDialogRequest asked = request;
    asked.fileName = FileNameOfText(request.fileName);
    std::optional<std::string> path = CurrentServices().SaveFileDialog(asked);
    if (path)
        *path = WithDefaultExtension(*path, request.filter);
    return path;
}

std::string SaveDialogExtension(const std::string& filter)
{
    const std::size_t bar = filter.find('|');
    if (bar == std::string::npos)
        return {};
    const std::string patterns = filter.substr(bar + 1);
    const std::string first = patterns.substr(0, patterns.find_first_of("|;"));
    if (first.size() < 3 || first.compare(0, 2, "*.") != 0)
        return {};
    const std::string extension = first.substr(2);
    if (extension.find_first_of("*?.") != std::string::npos)
        return {};
    return extension;
}

void Sleep(int32_t milliseconds) { CurrentServices().Sleep(milliseconds); }
void DoEvents() { CurrentServices().DoEvents(); }
void SetMousePointer(QWidget* window, int16_t pointer) { CurrentServices().SetMousePointer(window, pointer); }
void EndProgram() { CurrentServices().EndProgram(); }
int ShowModal(QDialog& dialog) { return CurrentServices().ShowModal(dialog); }
