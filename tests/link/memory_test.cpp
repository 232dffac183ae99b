// The memory windows over a pseudo-terminal: storing the unit's setting under a name, recalling
// a stored memory into the unit and the control window, and what a failed request leaves.
#include "link/qt/FrmRead.h"
#include "link/qt/FrmStore.h"

#include "app/factory.h"
#include "app/image.h"
#include "app/state.h"
#include "panel/qt/FrmCtrl.h"
#include "support/beyond_range.h"
#include "support/qt/link_frames.h"
#include "support/qt/offline_panel.h"
#include "support/qt/sim_ports.h"
#include "support/qt/watched_services.h"

#include <gtest/gtest.h>

#include <QObject>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The message that follows a failed request during a store or a recall, shown after the question.
constexpr const char* LinkLostText = " El sistema terminara la comunicacion con el equipo";
// Caption prefix of the control window; the stored memory's 16-character padded name follows it.
constexpr const char* CaptionStart = " Tarvo RTA - Nombre de la memoria cargada: ";
// The leading blanks are part of the text that is compared.
constexpr const char* StoreQuestion = "                Esta Seguro?";
constexpr const char* RecallQuestion = "Desea modificar la memoria actual?";

using Block = std::array<uint8_t, WorkingBlockSize>;

// The 23 requests that store the setting as memory k under a 16-character name.
std::vector<DeviceFrame> StoreFrames(uint8_t k, const std::string& name)
{
    // A store is sent as 23 requests. The first 0x11 request carries k. Four 0x18 requests carry
    // the name four bytes at a time at addresses 488, 492, 496 and 500. Sixteen 0x11 requests
    // carry one character each, indexed 0..15. A 0x11 request carries k at 31, and 0x2A {k} ends
    // it. `name` must hold at least 16 characters.
    std::vector<DeviceFrame> frames{RequestFrame(0x11, {0x02, 0x0F, 0, 0, k})};
    for (int j = 0; j < 4; ++j) {
        const int address = 488 + 4 * j;
        frames.push_back(RequestFrame(0x18, {High(address), Low(address), uint8_t(name[4 * j]),
                                             uint8_t(name[4 * j + 1]), uint8_t(name[4 * j + 2]),
                                             uint8_t(name[4 * j + 3])}));
    }
    for (int i = 0; i < 16; ++i)
        frames.push_back(RequestFrame(0x11, {0, uint8_t(i), 0, 0, uint8_t(name[i])}));
    frames.push_back(RequestFrame(0x11, {0, 31, 0, 0, k}));
    frames.push_back(RequestFrame(0x2A, {k}));
    return frames;
}

// The 60 requests of recalling memory k, then the mute flags of channels 0..7.
std::vector<DeviceFrame> RecallFrames(uint8_t k, std::initializer_list<uint8_t> mutes)
{
    // 58 reads of 8 bytes each cover one 464-byte slot, and slots follow each other from 576. For
    // k = 29 the first read is at 576 + 464 * 29 = 14032. Then come the 0x1B recall of k and the
    // 0x54 mute flags, for 60 requests in all.
    std::vector<DeviceFrame> frames;
    for (int j = 0; j < 58; ++j)
        frames.push_back(Read8Frame(576 + 464 * k + 8 * j));
    frames.push_back(RequestFrame(0x1B, {k}));
    frames.push_back(RequestFrame(0x54, mutes));
    return frames;
}

// The factory setting with channels In A and Out1 muted and In A's level at +3 dB.
Block Distinctive()
{
    // Bits 0 and 2 of the mute byte set, which the recall reports as mute flags {1, 0, 1, 0, 0, 0,
    // 0, 0}.
    Block block = DefaultParamBlock;
    block[MuteBitsIdx] = 0b00000101;
    block[InGainOfs] = 150;
    return block;
}

// A block as the window's refresh leaves it in the image: the generator always on pink noise.
Block Refreshed(Block block)
{
    // After a recall the window's refresh writes the generator type as 1 into the image, so
    // expected image blocks pass through here while the unit's block does not.
    block[GeneratorIdx + GeneratorTypePos] = 1;
    return block;
}

// Blank-pads to 16; callers pass at most 16 characters.
std::string Padded(const std::string& name) { return name + std::string(16 - name.size(), ' '); }

