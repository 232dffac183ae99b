// Centring of output names and their place in the parameter image.
#include "link/channel_name.h"

#include <gtest/gtest.h>

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"

namespace {

class ChannelNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        SlotTable[1].Device = 4;  // the names go into the current slot's unit
        CurrentSlot = 1;
        DeviceImages[4] = DeviceImage{};
    }
    void TearDown() override { ResetSharedState(); }

    std::string ImageBytesAt(int ch) const
    {
        const auto& block = DeviceImages[4].ParamBlock;
        return std::string(block.begin() + NameIdx[ch], block.begin() + NameIdx[ch] + 6);
    }
};

TEST_F(ChannelNameTest, ShortNamesAreCentredWithTheOddBlankOnTheLeft)
{
    const struct {
        const char* typed;
        const char* centred;
    } cases[] = {
        {"", "      "},     {"A", "   A  "},     {"Lo", "  Lo  "},   {"Low", "  Low "},
        {"Bass", " Bass "}, {"Highs", " Highs"}, {"Sub 12", "Sub 12"}, {"      ", "      "},
    };
    for (const auto& c : cases) {
        std::string name = c.typed;
        SetChannelName(name, 3);
        EXPECT_EQ(name, c.centred) << '"' << c.typed << '"';
        EXPECT_EQ(ImageBytesAt(3), c.centred) << '"' << c.typed << '"';
        EXPECT_EQ(ImageChannelName(3), c.centred);
    }
}

TEST_F(ChannelNameTest, ALongNameStaysWholeAndOnlyItsFirstSixCharactersReachTheImage)
{
    std::string name = "Monitor L";
    SetChannelName(name, 7);
    EXPECT_EQ(name, "Monitor L");
    EXPECT_EQ(ImageBytesAt(7), "Monito");
    EXPECT_EQ(DeviceImages[4].ParamBlock[NameIdx[7] + 6], 0) << "the byte after the name is not touched";
}

TEST_F(ChannelNameTest, EachOutputWritesOnlyItsOwnBytesAndInputsWriteNone)
{
    for (int16_t ch = 2; ch <= 7; ++ch) {
        std::string name = "Out" + std::to_string(ch - 1);
        SetChannelName(name, ch);
    }
    for (int ch = 2; ch <= 7; ++ch) EXPECT_EQ(ImageBytesAt(ch), " Out" + std::to_string(ch - 1) + " ");
    EXPECT_EQ(NameIdx[2], 218);
    EXPECT_EQ(NameIdx[7] - NameIdx[2], 5 * OutputBlockSize);

    const DeviceImage before = DeviceImages[4];
    std::string input = "In";
    SetChannelName(input, 0);
    EXPECT_EQ(input, "  In  ") << "an input's name is centred too";
    EXPECT_EQ(ImageBytes(DeviceImages[4]), ImageBytes(before)) << "but an input has no name in the image";
    EXPECT_EQ(ImageChannelName(1), "");
    EXPECT_EQ(ImageBytes(DeviceImages[0]), ImageBytes(DeviceImage{})) << "unit 0 is not the current unit";
}

}  // namespace
