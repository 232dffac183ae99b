/*
 * Checks the device image's byte layout: ImageBytes lays three blocks end to end, ImageFromBytes
 * copies raw bytes back into them, the channel, global and view fields have fixed offsets inside
 * the blocks, and helpers read words, delay codes, masks and clamped codes from a ParamBlock. The
 * asserted indices fix the layout: the param block spans raw bytes 0 to 464, the sys block 465 to
 * 1233 and the view block 1234 to 1314. Most tests build their own image or block.
 * EveryImageStartsZero instead reads the shared images, so it holds only while nothing in the
 * process has written them.
 */
#include "app/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Byte i is (i*7+3) mod 256 through the uint8_t cast, so neighbouring bytes differ (3, 10, 17,
// ...) and a shifted or dropped byte shows up in a comparison; the pattern repeats every 256
// bytes.
std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    }
    return bytes;
}

// True when every byte of the flattened image is zero; used for the shared start state and for an
// image built from no bytes.
bool AllZero(const DeviceImage& image) {
    const auto bytes = ImageBytes(image);
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace

// Marks the first and last byte of each block with its own nonzero value, and the raw indices then
// fix the block sizes: the sys block ends at 1233, so it holds 1233 - 465 + 1 = 769 bytes, and the
// view block holds 1314 - 1234 + 1 = 81.
TEST(ImageRaw, BlocksLieEndToEndInTheRawBytes) {
    DeviceImage image;
    image.ParamBlock[0] = 1;
    image.ParamBlock[ParamSpareByte] = 2;
    image.SysBlock[0] = 3;
    image.SysBlock[SysBlockSize - 1] = 4;
    image.ViewBlock[0] = 5;
    image.ViewBlock[ViewBlockSize - 1] = 6;

    const auto raw = ImageBytes(image);
    EXPECT_EQ(raw[0], 1);
    EXPECT_EQ(raw[464], 2);
    EXPECT_EQ(raw[465], 3);
    EXPECT_EQ(raw[1233], 4);
    EXPECT_EQ(raw[1234], 5);
    EXPECT_EQ(raw[1314], 6);
    // Exactly six nonzero bytes means no other byte was written, so the blocks neither overlap nor
    // leave stray data.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), 0), DeviceImageSize - 6);
}

TEST(ImageRaw, EveryByteSurvivesARoundTripSparesIncluded) {
    const auto source = Pattern(DeviceImageSize);
    const DeviceImage image = ImageFromBytes(source);

    // Spot checks at a spare byte, inside the sys block and at the view block's last byte; the
    // full comparison below then shows that no byte is lost or moved.
    EXPECT_EQ(image.ParamBlock[ParamSpareByte], source[464]);
    EXPECT_EQ(image.SysBlock[SysLastStored], source[SysBlockStart + 31]);
    EXPECT_EQ(image.SysBlock[700], source[SysBlockStart + 700]);
    EXPECT_EQ(image.ViewBlock[80], source[1314]);

    const auto back = ImageBytes(image);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), source.begin(), source.end()));
}

// ImageFromBytes copies as many bytes as the source has, up to DeviceImageSize. A 10-byte source
// fills bytes 0 to 9 and leaves the rest zero, an empty source gives an all-zero image, and a
// 2000-byte source loses everything past the image size.
TEST(ImageRaw, ShortSourceLeavesZerosAndLongSourceIsCut) {
    const auto shortSource = Pattern(10);
    const auto fromShort = ImageBytes(ImageFromBytes(shortSource));
    EXPECT_TRUE(std::equal(shortSource.begin(), shortSource.end(), fromShort.begin()));
    EXPECT_TRUE(std::all_of(fromShort.begin() + 10, fromShort.end(), [](uint8_t b) { return b == 0; }));

    EXPECT_TRUE(AllZero(ImageFromBytes({})));

    const auto longSource = Pattern(2000);
    const auto fromLong = ImageBytes(ImageFromBytes(longSource));
    EXPECT_TRUE(std::equal(fromLong.begin(), fromLong.end(), longSource.begin()));
}

