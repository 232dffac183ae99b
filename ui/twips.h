// Twips and pixels. Every position and size the program handles is in twips; only the widgets
// work in pixels. The ratio is 15 twips a pixel at a screen scale of 1; the start-up sets it once
// (SetTwipsPerPixel(15 * ScreenScale): 12 at 120 dots per inch) before any window is built; controls
// made afterwards use it.
#pragma once

double TwipsPerPixel();
void SetTwipsPerPixel(double twipsPerPixel);

// The largest coordinate or size in pixels a widget takes (Qt's QWIDGETSIZE_MAX).
constexpr int MaxPixels = (1 << 24) - 1;

// Twips to whole pixels, rounded half to even, held to -MaxPixels..MaxPixels;
// NaN gives 0.
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);
