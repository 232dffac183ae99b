// What a person sees of the loaded control window: the LEDs and the graph of the page in front
// are not covered by anything. With FRMCTRL_GRAB set to a path prefix, the pages are also saved
// as PNG files (prefix.png for "Global", prefix-ina.png, prefix-out1.png).
#include "panel/qt/FrmCtrl.h"

#include "outputs/qt/channel_tab.h"
#include "panel/qt/status_poll.h"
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

} // namespace
