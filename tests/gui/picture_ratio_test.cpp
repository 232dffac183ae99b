// What the facade draws itself, on screens of 2 and 1.25 device pixels a pixel: picture boxes,
// drawn pictures in image controls and boxed labels are as sharp as the screen, their pixels
// still read by pixel, and they follow their window to a screen of another ratio; boxes show
// their whole borders.
#include "support/qt/ratio_screens.h"

#include "ui/color.h"
#include "ui/drawn_picture.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/picture_box.h"
#include "ui/shape.h"

#include <QPainter>
#include <QWidget>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t Pen = RGB(200, 30, 90);
constexpr uint32_t Field = RGB(63, 72, 77);
constexpr uint32_t GridLine = RGB(172, 177, 181);

QRgb Rgb(uint32_t colour) { return ToQColor(colour).rgb(); }

// A 30 x 15 field with one grid line along row 5, drawn at any ratio.
QImage DrawnGrid()
{
    return DrawnPicture({30, 15}, QImage::Format_RGB32, ToQColor(Field), [](QPainter& painter) {
        painter.setPen(QPen(ToQColor(GridLine), 0));
        painter.drawLine(0, 5, 29, 5);
    });
}

// A drawn picture is drawn again at another ratio, its copies too; a copy whose pixels are changed
// is a plain picture and is blown up.
TEST(DrawnPictures, CopiesShareTheDrawingAndAChangedCopyIsPlain)
{
    const QImage grid = DrawnGrid();
    const QImage copy = grid;
    EXPECT_EQ(PictureAtRatio(copy, 1).cacheKey(), grid.cacheKey());
    const QImage sharp = PictureAtRatio(copy, 2);
    EXPECT_EQ(sharp.size(), QSize(60, 30));
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    EXPECT_EQ(RunsInColumn(sharp, 21, Rgb(GridLine)), std::vector<int>{1});

    QImage changed = grid;
    changed.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage blownUp = PictureAtRatio(changed, 2);
    EXPECT_EQ(blownUp.size(), QSize(60, 30));
    EXPECT_EQ(RunsInColumn(blownUp, 21, Rgb(GridLine)), std::vector<int>{2});
    EXPECT_EQ(blownUp.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(RunsInColumn(PictureAtRatio(grid, 2), 21, Rgb(GridLine)), std::vector<int>{1});
}

// A 40 x 20 box three pixels from its window's corner, so that at 1.25 it starts between device
// pixels.
struct BoxWindow {
    QWidget window;
    PictureBox box{&window};
    BoxWindow()
    {
        window.resize(60, 40);
        box.Move(3 * 15, 3 * 15, 40 * 15, 20 * 15);
        box.SetBackColor(vbWhite);
        box.SetForeColor(Pen);
    }
    QImage ShownBox() { return Shown(window, *box.Widget()); }
};

// The device column or row in the middle of logical pixel `at` of the box.
int Middle(int at, double ratio) { return static_cast<int>((at + 0.5) * ratio); }

class BoxAtRatio : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { ShowOnScreen(boxWindow.window, Ratio()); }
    double Ratio() const { return GetParam(); }

    BoxWindow boxWindow;
    PictureBox& box = boxWindow.box;
};

TEST_P(BoxAtRatio, OnePixelLinesAreOneDevicePixelThinAndReadWhereTheyWereDrawn)
{
    ASSERT_EQ(box.Ratio(), Ratio());
    box.MoveToEx(0, 10);
    box.LineTo(39, 10);
    box.MoveToEx(30, 0);
    box.LineTo(30, 19);

    const QImage shown = boxWindow.ShownBox();
    for (int x : {2, 11, 25})
        EXPECT_EQ(RunsInColumn(shown, Middle(x, Ratio()), Rgb(Pen)), std::vector<int>{1}) << "column " << x;
    for (int y : {2, 13, 18})
        EXPECT_EQ(RunsInRow(shown, Middle(y, Ratio()), Rgb(Pen)), std::vector<int>{1}) << "row " << y;

    EXPECT_EQ(box.Canvas().size(), QSize(40, 20));
    for (int x : {0, 5, 39}) {
        EXPECT_EQ(box.PixelColor(x, 10), Pen) << x;
        EXPECT_EQ(box.PixelColor(x, 9), vbWhite) << x;
        EXPECT_EQ(box.PixelColor(x, 11), vbWhite) << x;
        EXPECT_EQ(FromQColor(box.Canvas().pixelColor(x, 10)), Pen) << x;
    }
    for (int y : {0, 4, 19}) {
        EXPECT_EQ(box.PixelColor(30, y), Pen) << y;
        EXPECT_EQ(box.PixelColor(29, y), vbWhite) << y;
        EXPECT_EQ(box.PixelColor(31, y), vbWhite) << y;
    }
}

