// Drawing into a picture box's persistent image; tests read its pixels.
#include "ui/color.h"
#include "ui/picture_box.h"
#include "ui/line.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t Field = RGB(63, 72, 77);
constexpr uint32_t GridLine = RGB(172, 177, 181);

// A small stand-in for a background picture: the field colour with one grid line at y = 5.
QImage Background(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(ToQColor(Field));
    QPainter painter(&picture);
    painter.setPen(ToQColor(GridLine));
    painter.drawLine(0, 5, width - 1, 5);
    return picture;
}

struct Graph : ::testing::Test {
    QWidget window;
    PictureBox box{&window};
    Graph()
    {
        box.Move(0, 0, 40 * 15, 20 * 15); // 40 x 20 pixels
        box.SetBackColor(vbWhite);
        box.SetPicture(Background(30, 15));
    }
};

TEST_F(Graph, CanvasHasTheBoxSizeAndClearShowsTheBasePictureOnTheBackColour)
{
    EXPECT_EQ(box.Canvas().size(), QSize(40, 20));
    EXPECT_EQ(box.PixelColor(0, 0), Field);
    EXPECT_EQ(box.PixelColor(10, 5), GridLine);
    EXPECT_EQ(box.PixelColor(35, 5), vbWhite); // outside the picture
    EXPECT_EQ(box.PixelColor(10, 17), vbWhite);
}

TEST_F(Graph, MoveToExAndLineToDrawWithTheForeColourAndKeepThePenPosition)
{
    box.SetForeColor(RGB(255, 0, 0));
    EXPECT_EQ(box.MoveToEx(-10, 10), QPoint(0, 0));
    box.LineTo(20, 10);
    box.SetForeColor(RGB(0, 0, 255));
    box.LineTo(20, 2); // from where the last segment ended

    EXPECT_EQ(box.PixelColor(0, 10), RGB(255, 0, 0)); // started left of the box
    EXPECT_EQ(box.PixelColor(15, 10), RGB(255, 0, 0));
    EXPECT_EQ(box.PixelColor(20, 4), RGB(0, 0, 255));
    EXPECT_EQ(box.PixelColor(25, 10), Field);
    EXPECT_EQ(box.PenPosition(), QPoint(20, 2));
}

TEST_F(Graph, DrawWidthIsThePenWidth)
{
    box.SetForeColor(RGB(0, 255, 0));
    box.MoveToEx(0, 10);
    box.LineTo(30, 10);
    EXPECT_EQ(box.PixelColor(10, 12), Field);
    box.SetDrawWidth(4);
    box.MoveToEx(0, 10);
    box.LineTo(30, 10);
    EXPECT_EQ(box.PixelColor(10, 11), RGB(0, 255, 0));
    EXPECT_THROW(box.SetDrawWidth(0), InvalidPropertyValue);
}

TEST_F(Graph, ClearErasesTheDrawingAndRestoresTheBasePicture)
{
    box.SetForeColor(RGB(255, 0, 255));
    box.MoveToEx(0, 8);
    box.LineTo(39, 8);
    box.Cls();
    EXPECT_EQ(box.PixelColor(10, 8), Field);
    EXPECT_EQ(box.PixelColor(35, 8), vbWhite);
    EXPECT_EQ(box.PixelColor(10, 5), GridLine);
}

TEST_F(Graph, HeldPainterDrawsTheSameAsOnePainterPerSegment)
{
    PictureBox other(&window);
    other.Move(0, 0, 40 * 15, 20 * 15);
    other.SetBackColor(vbWhite);
    other.SetPicture(Background(30, 15));

    auto sweep = [](PictureBox& target) {
        target.SetForeColor(RGB(255, 128, 0));
        target.SetDrawWidth(2);
        target.MoveToEx(-10, 9);
        for (int k = 0; k < 40; ++k) {
            if (k == 20)
                target.SetForeColor(RGB(0, 192, 192)); // a colour change mid-sweep reaches the pen
            target.LineTo(k, 9 + (k % 7) - 3);
        }
    };
    sweep(box);
    {
        PictureBox::PaintSession hold(other);
        sweep(other);
    }
    EXPECT_EQ(box.Canvas(), other.Canvas());
    EXPECT_EQ(other.PixelColor(30, 9 + (30 % 7) - 3), RGB(0, 192, 192));
}

