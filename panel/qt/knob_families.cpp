/*
 * Defines the knob families as constant descriptions: three accessors to a family's picture,
 * slider and box in a FrmCtrl, followed by three numbers. KnobTopOf turns a step into a picture
 * top by linear interpolation between topMin and topMax. Gestures in knob_controls.cpp reach the
 * controls only through these accessors.
 */
#include "panel/qt/knob_families.h"

#include "panel/qt/FrmCtrl.h"

double KnobTopOf(const KnobFamily& family, int32_t step)
{
    // Example with GeqBandKnob (48, 400, 1950), assuming those fill steps, topMin and topMax: step
    // 24 gives 400 + 24/48 × 1550 = 1175. Step 0 gives topMin, and step == steps gives topMax.
    return family.topMin + static_cast<double>(step) / family.steps * (family.topMax - family.topMin);
}

// Accessors for families with one control per index; KNOB_SINGLE ignores the index, for families
// with a single knob.
#define KNOB_ARRAYS(image, slider, box)                                    \
    [](FrmCtrl& w, int i) -> Image& { return w.image[i]; },               \
        [](FrmCtrl& w, int i) -> Slider& { return w.slider[i]; },         \
        [](FrmCtrl& w, int i) -> TextBox& { return w.box[i]; }
#define KNOB_SINGLE(image, slider, box)                                    \
    [](FrmCtrl& w, int) -> Image& { return w.image; },                    \
        [](FrmCtrl& w, int) -> Slider& { return w.slider; },              \
        [](FrmCtrl& w, int) -> TextBox& { return w.box; }

const KnobFamily GeqBandKnob{KNOB_ARRAYS(Image3, Slider3, Text3), 48, 400, 1950};
const KnobFamily ChannelLevelKnob{KNOB_ARRAYS(Image19, Slider1, Text1), 180, 420, 2020};
const KnobFamily MasterLevelKnob{KNOB_SINGLE(Image31, Slider31, Text31), 90, 420, 2020};
const KnobFamily GateThresholdKnob{KNOB_ARRAYS(Image14, Slider9, Text13), 6, 140, 970};
const KnobFamily GateAttackKnob{KNOB_ARRAYS(Image15, Slider10, Text14), 21, 140, 970};
const KnobFamily GateReleaseKnob{KNOB_ARRAYS(Image17, Slider11, Text15), 19, 140, 970};
const KnobFamily PeqGainKnob{KNOB_ARRAYS(Image25, Slider2, Text16), 48, 590, 2000};
const KnobFamily CompGainKnob{KNOB_ARRAYS(Image405, Slider405, Text405), 40, 510, 2310};
const KnobFamily CompThresholdKnob{KNOB_ARRAYS(Image4, Slider400, Text400), 200, 510, 2310};
const KnobFamily CompRatioKnob{KNOB_ARRAYS(Image5, Slider401, Text401), 13, 510, 2310};
const KnobFamily CompKneeKnob{KNOB_ARRAYS(Image7, Slider402, Text402), 100, 510, 2310};
const KnobFamily CompAttackKnob{KNOB_ARRAYS(Image9, Slider403, Text403), 39, 510, 2310};
const KnobFamily CompReleaseKnob{KNOB_ARRAYS(Image11, Slider404, Text404), 74, 510, 2310};
const KnobFamily SubMixKnob{KNOB_ARRAYS(Image21, Slider7, Text6), 100, 200, 1200};
const KnobFamily GeneratorLevelKnob{KNOB_SINGLE(Image30, Slider8, Text12), 52, 140, 970};
const KnobFamily LimiterThresholdKnob{KNOB_ARRAYS(Image22, Slider4, Text9), 200, 510, 2310};
const KnobFamily LimiterReleaseKnob{KNOB_ARRAYS(Image23, Slider5, Text10), 225, 510, 2310};
const KnobFamily LimiterAttackKnob{KNOB_ARRAYS(Image24, Slider6, Text11), 99, 510, 2310};
