// The device-naming window writing the unit's name over a pseudo-terminal.
#include <gtest/gtest.h>

#include <QDialog>

#include "app/state.h"
#include "link/commands.h"
#include "link/device_select.h"
#include "link/qt/FrmNameDevice.h"
#include "sim/sim_unit.h"
#include "support/qt/linked_unit.h"
#include "support/qt/scripted_services.h"

namespace {

// Shared state is reset before and after each test, and the unit's log is cleared once the link is
// up, so only the naming frames remain.
class NameDeviceLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ASSERT_TRUE(linked.Start());
        linked.unit.ClearLog();
    }
    void TearDown() override
    {
        ResetSharedState();
    }

    // Scripts the window's modal loop to empty the box, type the name and click Command1[0].
    // Returns whether the window closed.
    bool Confirm(const std::string& name)
    {
        bool closed = false;
        ScriptNextWindow<FrmNameDevice>(
            services,
            [&name](FrmNameDevice& w) {
                w.Text1.SetText("");
                w.Text1.UserType(name);
                w.Command1[0].UserClick();
            },
            &closed);
        FrmNameDevice window;
        ShowModal(window);
        // After the modal run the mouse pointer must be back to the default.
        EXPECT_EQ(services.PointerOf(&window), vbDefault);
        return closed;
    }

    std::string UnitName() const
    {
        std::string name;
        // The name occupies the unit's 16 bytes from address 32.
        for (int i = 0; i < 16; ++i) name += static_cast<char>(linked.unit.ByteAt(32 + i));
        return name;
    }

    ScriptedServices services;
    LinkedUnit linked;
};

TEST_F(NameDeviceLinkTest, AShortNameReachesTheUnitPaddedWithBlanks)
{
    EXPECT_TRUE(Confirm("Amp"));
    EXPECT_EQ(UnitName(), "Amp             ");
    EXPECT_EQ(DeviceNames[0], "Amp             ");
    const auto requests = linked.Requests();
    // One single-byte write per character: "Amp" plus 13 blanks gives 16 frames, for addresses 32
    // to 47.
    ASSERT_EQ(requests.size(), 16u);
    EXPECT_EQ(requests[0], BuildFrame(0, CmdWriteByte, {0, 32, 0, 0, 'A', 0, 0, 0}));
    EXPECT_EQ(requests[15], BuildFrame(0, CmdWriteByte, {0, 47, 0, 0, ' ', 0, 0, 0}));
}

TEST_F(NameDeviceLinkTest, ASilentUnitKeepsTheWindowOpenAndTheOldName)
{
    DeviceNames[0] = "Old name        ";
    // From the fourth request on, the unit stays silent. "N", "e" and "w" reach addresses 32 to
    // 34, the fourth write goes out unanswered, and nothing follows it.
    linked.unit.AddFault(SilentFrom(linked.unit.RequestCount() + 4));
    EXPECT_FALSE(Confirm("New"));
    EXPECT_EQ(DeviceNames[0], "Old name        ");
    EXPECT_EQ(linked.unit.ByteAt(32), 'N') << "the bytes before the failure reached the unit";
    EXPECT_EQ(linked.unit.ByteAt(35), 0);
    EXPECT_EQ(linked.Requests().size(), 4u);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Problema de comunicacion");
}

}  // namespace