class MemoryTest : public ::testing::Test {
protected:
    // Online with the unit on COM1, its working block and unit 0's image holding `block`.
    void SetUp() override
    {
        // The unit's working block starts at address 64, so block offset i is unit byte 64 + i.
        unit.WriteBytes(64, Distinctive());
        std::copy_n(Distinctive().begin(), WorkingBlockSize, DeviceImages[0].ParamBlock.begin());
        ASSERT_EQ(ports.Serial().SerialOpen("COM1", 57600), 0);
        // The globals are set as an online connection leaves them, without going through a
        // connect.
        ComPortNumber = 1;
        Offline = False;
        PortOpen = True;
        Connected = 1;
    }

    // Runs a window's action, noting whether the window closed.
    template <class Window>
    bool Closes(Window& window, CommandButton& button)
    {
        // Connected before the click, because the action may close the window inside UserClick.
        // Only a close during the click is reported.
        bool closed = false;
        QObject::connect(&window, &QDialog::finished, [&closed] { closed = true; });
        EXPECT_TRUE(button.UserClick());
        return closed;
    }

    bool Store(const std::string& name, int position)
    {
        FrmStore window(panel.get());
        window.Text1.SetText(name);
        // `position` is the 1-based memory number and the combo is 0-based, so Store("Bar", 30)
        // stores memory 29.
        window.Combo1.UserSelect(position - 1);
        // Answers the confirmation question with Yes.
        services.answers.push_back(vbYes);
        const bool closed = Closes(window, window.Command1[1]);
        // Read after the action, so it shows the final progress: 23 for a full store, one step per
        // request.
        storeProgress = window.ProgressBar1.Value();
        storeProgressVisible = window.ProgressBar1.Visible();
        return closed;
    }

    bool Recall(int k)
    {
        FrmRead window(panel.get());
        // `k` is the 0-based memory index. A full recall leaves the progress bar at 60, one step
        // per request.
        EXPECT_TRUE(window.List1.UserSelect(k));
        services.answers.push_back(vbYes);
        const bool closed = Closes(window, window.Command1[1]);
        recallProgress = window.ProgressBar1.Value();
        waitingShown = window.Label2.Visible();
        return closed;
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : services.messages)
            texts.push_back(m.text);
        return texts;
    }

    Block ImageBlock() const
    {
        // The first WorkingBlockSize bytes of unit 0's ParamBlock, the part a store or recall
        // touches.
        Block block{};
        std::copy_n(DeviceImages[0].ParamBlock.begin(), WorkingBlockSize, block.begin());
        return block;
    }

    // Members are built in this order: `unit` needs `ports` and `panel` needs the ports' folder,
    // so `ports` must come first. The panel is destroyed first.
    WatchedServices services;
    SharedStateReset reset;
    SimPorts ports;
    SimUnit& unit = ports.Unit(1);
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(ports.Folder());
    // These start at values no test expects, so a check made without running the action fails.
    double storeProgress = -1;
    bool storeProgressVisible = true;
    double recallProgress = -1;
    bool waitingShown = true;
};

TEST_F(MemoryTest, StoreThenRecallRoundTrip)
{
    // Memory 30 on screen is index 29 in the record, the unit and the frames.
    ASSERT_TRUE(Store("Bar", 30));

    const std::string name = Padded("Bar");
    EXPECT_EQ(LoggedRequests(unit), StoreFrames(29, name));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, StoreQuestion);
    EXPECT_EQ(services.messages[0].title, "Guardar Memoria");
    EXPECT_EQ(services.messages[0].buttons, vbYesNo);
    // The stored slot is the working block plus the padded name and the memory number 29.
    Block stored = Distinctive();
    std::copy(name.begin(), name.end(), stored.begin() + MemoryNameIdx);
    stored[MemoryNumberIdx] = 29;
    EXPECT_TRUE(SameBytes(unit.Memory(29), stored));
    EXPECT_EQ(DeviceRecords[0].MemoryNames[29], name);
    EXPECT_EQ(DeviceRecords[0].MemoryStatus[29], 29);
    EXPECT_TRUE(SameBytes(ImageBlock(), stored));
    EXPECT_EQ(panel->Caption(), CaptionStart + name);
    EXPECT_EQ(storeProgress, 23);
    EXPECT_FALSE(storeProgressVisible);
    // One hourglass while the store runs, then the default pointer back.
    EXPECT_EQ(services.pointers.size(), 2u);
    EXPECT_EQ(services.pointers.front().pointer, vbArrowHourglass);
    EXPECT_EQ(services.pointers.back().pointer, vbDefault);

    // Another setting in the unit and the window, then memory 30 back.
    unit.WriteBytes(64, DefaultParamBlock);
    std::copy_n(DefaultParamBlock.begin(), WorkingBlockSize, DeviceImages[0].ParamBlock.begin());
    panel->SetCaption("before");
    unit.ClearLog();
    services.messages.clear();

    ASSERT_TRUE(Recall(29));

    EXPECT_EQ(MessageTexts(), std::vector<std::string>{RecallQuestion});
    EXPECT_EQ(services.messages[0].title, "Leer memoria");
    EXPECT_EQ(LoggedRequests(unit), RecallFrames(29, {1, 0, 1, 0, 0, 0, 0, 0}));
    // A single 2000 ms pause, which happens only once the unit has taken the recall.
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{2000});
    EXPECT_TRUE(SameBytes(ImageBlock(), Refreshed(stored)));
    EXPECT_TRUE(SameBytes(unit.WorkingBlock(), stored));
    // Bit 2 of the recalled mute byte, read back into the record by the window's refresh.
    EXPECT_EQ(DeviceRecords[0].MuteFlag[2], 1.0) << "the window was refreshed from the memory";
    EXPECT_EQ(panel->Caption(), CaptionStart + name);
    EXPECT_EQ(recallProgress, 60);
    EXPECT_FALSE(waitingShown);
}

