// What the files that build the control window share (FrmCtrl_layout.cpp, FrmCtrl_strips.cpp,
// FrmCtrl_global.cpp). Not for use elsewhere.
#pragma once

#include "panel/qt/knob_families.h"
#include "panel/qt/panel_style.h"

#include <QImage>

// The window's size in design pixels, and where the pages lie in it.
constexpr double WindowWidthTwips = 16710;
constexpr double WindowHeightTwips = 9765;
constexpr double PageLeftPx = 148;
constexpr double PageTopPx = 30;
constexpr double PageWidthPx = 964;
constexpr double PageHeightPx = 619;

// Places and styles the three controls of one knob control, already made in their containers:
// the picture centred on centreX at the Top of `step`, its slider off-view with range
// 0..steps at `step`, its box at boxTop.
void BuildKnob(Image& knob, Slider& slider, TextBox& box, const KnobFamily& family,
               double centreX, double boxLeft, double boxTop, double boxWidth, int32_t step,
               const QImage& picture);
// The groove of a knob family of `family` centred on centreX.
void AddFamilyTrack(QWidget* container, const KnobFamily& family, double centreX);