// A slanted line sets one device pixel in each device column it crosses, as a line drawn at the
// screen's resolution does; blown up from pixels it would set whole pixels, two or more device
// pixels a column.
TEST_P(BoxAtRatio, ASlantedLineRunsAlongItsTruePath)
{
    box.MoveToEx(0, 2);
    box.LineTo(39, 17);
    const QImage shown = boxWindow.ShownBox();
    for (int x = Middle(1, Ratio()); x < Middle(38, Ratio()); ++x)
        ASSERT_EQ(RunsInColumn(shown, x, Rgb(Pen)), std::vector<int>{1}) << "device column " << x;
    EXPECT_EQ(box.PixelColor(0, 2), Pen);
    EXPECT_EQ(box.PixelColor(39, 17), Pen);
}

// DrawLine's twips are not rounded to pixels: 100 and 110 twips are both pixel 7 at 1, but lie
// on different device rows at 2 or 1.25.
TEST_P(BoxAtRatio, DrawLineTwipsFinerThanAPixelLandOnTheirOwnDeviceRows)
{
    box.DrawLine(0, 100, 10 * 15, 100);
    box.DrawLine(20 * 15, 110, 30 * 15, 110);
    const QImage shown = boxWindow.ShownBox();
    const auto row = [&](int x) {
        for (int y = 0; y < shown.height(); ++y)
            if ((shown.pixel(Middle(x, Ratio()), y) & 0xFFFFFF) == (Rgb(Pen) & 0xFFFFFF))
                return y;
        return -1;
    };
    EXPECT_EQ(row(5), static_cast<int>(100 / 15.0 * Ratio()));
    EXPECT_EQ(row(25), static_cast<int>(110 / 15.0 * Ratio()));
    EXPECT_EQ(box.PenPosition(), QPoint(30, 7));
}

TEST_P(BoxAtRatio, TheScreenShowsTheCanvasDevicePixelForDevicePixel)
{
    box.MoveToEx(-4, 1);
    box.LineTo(44, 19);
    box.SetForeColor(vbBlue);
    box.SetDrawWidth(2);
    box.LineTo(3, 4);
    const QImage shown = boxWindow.ShownBox().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(static_cast<int>(std::lround((3 + 40) * Ratio())) - static_cast<int>(std::lround(3 * Ratio())),
                                  static_cast<int>(std::lround((3 + 20) * Ratio())) - static_cast<int>(std::lround(3 * Ratio()))));
    const QImage canvas = box.DeviceCanvas().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, canvas.copy(QRect(QPoint(0, 0), shown.size())));
}

// A drawn base picture is drawn again at the ratio; a plain one is blown up, still read by pixel.
TEST_P(BoxAtRatio, ADrawnPictureIsDrawnAgainAtTheRatio)
{
    box.SetPicture(DrawnGrid());
    QImage shown = boxWindow.ShownBox();
    EXPECT_EQ(RunsInColumn(shown, Middle(10, Ratio()), Rgb(GridLine)), std::vector<int>{1});
    EXPECT_EQ(box.PixelColor(10, 5), GridLine);
    EXPECT_EQ(box.PixelColor(10, 4), Field);
    EXPECT_EQ(box.PixelColor(10, 6), Field);
    EXPECT_EQ(box.PixelColor(35, 5), vbWhite);

    // Painted at its size, as a graph's background is.
    box.SetPicture(QImage());
    box.PaintPicture(DrawnGrid(), 5 * 15, 0, 30 * 15, 15 * 15);
    shown = boxWindow.ShownBox();
    EXPECT_EQ(RunsInColumn(shown, Middle(10, Ratio()), Rgb(GridLine)), std::vector<int>{1});
    EXPECT_EQ(box.PixelColor(10, 5), GridLine);
    EXPECT_EQ(box.PixelColor(2, 5), vbWhite);

    QImage plain(30, 15, QImage::Format_RGB32);
    plain.fill(ToQColor(Field));
    for (int x = 0; x < 30; ++x)
        plain.setPixel(x, 5, Rgb(GridLine));
    box.SetPicture(plain);
    EXPECT_EQ(box.PixelColor(10, 5), GridLine);
    EXPECT_EQ(box.PixelColor(10, 4), Field);
    EXPECT_EQ(box.PixelColor(10, 6), Field);
}

