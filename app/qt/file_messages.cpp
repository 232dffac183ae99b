/*
 * Shows error boxes for files that could not be saved or read, naming only the last path
 * component. ReportFileMissingOrUnread chooses its message with NoEntryAt. RepeatedSaveReport
 * keeps one flag, so a run of failed saves shows a single box until Rearm.
 */
#include "app/qt/file_messages.h"

#include "app/regular_file.h"
#include "ui/ansi.h"
#include "ui/services.h"

#include <filesystem>

namespace {

void Report(const char* text, const std::string& path)
{
    // filename() of "a/b.txt" is "b.txt"; a path ending in a separator gives an empty name.
    MsgBox(text + TextOfFileName(std::filesystem::path(path).filename().string()), vbOKOnly + vbExclamation, " Error");
}

}  // namespace

void ReportFileUnsaved(const std::string& path) { Report(" No se pudo guardar ", path); }

void ReportFileUnread(const std::string& path) { Report(" No se pudo leer ", path); }

void ReportFileMissingOrUnread(const std::string& path)
{
    if (NoEntryAt(path))
        MsgBox(" File not found. Try again.", vbOKOnly + vbExclamation, " Error");
    else
        ReportFileUnread(path);
}

void RepeatedSaveReport::Failed(const std::string& path)
{
    if (shown_) return;
    shown_ = true;
    ReportFileUnsaved(path);
}
