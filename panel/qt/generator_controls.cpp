#include "panel/qt/generator_controls.h"

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/factory.h"
#include "app/state.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "outputs/snapping.h"
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/knob_controls.h"
#include "setters/generator_codes.h"
#include "setters/qt/generator.h"

#include <string>

namespace {

constexpr int PinkNoiseItem = 1;
constexpr double NoiseLevelLowest = -46;

uint8_t GeneratorType() { return DeviceImages[CurrentDevice()].ParamBlock[GeneratorIdx + GeneratorTypePos]; }

std::string LevelShown(int32_t step, bool) { return GeneratorLevelText(GeneratorLevelCode(step), GeneratorType()); }

// The pink-noise level nearest to a typed one, in dBu.
double SnapNoiseLevel(double dbu) { return NoiseLevelToIndex(dbu) + NoiseLevelLowest; }

void LevelChain(int16_t)
{
    MuteGeneratorInputs();
    SendGeneratorLevel();
    UnmuteGeneratorInputs();
}

// The slider takes 52 - index, that is 6 - the snapped level.
const KnobBehaviour LevelControl{&GeneratorLevelKnob, LevelShown, -1,
                                 {KnobEnter::ClampSnap, NoiseLevelLowest, 6, SnapNoiseLevel, nullptr, nullptr, 6, -1},
                                 {LevelChain, nullptr, nullptr}};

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
    WireKnob(window, LevelControl, 0);
}
