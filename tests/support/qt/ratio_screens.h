// Offscreen screens at four device pixel ratios side by side, for the tests of what is drawn at
// a screen's ratio. Such a test program has its own main, which sets the screens up before the
// application starts:
//
//   int main(int argc, char** argv) { return RunOnRatioScreens(argc, argv); }
//
//   QWidget window;  ...
//   ShowOnScreen(window, 1.25);                 // shown there, every widget told of the screen
//   const QImage shown = Shown(window, *box.Widget());
//   ShowOnScreen(window, 2);                    // moved to the screen at 2
#pragma once

#include <QImage>
#include <QRgb>
#include <vector>

class QRect;
class QScreen;
class QWidget;

// The screens are at 1 (the primary), 2, 1.25 and 1.5.
int RunOnRatioScreens(int argc, char** argv);
QScreen* ScreenOfRatio(double ratio);
void ShowOnScreen(QWidget& window, double ratio);

// The device pixels the screen shows of `widget`, a widget inside `window` or the window itself,
// taken from a grab of the window.
QImage Shown(QWidget& window, const QWidget& widget);

// Lengths of the runs of `colour` along row y.
std::vector<int> RunsInRow(const QImage& image, int y, QRgb colour);
// Lengths of the runs of `colour` down column x.
std::vector<int> RunsInColumn(const QImage& image, int x, QRgb colour);

// Aligned 2 x 2 blocks of device pixels (at even coordinates) inside `area` that hold `colour`
// in some of their pixels but not all: none where a picture is a pixel picture blown up twice.
int SplitBlocks(const QImage& image, const QRect& area, QRgb colour);
// Aligned 2 x 2 blocks inside `area` whose pixels are not all alike.
int MixedBlocks(const QImage& image, const QRect& area);
