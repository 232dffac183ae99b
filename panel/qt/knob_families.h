// The knob families of the control window: which picture, off-view slider and entry box make up
// each knob control, the slider's range 0..steps and the travel of the picture (Top, twips,
// within its frame). Step 0 puts the picture at topMin and means the largest value.
//
//   const KnobFamily& f = GeqBandKnob;
//   f.knob(window, b).SetTop(KnobTopOf(f, f.slider(window, b).Value()));
#pragma once

#include <cstdint>

class FrmCtrl;
class Image;
class Slider;
class TextBox;

struct KnobFamily {
    Image& (*knob)(FrmCtrl& window, int index);
    Slider& (*slider)(FrmCtrl& window, int index);
    TextBox& (*box)(FrmCtrl& window, int index);
    int32_t steps;
    double topMin;
    double topMax;
};

// topMin + step / steps x (topMax - topMin).
double KnobTopOf(const KnobFamily& family, int32_t step);

// Index: band 0..55, channel 0..7, input 0..1, section 0..17, output channel 2..7; the master
// level and the generator level are single controls (any index).
extern const KnobFamily GeqBandKnob;           // Image3, Slider3, Text3: 48, 400..1950
extern const KnobFamily ChannelLevelKnob;      // Image19, Slider1, Text1: 180, 420..2020
extern const KnobFamily MasterLevelKnob;       // Image31, Slider31, Text31: 90, 420..2020
extern const KnobFamily GateThresholdKnob;     // Image14, Slider9, Text13: 6, 140..970
extern const KnobFamily GateAttackKnob;        // Image15, Slider10, Text14: 21, 140..970
extern const KnobFamily GateReleaseKnob;       // Image17, Slider11, Text15: 19, 140..970
extern const KnobFamily PeqGainKnob;           // Image25, Slider2, Text16: 48, 590..2000
extern const KnobFamily CompGainKnob;          // Image405, Slider405, Text405: 40, 510..2310
extern const KnobFamily CompThresholdKnob;     // Image4, Slider400, Text400: 200
extern const KnobFamily CompRatioKnob;         // Image5, Slider401, Text401: 13
extern const KnobFamily CompKneeKnob;          // Image7, Slider402, Text402: 100
extern const KnobFamily CompAttackKnob;        // Image9, Slider403, Text403: 39
extern const KnobFamily CompReleaseKnob;       // Image11, Slider404, Text404: 74
extern const KnobFamily SubMixKnob;            // Image21, Slider7, Text6: 100, 200..1200
extern const KnobFamily GeneratorLevelKnob;    // Image30, Slider8, Text12: 52, 140..970
extern const KnobFamily LimiterThresholdKnob;  // Image22, Slider4, Text9: 200, 510..2310
extern const KnobFamily LimiterReleaseKnob;    // Image23, Slider5, Text10: 225
extern const KnobFamily LimiterAttackKnob;     // Image24, Slider6, Text11: 99