TEST_F(MemoryTest, RecallOfMemoryOneReadsItsSlotFromAddress576)
{
    unit.PreloadMemory(0, "First");
    // Status 0 marks memory 0 as holding a setting. In the empty-memory test, 63 asks and 64 or
    // 255 are refused.
    DeviceRecords[0].MemoryStatus[0] = 0;
    ASSERT_TRUE(Recall(0));
    const auto requests = LoggedRequests(unit);
    ASSERT_EQ(requests.size(), 60u);
    EXPECT_EQ(requests, RecallFrames(0, {0, 0, 1, 1, 1, 1, 1, 1})) << "the factory setting mutes the outputs";
    // The last read of slot 0: 576 + 8 * 57 = 1032.
    EXPECT_EQ(requests[57], Read8Frame(1032));
}

// A memory holding bytes the controls cannot show: after the recall the image holds what the
// unit's working block now holds, the generator's type aside.
TEST_F(MemoryTest, ARecalledMemoryKeepsItsBytesBeyondTheControlsRangesInTheImage)
{
    Block stored = Distinctive();
    // The image must take the recalled bytes as the unit holds them, not as the controls can show
    // them. Only the generator type differs, through Refreshed.
    PutBytesBeyondTheirControls(stored);
    stored[MemoryNumberIdx] = 4;
    unit.PreloadMemory(4, stored);
    DeviceRecords[0].MemoryStatus[4] = 4;

    ASSERT_TRUE(Recall(4));

    EXPECT_TRUE(SameBytes(unit.WorkingBlock(), stored));
    EXPECT_TRUE(SameBytes(ImageBlock(), Refreshed(stored)));
    EXPECT_EQ(panel->Slider1[2].Value(), 0) << "the window shows the level it can";
}

TEST_F(MemoryTest, ValidNamesArePaddedToSixteenCharacters)
{
    // Names of 16, 3 and 1 characters and with symbols are all accepted. Position 5 is index 4,
    // and the unit's 16th name byte is either the last character or a padding blank.
    for (const char* text : {"Exactly16chars!!", "abc", " ", "~Tilde&Co"}) {
        const std::string typed = text;
        SCOPED_TRACE(typed);
        ASSERT_TRUE(Store(typed, 5));
        EXPECT_EQ(DeviceRecords[0].MemoryNames[4], Padded(typed));
        EXPECT_EQ(unit.Memory(4)[MemoryNameIdx + 15], uint8_t(Padded(typed)[15]));
    }
}

TEST_F(MemoryTest, RefusedNamesChangeAndSendNothing)
{
    const DeviceRecord before = DeviceRecords[0];
    // An empty name, a byte above 127 and a tab are each refused. The refusal is the second
    // message, the box is cleared, and nothing reaches the record or the unit.
    for (const std::string& typed : {std::string(), std::string("Caf\xE9"), std::string("Tab\there")}) {
        SCOPED_TRACE(typed);
        services.messages.clear();
        FrmStore window(panel.get());
        window.Text1.SetText(typed);
        services.answers.push_back(vbYes);
        EXPECT_FALSE(Closes(window, window.Command1[1])) << "the window stays open";
        ASSERT_EQ(services.messages.size(), 2u);
        EXPECT_EQ(services.messages[1].text, "Simbolo no permitido");
        EXPECT_EQ(services.messages[1].title, "Editar Nombre");
        EXPECT_EQ(services.messages[1].buttons, vbOKOnly + vbInformation);
        EXPECT_EQ(window.Text1.Text(), "");
        EXPECT_EQ(services.PointerOf(&window), vbDefault);
    }
    EXPECT_EQ(unit.RequestCount(), 0u);
    EXPECT_TRUE(RecordFields(DeviceRecords[0]) == RecordFields(before));
}

