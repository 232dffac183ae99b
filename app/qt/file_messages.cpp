#include "app/qt/file_messages.h"

#include "ui/ansi.h"
#include "ui/services.h"

#include <filesystem>

namespace {

void Report(const char* text, const std::string& path)
{
    MsgBox(text + TextOfFileName(std::filesystem::path(path).filename().string()), vbOKOnly + vbExclamation, " Error");
}

}  // namespace

void ReportFileUnsaved(const std::string& path) { Report(" No se pudo guardar ", path); }

void ReportFileUnread(const std::string& path) { Report(" No se pudo leer ", path); }
