// The hidden window with the two background pictures of the channel graphs, and the background
// paint of a graph.
#include "graph/qt/graph_boxes.h"
#include "graph/qt/plotting.h"
#include "graph/qt/vector_state.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <vector>

#include "ui/color.h"
#include "ui/drawn_picture.h"
#include "ui/picture_box.h"

// Zero until the first FrmImage() call sets them, which is why PaintGraphBackground calls
// FrmImage() before reading them.
int32_t BackgroundWidthTwips = 0;
int32_t BackgroundHeightTwips = 0;

namespace {

constexpr int BackgroundWidth = 576;
constexpr int BackgroundHeight = 192;
const QColor GridField(63, 72, 77);
const QColor GridLine(172, 177, 181);

// 20, 30 .. 90, 100, 200 .. 900, 1000, 2000 .. 9000, 10 000 and 20 000 Hz on the 575-pixel,
// three-decade axis.
std::array<int, 28> FrequencyGridColumns()
{
    std::array<int, 28> columns{};
    int n = 0;
    auto add = [&](double f) {
        // Column x = 575/3 x log10(f / 20), rounded to nearest: 20 Hz gives 0, 200 Hz gives
        // 191.67, so 192, and 20 kHz gives 575, the last pixel of the 576-wide picture.
        columns[n++] = static_cast<int>(std::nearbyint(575.0 / 3.0 * std::log10(f / 20.0)));
    };
    // Eight lines from the first decade, nine from each of the next two, then 10 and 20 kHz: 8 + 9
    // + 9 + 2 = 28, the array's size.
    for (int m = 2; m <= 9; ++m) add(10.0 * m);
    for (double decade : {100.0, 1000.0})
        for (int m = 1; m <= 9; ++m) add(decade * m);
    add(10000.0);
    add(20000.0);
    return columns;
}

QImage DrawGrid(std::vector<int> rows)
{
    return DrawnPicture({BackgroundWidth, BackgroundHeight}, QImage::Format_RGB32, GridField,
                        [rows = std::move(rows)](QPainter& painter) {
                            // Width 0 is Qt's cosmetic pen, one pixel wide whatever the transform.
                            painter.setPen(QPen(GridLine, 0));
                            for (int x : FrequencyGridColumns()) painter.drawLine(x, 0, x, BackgroundHeight - 1);
                            for (int y : rows) painter.drawLine(0, y, BackgroundWidth - 1, y);
                        });
}

}  // namespace

FrmImageWindow& FrmImage()
{
    static FrmImageWindow window = [] {
        FrmImageWindow w;
        // Seven rows cut the 192-pixel height into six bands; the phase grid's nine rows make
        // eight, 45 degrees each over its 360-degree range.
        w.MagnitudeBackground = DrawGrid({0, 32, 64, 95, 127, 159, 191});
        w.PhaseBackground = DrawGrid({0, 24, 48, 72, 95, 119, 143, 167, 191});
        // Its Picture1 box is 8640 x 2880 twips.
        BackgroundWidthTwips = 8640;
        BackgroundHeightTwips = 2880;
        return w;
    }();
    return window;
}

void PaintGraphBackground(PictureBox& box, CurveView view)
{
    const FrmImageWindow& images = FrmImage();
    box.Cls();
    box.PaintPicture(view == CurveView::Magnitude ? images.MagnitudeBackground : images.PhaseBackground, 0, 0,
                     BackgroundWidthTwips, BackgroundHeightTwips);
    ClearUpperVectorState();
}
