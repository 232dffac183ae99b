// What a person sees of the loaded control window: the LEDs and the graph of the page in front
// are not covered by anything; no two texts of a page touch; the view options and overlay boxes
// of the output pages show their captions whole, with the inputs linked and not. With
// FRMCTRL_GRAB set to a path prefix, the pages are also saved as PNG files (prefix.png for
// "Global", prefix-ina.png, prefix-out1.png, prefix-out1-linked.png).
#include "panel/qt/FrmCtrl.h"

#include "app/factory.h"
#include "outputs/qt/channel_tab.h"
#include "outputs/qt/refresh.h"
#include "panel/qt/status_poll.h"
#include "support/qt/cut_texts.h"
#include "support/qt/offline_panel.h"
#include "support/qt/scripted_services.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

class ControlWindowLookTest : public ::testing::Test {
protected:
    ScriptedServices services;
    SharedStateReset reset;
    TempFolder folder{"control-window-look"};
    std::unique_ptr<FrmCtrl> window = OpenOfflinePanel(folder.Path());

    ControlWindowLookTest()
    {
        window->show();
        QApplication::processEvents();
    }

    QImage Grab() { return window->grab().toImage(); }

    // The window pixel at the centre of a control.
    QColor CentreOf(const QImage& picture, Control& control)
    {
        const QPoint centre = control.Widget()->mapTo(window.get(), control.Widget()->rect().center());
        return picture.pixelColor(centre);
    }

    // The inputs linked as a unit or a file that holds them linked leaves the window.
    void LinkInputs()
    {
        DeviceImages[0].ParamBlock[InputLinkIdx] = 1;
        RefreshWindowQuietly();
        QApplication::processEvents();
    }

    void Save(const char* suffix)
    {
        const QByteArray prefix = qgetenv("FRMCTRL_GRAB");
        if (!prefix.isEmpty())
            Grab().save(QString::fromLocal8Bit(prefix) + suffix + ".png");
    }
};

TEST_F(ControlWindowLookTest, TheLedsOfTheGlobalPageShowTheirColours)
{
    for (int k = 0; k < 7; ++k)
        window->Shape1[7 * 3 + k].SetBackColor(k < 4 ? LedGreen : LedRed);
    const QImage picture = Grab();
    EXPECT_EQ(picture.size(), window->size());
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(CentreOf(picture, window->Shape1[7 * 3 + k]), ToQColor(k < 4 ? LedGreen : LedRed)) << k;
    Save("");
}

TEST_F(ControlWindowLookTest, TheGraphOfTheStripInFrontIsUncovered)
{
    for (int16_t ch : {0, 2}) {
        SelectChannelTab(ch);
        QApplication::processEvents();
        PictureBox& graph = window->Picture1[ch];
        const QImage picture = Grab();
        const QPoint inside(graph.Widget()->width() / 2, graph.Widget()->height() / 3);
        const QPoint at = graph.Widget()->mapTo(window.get(), inside);
        EXPECT_EQ(picture.pixelColor(at), graph.Canvas().pixelColor(inside)) << ch;
        Save(ch == 0 ? "-ina" : "-out1");
    }
}

// The dynamics display's "-24"s at its corner, the meters' scale lines ("Clip" over "+15 dBu"):
// every text of every page stands clear of the others.
TEST_F(ControlWindowLookTest, NoTwoTextsOfAPageTouch)
{
    for (const bool linked : {false, true}) {
        if (linked)
            LinkInputs();
        for (int16_t tab = 0; tab <= 8; ++tab) {
            SelectChannelTab(tab);
            QApplication::processEvents();
            EXPECT_EQ(TouchingLabels(*window->Frame230[tab].Widget()), std::vector<std::string>{})
                << "page " << tab << (linked ? ", inputs linked" : "");
        }
    }
}

// Each output page's view options ("Out + InputA&B" with the inputs linked) and overlay boxes
// (with their view's suffix, "High-A+InA") fit beside their boxes.
TEST_F(ControlWindowLookTest, TheViewOptionsOfEveryOutputPageAreWhole)
{
    for (const bool linked : {false, true}) {
        if (linked)
            LinkInputs();
        EXPECT_EQ(window->Option2[1].Caption(), linked ? "Out + InputA&&B" : "Out + InputA");
        for (int p = 0; p < 6; ++p)
            window->Option2[3 * p + 1 + p % 2].SetValue(true);
        EXPECT_EQ(window->Check4[1].Caption(), "Low-A +InA");
        for (int16_t tab = 2; tab <= 7; ++tab) {
            SelectChannelTab(tab);
            QApplication::processEvents();
            EXPECT_EQ(CutBoxTexts(*window->Frame230[tab].Widget()), std::vector<std::string>{})
                << "page " << tab << (linked ? ", inputs linked" : "");
        }
        if (linked) {
            SelectChannelTab(2);
            QApplication::processEvents();
            Save("-out1-linked");
        }
    }
}

} // namespace