// A wider pen keeps its width in pixels, to a device pixel.
TEST_P(BoxAtRatio, AWiderPenKeepsItsWidthInPixels)
{
    for (int16_t width : {2, 3}) {
        box.Cls();
        box.SetDrawWidth(width);
        box.MoveToEx(0, 10);
        box.LineTo(39, 10);
        const std::vector<int> runs = RunsInColumn(boxWindow.ShownBox(), Middle(20, Ratio()), Rgb(Pen));
        ASSERT_EQ(runs.size(), 1u) << width;
        EXPECT_LE(std::abs(runs[0] - width * Ratio()), 0.5) << width;
        EXPECT_EQ(box.PixelColor(20, 10), Pen) << width;
    }
}

INSTANTIATE_TEST_SUITE_P(TwoAndOneAndAQuarter, BoxAtRatio, ::testing::Values(2.0, 1.25));

// ------------------------------------------------------------------ following the screen

// What a graph draws: a clear onto a base picture, a background painted, curves of two pens.
void DrawSomething(PictureBox& box)
{
    PictureBox::PaintSession hold(box);
    box.Cls();
    box.PaintPicture(DrawnGrid(), 5 * 15, 2 * 15, 30 * 15, 15 * 15);
    box.SetForeColor(Pen);
    box.SetDrawWidth(1);
    box.MoveToEx(-10, 10);
    for (int x = 0; x < 40; ++x)
        box.LineTo(x, 10 + (x % 9) - 4);
    box.SetForeColor(vbBlue);
    box.SetDrawWidth(2);
    box.DrawLine(0, 17 * 15, 39 * 15, 3 * 15 + 7);
}

class Following : public ::testing::TestWithParam<double> {};

// Drawn on the screen at 1, then moved: drawn again at the new ratio; back at 1, exactly what a
// box that stayed there shows.
TEST_P(Following, AMoveToAnotherScreenDrawsTheCanvasAgainAtItsRatio)
{
    BoxWindow moved;
    BoxWindow stayed;
    for (BoxWindow* one : {&moved, &stayed}) {
        one->box.SetPicture(DrawnGrid());
        ShowOnScreen(one->window, 1);
        DrawSomething(one->box);
    }
    ASSERT_EQ(moved.box.Canvas(), stayed.box.Canvas());

    ShowOnScreen(moved.window, GetParam());
    EXPECT_EQ(moved.box.Ratio(), GetParam());
    const QImage shown = moved.ShownBox();
    EXPECT_EQ(RunsInColumn(shown, Middle(2, GetParam()), Rgb(GridLine)), std::vector<int>{1});
    for (int x : {0, 13, 39})
        EXPECT_EQ(moved.box.PixelColor(x, 10 + (x % 9) - 4), Pen) << x;

    ShowOnScreen(moved.window, 1);
    EXPECT_EQ(moved.box.Ratio(), 1);
    EXPECT_EQ(moved.box.Canvas(), stayed.box.Canvas());
}

// A drawing too long to keep is scaled to the new ratio, so it still shows, until the next clear
// draws at the ratio again.
TEST_P(Following, ADrawingTooLongToKeepIsScaledUntilTheNextClear)
{
    BoxWindow one;
    ShowOnScreen(one.window, 1);
    {
        PictureBox::PaintSession hold(one.box);
        for (int k = 0; k < 70000; ++k) {
            one.box.MoveToEx(0, 10);
            one.box.LineTo(39, 10);
        }
    }
    ShowOnScreen(one.window, GetParam());
    EXPECT_EQ(one.box.PixelColor(20, 10), Pen);
    EXPECT_EQ(one.box.PixelColor(20, 12), vbWhite);

    one.box.Cls();
    one.box.MoveToEx(0, 10);
    one.box.LineTo(39, 10);
    EXPECT_EQ(RunsInColumn(one.ShownBox(), Middle(20, GetParam()), Rgb(Pen)), std::vector<int>{1});
}