TEST_F(Graph, PaintPictureStretchesToTheGivenTwips)
{
    box.Cls();
    QImage red(10, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    box.PaintPicture(red, 0, 0, 20 * 15, 10 * 15);
    EXPECT_EQ(box.PixelColor(19, 9), RGB(255, 0, 0));
    EXPECT_EQ(box.PixelColor(20, 9), Field);
}

TEST_F(Graph, DrawLineTakesTwips)
{
    box.SetForeColor(vbBlack);
    box.DrawLine(0, 12 * 15, 39 * 15, 12 * 15);
    EXPECT_EQ(box.PixelColor(33, 12), vbBlack);
    EXPECT_EQ(box.PixelColor(33, 13), vbWhite);
}

TEST_F(Graph, ChangingTheBackColourClears)
{
    box.SetForeColor(vbBlack);
    box.MoveToEx(0, 8);
    box.LineTo(39, 8);
    box.SetBackColor(RGB(1, 2, 3));
    EXPECT_EQ(box.PixelColor(10, 8), Field);
    EXPECT_EQ(box.PixelColor(35, 18), RGB(1, 2, 3));
}

// ------------------------------------------------------------------ lines written straight into the canvas

// The painter the box stood for before its lines were written directly: what these tests hold the
// box's pixels to.
struct ReferencePainter {
    QImage image;
    QPainter painter;
    explicit ReferencePainter(const QImage& before) : image(before.copy()), painter(&image) {}
    void Pen(uint32_t colour, int width)
    {
        painter.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    QImage Result()
    {
        painter.end();
        return image;
    }
};

std::string Segment(QPoint from, QPoint to)
{
    std::ostringstream text;
    text << "(" << from.x() << "," << from.y() << ")-(" << to.x() << "," << to.y() << ")";
    return text.str();
}

// Pixels where two images of one size differ.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

struct PenWidth : ::testing::TestWithParam<int> {
    QWidget window;
    PictureBox box{&window};
};

// Segments on a 61 x 47 canvas: long ones crossing its left or right edge at a slant (where the
// painter rounds the row of the crossing its own way), then random ones, a quarter of them a few
// pixels long (a few of those of no length), the rest anywhere, many reaching past the edges.
TEST_P(PenWidth, EachSegmentSetsExactlyThePaintersPixels)
{
    box.Move(0, 0, 61 * 15, 47 * 15);
    box.SetBackColor(vbWhite);
    box.SetForeColor(RGB(200, 30, 90));
    box.SetDrawWidth(static_cast<int16_t>(GetParam()));
    std::vector<std::pair<QPoint, QPoint>> segments = {
        {{-7, 83}, {585, -349}}, {{26, 60}, {490, -218}},  {{-30, 60}, {540, -259}},
        {{101, -28}, {-600, 615}}, {{32, 62}, {596, -494}}, {{52, 16}, {557, -244}}};
    std::mt19937 random(7);
    auto coordinate = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int n = 0; n < 3000; ++n) {
        const QPoint from(coordinate(-15, 75), coordinate(-15, 62));
        segments.emplace_back(from, n % 4 == 0 ? from + QPoint(coordinate(-3, 3), coordinate(-3, 3))
                                               : QPoint(coordinate(-15, 75), coordinate(-15, 62)));
    }
    for (const auto& [from, to] : segments) {
        box.Cls();
        ReferencePainter reference(box.Canvas());
        reference.Pen(box.ForeColor(), GetParam());
        reference.painter.drawLine(from, to);
        box.MoveToEx(from.x(), from.y());
        box.LineTo(to.x(), to.y());
        const QImage expected = reference.Result();
        ASSERT_EQ(DifferingPixels(box.Canvas(), expected), 0) << Segment(from, to);
    }
}

// A graph's curve: from ten pixels left of the box, one segment a column, mostly small steps with
// some steep ones and some off the canvas, colours changing, all in one hold.
TEST_P(PenWidth, ACurveAcrossAGraphSetsExactlyThePaintersPixels)
{
    box.Move(0, 0, 577 * 15, 192 * 15);
    box.SetBackColor(RGB(10, 20, 30));
    box.SetPicture(Background(576, 192));
    box.SetDrawWidth(static_cast<int16_t>(GetParam()));
    ReferencePainter reference(box.Canvas());
    std::mt19937 random(11);
    std::uniform_int_distribution<int> step(-4, 4), jump(-120, 120), pick(0, 19);
    int y = 95;
    PictureBox::PaintSession hold(box);
    box.MoveToEx(-10, y);
    QPoint pen(-10, y);
    for (int k = 0; k < 576; ++k) {
        y = std::clamp(y + (pick(random) == 0 ? jump(random) : step(random)), -20, 215);
        const uint32_t colour = k < 300 ? RGB(255, 0, 255) : RGB(0, 192, 192);
        box.SetForeColor(colour);
        reference.Pen(colour, GetParam());
        box.LineTo(k, y);
        reference.painter.drawLine(pen, QPoint(k, y));
        pen = QPoint(k, y);
    }
    EXPECT_EQ(DifferingPixels(box.Canvas(), reference.Result()), 0);
}

INSTANTIATE_TEST_SUITE_P(OneTwoAndThreePixels, PenWidth, ::testing::Values(1, 2, 3));

// Painted operations (a stretched picture, a 3-pixel pen) and direct ones (a clear, lines) in one
// hold land in the order they were made.
TEST_F(Graph, PaintedAndDirectOperationsInOneHoldLandInTheirOrder)
{
    QImage red(10, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    box.SetForeColor(vbBlack);
    box.MoveToEx(0, 0);
    box.LineTo(39, 19);
    box.Cls();
    ReferencePainter reference(box.Canvas());
    box.LineTo(39, 19);
    {
        PictureBox::PaintSession hold(box);
        box.Cls();
        box.PaintPicture(red, 0, 0, 20 * 15, 10 * 15);
        reference.painter.drawImage(QRect(0, 0, 20, 10), red);
        box.SetForeColor(vbBlue);
        box.SetDrawWidth(2);
        reference.Pen(vbBlue, 2);
        box.MoveToEx(2, 2);
        box.LineTo(30, 15);
        reference.painter.drawLine(2, 2, 30, 15);
        box.SetDrawWidth(3);
        reference.Pen(vbBlue, 3);
        box.LineTo(5, 18);
        reference.painter.drawLine(30, 15, 5, 18);
        box.SetForeColor(vbGreen);
        box.SetDrawWidth(1);
        reference.Pen(vbGreen, 1);
        box.LineTo(25, 1);
        reference.painter.drawLine(5, 18, 25, 1);
    }
    EXPECT_EQ(DifferingPixels(box.Canvas(), reference.Result()), 0);
}

// Writing the pixels directly leaves alone any copy of the canvas the program keeps.
TEST_F(Graph, ACopyOfTheCanvasKeepsWhatItShowed)
{
    PictureBox::PaintSession hold(box);
    const QImage copy = box.Canvas();
    const QImage before = copy.copy();
    box.SetForeColor(vbBlack);
    box.MoveToEx(0, 8);
    box.LineTo(39, 8);
    box.SetDrawWidth(3);
    box.LineTo(0, 15);
    EXPECT_EQ(copy, before);
    EXPECT_EQ(box.PixelColor(10, 8), vbBlack);
    EXPECT_EQ(box.PixelColor(10, 14), vbBlack);
}

// Clearing onto the base picture and drawing pictures at their size, as a painter does them:
// a picture cut by the canvas's edges, and one with transparency (blended over the canvas).
TEST_F(Graph, ClearAndPicturesAtTheirSizeSetThePaintersPixels)
{
    QImage stripes(30, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 30; ++x) stripes.setPixel(x, y, qRgb(x * 8, y * 20, 100));
    QImage glass(8, 8, QImage::Format_ARGB32_Premultiplied);
    glass.fill(QColor(0, 0, 255, 128));

    box.SetBackColor(RGB(5, 6, 7));  // clears
    box.PaintPicture(stripes, -5 * 15, 12 * 15, 30 * 15, 12 * 15);
    box.PaintPicture(stripes, 25 * 15, -3 * 15, 30 * 15, 12 * 15);
    box.PaintPicture(glass, 2 * 15, 2 * 15, 8 * 15, 8 * 15);

    QImage expected(40, 20, QImage::Format_RGB32);
    expected.fill(QColor(5, 6, 7));
    QPainter painter(&expected);
    painter.drawImage(0, 0, Background(30, 15));
    painter.drawImage(-5, 12, stripes);
    painter.drawImage(25, -3, stripes);
    painter.drawImage(2, 2, glass);
    painter.end();
    EXPECT_EQ(DifferingPixels(box.Canvas(), expected), 0);
}

// The box on screen repaints after a line drawn on its own and after a hold ends, not within it.
TEST_F(Graph, TheBoxRepaintsAfterALineAndAfterAHold)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    window.resize(100, 60);
    window.show();
    QCoreApplication::processEvents();
    box.Widget()->installEventFilter(&counter);

    box.MoveToEx(0, 3);
    box.LineTo(30, 3);
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);

    counter.paints = 0;
    box.BeginPaint();
    box.LineTo(30, 12);
    box.Cls();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    box.EndPaint();
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
}

TEST(LineControl, EndPointsInTwipsAndTheBoxAroundThem)
{
    QWidget window;
    Line line(&window);
    line.SetBorderWidth(2);
    line.SetPoints(1500, 300, 150, 1200);
    EXPECT_DOUBLE_EQ(line.X1(), 1500);
    EXPECT_DOUBLE_EQ(line.Y2(), 1200);
    EXPECT_DOUBLE_EQ(line.Left(), 150 - 30);
    EXPECT_DOUBLE_EQ(line.Width(), 1350 + 60);

    QImage shot(window.size().expandedTo(QSize(120, 100)), QImage::Format_RGB32);
    shot.fill(Qt::white);
    line.SetBorderColor(vbRed);
    window.resize(shot.size());
    window.render(&shot);
    EXPECT_EQ(shot.pixelColor(55, 50), QColor(Qt::red)); // on the segment (100,20)-(10,80)
    EXPECT_NE(shot.pixelColor(20, 20), QColor(Qt::red));
}

} // namespace
