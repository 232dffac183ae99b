// Twips and pixels. Every position and size the program handles is in twips; only the widgets
// work in pixels. The ratio is 15 twips a pixel at a screen scale of 1; the start-up sets it once
// (SetTwipsPerPixel(15 * ScreenScale): 12 at 120 dots per inch) before any window is built; controls
// made afterwards use it.
#pragma once

double TwipsPerPixel();
void SetTwipsPerPixel(double twipsPerPixel);

// Twips to whole pixels, rounded half to even.
int TwipsToPixels(double twips);
double PixelsToTwips(double pixels);