TEST_F(MemoryTest, NoToTheStoreQuestionKeepsTheWindowOpen)
{
    FrmStore window(panel.get());
    window.Text1.SetText("Name");
    // Answering No keeps the typed name and sends nothing.
    services.answers.push_back(vbNo);
    EXPECT_FALSE(Closes(window, window.Command1[1]));
    EXPECT_EQ(unit.RequestCount(), 0u);
    EXPECT_EQ(window.Text1.Text(), "Name");
}

TEST_F(MemoryTest, TheStoreWindowListsTheMemoriesAndCopiesOnDoubleClick)
{
    DeviceRecords[0].MemoryNames[9] = Padded("Tenth");
    FrmStore window(panel.get());
    // The list shows the 30 memories as 1-based two-digit numbers, so index 9 reads "10: ". The
    // combo offers 1 to 30.
    ASSERT_EQ(window.List1.ListCount(), 30);
    EXPECT_EQ(window.List1.List(8).substr(0, 4), "09: ");
    EXPECT_EQ(window.List1.List(9), "10: " + Padded("Tenth"));
    EXPECT_EQ(window.List1.ListIndex(), 0);
    EXPECT_EQ(window.Text1.Text(), DeviceRecords[0].MemoryNames[0]);
    EXPECT_EQ(window.Combo1.ListCount(), 30);
    EXPECT_EQ(window.Combo1.List(29), "30");
    EXPECT_FALSE(window.ProgressBar1.Visible());

    window.List1.UserSelect(9);
    EXPECT_EQ(window.Combo1.ListIndex(), 0) << "a single click copies nothing";
    // Only a double click copies the name and selects its number, here index 9 for memory 10.
    window.List1.UserDblClick(9);
    EXPECT_EQ(window.Text1.Text(), Padded("Tenth"));
    EXPECT_EQ(window.Combo1.ListIndex(), 9);
}

// A name read from the unit padded with NULs: the box takes it up to the first NUL, so storing
// it again passes the check and stores it blank-padded; the record keeps its bytes till then.
TEST_F(MemoryTest, ANulPaddedNameFromTheUnitIsStoredUpToItsFirstNul)
{
    // Built with an explicit length so the thirteen NULs stay in the string.
    const std::string read("ABC\0\0\0\0\0\0\0\0\0\0\0\0\0", 16);
    for (int k : {0, 4})
        DeviceRecords[0].MemoryNames[k] = read;
    FrmStore window(panel.get());
    EXPECT_EQ(window.Text1.Text(), "ABC");
    EXPECT_EQ(window.List1.List(4), "05: " + read) << "the list keeps the bytes";
    window.List1.UserDblClick(4);
    EXPECT_EQ(window.Text1.Text(), "ABC");
    EXPECT_EQ(DeviceRecords[0].MemoryNames[4], read);

    services.answers.push_back(vbYes);
    EXPECT_TRUE(Closes(window, window.Command1[1]));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{StoreQuestion}) << "no \"Simbolo no permitido\"";
    EXPECT_EQ(DeviceRecords[0].MemoryNames[4], Padded("ABC"));
    // Position 3 is now a blank, not a NUL.
    EXPECT_EQ(unit.Memory(4)[MemoryNameIdx + 3], ' ');
    EXPECT_EQ(LoggedRequests(unit), StoreFrames(4, Padded("ABC")));
}

