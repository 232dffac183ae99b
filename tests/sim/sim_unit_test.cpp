// The simulated unit's core: default state, addressed reads and writes,
// preset banks, memories, key and lock, status, probe and the analyser's
// bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/factory.h"
#include "link/commands.h"
#include "sim/sim_unit.h"
#include "support/sim_request.h"

namespace {

// Copies count reply bytes starting at index from, so a four-byte read's name characters can be
// compared as text.
std::string Chars(const SimFrame& reply, int from, int count)
{
    // The caller keeps from + count within the frame; nothing here checks the bounds.
    return std::string(reply.begin() + from, reply.begin() + from + count);
}

// The connect read of the working block: 58 eight-byte reads from 64 on.
std::array<uint8_t, SimBlockSize> ReadBlockAt(SimUnit& unit, int base)
{
    // The fill loop writes 58 × 8 = 464 bytes into this block, so it only works while SimBlockSize
    // is at least 464.
    std::array<uint8_t, SimBlockSize> block{};
    for (int j = 0; j < 58; ++j) {
        const SimFrame reply =
            SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(base + 8 * j, {0, 0, 8})));
        // Every reply carries its eight data bytes at indices 4..11, between the four header bytes
        // and the closing 0xF7 at index 12.
        std::copy(reply.begin() + 4, reply.begin() + 12, block.begin() + 8 * j);
    }
    return block;
}

TEST(SimUnitDefaults, FactoryBlockSystemBytesEmptyMemoriesZeroBanks)
{
    // The three constructor bytes become the user key at SysUserKey..SysUserKey+2. The default
    // constructor used further down falls back to SimDefaultUserKey.
    SimUnit unit({7, 8, 9});
    EXPECT_EQ(unit.WorkingBlock(), DefaultParamBlock);
    EXPECT_EQ(unit.ByteAt(SysDelayUnit), 1);
    EXPECT_EQ(unit.ByteAt(SysKeyLock), 0);
    EXPECT_EQ(unit.ByteAt(SysPanelLock), 0);
    EXPECT_EQ(unit.ByteAt(SysUserKey), 7);
    EXPECT_EQ(unit.ByteAt(SysUserKey + 1), 8);
    EXPECT_EQ(unit.ByteAt(SysUserKey + 2), 9);
    EXPECT_EQ(unit.ByteAt(SysLimiterUnit), 0);
    EXPECT_EQ(unit.ByteAt(SysTempUnit), 0);
    EXPECT_EQ(unit.ByteAt(SysTemperature), 40);
    for (int k = 0; k < SimMemoryCount; ++k)
        EXPECT_EQ(unit.ByteAt(1039 + 464 * k), 255) << "memory " << k;
    const SimUnitState state = unit.State();
    EXPECT_TRUE(std::ranges::all_of(state.Banks, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(SimUnit().ByteAt(SysUserKey), SimDefaultUserKey[0]);
}

TEST(SimUnitReplies, EchoFrameBytesOfAnyDevice)
{
    SimUnit unit;
    // The third SimRequest argument lands in reply byte 2. A write comes back byte for byte,
    // whatever device number it carries.
    const SimFrame write = SimRequest(CmdSetGain, {3, 0, 0, 0, 0, 0, 0, 99}, 17);
    EXPECT_EQ(SimFullReply(unit, write), write);

    const SimFrame read = SimRequest(CmdReadByte, SimAddressed(58, {0, 0, 5, 6, 7, 8, 9, 10}), 32);
    const SimFrame reply = SimFullReply(unit, read);
    // A single-byte read puts its value in byte 8 (P5) and zeroes the other payload bytes instead
    // of echoing them. Address 58 is the temperature, 40 by default.
    const SimFrame expected = {0xF0, 0x13, 32, CmdReadByte, 0, 0, 0, 0, 40, 0, 0, 0, 0xF7};
    EXPECT_EQ(reply, expected);
}

TEST(SimUnitReplies, ProbeAnswersWith0x13)
{
    SimUnit unit;
    const SimFrame reply = SimFullReply(unit, BuildProbeFrame({}));
    EXPECT_EQ(reply[0], 0xF0);
    EXPECT_EQ(reply[3], CmdProbe);
    EXPECT_EQ(reply[4], 0x13);
    EXPECT_EQ(reply[12], 0xF7);
}

TEST(SimUnitAddressed, ReadsReturnDataWhereTheWritesCarryIt)
{
    SimUnit unit;
    // Eight bytes of the working block at 64.
    SimFrame reply = SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(64, {0, 0, 8})));
    // The working block starts at address 64, so this read returns factory bytes 0..7.
    EXPECT_TRUE(std::equal(reply.begin() + 4, reply.begin() + 12, DefaultParamBlock.begin()));
    // Four bytes of the current name at 488 land in reply bytes 6..9.
    reply = SimFullReply(unit, SimRequest(CmdReadBytes4, SimAddressed(488)));
    // Address 488 is block offset 424, where the name begins. Four-byte reads carry data in P3..P6
    // and leave P1 and P8 zero.
    EXPECT_EQ(Chars(reply, 6, 4), "Defa");
    EXPECT_EQ(reply[4], 0);
    EXPECT_EQ(reply[10], 0);
    // Memory 29's number byte: address 14495 = 0x38 0x9F.
    reply = SimFullReply(unit, SimRequest(CmdReadByte, {0x38, 0x9F}));
    EXPECT_EQ(reply[8], 255);
    // The limiter unit, temperature unit and temperature read at 56.
    reply = SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(56, {0, 0, 8})));
    EXPECT_EQ(reply[4], 0);
    EXPECT_EQ(reply[5], 0);
    EXPECT_EQ(reply[6], 40);
}