// Only reads the shared images: 33 device images, plus the buffer, setup and backup images, must
// all be zero.
TEST(ImageRaw, EveryImageStartsZero) {
    EXPECT_EQ(DeviceImages.size(), 33u);
    for (const DeviceImage& image : DeviceImages) {
        EXPECT_TRUE(AllZero(image));
    }
    EXPECT_TRUE(AllZero(ImageBuffer));
    EXPECT_TRUE(AllZero(SetupImage));
    EXPECT_TRUE(AllZero(AutoEqBackupImage));
}

// The starts step 92 bytes for channels 0 and 1 and 40 bytes for channels 2 to 7. The spare byte
// is 464 (raw test), so the 40-byte global block starts at 424, exactly where the sixth output
// block ends.
TEST(ImageLayout, ChannelBlocksTileTheParamBlock) {
    const int starts[8] = {0, 92, 184, 224, 264, 304, 344, 384};
    for (int ch = 0; ch < 8; ++ch) {
        EXPECT_EQ(ChannelBlockAt(ch), starts[ch]) << "channel " << ch;
    }
    EXPECT_EQ(OutputBlockAt(5) + OutputBlockSize, GlobalBlockStart);
    EXPECT_EQ(GlobalBlockStart + 40, WorkingBlockSize);
    EXPECT_EQ(ParamSpareByte, WorkingBlockSize);
}

// Each field must start where the previous one ends and the last must end at
// the block's size; a wrong offset or size breaks the chain.
TEST(ImageLayout, InputAndOutputFieldsFollowEachOtherWithoutGaps) {
    // Sizes are written out apart from the offset constants, so the chains below check each offset
    // against the sum of every size before it.
    struct Field { const char* name; int offset; int size; };
    const Field input[] = {
        {"InSource", InSourceOfs, 1},
        {"ChannelGain", InGainOfs, 1},
        {"GeqBand", GeqBandOfs, GeqBandsPerInput},
        {"NotchTable", NotchTableOfs, NotchFilterCount * NotchEntrySize},
        {"NotchMask", NotchMaskOfs, 2},
        {"GateBlock", GateOfs, 4},
        {"SubHarmonicBlock", SubHarmonicOfs, 3},
        {"CompBlock", CompOfs, 6},
        {"AfsBlock", AfsOfs, 5},
        {"ChannelName", InNameOfs, ChannelNameLength},
    };
    const Field output[] = {
        {"OutRouting", OutRoutingOfs, 1},
        {"XoverFilter", XoverOfs, 2 * XoverFilterSize},
        {"PeqSection", PeqOfs, 3 * PeqSectionSize},
        {"PeqBypassBits", PeqBypassOfs, 1},
        {"ChannelDelay", OutDelayOfs, DelayCodeSize},
        {"ChannelGain", OutGainOfs, 1},
        {"LimiterBlock", LimiterOfs, 4},
        {"spare", OutSpareOfs, 3},
        {"ChannelName", OutNameOfs, ChannelNameLength},
    };
    // next is where the following field must start; after the last field it must equal the block
    // size.
    int next = 0;
    for (const Field& f : input) {
        EXPECT_EQ(f.offset, next) << f.name;
        next = f.offset + f.size;
    }
    EXPECT_EQ(next, InputBlockSize);
    next = 0;
    for (const Field& f : output) {
        EXPECT_EQ(f.offset, next) << f.name;
        next = f.offset + f.size;
    }
    EXPECT_EQ(next, OutputBlockSize);
}

