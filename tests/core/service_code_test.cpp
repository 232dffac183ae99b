// The service access code setting of the application folder.
#include "link/service_code.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/state.h"
#include "link/unit_state.h"

namespace {

namespace fs = std::filesystem;

// Spaces, commas, CR/LF and tabs all separate the numbers, and a leading zero reads as a plain
// number. A fourth number, a missing one, a sign, a fraction, a trailing letter, empty text or a
// value too large for a 64-bit integer each give no code.
TEST(ServiceCodeTest, ParsesExactlyThreeWholeNumbersFrom0To99)
{
    const struct {
        const char* text;
        std::optional<ServiceCode> code;
    } cases[] = {
        {"21 43 65", ServiceCode{21, 43, 65}},
        {"0,99,7", ServiceCode{0, 99, 7}},
        {" 5\r\n6\n\t07 \n", ServiceCode{5, 6, 7}},
        {"100 1 2", std::nullopt},
        {"1 2", std::nullopt},
        {"1 2 3 4", std::nullopt},
        {"-1 2 3", std::nullopt},
        {"1 2 3x", std::nullopt},
        {"1.5 2 3", std::nullopt},
        {"a b c", std::nullopt},
        {"", std::nullopt},
        {"1 2 999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseServiceCode(c.text), c.code) << '"' << c.text << '"';
}

// The default must be a code the parser would accept, with each of its three numbers in 0..99. It
// must also differ from DefaultUserKey in at least one of the three places.
TEST(ServiceCodeTest, TheDefaultIsAValidCodeAndNotTheDefaultUserKey)
{
    bool differs = false;
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(DefaultServiceCode[i], 0);
        EXPECT_LE(DefaultServiceCode[i], 99);
        differs = differs || DefaultServiceCode[i] != DefaultUserKey[i];
    }
    EXPECT_TRUE(differs);
}

// Each test gets its own empty folder made by mkdtemp, which fills in the XXXXXX in place and so
// needs the writable buffer from pattern.data(). The global AppFolder points at that folder during
// the test and is cleared before the folder is deleted.
class ServiceCodeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "service-code-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        AppFolder = folder;
    }
    void TearDown() override
    {
        AppFolder.clear();
        fs::remove_all(folder);
    }
    void WriteSetting(const std::string& text) const
    {
        // Binary mode writes the text byte for byte, with no newline translation, so the cases
        // control exactly what the reader sees.
        std::ofstream(fs::path(folder) / "Service.cfg", std::ios::binary) << text;
    }
    std::string folder;
};

TEST_F(ServiceCodeFileTest, AMissingFileGivesTheDefaultAndIsNotCreated)
{
    EXPECT_EQ(ReadServiceCode(), DefaultServiceCode);
    EXPECT_FALSE(fs::exists(fs::path(folder) / "Service.cfg"));
}

TEST_F(ServiceCodeFileTest, TheFileDecidesAndAMalformedOneGivesTheDefault)
{
    WriteSetting("7 8 9\n");
    EXPECT_EQ(ReadServiceCode(), (ServiceCode{7, 8, 9}));
    WriteSetting("7 8\n");
    EXPECT_EQ(ReadServiceCode(), DefaultServiceCode);
    // ParseServiceCode accepts leading whitespace, so the default here has to come from
    // ReadServiceCode turning the file down by its length, not from the parse.
    WriteSetting(std::string(300, ' ') + "1 2 3");
    EXPECT_EQ(ReadServiceCode(), DefaultServiceCode) << "a file of more than a code is not a code";
    fs::remove(fs::path(folder) / "Service.cfg");
    // A folder under the setting's name exists but cannot be read as a file, and it still gives
    // the default.
    fs::create_directory(fs::path(folder) / "Service.cfg");
    EXPECT_EQ(ReadServiceCode(), DefaultServiceCode);
}

}  // namespace
