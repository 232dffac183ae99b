// Windows opened and closed again and again leave nothing behind: no widget, and no entry in Qt's
// accessibility cache, which holds one per widget that has shown a text until the widget's end is
// heard (a capture window opened 250 times grew the program by 40 kB each time that way).
#include "analyser/qt/FrmEqTone.h"
#include "analyser/qt/FrmExitRTA.h"
#include "analyser/qt/FrmRTAWizard.h"
#include "app/state.h"
#include "link/qt/FrmEditLabel.h"
#include "link/qt/FrmNameDevice.h"
#include "link/qt/FrmNewPassword.h"
#include "link/qt/FrmPassword.h"
#include "link/qt/FrmRead.h"
#include "link/qt/FrmSelect.h"
#include "link/qt/FrmStore.h"
#include "panel/qt/FrmCtrl.h"
#include "presets/qt/FrmCreaList.h"
#include "presets/qt/FrmCreaListPA.h"
#include "presets/qt/FrmCreaListUser.h"
#include "presets/qt/FrmPowerAmpPreset.h"
#include "presets/qt/FrmSetupWizard.h"
#include "presets/qt/FrmSpeakerPreset.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/qt/sim_ports.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include <climits>
#include <functional>
#include <string>

namespace {

// Qt numbers the entries of its accessibility cache upwards from 2^31, reusing the numbers of
// entries gone; the scan covers far more than a test program ever holds at once.
constexpr QAccessible::Id FirstCacheId = QAccessible::Id(INT_MAX) + 1;
constexpr QAccessible::Id ScannedIds = 1u << 20;

// Cache entries whose object no longer exists.
int OrphanedAccessibleEntries()
{
    int orphaned = 0;
    for (QAccessible::Id id = FirstCacheId; id < FirstCacheId + ScannedIds; ++id)
        if (QAccessibleInterface* entry = QAccessible::accessibleInterface(id); entry && entry->object() == nullptr)
            ++orphaned;
    return orphaned;
}

class WindowReopenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scan must see the cache's numbers: an entry made now lies within it.
        QLabel probe;
        probe.setText("probe");
        const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&probe));
        ASSERT_GE(id, FirstCacheId);
        ASSERT_LT(id, FirstCacheId + ScannedIds);
    }

    // Opens and closes the window `times` times; what each opening leaves behind, counted.
    struct LeftBehind {
        qsizetype widgets;
        int orphanedEntries;
    };
    LeftBehind OpenAndClose(const std::function<void()>& openAndClose, int times = 20)
    {
        openAndClose();  // the first opening may fill caches that every later one shares
        QApplication::processEvents();
        const qsizetype widgets = QApplication::allWidgets().size();
        const int orphaned = OrphanedAccessibleEntries();
        for (int k = 0; k < times; ++k) {
            openAndClose();
            QApplication::processEvents();
        }
        return {QApplication::allWidgets().size() - widgets, OrphanedAccessibleEntries() - orphaned};
    }

    // The window over the control window, shown modally (unscripted: it returns at once).
    template <class Window>
    std::function<void()> Opening()
    {
        return [this] {
            Window window(panel.get());
            ShowModal(window);
        };
    }

    ScriptedServices services;
    SharedStateReset reset;
    SimPorts ports;
    std::unique_ptr<FrmCtrl> panel = OpenOfflinePanel(ports.Folder());
};

// "Guardar Preset Bafle" and its power-amplifier twin, opened from their output panels' labels
// and left with "Salir", as a person does.
TEST_F(WindowReopenTest, CaptureWindowsLeftWithSalirLeaveNothingBehind)
{
    const auto leave = [this](Label& opener) {
        return [this, &opener] {
            bool closed = false;
            ScriptNextWindow<QDialog>(services, [](QDialog& w) {
                if (auto* speaker = dynamic_cast<FrmSpeakerPreset*>(&w)) speaker->Command1[1].UserClick();
                if (auto* amp = dynamic_cast<FrmPowerAmpPreset*>(&w)) amp->Command1[1].UserClick();
            }, &closed);
            ASSERT_TRUE(opener.UserClick());
            ASSERT_TRUE(closed);
        };
    };
    for (int panelIndex : {0, 3}) {
        SCOPED_TRACE(panelIndex);
        const LeftBehind speaker = OpenAndClose(leave(panel->Label24[panelIndex]));
        EXPECT_EQ(speaker.widgets, 0);
        EXPECT_EQ(speaker.orphanedEntries, 0);
        const LeftBehind amp = OpenAndClose(leave(panel->Label23[panelIndex]));
        EXPECT_EQ(amp.widgets, 0);
        EXPECT_EQ(amp.orphanedEntries, 0);
    }
}

// Every modal window built from the control facades, opened over the control window.
TEST_F(WindowReopenTest, ModalWindowsLeaveNothingBehind)
{
    PresetChannel = 2;
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"FrmStore", Opening<FrmStore>()},
        {"FrmEditLabel", Opening<FrmEditLabel>()},
        {"FrmNameDevice", Opening<FrmNameDevice>()},
        {"FrmNewPassword", Opening<FrmNewPassword>()},
        {"FrmPassword", Opening<FrmPassword>()},
        {"FrmRead", Opening<FrmRead>()},
        {"FrmSelect", Opening<FrmSelect>()},
        {"FrmCreaList", Opening<FrmCreaList>()},
        {"FrmCreaListPA", Opening<FrmCreaListPA>()},
        {"FrmCreaListUser", Opening<FrmCreaListUser>()},
        {"FrmSetupWizard", Opening<FrmSetupWizard>()},
        {"FrmEqTone", Opening<FrmEqTone>()},
        {"FrmExitRTA", Opening<FrmExitRTA>()},
        {"FrmRTAWizard", Opening<FrmRTAWizard>()},
    };
    for (const auto& [name, openAndClose] : windows) {
        SCOPED_TRACE(name);
        const LeftBehind left = OpenAndClose(openAndClose, 5);
        EXPECT_EQ(left.widgets, 0);
        EXPECT_EQ(left.orphanedEntries, 0);
    }
}

}  // namespace
