/*
 * Starts the test program on the offscreen platform with four screens, taken from a JSON file
 * written to a temporary folder. Helpers show a window on the screen of a given device pixel ratio
 * and cut a widget's device pixels out of a grab of the window. Other helpers measure those
 * pixels: runs of a colour along a row or column, and aligned 2 x 2 blocks that are split or
 * mixed. The measuring helpers take device-pixel coordinates of the image passed in.
 */
#include "support/qt/ratio_screens.h"

#include "support/temp_folder.h"

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Named so that the screen at 1 comes first, the primary.
constexpr const char* ScreensConfiguration = R"({"screens": [
    {"name": "a-single", "x": 0, "y": 0, "width": 1600, "height": 1200, "dpr": 1},
    {"name": "b-double", "x": 1600, "y": 0, "width": 3200, "height": 2400, "dpr": 2},
    {"name": "c-quarter", "x": 4800, "y": 0, "width": 2000, "height": 1500, "dpr": 1.25},
    {"name": "d-half", "x": 6800, "y": 0, "width": 2400, "height": 1800, "dpr": 1.5}
]})";

// Logical to device pixels, rounded to nearest: at 1.25, 13 logical pixels give lround(16.25) =
// 16.
int Device(double logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

// Only the RGB bits are compared, so alpha never decides a match.
bool Matches(const QImage& image, int x, int y, QRgb colour) { return (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu); }

} // namespace

int RunOnRatioScreens(int argc, char** argv)
{
    TempFolder folder("ratio-screens");
    const std::string configuration = folder.File("screens.json");
    std::ofstream(configuration) << ScreensConfiguration;
    // Set before QApplication is built, because the platform plugin is chosen when the application
    // starts.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + configuration.c_str());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

QScreen* ScreenOfRatio(double ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

void ShowOnScreen(QWidget& window, double ratio)
{
    QScreen* screen = ScreenOfRatio(ratio);
    ASSERT_NE(screen, nullptr) << ratio;
    // The window is placed 40 pixels into the screen's geometry, so it lies on that screen.
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
    window.show();
    // Waits up to 20 passes for the window to take on the screen's ratio. One more pass then runs
    // before the check.
    for (int i = 0; i < 20 && window.devicePixelRatioF() != ratio; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(window.devicePixelRatioF(), ratio);
}

// A widget covers the device pixels from its window position times the ratio, rounded, to its
// far edge times the ratio, rounded.
QImage Shown(QWidget& window, const QWidget& widget)
{
    const QImage shot = window.grab().toImage();
    const double ratio = window.devicePixelRatioF();
    const QPoint at = widget.mapTo(&window, QPoint(0, 0));
    const int left = Device(at.x(), ratio);
    const int top = Device(at.y(), ratio);
    // The two edges are rounded separately. At 1.25, a widget at x = 14 with width 10 spans
    // lround(17.5) = 18 to lround(30) = 30, which is 12 pixels, where lround(12.5) would give 13.
    QImage shown = shot.copy(left, top, Device(at.x() + widget.width(), ratio) - left,
                             Device(at.y() + widget.height(), ratio) - top);
    // Ratio 1, so the copy's pixel coordinates are device pixels.
    shown.setDevicePixelRatio(1);
    return shown;
}

std::vector<int> RunsInRow(const QImage& image, int y, QRgb colour)
{
    std::vector<int> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (!Matches(image, x, y, colour))
            continue;
        // A match at the row's start, or after a non-match, opens a new run, and each match adds
        // one to the last run: match, match, miss, match gives {2, 1}.
        if (x == 0 || !Matches(image, x - 1, y, colour))
            runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

std::vector<int> RunsInColumn(const QImage& image, int x, QRgb colour)
{
    std::vector<int> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (!Matches(image, x, y, colour))
            continue;
        if (y == 0 || !Matches(image, x, y - 1, colour))
            runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

int SplitBlocks(const QImage& image, const QRect& area, QRgb colour)
{
    int split = 0;
    // Starts at the even coordinate at or below the area's edge (7 & ~1 = 6). QRect's bottom() and
    // right() are inclusive, so y + 1 <= bottom keeps a block's second row inside the area.
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const int in = Matches(image, x, y, colour) + Matches(image, x + 1, y, colour) +
                           Matches(image, x, y + 1, colour) + Matches(image, x + 1, y + 1, colour);
            // in counts matching pixels from 0 to 4. A block counts only when it is neither empty
            // (0) nor full (4).
            split += in > 0 && in < 4;
        }
    return split;
}

int MixedBlocks(const QImage& image, const QRect& area)
{
    int mixed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb first = image.pixel(x, y);
            // A block is mixed when any of its other three pixels differs from its top-left one,
            // with alpha included in the comparison.
            mixed += image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                     image.pixel(x + 1, y + 1) != first;
        }
    return mixed;
}
