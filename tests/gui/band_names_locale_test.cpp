// The fixed band names of the control window's graphic-EQ strips and of the analyser window are
// written with a point, also while the C library's locale writes a decimal comma (as Qt sets it
// at start-up from LANG=es_ES.UTF-8).
#include "analyser/qt/FrmRTAWizard.h"
#include "panel/qt/FrmCtrl.h"

#include "support/c_locale.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const char* const StripLegends[28] = {
    "31.5", "40",   "50",    "63",  "80",   "100", "125", "160",   "200", "250",
    "315",  "400",  "500",   "630", "800",  "1k",  "1.25k", "1.6k", "2k", "2.5k",
    "3.15k", "4k",  "5k",    "6.3k", "8k",  "10k", "12.5k", "16k",
};
const char* const AnalyserNames[28] = {
    "31.5", "40",   "50",    "63",  "80",   "100", "125", "160",   "200", "250",
    "315",  "400",  "500",   "630", "800",  "1K",  "1.25K", "1.6K", "2K", "2.5K",
    "3.15K", "4K",  "5K",    "6.3K", "8K",  "10K", "12K",  "16K",
};

int LabelsShowing(QWidget* parent, const char* text)
{
    int found = 0;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        found += label->text() == QString::fromUtf8(text) ? 1 : 0;
    return found;
}

class BandNamesLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(spanish.WritesDecimalComma());
        panel = OpenOfflinePanel(folder.Path());
        ASSERT_TRUE(panel);
        wizard = std::make_unique<FrmRTAWizard>(panel.get());
    }

    CLocaleScope spanish{"es_ES.UTF-8"};  // before the windows are built, as at start-up
    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"band-names-locale"};
    std::unique_ptr<FrmCtrl> panel;
    std::unique_ptr<FrmRTAWizard> wizard;  // closed before the panel
};

TEST_F(BandNamesLocaleTest, StripLegendsAndAnalyserBandNamesKeepTheirPoint)
{
    for (int in = 0; in < 2; ++in)
        for (const char* legend : StripLegends)
            EXPECT_EQ(LabelsShowing(panel->Frame15[in].Widget(), legend), 1) << "In " << in << ": " << legend;
    for (int b = 0; b < 56; ++b)
        EXPECT_EQ(wizard->Label27[b].Caption(), AnalyserNames[b % 28]) << b;
    for (Frame* strip : {&wizard->Frame15, &wizard->Frame16})
        for (const char* name : {"31.5", "1.25K", "3.15K", "6.3K"})
            EXPECT_EQ(LabelsShowing(strip->Widget(), name), 1) << strip->Caption() << ": " << name;
}

} // namespace