TEST(SimUnitAddressed, WritesLandAtTheirAddresses)
{
    SimUnit unit;
    // A single-byte write stores only P5. Address 527 is 64 + 463, the memory number byte.
    unit.Handle(SimRequest(CmdWriteByte, SimAddressed(527, {0, 0, 0, 0, 29})));
    EXPECT_EQ(unit.WorkingBlock()[MemoryNumberIdx], 29);
    // Address 23 is the panel lock. The 9s in the other payload bytes must not reach addresses 24
    // and on.
    unit.Handle(SimRequest(CmdWriteByte, SimAddressed(23, {0, 0, 9, 9, 1, 9, 9, 9})));
    EXPECT_EQ(unit.ByteAt(SysPanelLock), 1);
    EXPECT_EQ(unit.ByteAt(24), SimDefaultUserKey[0]) << "only P5 is written";

    // Four-byte writes store P3..P6 at 488..491 and drop P7 and P8. The default name's remaining
    // letters stay behind the new four.
    unit.Handle(SimRequest(CmdWriteBytes4, SimAddressed(488, {0, 0, 'S', 'h', 'o', 'w', 9, 9})));
    const auto block = unit.WorkingBlock();
    EXPECT_EQ(std::string(block.begin() + 424, block.begin() + 431), "Showult");
    // 491 is the last of the four written bytes.
    const SimFrame reply = SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(491)));
    EXPECT_EQ(reply[8], 'w');
}

TEST(SimUnitAddressed, WholeBlockUploadReadsBackUnchanged)
{
    SimUnit unit;
    std::array<uint8_t, SimBlockSize> sent{};
    // The pattern wraps modulo 256 and differs between neighbouring bytes, so a shifted or dropped
    // write would show.
    for (int i = 0; i < SimBlockSize; ++i)
        sent[i] = static_cast<uint8_t>(i * 7 + 3);
    // 116 four-byte writes cover the 464 block bytes, addresses 64..527.
    for (int j = 0; j < 116; ++j)
        unit.Handle(SimRequest(CmdWriteBytes4, SimAddressed(64 + 4 * j,
                                                            {0, 0, sent[4 * j], sent[4 * j + 1],
                                                             sent[4 * j + 2], sent[4 * j + 3]})));
    unit.Handle(SimRequest(CmdApplyWorkingBlock));
    EXPECT_EQ(ReadBlockAt(unit, 64), sent);
    // Addresses 63 and 528 sit just outside the block. They stay zero even though the upload sent
    // nonzero bytes.
    EXPECT_EQ(unit.ByteAt(63), 0) << "nothing below the block";
    EXPECT_EQ(unit.ByteAt(528), 0) << "nothing past the block";
}

