// File list box: the names of the files in Path that match Pattern ("*.fsp"; several patterns
// separated by ";"), sorted by name without regard to case, matched without regard to case.
// Setting Path or Pattern reads the folder again and leaves no entry highlighted; Refresh()
// reads it again too. FileName() is the highlighted name ("" when none).
//
//   FileListBox& files = ...Add(dialog);  files.SetPattern("*.fsp");  files.SetPath(folder);
//   files.onDblClick = [&] { Load(files.Path() + "/" + files.FileName()); };
//   // test: files.UserDblClick(0);
//
// Path and names are file-system strings (not Windows-1252 texts).
#pragma once

#include "ui/list_box.h"

#include <string>

class FileListBox : public ListBox {
public:
    explicit FileListBox(QWidget* parent);

    const std::string& Path() const { return path_; }
    void SetPath(const std::string& path);
    const std::string& Pattern() const { return pattern_; }
    void SetPattern(const std::string& pattern);
    std::string FileName() const { return Text(); }

    void Refresh() override;

protected:
    QString DecodedText(const std::string& item) const override;

private:
    void ReadFolder();

    std::string path_;
    std::string pattern_ = "*.*";
};
