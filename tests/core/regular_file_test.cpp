// The guarded open: what each mode does to a missing file, a file with bytes in it and a folder,
// what counts as missing, that a terminal it refuses does not become the program's own, and the
// delete that takes only regular files. Pipes meet every reader and writer in
// pipe_in_place_test.cpp.
#include "app/regular_file.h"

#include "support/file_bytes.h"
#include "support/lone_pipe.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Stands { Nothing, File, Folder };

TEST(RegularFile, EachModeOnWhatStandsAtThePath)
{
    const struct {
        FileOpen mode;
        Stands stands;
        int error;                   // 0: opened
        std::vector<uint8_t> after;  // the file after "xy" was written through the descriptor
    } cases[] = {
        {FileOpen::Read, Stands::Nothing, ENOENT, {}},
        {FileOpen::Read, Stands::File, 0, {1, 2, 3, 4, 5}},
        {FileOpen::Read, Stands::Folder, EISDIR, {}},
        {FileOpen::ReadWrite, Stands::Nothing, 0, {'x', 'y'}},
        {FileOpen::ReadWrite, Stands::File, 0, {'x', 'y', 3, 4, 5}},
        {FileOpen::ReadWrite, Stands::Folder, EISDIR, {}},
        {FileOpen::CreateNew, Stands::Nothing, 0, {'x', 'y'}},
        {FileOpen::CreateNew, Stands::File, EEXIST, {1, 2, 3, 4, 5}},
        {FileOpen::CreateNew, Stands::Folder, EEXIST, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", stands "
                                        << static_cast<int>(c.stands));
        TempFolder folder;
        const std::string path = folder.File("f");
        if (c.stands == Stands::File) WriteBytes(path, {1, 2, 3, 4, 5});
        if (c.stands == Stands::Folder) fs::create_directory(path);

        errno = 0;
        const int fd = OpenRegularFile(path, c.mode);
        if (c.error != 0) {
            EXPECT_LT(fd, 0);
            EXPECT_EQ(errno, c.error);
            EXPECT_EQ(fs::exists(path), c.stands != Stands::Nothing) << "nothing created";
            if (c.stands == Stands::File) {
                EXPECT_EQ(FileBytes(path), c.after) << "left as it was";
            }
            continue;
        }
        ASSERT_GE(fd, 0);
        if (c.mode != FileOpen::Read) {
            EXPECT_EQ(::write(fd, "xy", 2), 2);
        }
        ::close(fd);
        EXPECT_EQ(FileBytes(path), c.after);
    }
}

// Only a path with no entry at all is missing (ENOENT): a link to nowhere or a loop of links is
// there, though it cannot be opened.
TEST(RegularFile, OnlyAPathWithNoEntryIsMissing)
{
    TempFolder folder;
    WriteBytes(folder.File("file"), {1});
    fs::create_symlink(folder.File("gone"), folder.File("to-nowhere"));
    fs::create_symlink("loop-b", folder.File("loop-a"));
    fs::create_symlink("loop-a", folder.File("loop-b"));
    const struct {
        const char* name;
        int error;  // of a read-only open; 0: opened
        bool noEntry;
    } cases[] = {
        {"missing", ENOENT, true},
        {"no-folder/missing", ENOENT, true},
        {"to-nowhere", EINVAL, false},
        {"loop-a", ELOOP, false},
        {"file", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.name);
        EXPECT_EQ(NoEntryAt(path), c.noEntry);
        errno = 0;
        const int fd = OpenRegularFile(path, FileOpen::Read);
        EXPECT_EQ(fd < 0 ? errno : 0, c.error);
        if (fd >= 0) ::close(fd);
    }
    EXPECT_FALSE(fs::exists(folder.File("gone"))) << "nothing created";
}

// A session leader without a controlling terminal that opens a terminal takes it for its own,
// unless the open says O_NOCTTY. A child process checks it: it opens a pseudo-terminal through the
// guarded open (which refuses it, as no regular file) and then tries its controlling terminal.
TEST(RegularFile, ARefusedTerminalDoesNotBecomeTheProgramsOwn)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);  // a child that hangs ends all the same
        if (::setsid() < 0) ::_exit(10);
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) ::_exit(11);
        const char* terminal = ::ptsname(master);
        if (terminal == nullptr) ::_exit(12);
        errno = 0;
        if (OpenRegularFile(terminal, FileOpen::Read) >= 0 || errno != EINVAL) ::_exit(13);
        const bool owned = ::open("/dev/tty", O_RDWR | O_NOCTTY) >= 0;
        ::_exit(owned ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the terminal became the controlling terminal";
}

TEST(RegularFile, OnlyARegularFileIsDeleted)
{
    TempFolder folder;
    WriteBytes(folder.File("file"), {1});
    fs::create_directory(folder.File("folder"));
    ASSERT_TRUE(MakePipe(folder.File("pipe")));

    EXPECT_TRUE(RemoveRegularFile(folder.File("file")));
    EXPECT_FALSE(fs::exists(folder.File("file")));
    EXPECT_FALSE(RemoveRegularFile(folder.File("folder")));
    EXPECT_TRUE(fs::is_directory(folder.File("folder")));
    EXPECT_FALSE(RemoveRegularFile(folder.File("pipe")));
    EXPECT_TRUE(fs::is_fifo(folder.File("pipe")));
    EXPECT_FALSE(RemoveRegularFile(folder.File("missing")));
}

}  // namespace