TEST(SimUnitBanks, PresetWritesTakeP5ToP8)
{
    SimUnit unit;
    // Preset writes take their data from P5..P8, unlike the working block's P3..P6. Here bytes
    // 1..4 go to 15360..15363, and P3 and P4 are dropped.
    unit.Handle(SimRequest(CmdWritePresetBytes4, SimAddressed(15360, {0, 0, 4, 91, 1, 2, 3, 4})));
    const SimFrame reply =
        SimFullReply(unit, SimRequest(CmdReadPresetBytes8, SimAddressed(15358, {0, 0, 8})));
    // The read starts two bytes early, at 15358, so bytes 15358 and 15359 and the two after 15363
    // read as zero.
    const std::array<uint8_t, 8> expected = {0, 0, 1, 2, 3, 4, 0, 0};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), reply.begin() + 4));
    // ByteAt looks at the unit's own address space, which does not hold the preset banks.
    EXPECT_EQ(unit.ByteAt(15360), 0) << "the banks are a space of their own";
}

TEST(SimUnitBanks, PreloadReadsBackAndEndsAtTheBankSize)
{
    SimUnit unit;
    const std::array<uint8_t, 4> bytes = {10, 20, 30, 40};
    unit.SetBankBytes(9600, bytes);
    // The bank ends at 15840. From 15838 only 10 and 20 are stored.
    unit.SetBankBytes(15838, bytes);  // the last two bytes fit, the rest is dropped
    SimFrame reply = SimFullReply(unit, SimRequest(CmdReadPresetBytes8, SimAddressed(9600)));
    EXPECT_EQ(reply[4], 10);
    EXPECT_EQ(reply[7], 40);
    // Reading 15836..15843 gives 0, 0, 10, 20 and then zeros for the four addresses past the
    // bank's end.
    reply = SimFullReply(unit, SimRequest(CmdReadPresetBytes8, SimAddressed(15836)));
    const std::array<uint8_t, 8> expected = {0, 0, 10, 20, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), reply.begin() + 4));
}

TEST(SimUnitMemories, StoreCopiesTheWorkingBlockAndRecallBringsItBack)
{
    SimUnit unit;
    // What the program's store sends: number, name, then the store itself.
    unit.Handle(SimRequest(CmdSetGain, {2, 0, 0, 0, 0, 0, 0, 77}));
    unit.Handle(SimRequest(CmdWriteByte, SimAddressed(527, {0, 0, 0, 0, 29})));
    unit.Handle(SimRequest(CmdWriteBytes4, SimAddressed(488, {0, 0, 'L', 'i', 'v', 'e'})));
    // The store copies the whole working block, including the number 29 and the name "Live"
    // written just before, into memory 29.
    unit.Handle(SimRequest(CmdStoreMemory, {29}));
    const auto stored = unit.WorkingBlock();
    EXPECT_EQ(unit.Memory(29), stored);
    EXPECT_EQ(unit.ByteAt(14495), 29);
    // Memory 29's name starts at 14032 + 424 = 14456.
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(14456)))[4], 'L');
    EXPECT_EQ(unit.Memory(28)[MemoryNumberIdx], 255) << "neighbours untouched";

    // The gain and number are changed again so that the recall has something to restore.
    unit.Handle(SimRequest(CmdSetGain, {2, 0, 0, 0, 0, 0, 0, 5}));
    unit.Handle(SimRequest(CmdWriteByte, SimAddressed(527, {0, 0, 0, 0, 3})));
    // The recall reads memory 29 from 14032 on, then recalls it.
    EXPECT_EQ(ReadBlockAt(unit, 14032), stored);
    unit.Handle(SimRequest(CmdRecallMemory, {29}));
    EXPECT_EQ(unit.WorkingBlock(), stored);
}