// A store that stops at a failed request leaves the record, the image and the caption alone:
// the memory is not shown as stored. The unit has taken the requests before the failed one.
TEST_F(MemoryTest, AFailedStoreMarksNothingStored)
{
    // `silentFrom` is the 1-based number of the first request in the store that gets no answer;
    // that request is logged but unanswered.
    struct Case {
        const char* where;
        uint32_t silentFrom;
        int newNameBytes;  // name bytes the working block took
    };
    // The 4th request is the third name block (request 1 carries k, and 2..5 are the name blocks),
    // so only the first two blocks, 8 bytes, arrive. The 23rd is the closing 0x2A, so all 16 name
    // bytes arrive.
    for (const Case c : {Case{"third name block", 4, 8}, Case{"the store itself", 23, 16}}) {
        SCOPED_TRACE(c.where);
        unit.ClearFaults();
        unit.WriteBytes(64, Distinctive());
        unit.ClearLog();
        Offline = False;
        Connected = 1;
        services.messages.clear();
        panel->SetCaption("before");
        const uint32_t first = unit.RequestCount() + 1;
        // The fault counts the unit's requests from its start, so the test's request number is
        // offset by the count so far.
        unit.AddFault(SilentFrom(first + c.silentFrom - 1));
        const DeviceImage imageBefore = DeviceImages[0];
        const DeviceRecord recordBefore = DeviceRecords[0];

        EXPECT_TRUE(Store("Gig", 8)) << "the window closes";

        EXPECT_EQ(LoggedRequests(unit).size(), c.silentFrom);
        EXPECT_EQ(MessageTexts(), (std::vector<std::string>{StoreQuestion, LinkLostText}));
        EXPECT_TRUE(RecordFields(DeviceRecords[0]) == RecordFields(recordBefore));
        EXPECT_TRUE(SameImage(DeviceImages[0], imageBefore));
        EXPECT_EQ(panel->Caption(), "before");
        // The first request of the store, which carries k = 7 for position 8, was answered in both
        // cases.
        EXPECT_EQ(unit.ByteAt(527), 7) << "the memory number reached the working block";
        const std::string name = Padded("Gig");
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(unit.ByteAt(488 + i), i < c.newNameBytes ? uint8_t(name[i]) : Distinctive()[424 + i]) << i;
        EXPECT_EQ(unit.Memory(7)[MemoryNumberIdx], 255) << "the unit stored nothing";
    }
}

// Store replies slower than usual: in time they are taken, past their time-out the store stops
// with the link message. Either way the late reply does not pass for a later request: a recall
// made once the link is up again reads the memory's own bytes.
TEST_F(MemoryTest, SlowStoreRepliesNeverPassForLaterRequests)
{
    using namespace std::chrono_literals;
    struct Case {
        const char* name;
        uint8_t command;
        std::chrono::milliseconds delay;  // against 1000 ms, scaled or held at the floor
        bool stored;
    };
    const Case cases[] = {{"store in time", 0x2A, 600ms, true},
                          {"store late", 0x2A, 1300ms, false},
                          {"name block late", 0x18, 1300ms, false}};
    // Memory 11 is recalled after each store, so a late store reply taken as the answer to a read
    // would put wrong bytes in the image.
    unit.PreloadMemory(11, "Recalled");
    const Block recalled = unit.Memory(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit.ClearFaults();
        unit.AddFault(LateFor(c.command, c.delay));
        Offline = False;
        Connected = 1;
        services.messages.clear();

        EXPECT_TRUE(Store("Gig", 8));

        if (c.stored) {
            EXPECT_EQ(MessageTexts(), std::vector<std::string>{StoreQuestion});
            EXPECT_EQ(unit.Memory(7)[MemoryNameIdx], 'G');
        } else {
            EXPECT_EQ(MessageTexts(), (std::vector<std::string>{StoreQuestion, LinkLostText}));
        }

        unit.ClearFaults();
        Offline = False;  // as the next connect leaves it
        Connected = 1;
        DeviceRecords[0].MemoryStatus[11] = 11;
        services.messages.clear();
        ASSERT_TRUE(Recall(11));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{RecallQuestion});
        EXPECT_TRUE(SameBytes(ImageBlock(), Refreshed(recalled)));
        // The unit and the image are restored so the next case starts from Distinctive.
        unit.WriteBytes(64, Distinctive());
        std::copy_n(Distinctive().begin(), WorkingBlockSize, DeviceImages[0].ParamBlock.begin());
    }
}

