// The boxes that tell the user a file could not be written or read: the text names the file
// without its folder, title " Error", exclamation icon.
#pragma once

#include <string>

// " No se pudo guardar <file>"
void ReportFileUnsaved(const std::string& path);
// " No se pudo leer <file>"
void ReportFileUnread(const std::string& path);