// Lines to ends far beyond any screen, in twips: a run to the right along row 10, a slant held to
// a diagonal from the corner, a column 30 from far above to far below, and column 20 down to the
// largest double.
void DrawFarLines(PictureBox& box)
{
    box.SetForeColor(Pen);
    box.DrawLine(0, 10 * 15, 1e12, 10 * 15);
    box.DrawLine(0, 0, 1e12, 1e10);
    box.DrawLine(30 * 15, -1e300, 30 * 15, 1e300);
    box.SetForeColor(vbBlue);
    box.DrawLine(20 * 15, 0, 20 * 15, std::numeric_limits<double>::max());
}

// A drawing's far ends are held to the pixel range at every ratio: moved to 1 the box shows what a
// box drawn there shows, and back at its ratio what it showed before.
TEST_P(Following, FarEndsAreHeldAsADrawingAtOneHoldsThem)
{
    BoxWindow moved;
    BoxWindow stayed;
    ShowOnScreen(moved.window, GetParam());
    ShowOnScreen(stayed.window, 1);
    DrawFarLines(moved.box);
    DrawFarLines(stayed.box);
    EXPECT_EQ(moved.box.PenPosition(), stayed.box.PenPosition());
    EXPECT_EQ(moved.box.PixelColor(9, 9), Pen) << "the slant held to a diagonal";
    EXPECT_EQ(moved.box.PixelColor(9, 0), vbWhite) << "the slant held to a diagonal";
    const QImage before = moved.box.DeviceCanvas();

    ShowOnScreen(moved.window, 1);
    EXPECT_EQ(moved.box.Canvas(), stayed.box.Canvas());
    for (int x : {0, 12, 39})
        EXPECT_EQ(moved.box.PixelColor(x, 10), Pen) << x;
    for (int k : {3, 9, 15})
        EXPECT_EQ(moved.box.PixelColor(k, k), Pen) << k;
    for (int y : {0, 11, 19}) {
        EXPECT_EQ(moved.box.PixelColor(30, y), Pen) << y;
        EXPECT_EQ(moved.box.PixelColor(20, y), vbBlue) << y;
    }

    ShowOnScreen(moved.window, GetParam());
    EXPECT_EQ(moved.box.DeviceCanvas(), before);
}

// The record of what was drawn gives its memory back at a clear, and when it grows too long.
TEST_P(Following, AClearGivesTheRecordsMemoryBack)
{
    BoxWindow one;
    ShowOnScreen(one.window, GetParam());
    {
        PictureBox::PaintSession hold(one.box);
        for (int k = 0; k < 5000; ++k)
            one.box.LineTo(k % 40, k % 20);
    }
    EXPECT_GE(one.box.RecordCapacity(), 5000u);
    one.box.Cls();
    EXPECT_EQ(one.box.RecordCapacity(), 0u);

    // Still recorded after the clear: drawn again at 1 where it was drawn.
    one.box.MoveToEx(0, 10);
    one.box.LineTo(39, 10);
    ShowOnScreen(one.window, 1);
    EXPECT_EQ(RunsInRow(one.box.Canvas(), 10, Rgb(Pen)), std::vector<int>{40});
    EXPECT_EQ(one.box.PixelColor(20, 12), vbWhite);

    {
        PictureBox::PaintSession hold(one.box);
        for (int k = 0; k < 70000; ++k)
            one.box.LineTo(k % 40, 5);
    }
    EXPECT_EQ(one.box.RecordCapacity(), 0u) << "a drawing too long to keep";
}

INSTANTIATE_TEST_SUITE_P(TwoAndOneAndAQuarter, Following, ::testing::Values(2.0, 1.25));

// ------------------------------------------------------------------ image controls

// An opaque 24 x 13 picture: a frame of one device pixel around a field.
QImage DrawnCap()
{
    return DrawnPicture({24, 13}, QImage::Format_RGB32, ToQColor(Field), [](QPainter& painter) {
        painter.setPen(QPen(ToQColor(GridLine), 0));
        painter.drawRect(0, 0, 23, 12);
        painter.drawLine(3, 6, 20, 6);
    });
}

class ImageAtRatio : public ::testing::TestWithParam<double> {};

