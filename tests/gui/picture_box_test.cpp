// Drawing into a picture box's persistent image; tests read its pixels.
#include "ui/color.h"
#include "ui/picture_box.h"
#include "ui/line.h"
#include "ui/twips.h"

#include <QPainter>
#include <gtest/gtest.h>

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