// The global block opens with the memory name at 424, the two input delay codes end at 446, and
// nine one-byte settings fill 455 to 463, leaving 464 as the spare byte.
TEST(ImageLayout, GlobalBlockBytes) {
    EXPECT_EQ(MemoryNameIdx, GlobalBlockStart);
    EXPECT_EQ(MemoryNameIdx + MemoryNameLength, InputDelayIdx);
    EXPECT_EQ(InputDelayIdx + 2 * DelayCodeSize, 446);
    EXPECT_EQ(GeneratorIdx, 448);
    EXPECT_EQ(CompMakeupGainIdx, 452);
    const int16_t singles[] = {SystemModeIdx, MuteBitsIdx, PolarityBitsIdx, EqBypassBitsIdx,
                               MeterModeBitsIdx, InputLinkIdx, MasterLevelIdx,
                               OutputLinkBitsIdx, MemoryNumberIdx};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(singles[i], 455 + i);
    }
}

// SetWordBE stores the high byte first: 20000 = 78*256 + 32 and 1000 = 3*256 + 232. The zero
// neighbours show that exactly two bytes are written, and GetWordBE reads the same pair back.
TEST(ImageCodes, FrequencyIsAHighByteFirstPair) {
    struct Case { uint16_t hz; uint8_t high; uint8_t low; };
    const Case cases[] = {{20000, 78, 32}, {1000, 3, 232}, {20, 0, 20}};
    const int at = OutputBlockAt(0) + XoverOfs + XoverFilterSize + XoverFreqPos;  // Out1 low-pass
    for (const Case& c : cases) {
        ParamBlock block{};
        SetWordBE(block, at, c.hz);
        EXPECT_EQ(block[at], c.high) << c.hz;
        EXPECT_EQ(block[at + 1], c.low) << c.hz;
        EXPECT_EQ(block[at - 1], 0);
        EXPECT_EQ(block[at + 2], 0);
        EXPECT_EQ(GetWordBE(block, at), c.hz);
    }
}

// The first two bytes are a high-byte-first count of 48-sample units and the third byte adds
// single samples. So 0,1,24 gives 1*48 + 24 = 72, 255,255,47 gives 65535*48 + 47, and the
// untouched first input delay reads 0.
TEST(ImageCodes, DelayCodeCountsSamplesAt48kHz) {
    ParamBlock block{};
    const int out6 = OutputBlockAt(5) + OutDelayOfs;
    block[out6] = 0;
    block[out6 + 1] = 1;
    block[out6 + 2] = 24;
    EXPECT_EQ(DelayCodeSamples(block, out6), 72);

    const int inB = InputDelayIdx + DelayCodeSize;
    block[inB] = 255;
    block[inB + 1] = 255;
    block[inB + 2] = 47;
    EXPECT_EQ(DelayCodeSamples(block, inB), 65535 * 48 + 47);
    EXPECT_EQ(DelayCodeSamples(block, InputDelayIdx), 0);
}

// Bytes 0x01, 0x02 read as 0x0102, which has only bits 1 and 8 set, so only notches 1 and 8 of
// input 1 count as inserted; input 0's zero mask inserts none.
TEST(ImageCodes, NotchMaskIsSixteenBitsHighByteFirst) {
    ParamBlock block{};
    block[InputBlockAt(1) + NotchMaskOfs] = 0x01;
    block[InputBlockAt(1) + NotchMaskOfs + 1] = 0x02;
    EXPECT_EQ(InputBlockAt(1) + NotchMaskOfs, 158);

    EXPECT_EQ(NotchMaskOf(block, 1), 0x0102);
    for (int notch = 0; notch < NotchFilterCount; ++notch) {
        EXPECT_EQ(NotchInserted(block, 1, notch), notch == 1 || notch == 8) << notch;
        EXPECT_FALSE(NotchInserted(block, 0, notch)) << notch;
    }
}

