#include "panel/qt/generator_controls.h"

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/factory.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/qt/generator.h"

namespace {

constexpr int PinkNoiseItem = 1;

bool FedByGenerator(uint8_t input)
{
    return DeviceImages[CurrentDevice()].ParamBlock[RouteIdx[input]] == 1;
}

// Mutes (1) or releases (0) each input fed by the generator, In A first, whatever the generator
// gives now; false once a request failed.
bool MuteFedInputs(uint8_t muted)
{
    for (uint8_t input = 0; input < 2; ++input)
        if (FedByGenerator(input)
            && SendCurrentUnitCommand(CmdSetGeneratorInputMute, GeneratorInputMuteParams(input, muted)) != 0)
            return false;
    return true;
}

void TypeChosen(FrmCtrl& w)
{
    if (UpdatingControls == True)
        return;
    WithFlag(UpdatingControls, [&] { w.Combo6.SetListIndex(PinkNoiseItem); });
    if (!MuteFedInputs(1))
        return;
    ApplyPinkNoise();
    MuteFedInputs(0);
}

} // namespace

void WireGeneratorControls(FrmCtrl& window)
{
    FrmCtrl* w = &window;
    window.Combo6.onClick = [w] { TypeChosen(*w); };
}
