// The analyser window fed target curves from damaged files: "Target.ini" read at start-up and a
// *.trg loaded with "Cargar". Whatever the files hold, the target knobs stay on their strip and
// every marker on its bar graph.
#include "analyser/qt/FrmRTAWizard.h"
#include "analyser/qt/band_editor.h"
#include "analyser/qt/live_analyser.h"
#include "analyser/rta_state.h"
#include "analyser/target_curve.h"
#include "analyser/target_file.h"
#include "app/datafiles.h"
#include "app/state.h"
#include "support/target_bytes.h"
#include "support/file_bytes.h"
#include "support/qt/linked_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <vector>

namespace {

const struct {
    const char* name;
    Bytes8 stored;
    double held;
    int position;
} Cases[] = {
    {"all bytes 0xFF (NaN)", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, 8},
    {"+infinity", BytesOf(std::numeric_limits<double>::infinity()), 4, 0},
    {"-infinity", BytesOf(-std::numeric_limits<double>::infinity()), -4, 16},
    {"1e300", BytesOf(1e300), 4, 0},
    {"-1e300", BytesOf(-1e300), -4, 16},
    {"in range", BytesOf(-1.5), -1.5, 11},
};

class TargetValuesTest : public LinkedPanelTest {
protected:
    void TearDown() override
    {
        wizard.reset();  // before its parent, the control window
        LinkedPanelTest::TearDown();
    }
    std::string AppFile(const std::string& name) const { return (std::filesystem::path(AppFolder) / name).string(); }

    // The window open in analyser mode.
    FrmRTAWizard& OpenAndEnter()
    {
        wizard = std::make_unique<FrmRTAWizard>(panel);
        EXPECT_TRUE(wizard->Label5[0].UserClick());
        return *wizard;
    }

    // Every band's marker (strip bands `first`..`first` + 27) lies within its bar graph.
    void ExpectMarkersOnTheGraph(int first)
    {
        for (int b = first; b < first + TargetBandCount; ++b) {
            const QWidget* marker = wizard->Picture2[b].Widget();
            ASSERT_TRUE(marker->parentWidget()->rect().contains(marker->geometry()))
                << "band " << b << " at " << marker->geometry().y();
        }
    }

    std::unique_ptr<FrmRTAWizard> wizard;
};

TEST_F(TargetValuesTest, DamagedTargetIniKeepsTheLiveMarkersOnTheGraph)
{
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = TargetIniOf(c.stored);
        WriteBytes(AppFile(TargetIniName), bytes);
        ReadTargetFile();
        FrmRTAWizard& w = OpenAndEnter();

        EXPECT_EQ(TargetCurve[5], c.held);
        ExpectMarkersOnTheGraph(0);
        // The target page: its knobs and markers.
        ASSERT_TRUE(w.Label8.UserClick());
        for (int b = 28; b < 56; ++b) ASSERT_EQ(w.Slider3[b].Value(), c.position) << b;
        ExpectMarkersOnTheGraph(28);
        wizard.reset();
    }
}

TEST_F(TargetValuesTest, DamagedTargetFileKeepsTheTargetKnobsAndMarkersOnScreen)
{
    FrmRTAWizard& w = OpenAndEnter();
    ASSERT_TRUE(w.Label8.UserClick());
    const std::string path = AppFile("damaged.trg");
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, TargetCurveFileOf(c.stored));
        services.paths.push_back(path);

        ASSERT_TRUE(w.Label400[0].UserClick());  // "Cargar"

        for (int k = 0; k < TargetBandCount; ++k) ASSERT_EQ(TargetEdit[k], c.held) << k;
        for (int b = 28; b < 56; ++b) ASSERT_EQ(w.Slider3[b].Value(), c.position) << b;
        ExpectMarkersOnTheGraph(28);
    }
}

}  // namespace
