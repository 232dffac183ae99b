// The "COM<n>" link that the simulated-unit program publishes: made and
// replaced only as a symbolic link, removed only while it still leads to the
// program's own terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "sim/sim_com_link.h"

namespace {

namespace fs = std::filesystem;

class ComLinkTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "sim-com-link-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Entry(int n) const { return folder_ / ("COM" + std::to_string(n)); }
    std::string ContentOf(const fs::path& path) const
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder_;
};

TEST_F(ComLinkTest, MakesAndReplacesLinks)
{
    EXPECT_EQ(ComLinkPath(folder_.string(), 7), Entry(7).string());
    EXPECT_EQ(PublishComLink(folder_.string(), 7, "/dev/pts/41"), ComLinkResult::Made);
    EXPECT_EQ(fs::read_symlink(Entry(7)), "/dev/pts/41");
    // A link left behind by an earlier run (dangling or not) is replaced.
    EXPECT_EQ(PublishComLink(folder_.string(), 7, "/dev/pts/42"), ComLinkResult::Made);
    EXPECT_EQ(fs::read_symlink(Entry(7)), "/dev/pts/42");
    EXPECT_FALSE(fs::exists(Entry(1)));
}

TEST_F(ComLinkTest, LeavesFilesAndFoldersOfThatNameAlone)
{
    std::ofstream(Entry(1)) << "user data";
    EXPECT_EQ(PublishComLink(folder_.string(), 1, "/dev/pts/41"), ComLinkResult::NotALink);
    EXPECT_FALSE(fs::is_symlink(Entry(1)));
    EXPECT_EQ(ContentOf(Entry(1)), "user data");

    fs::create_directory(Entry(2));
    EXPECT_EQ(PublishComLink(folder_.string(), 2, "/dev/pts/41"), ComLinkResult::NotALink);
    EXPECT_TRUE(fs::is_directory(Entry(2)));

    EXPECT_EQ(PublishComLink((folder_ / "missing").string(), 1, "/dev/pts/41"), ComLinkResult::NoFolder);
    EXPECT_EQ(PublishComLink(Entry(1).string(), 1, "/dev/pts/41"), ComLinkResult::NoFolder);
}

TEST_F(ComLinkTest, RemovesOnlyItsOwnLink)
{
    ASSERT_EQ(PublishComLink(folder_.string(), 3, "/dev/pts/41"), ComLinkResult::Made);
    // Another run took the name over meanwhile: its link stays.
    ASSERT_EQ(PublishComLink(folder_.string(), 3, "/dev/pts/50"), ComLinkResult::Made);
    EXPECT_FALSE(RemoveComLink(folder_.string(), 3, "/dev/pts/41"));
    EXPECT_EQ(fs::read_symlink(Entry(3)), "/dev/pts/50");
    EXPECT_TRUE(RemoveComLink(folder_.string(), 3, "/dev/pts/50"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Entry(3))));
    EXPECT_FALSE(RemoveComLink(folder_.string(), 3, "/dev/pts/50"));

    std::ofstream(Entry(4)) << "user data";
    EXPECT_FALSE(RemoveComLink(folder_.string(), 4, "/dev/pts/41"));
    EXPECT_EQ(ContentOf(Entry(4)), "user data");
}

}  // namespace
