#include "ui/services.h"

#include "ui/ansi.h"
#include "ui/production_services.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

Services* installed = nullptr;

// Whether `name` ends in "." + `extension`, in either case: the dialogs list both.
bool HasExtension(const std::string& name, const std::string& extension)
{
    const std::string tail = "." + extension;
    if (name.size() < tail.size())
        return false;
    return std::equal(tail.begin(), tail.end(), name.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                      });
}

// The name chosen with the extension of the filter, unless it already ends in it.
std::string WithSaveExtension(const std::string& path, const std::string& filter)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string extension = SaveDialogExtension(filter);
    if (name.empty() || extension.empty() || HasExtension(name, extension))
        return path;
    return path + "." + extension;
}

// The question Qt's own save dialog asks, in Qt's words for the user's language, about `name`.
std::string ReplaceQuestion(const std::string& name)
{
    std::string question = ToAnsi(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                      .replace(u'\n', QStringLiteral("\r\n")));
    if (const std::size_t at = question.find("%1"); at != std::string::npos)
        question.replace(at, 2, name);
    return question;
}

// The save dialog's title: the one asked for, else the one Qt's dialog gives itself.
std::string SaveDialogTitle(const FileDialogRequest& request)
{
    if (!request.title.empty())
        return request.title;
    return ToAnsi(QCoreApplication::translate("QFileDialog", "Save As"));
}

// The name of a file that exists and is not a folder, device or pipe may be replaced; the user is
// asked first, about the name that will be written, under the dialog's title as the dialog asks.
bool ReplaceAgreed(const std::string& path, const std::string& title)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return true;
    const std::string name = TextOfFileName(std::filesystem::path(path).filename().string());
    return MsgBox(ReplaceQuestion(name), vbYesNo + vbExclamation + vbDefaultButton2, title) == vbYes;
}

// A typed name as the file name a dialog proposes in its folder, which the dialog takes as that
// name and nothing else. A name names no folder: each "/" becomes "-", and so does each "\", the
// separator of the systems the program's files travel to. The dialog reads a text in double
// quotes as a list of names and a leading "~" as a home folder: each double quote becomes two
// single ones (15" Sub -> 15'' Sub), a leading "~" a "-". A name left as "." or "..", the folder
// itself or its parent, proposes nothing.
std::string ProposedFileName(const std::string& typed)
{
    std::string name;
    for (const char c : typed) {
        if (c == '/' || c == '\\')
            name += '-';
        else if (c == '"')
            name += "''";
        else
            name += c;
    }
    if (!name.empty() && name.front() == '~')
        name.front() = '-';
    if (name == "." || name == "..")
        return {};
    return FileNameOfText(name);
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
    asked.fileName = ProposedFileName(request.fileName);
    return CurrentServices().OpenFileDialog(asked);
}

std::optional<std::string> ShowSaveDialog(const FileDialogRequest& request)
{
    FileDialogRequest asked = request;
    asked.fileName = ProposedFileName(request.fileName);
    for (;;) {
        const std::optional<std::string> chosen = CurrentServices().SaveFileDialog(asked);
        if (!chosen)
            return std::nullopt;
        const std::string path = WithSaveExtension(*chosen, request.filter);
        if (ReplaceAgreed(path, SaveDialogTitle(request)))
            return path;
        // Not replaced: back to the dialog, as it does itself, with that name proposed.
        const std::filesystem::path refused(path);
        asked.initialFolder = refused.parent_path().string();
        asked.fileName = refused.filename().string();
    }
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
