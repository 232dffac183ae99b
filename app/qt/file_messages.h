// The boxes that tell the user a file could not be written or read: the text names the file
// without its folder, title " Error", exclamation icon.
#pragma once

#include <string>

// " No se pudo guardar <file>"
void ReportFileUnsaved(const std::string& path);
// " No se pudo leer <file>"
void ReportFileUnread(const std::string& path);
// For a chosen file that could not be read: " File not found. Try again." when nothing at all
// stands at the path, else " No se pudo leer <file>" (a link loop or a link to nowhere is there).
void ReportFileMissingOrUnread(const std::string& path);

// " No se pudo guardar <file>" for a file that a window saves again and again: shown for the
// first failure only, until Rearm (when the window opens again).
class RepeatedSaveReport {
public:
    void Failed(const std::string& path);
    void Rearm() { shown_ = false; }

private:
    bool shown_ = false;
};
