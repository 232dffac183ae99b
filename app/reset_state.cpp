// The whole program's state back to its start, for tests: the shared tables, and each module's
// own tables through its reset or its start value.
#include "analyser/auto_eq_state.h"
#include "analyser/rta_state.h"
#include "analyser/target_curve.h"
#include "analyser/tone_level.h"
#include "app/image.h"
#include "app/state.h"
#include "graph/curve_stores.h"
#include "graph/phase.h"
#include "link/device_select.h"
#include "panel/meter_state.h"
#include "panel/peq_cursor.h"
#include "presets/bank_cache.h"
#include "setters/notch_view.h"

void ResetSharedState()
{
    ResetSharedTables();

    DeviceImages.fill(DeviceImage{});
    ImageBuffer = DeviceImage{};
    SetupImage = DeviceImage{};
    AutoEqBackupImage = DeviceImage{};

    ResetCurveStores();
    ResetQuadrantState();
    ResetMeterState();

    FactorySpeakerCache.fill(SpeakerPresetRecord{});
    UserSpeakerCache.fill(SpeakerPresetRecord{});
    FactoryAmpCache.fill(AmpPresetRecord{});
    UserAmpCache.fill(AmpPresetRecord{});
    SpeakerPresetList.fill(SpeakerPresetRecord{});
    AmpPresetList.fill(AmpPresetRecord{});

    DeviceIds.fill(0);
    DeviceNames.fill(std::string());
    ToneLevel.fill(0);
    TargetCurve.fill(0.0);
    NotchViewNextInputA = 0;
    CursorArmed.fill(0);
    CursorMoved.fill(0);
    ResetAnalyserState();
    ResetAutoEqState();
}
