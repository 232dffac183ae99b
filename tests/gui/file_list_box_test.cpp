// The file list box lists a folder's files matching its pattern.
#include "ui/file_list_box.h"

#include <QTemporaryDir>
#include <QWidget>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh temporary folder and a list box inside a window. Members are destroyed in
// reverse order, so the box goes before the window that holds it.
struct Folder : ::testing::Test {
    QTemporaryDir dir;
    QWidget window;
    FileListBox files{&window};

    // Writes one byte so that the file exists and is not empty. The name is joined to the folder
    // path with "/".
    void Touch(const std::string& name) { std::ofstream(dir.path().toStdString() + "/" + name) << "x"; }
};

TEST_F(Folder, ListsMatchingFilesSortedWithoutRegardToCase)
{
    for (const char* name : {"zeta.fsp", "Alpha.FSP", "beta.fsp", "notes.txt", ".hidden.fsp"})
        Touch(name);
    // Of all these entries only three count: notes.txt fails the pattern, .hidden.fsp is hidden
    // and sub.fsp is a folder.
    QDir(dir.path()).mkdir("sub.fsp");

    files.SetPattern("*.fsp");
    files.SetPath(dir.path().toStdString());
    ASSERT_EQ(files.ListCount(), 3);
    EXPECT_EQ(files.List(0), "Alpha.FSP");
    EXPECT_EQ(files.List(1), "beta.fsp");
    EXPECT_EQ(files.List(2), "zeta.fsp");
    EXPECT_EQ(files.ListIndex(), -1);
    EXPECT_EQ(files.FileName(), "");

    // A semicolon joins several patterns. Setting the pattern lists the folder again without a new
    // SetPath, so notes.txt becomes the fourth entry.
    files.SetPattern("*.txt;*.fsp");
    EXPECT_EQ(files.ListCount(), 4);
}

TEST_F(Folder, RefreshReadsTheFolderAgainAndDoubleClickNamesTheFile)
{
    Touch("a.fsp");
    files.SetPattern("*.fsp");
    files.SetPath(dir.path().toStdString());
    EXPECT_EQ(files.ListCount(), 1);
    Touch("b.fsp");
    // The folder is read only by SetPath and Refresh, so b.fsp is not seen until Refresh.
    EXPECT_EQ(files.ListCount(), 1);
    files.Refresh();
    EXPECT_EQ(files.ListCount(), 2);

    std::string opened;
    files.onDblClick = [&] { opened = files.Path() + "/" + files.FileName(); };
    // Index 1 is b.fsp, the second entry in sorted order. The double click selects it before
    // onDblClick runs, so FileName names it.
    files.UserDblClick(1);
    EXPECT_EQ(opened, dir.path().toStdString() + "/b.fsp");
}

TEST_F(Folder, MissingFolderListsNothing)
{
    // A folder that does not exist gives an empty list rather than a failure.
    files.SetPath(dir.path().toStdString() + "/missing");
    EXPECT_EQ(files.ListCount(), 0);
}

} // namespace