TEST_P(ImageAtRatio, ADrawnPictureShowsDrawnAtTheRatioOfEachScreen)
{
    QWidget window;
    window.resize(40, 30);
    Image image(&window);
    image.Move(5 * 15, 7 * 15, 24 * 15, 13 * 15);
    image.SetPicture(DrawnCap());
    for (double ratio : {1.0, GetParam()}) {
        ShowOnScreen(window, ratio);
        const QImage shown = Shown(window, *image.Widget()).convertToFormat(QImage::Format_RGB32);
        const QImage picture = PictureAtRatio(image.Picture(), ratio).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, picture.copy(QRect(QPoint(0, 0), shown.size()))) << ratio;
        EXPECT_EQ(RunsInColumn(shown, Middle(10, ratio), Rgb(GridLine)), (std::vector<int>{1, 1, 1})) << ratio;
    }
    EXPECT_EQ(image.Picture().size(), QSize(24, 13));
}

INSTANTIATE_TEST_SUITE_P(TwoAndOneAndAQuarter, ImageAtRatio, ::testing::Values(2.0, 1.25));

// ------------------------------------------------------------------ boxes

// The border of a box as the screen shows it: every pixel of its outermost rows and columns.
std::vector<QRgb> Rim(const QImage& shown)
{
    std::vector<QRgb> rim;
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    for (int x = 0; x <= right; ++x) {
        rim.push_back(shown.pixel(x, 0) & 0xFFFFFF);
        rim.push_back(shown.pixel(x, bottom) & 0xFFFFFF);
    }
    for (int y = 0; y <= bottom; ++y) {
        rim.push_back(shown.pixel(0, y) & 0xFFFFFF);
        rim.push_back(shown.pixel(right, y) & 0xFFFFFF);
    }
    return rim;
}

class Boxes : public ::testing::TestWithParam<double> {
protected:
    // Where the k-th of a row of boxes stands, in twips: most start or end between device pixels
    // at 1.25 or 1.5.
    static QRectF Place(int k) { return {(3.0 + 27 * k + k % 3) * 15, (2.0 + k % 4) * 15, (20.0 + k % 5) * 15, (14.0 + k % 3) * 15}; }

    QWidget window;
};

// Every side of every box is whole, on its outermost device pixels, one pixel wide (as many
// device pixels as the ratio holds whole).
TEST_P(Boxes, ABoxedLabelShowsItsWholeBorder)
{
    window.resize(330, 40);
    std::vector<std::unique_ptr<Label>> labels;
    for (int k = 0; k < 12; ++k) {
        auto& label = *labels.emplace_back(std::make_unique<Label>(&window));
        label.Move(Place(k).x(), Place(k).y(), Place(k).width(), Place(k).height());
        label.SetCaption("OFF");
        label.SetAlignment(2);
        label.SetBorderStyle(1);
    }
    ShowOnScreen(window, GetParam());
    const int line = static_cast<int>(std::floor(GetParam()));
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const QImage shown = Shown(window, *labels[k]->Widget());
        const QRgb border = labels[k]->Widget()->palette().color(QPalette::WindowText).rgb();
        EXPECT_EQ(Rim(shown), std::vector<QRgb>(Rim(shown).size(), border & 0xFFFFFF)) << "label " << k;
        const int middle = shown.width() / 2;
        EXPECT_EQ(RunsInColumn(shown, middle, border).front(), line) << "label " << k;
    }
    EXPECT_THROW(labels[0]->SetBorderStyle(2), InvalidPropertyValue);
}

TEST_P(Boxes, ARectangleShapeShowsItsWholeBorder)
{
    window.resize(330, 40);
    std::vector<std::unique_ptr<Shape>> shapes;
    for (int k = 0; k < 12; ++k) {
        auto& shape = *shapes.emplace_back(std::make_unique<Shape>(&window));
        shape.Move(Place(k).x(), Place(k).y(), Place(k).width(), Place(k).height());
        shape.SetBorderColor(vbBlack);
        shape.SetBackStyle(1);
        shape.SetBackColor(vbWhite);
    }
    ShowOnScreen(window, GetParam());
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        const QImage shown = Shown(window, *shapes[k]->Widget());
        EXPECT_EQ(Rim(shown), std::vector<QRgb>(Rim(shown).size(), 0)) << "shape " << k;
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() - 1 - static_cast<int>(std::floor(GetParam()))),
                  qRgb(255, 255, 255))
            << "shape " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachRatio, Boxes, ::testing::Values(1.0, 1.25, 1.5, 2.0));

} // namespace

int main(int argc, char** argv) { return RunOnRatioScreens(argc, argv); }

