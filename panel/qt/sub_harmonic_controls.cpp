#include "panel/qt/sub_harmonic_controls.h"

#include "app/flag_bracket.h"
#include "app/state.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/input_dynamics.h"

namespace {

bool InputsFollow() { return InputLinked[CurrentDevice()] == 1; }

void BypassClicked(FrmCtrl& w, int16_t in)
{
    if (UpdatingControls == True)
        return;
    SendSubHarmonic(in);
    if (!InputsFollow())
        return;
    const int16_t other = static_cast<int16_t>(1 - in);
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
    }
}