// A recall that stops at a failed read or at the recall request leaves the image and the window
// as they were; when only the final mute request fails, the unit and the window hold the memory
// but the caption keeps its text.
TEST_F(MemoryTest, AFailedRecallTakesNothingHalfRead)
{
    struct Case {
        const char* where;
        uint32_t silentFrom;
        bool taken;
    };
    Block memory = Distinctive();
    // Unlike Distinctive, so a taken memory can be told from the old setting.
    memory[MuteBitsIdx] = 0b10000000;
    memory[InGainOfs] = 60;
    unit.PreloadMemory(12, memory);
    DeviceRecords[0].MemoryStatus[12] = 12;
    // Requests 1..58 are the reads, 59 is the 0x1B recall and 60 the 0x54 mute flags. Only when
    // the mute request is the one lost has the unit already taken the memory.
    for (const Case c : {Case{"first read", 1, false}, Case{"thirtieth read", 30, false},
                         Case{"recall request", 59, false}, Case{"mute flags", 60, true}}) {
        SCOPED_TRACE(c.where);
        unit.ClearFaults();
        unit.WriteBytes(64, Distinctive());
        std::copy_n(Distinctive().begin(), WorkingBlockSize, DeviceImages[0].ParamBlock.begin());
        Offline = False;
        Connected = 1;
        services.messages.clear();
        services.sleeps.clear();
        panel->SetCaption("before");
        unit.ClearLog();
        const uint32_t first = unit.RequestCount() + 1;
        unit.AddFault(SilentFrom(first + c.silentFrom - 1));
        const DeviceImage imageBefore = DeviceImages[0];

        EXPECT_TRUE(Recall(12)) << "the window closes";

        EXPECT_EQ(LoggedRequests(unit).size(), c.silentFrom);
        EXPECT_EQ(MessageTexts(), (std::vector<std::string>{RecallQuestion, LinkLostText}));
        EXPECT_EQ(panel->Caption(), "before");
        if (c.taken) {
            EXPECT_TRUE(SameBytes(ImageBlock(), Refreshed(memory)));
            EXPECT_TRUE(SameBytes(unit.WorkingBlock(), memory));
            // The pause follows the recall request, so it appears only when that request was
            // answered.
            EXPECT_EQ(services.sleeps, std::vector<int32_t>{2000});
        } else {
            EXPECT_TRUE(SameImage(DeviceImages[0], imageBefore));
            EXPECT_TRUE(SameBytes(unit.WorkingBlock(), Distinctive()));
            EXPECT_TRUE(services.sleeps.empty());
        }
    }
}

TEST_F(MemoryTest, AnEmptyMemoryIsRefusedBeforeTheQuestion)
{
    struct Case {
        double status;
        bool asks;
    };
    // Statuses 64 and 255 are refused as empty before any question. Status 63 asks, and the queued
    // No keeps every case from sending anything.
    for (const Case c : {Case{64, false}, Case{255, false}, Case{63, true}}) {
        SCOPED_TRACE(c.status);
        services.messages.clear();
        DeviceRecords[0].MemoryStatus[3] = c.status;
        FrmRead window(panel.get());
        window.List1.UserSelect(3);
        services.answers.push_back(vbNo);
        EXPECT_FALSE(Closes(window, window.Command1[1]));
        ASSERT_EQ(services.messages.size(), 1u);
        if (c.asks) {
            EXPECT_EQ(services.messages[0].text, RecallQuestion);
        } else {
            EXPECT_EQ(services.messages[0].text, "Memoria Vacia");
            EXPECT_EQ(services.messages[0].title, "Leer memoria");
            EXPECT_EQ(services.messages[0].buttons, vbOKOnly + vbCritical);
        }
    }
    EXPECT_EQ(unit.RequestCount(), 0u);
}

TEST_F(MemoryTest, OfflineStoreAndRecallChangeOnlyTheProgram)
{
    // Offline, a store still names the memory, sets its status and the image's memory number, and
    // updates the caption; a recall refreshes the image and pauses. Neither sends a request.
    Offline = True;
    ASSERT_TRUE(Store("Offline", 2));
    EXPECT_EQ(DeviceRecords[0].MemoryNames[1], Padded("Offline"));
    EXPECT_EQ(DeviceRecords[0].MemoryStatus[1], 1);
    EXPECT_EQ(DeviceImages[0].ParamBlock[MemoryNumberIdx], 1);
    EXPECT_EQ(panel->Caption(), CaptionStart + Padded("Offline"));

    panel->SetCaption("before");
    const Block image = ImageBlock();
    ASSERT_TRUE(Recall(1));
    EXPECT_EQ(services.sleeps, std::vector<int32_t>{2000});
    EXPECT_TRUE(SameBytes(ImageBlock(), Refreshed(image)));
    EXPECT_EQ(panel->Caption(), CaptionStart + Padded("Offline"));
    EXPECT_EQ(unit.RequestCount(), 0u);
}

}  // namespace
