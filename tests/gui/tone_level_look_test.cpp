// What a person sees of the "Level tone equalizer" window: every band caption, both scale
// legends, every box's value and every button's caption whole, and the band captions apart from
// each other, with either decimal separator. With TONE_GRAB set to a file path, the window is also
// saved there as a PNG file.
#include "analyser/qt/FrmEqTone.h"

#include "analyser/tone_level.h"
#include "app/state.h"
#include "support/qt/cut_texts.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ToneLevelLookTest : public ::testing::TestWithParam<int32_t> {
protected:
    ToneLevelLookTest()
    {
        DecimalComma = GetParam();
        // The widest values a box shows: "-10", "-9.5", "10", "9.5", "-0.5".
        const int16_t levels[] = {0, 1, 40, 39, 19};
        for (int band = 0; band < 28; ++band) ToneLevel[band] = levels[band % 5];
    }

    ScriptedServices services;
    SharedStateReset reset;
};

TEST_P(ToneLevelLookTest, EveryTextIsWholeAndTheBandCaptionsStandApart)
{
    FrmEqTone window;
    window.show();
    QApplication::processEvents();
    const std::string point = GetParam() == 1 ? "," : ".";
    EXPECT_EQ(window.Label1[16].Caption(), "1" + point + "25k");
    EXPECT_EQ(window.Label1[26].Caption(), "12" + point + "5k");
    EXPECT_EQ(window.Text1[1].Text(), "-9" + point + "5");

    EXPECT_EQ(CutLabels(window), std::vector<std::string>{});
    EXPECT_EQ(CutEntryTexts(window), std::vector<std::string>{});
    EXPECT_EQ(CutButtonTexts(window), std::vector<std::string>{});
    EXPECT_EQ(TouchingLabels(window), std::vector<std::string>{});
    for (QWidget* child : window.findChildren<QWidget*>())
        EXPECT_TRUE(window.rect().contains(child->geometry())) << child->metaObject()->className();

    const QByteArray path = qgetenv("TONE_GRAB");
    if (!path.isEmpty() && GetParam() == 0)
        window.grab().save(QString::fromLocal8Bit(path));
}

INSTANTIATE_TEST_SUITE_P(DecimalComma, ToneLevelLookTest, ::testing::Values(0, 1));

}  // namespace