TEST(SimUnitMemories, NumbersPastTheMemoriesChangeNothing)
{
    SimUnit unit;
    const SimUnitState before = unit.State();
    // Number 30 is past the last memory, so neither command touches any memory.
    unit.Handle(SimRequest(CmdStoreMemory, {30}));
    unit.Handle(SimRequest(CmdRecallMemory, {30}));
    EXPECT_EQ(unit.State().Memory, before.Memory);
}

TEST(SimUnitMemories, PreloadedMemoryIsSeenByTheConnectReads)
{
    SimUnit unit;
    // The name is padded with spaces to 16 bytes (block 424..439), and the number byte is set to
    // the slot. Every other byte comes from the factory block.
    unit.PreloadMemory(2, "Show");
    // Memory 2 starts at 576 + 928 = 1504, so its number byte is at 1967 and its name at
    // 1928..1943.
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(1967)))[8], 2);
    const SimFrame first = SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(1928)));
    const SimFrame second = SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(1936)));
    EXPECT_EQ(Chars(first, 4, 8) + Chars(second, 4, 8), "Show            ");
    auto memory = unit.Memory(2);
    std::fill(memory.begin() + 424, memory.begin() + 440, ' ');
    auto factory = DefaultParamBlock;
    std::fill(factory.begin() + 424, factory.begin() + 440, ' ');
    // The number byte differs from the factory value, 2 against its default, so it is copied
    // across before the whole-block compare.
    memory[MemoryNumberIdx] = factory[MemoryNumberIdx];
    EXPECT_EQ(memory, factory) << "the rest is the factory block";

    std::array<uint8_t, SimBlockSize> raw{};
    raw[MemoryNumberIdx] = 63;
    // A raw block is stored as given, so its number byte 63 shows up at memory 0's address 1039.
    unit.PreloadMemory(0, raw);
    EXPECT_EQ(unit.ByteAt(1039), 63);
}

TEST(SimUnitKey, KeyLockReadAndWrite)
{
    SimUnit unit;
    // The key lock is read back in P8 (byte 11).
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdKeyLock))[11], 0);
    unit.SetKeyLock(1);
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdKeyLock))[11], 1);

    // P1 = 1 is the write form. It stores P8 and the reply echoes the request.
    const SimFrame clear = SimRequest(CmdKeyLock, {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(SimFullReply(unit, clear), clear);
    EXPECT_EQ(unit.ByteAt(SysKeyLock), 0);
    unit.Handle(SimRequest(CmdKeyLock, {1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(unit.ByteAt(SysKeyLock), 1);
    // Any P1 but 1 reads, whatever P8 holds.
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdKeyLock, {0, 0, 0, 0, 0, 0, 0, 0}))[11], 1);
    EXPECT_EQ(unit.ByteAt(SysKeyLock), 1);
}

TEST(SimUnitKey, UserKeyReadAndWrite)
{
    SimUnit unit;
    // The user key comes back in P6..P8 (bytes 9..11), with P5 zero.
    unit.SetUserKey({4, 5, 6});
    SimFrame reply = SimFullReply(unit, SimRequest(CmdUserKey));
    EXPECT_EQ(reply[9], 4);
    EXPECT_EQ(reply[10], 5);
    EXPECT_EQ(reply[11], 6);
    EXPECT_EQ(reply[8], 0);

    // P1 = 1 writes P6..P8 to the user key at 24..26.
    unit.Handle(SimRequest(CmdUserKey, {1, 0, 0, 0, 0, 97, 98, 99}));
    EXPECT_EQ(unit.ByteAt(24), 97);
    EXPECT_EQ(unit.ByteAt(25), 98);
    EXPECT_EQ(unit.ByteAt(26), 99);
    unit.Handle(SimRequest(CmdUserKey, {2, 0, 0, 0, 0, 1, 1, 1}));
    reply = SimFullReply(unit, SimRequest(CmdUserKey));
    EXPECT_EQ(reply[9], 97) << "a read form writes nothing";
}

TEST(SimUnitStatus, ScriptedBytesComeBackAsTheyStand)
{
    SimUnit unit;
    // The status reply carries these eight bytes in P1..P8 unchanged, whatever their values.
    const std::array<uint8_t, 8> status = {0, 64, 0x7C, 0x7E, 0x03, 0xFF, 0x81, 5};
    unit.SetStatus(status);
    const SimFrame reply = SimFullReply(unit, SimRequest(CmdReadStatus));
    EXPECT_TRUE(std::equal(status.begin(), status.end(), reply.begin() + 4));
    EXPECT_EQ(reply[12], 0xF7);
}

TEST(SimUnitSystem, TemperatureSensitivitiesAndPreloadedBytes)
{
    SimUnit unit;
    // The temperature comes from P8 and lands at address 58.
    unit.Handle(SimRequest(CmdSetTemperature, {0, 0, 0, 0, 0, 0, 0, 55}));
    // The four sensitivities come from P5..P8 and land at addresses 48..51.
    unit.Handle(SimRequest(CmdSetAfsSensitivity, {0, 0, 0, 0, 1, 2, 3, 9}));
    EXPECT_EQ(unit.ByteAt(58), 55);
    const std::array<uint8_t, 4> sensitivities = {1, 2, 3, 9};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(48 + i)))[8],
                  sensitivities[i]);

    unit.SetSystemByte(SysDelayUnit, 0);
    unit.SetPanelLock(1);
    unit.SetSystemByte(31, 12);
    // The read covers 16..23, so byte 6 is address 18 (the delay unit) and byte 11 is address 23
    // (the panel lock).
    const SimFrame reply = SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(16)));
    EXPECT_EQ(reply[4 + 2], 0);
    EXPECT_EQ(reply[4 + 7], 1);
    // Byte 11 of a read at 24 is address 31, a system byte written directly.
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdReadBytes8, SimAddressed(24)))[11], 12);
}