// MaskBit(mask, n) is true when bit n of mask is set: 5 is binary 101, 9 is 1001 and 0x80 has only
// bit 7.
TEST(ImageCodes, MaskBits) {
    // PeqBypassBits 5: sections 0 and 2 bypassed, section 1 active.
    EXPECT_TRUE(MaskBit(5, 0));
    EXPECT_FALSE(MaskBit(5, 1));
    EXPECT_TRUE(MaskBit(5, 2));
    // OutputLinkBits 9: Out1 and Out2 linked, all limiters linked, no other pair.
    EXPECT_TRUE(MaskBit(9, 0));
    EXPECT_FALSE(MaskBit(9, 1));
    EXPECT_FALSE(MaskBit(9, 2));
    EXPECT_TRUE(MaskBit(9, OutputLinkLimitersBit));
    // A channel mask: bit 7 is Out6.
    EXPECT_TRUE(MaskBit(0x80, 7));
    EXPECT_FALSE(MaskBit(0x80, 6));
}

// ReadCode clamps a stored code to the last index of its table and leaves the stored byte as it
// is. Slope codes above 8 read as 8, a tone band of 40 reads as 27, and an index one past the
// param block reads 0.
TEST(ImageCodes, CodesPastTheirTableTakeTheLastEntry) {
    ParamBlock block{};
    const int slope = OutputBlockAt(2) + XoverOfs + XoverSlopePos;
    struct Case { uint8_t stored; uint8_t read; };
    const Case cases[] = {{0, 0}, {8, 8}, {9, 8}, {255, 8}};
    for (const Case& c : cases) {
        block[slope] = c.stored;
        EXPECT_EQ(ReadCode(block, slope, XoverSlopeCodes), c.read) << int{c.stored};
        EXPECT_EQ(block[slope], c.stored);  // the image keeps what it was given
    }
    const int toneBand = GeneratorIdx + GeneratorToneBandPos;
    block[toneBand] = 40;
    EXPECT_EQ(ReadCode(block, toneBand, ToneBandCodes), 27);
    EXPECT_EQ(ReadCode(block, ParamBlockSize, ToneBandCodes), 0);  // no such byte
}

// Only 0 to 29 name a memory; 30 and the NoMemoryNumber marker both read as -1.
TEST(ImageCodes, MemoryNumberOutsideTheMemoriesMeansNone) {
    struct Case { uint8_t stored; int number; };
    const Case cases[] = {{0, 0}, {29, 29}, {30, -1}, {NoMemoryNumber, -1}};
    for (const Case& c : cases) {
        ParamBlock block{};
        block[MemoryNumberIdx] = c.stored;
        EXPECT_EQ(MemoryNumberOf(block), c.number) << int{c.stored};
    }
}

// Panel 0's overlay flags lie six bytes apart and its view mode is byte 40 of the view block,
// which is ViewBlockStart + 40 in the raw bytes.
TEST(ImageView, OutputPanelZeroKeepsItsModeAt40AndItsOverlaysEverySixth) {
    EXPECT_EQ(ViewModeAt(0), 40);
    const int overlays[5] = {0, 6, 12, 18, 24};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(OverlayFlagAt(k, 0), overlays[k]);
    }

    DeviceImage image;
    image.ViewBlock[ViewModeAt(0)] = 2;
    EXPECT_EQ(ImageBytes(image)[ViewBlockStart + 40], 2);
}

// 30 overlay flags, 6 modes and 8 cursor flags give 44 distinct offsets. With 0 the smallest, 45
// the largest and 38 and 39 unused, they fill every other offset from 0 to 45 once, inside the
// 81-byte view block.
TEST(ImageView, ViewFieldsDoNotOverlapAndFitTheBlock) {
    std::set<int> used;
    for (int panel = 0; panel < 6; ++panel) {
        for (int k = 0; k < 5; ++k) {
            used.insert(OverlayFlagAt(k, panel));
        }
        used.insert(ViewModeAt(panel));
    }
    for (int ch = 0; ch < 8; ++ch) {
        used.insert(CursorFlagAt(ch));
    }
    EXPECT_EQ(used.size(), 30u + 6u + 8u);
    EXPECT_EQ(*used.begin(), 0);
    EXPECT_EQ(*used.rbegin(), 45);
    EXPECT_EQ(used.count(38) + used.count(39), 0u);
}
