/*
 * Connects each input's sub-harmonic bypass box, range up-down and mix knob. The box and up-down
 * handlers send their own input's setting. While the inputs are linked, they then copy the value
 * to the other input's control under UpdatingControls and send that input too. WireKnob handles
 * the mix knob from the MixControl description.
 */
#include "panel/qt/sub_harmonic_controls.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "outputs/link_partners.h"
#include "outputs/qt/mirrors.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_controls.h"
#include "setters/qt/input_dynamics.h"
#include "setters/sub_harmonic_codes.h"

#include <string>

namespace {

bool InputsFollow() { return InputsLinked(CurrentDevice()); }

// The step is shown as the text of its mix code; the bool is ignored.
std::string MixShown(int32_t step, bool) { return SubMixText(SubMixCode(step)); }

const KnobBehaviour MixControl{&SubMixKnob, MixShown, -1,
                               {KnobEnter::ClampRound, 0, SubMixMax, nullptr, nullptr, nullptr, SubMixMax, -1},
                               {SendSubHarmonic, nullptr, MirrorSubHarmonic}};

void BypassClicked(FrmCtrl& w, int16_t in)
{
    if (UpdatingControls == True)
        return;
    SendSubHarmonic(in);
    if (!InputsFollow())
        return;
    // Inputs are 0 and 1, so 1 - in is the other one.
    const int16_t other = static_cast<int16_t>(1 - in);
    // Under UpdatingControls the other box's handler returns at its first check, so the copy
    // neither sends again nor bounces back.
    WithFlag(UpdatingControls, [&] { w.Check15[other].SetValue(w.Check15[in].Value()); });
    SendSubHarmonic(other);
}

void RangeChanged(FrmCtrl& w, int16_t in)
{
    if (UpdatingControls == True)
        return;
    SendSubHarmonicRange(in);
    if (!InputsFollow())
        return;
    const int16_t other = static_cast<int16_t>(1 - in);
    // The same guard keeps the other up-down's onChange quiet while its value is copied.
    WithFlag(UpdatingControls, [&] { w.UpDown4[other].SetValue(w.UpDown4[in].Value()); });
    SendSubHarmonicRange(other);
}

} // namespace

void WireSubHarmonicControls(FrmCtrl& window)
{
    FrmCtrl* w = &window;
    for (int16_t in = 0; in < 2; ++in) {
        window.Check15[in].onClick = [w, in] { BypassClicked(*w, in); };
        window.UpDown4[in].onChange = [w, in] { RangeChanged(*w, in); };
        WireKnob(window, MixControl, in);
    }
}