TEST(SimUnitNotches, PreloadedTableAndMaskAreReadByTheNotchView)
{
    SimUnit unit;
    std::array<uint8_t, 36> table{};
    for (int i = 0; i < 36; ++i)
        table[i] = static_cast<uint8_t>(100 + i);
    // Table 1 lands at 186..221, 36 bytes covered by nine four-byte reads. The 16-bit mask
    // follows, high byte first, at 222 and 223.
    unit.SetNotchTable(1, table, 0x0102);
    // "In B": table at 186..221 in four-byte reads, mask at 222 and 223.
    const SimFrame first = SimFullReply(unit, SimRequest(CmdReadBytes4, SimAddressed(186)));
    EXPECT_EQ(first[6], 100);
    EXPECT_EQ(first[9], 103);
    // 218 is the last four-byte read, so its P6 (byte 9) is address 221, holding table[35] = 135.
    const SimFrame last = SimFullReply(unit, SimRequest(CmdReadBytes4, SimAddressed(218)));
    EXPECT_EQ(last[9], 135);
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(222)))[8], 0x01);
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdReadByte, SimAddressed(223)))[8], 0x02);
    const auto block = unit.WorkingBlock();
    EXPECT_EQ(block[30], DefaultParamBlock[30]) << "In A untouched";
}

TEST(SimUnitAnalyser, ModeFlagFollowsP1)
{
    SimUnit unit;
    // The mode flag follows P1 alone. P1 = 0 clears it whatever P8 holds.
    unit.Handle(SimRequest(CmdSetAnalyserMode, {1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(unit.State().AnalyserMode);
    unit.Handle(SimRequest(CmdSetAnalyserMode));  // stepping back
    EXPECT_FALSE(unit.State().AnalyserMode);
    unit.Handle(SimRequest(CmdSetAnalyserMode, {1, 0, 0, 0, 0, 0, 0, 1}));
    unit.Handle(SimRequest(CmdSetAnalyserMode, {0, 0, 0, 0, 0, 0, 0, 1}));  // leaving
    EXPECT_FALSE(unit.State().AnalyserMode);
}

TEST(SimUnitAnalyser, MeasurementIsBusyForTheSetNumberOfPolls)
{
    SimUnit unit;
    // After a start, the next two polls report busy in P8 and later polls report idle.
    unit.SetMeasurementBusyPolls(2);
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdPollMeasurement))[11], 0) << "idle before a start";
    unit.Handle(SimRequest(CmdStartMeasurement, {1}));
    EXPECT_NE(SimFullReply(unit, SimRequest(CmdPollMeasurement))[11], 0);
    EXPECT_NE(SimFullReply(unit, SimRequest(CmdPollMeasurement))[11], 0);
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdPollMeasurement))[11], 0);
    EXPECT_EQ(SimFullReply(unit, SimRequest(CmdPollMeasurement))[11], 0);
    // Each start re-arms the busy count.
    unit.Handle(SimRequest(CmdStartMeasurement, {1}));
    EXPECT_NE(SimFullReply(unit, SimRequest(CmdPollMeasurement))[11], 0) << "a new start";
}

