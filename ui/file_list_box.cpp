/*
 * Fills the ListBox base with the files of a folder that match the patterns. Setting the path or
 * the pattern, or calling Refresh, reads the folder again and replaces all items. Names are stored
 * as file-system bytes and decoded only for display.
 */
#include "ui/file_list_box.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

FileListBox::FileListBox(QWidget* parent) : ListBox(parent, false) {}

void FileListBox::SetPath(const std::string& path)
{
    path_ = path;
    ReadFolder();
}

void FileListBox::SetPattern(const std::string& pattern)
{
    pattern_ = pattern;
    ReadFolder();
}

void FileListBox::Refresh()
{
    ReadFolder();
    ListBox::Refresh();
}

QString FileListBox::DecodedText(const std::string& item) const { return QFile::decodeName(QByteArray::fromStdString(item)); }

void FileListBox::ReadFolder()
{
    std::vector<std::string> names;
    // With no path set the list is emptied.
    if (!path_.empty()) {
        // Splits on ";" and drops empty pieces; "*.*" becomes "*" so that names without a dot
        // match as well.
        QStringList patterns = QString::fromStdString(pattern_).split(u';', Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        const QDir folder(QFile::decodeName(QByteArray::fromStdString(path_)));
        const QStringList found = folder.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : found)
            names.push_back(QFile::encodeName(name).toStdString());
    }
    ReplaceItems(std::move(names));
}
