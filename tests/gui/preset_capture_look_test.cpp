// What a person sees of the two preset capture windows: every caption and value shows whole on
// one line of its place, whichever type or slope a field holds, and every check box's text fits
// beside its box.
#include "presets/qt/FrmPowerAmpPreset.h"
#include "presets/qt/FrmSpeakerPreset.h"

#include "app/image.h"
#include "app/state.h"
#include "app/text_lists.h"
#include "link/unit_state.h"
#include "support/qt/cut_texts.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The names that `field` may show, those of `names` that do not fit on one line of it.
template <size_t N>
std::vector<std::string> CutNames(const Label& field, const std::array<const char*, N>& names)
{
    std::vector<std::string> cut;
    const QFontMetrics metrics(field.Widget()->font());
    const int room = static_cast<QLabel*>(field.Widget())->contentsRect().width();
    for (const char* name : names)
        if (metrics.horizontalAdvance(QString::fromLatin1(name)) > room)
            cut.push_back(name);
    return cut;
}

class PresetCaptureLookTest : public ::testing::Test {
protected:
    PresetCaptureLookTest()
    {
        EXPECT_TRUE(LoadFactoryImage(0));
        PresetChannel = 2;
    }

    ScriptedServices services;
    SharedStateReset reset;
};

TEST_F(PresetCaptureLookTest, SpeakerPresetShowsEveryTextWhole)
{
    FrmSpeakerPreset window;
    EXPECT_EQ(CutLabels(window), std::vector<std::string>{});
    EXPECT_EQ(CutBoxTexts(window), std::vector<std::string>{});
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(CutNames(window.PeqType[s], EqTypeNames), std::vector<std::string>{}) << "Filter " << s + 1;
    for (int f = 0; f < 2; ++f)
        EXPECT_EQ(CutNames(window.Slope[f], XoverTypeNames), std::vector<std::string>{}) << f;
    EXPECT_TRUE(window.rect().contains(window.LevelFrame.Widget()->geometry()));
    EXPECT_TRUE(window.LevelFrame.Widget()->rect().contains(window.Check1.Widget()->geometry()));
}

TEST_F(PresetCaptureLookTest, PowerAmpPresetShowsEveryTextWhole)
{
    FrmPowerAmpPreset window;
    EXPECT_EQ(CutLabels(window), std::vector<std::string>{});
    window.UpDown1.SetValue(0);  // the longest level text, "-12"
    EXPECT_EQ(CutLabels(window), std::vector<std::string>{});
}

} // namespace