TEST(SimUnitAnalyser, BandAndMicrophoneReadsAreAnsweredWithZeroLevels)
{
    SimUnit unit;
    // The band read echoes its command byte and answers with zeros in P1..P8.
    const SimFrame bands = SimFullReply(unit, SimRequest(CmdReadAnalyserBands, {24}));
    EXPECT_EQ(bands[3], CmdReadAnalyserBands);
    EXPECT_TRUE(
        std::all_of(bands.begin() + 4, bands.begin() + 12, [](uint8_t b) { return b == 0; }));
    const SimFrame mic = SimFullReply(unit, SimRequest(CmdReadMicLevel));
    EXPECT_EQ(mic[12], 0xF7);
    EXPECT_EQ(mic[4], 0);
    EXPECT_EQ(mic[5], 0);
}

TEST(SimUnitKept, DspWritesSetupAndGeneratorInputMutes)
{
    SimUnit unit;
    // Each DSP write is keyed by P1 and the 16-bit address in P3..P4. P5..P7 form the 24-bit
    // value, 0x12, 0x34, 0x56 giving 0x123456.
    unit.Handle(SimRequest(CmdWriteDspCoefficient, {15, 0, 0x01, 0x90, 0x12, 0x34, 0x56}));
    unit.Handle(SimRequest(CmdWriteDspCoefficient, {15, 0, 0x01, 0x89, 0x40, 0x00, 0}));
    unit.Handle(SimRequest(CmdWriteDspSetting, {14, 0, 0x01, 0xFC, 0, 0x80, 0}));
    // Same key as the write before it, so the map keeps one entry holding 0x000200, and three
    // entries remain in all.
    unit.Handle(SimRequest(CmdWriteDspSetting, {14, 0, 0x01, 0xFC, 0, 2, 0}));
    // The analyser setup keeps P3..P8.
    unit.Handle(SimRequest(CmdSetAnalyserSetup, {0, 0, 1, 2, 3, 4, 5, 6}));
    // With P1 = 1 and P8 = 1 the mute array ends as {0, 1}.
    unit.Handle(SimRequest(CmdSetGeneratorInputMute, {1, 0, 0, 0, 0, 0, 0, 1}));

    const SimUnitState state = unit.State();
    ASSERT_EQ(state.DspWrites.size(), 3u);
    EXPECT_EQ(state.DspWrites.at({15, 0x0190}), 0x123456u);
    EXPECT_EQ(state.DspWrites.at({15, 0x0189}), 0x400000u);
    EXPECT_EQ(state.DspWrites.at({14, 0x01FC}), 0x000200u) << "the last write stays";
    EXPECT_EQ(state.AnalyserSetup, (std::array<uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(state.GeneratorInputMute, (std::array<uint8_t, 2>{0, 1}));
}

TEST(SimUnitKept, AcknowledgedCommandsEchoAndChangeNothing)
{
    SimUnit unit;
    const SimUnitState before = unit.State();
    for (uint8_t command : {CmdEndSession, CmdApplyWorkingBlock, CmdResetNotchFilter,
                            CmdClearNotchFilters, uint8_t{0x7E}}) {
        const SimFrame request = SimRequest(command, {1, 1, 0, 0, 0, 0, 0, 1});
        EXPECT_EQ(SimFullReply(unit, request), request) << int(command);
    }
    EXPECT_EQ(unit.State().Memory, before.Memory);
    // Each handled request is logged, and only these five were sent.
    EXPECT_EQ(unit.LoggedCommands().size(), 5u);
}

} // namespace
