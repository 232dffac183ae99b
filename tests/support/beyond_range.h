// Bytes that a damaged file or a unit could hold but the window's controls cannot show, one or
// more in each family: levels, equaliser gains, frequencies, bandwidth steps, list indices, check
// bytes, dynamics, delays, bit masks of sections, and the system and view bytes the window reads.
#pragma once

#include <cstdint>
#include <span>

#include "app/factory.h"
#include "app/image.h"

// Into a working block (ParamBlock bytes 0..463).
inline void PutBytesBeyondTheirControls(std::span<uint8_t> block)
{
    const auto word = [&](int at, uint16_t value) {
        block[at] = static_cast<uint8_t>(value >> 8);
        block[at + 1] = static_cast<uint8_t>(value & 0xFF);
    };
    block[GainIdx[0]] = 255;                       // levels: 0..180
    block[GainIdx[2]] = 200;
    block[MasterLevelIdx] = 120;                   // 0..90
    block[CompGainIdx[1]] = 60;                    // 0..40
    block[GeqIdx[3]] = 200;                        // equaliser gains: 0..48
    block[PeqIdx[4] + PeqGainPos] = 99;
    block[PeqIdx[0] + PeqTypePos] = 40;            // nine types
    block[PeqIdx[0] + PeqStepPos] = 250;           // 0..197
    word(PeqIdx[1] + PeqFreqPos, 0xFFFF);          // frequencies: 20..20000
    word(PeqIdx[2] + PeqFreqPos, 5);
    word(XoverIdx[2] + XoverFreqPos, 0x8000);
    word(XoverIdx[5] + XoverFreqPos, 3);
    block[XoverIdx[3] + XoverSlopePos] = 30;       // lists
    block[RouteIdx[0]] = 9;
    block[RouteIdx[5]] = 9;
    block[AfsIdx[0] + AfsTypePos] = 9;
    block[AfsIdx[0] + AfsFixedNotchesPos] = 20;
    block[AfsIdx[0] + AfsLiftAfterPos] = 30;
    block[GeneratorIdx + GeneratorToneBandPos] = 60;
    block[GeneratorIdx + GeneratorTypePos] = 7;
    block[LimiterIdx[4] + LimiterBypassPos] = 5;   // check bytes: 0 or 1
    block[SubIdx[0] + SubBypassPos] = 7;
    block[CompIdx[1] + CompBypassPos] = 3;
    block[GateIdx[0] + GateOnPos] = 4;
    block[AfsIdx[1] + AfsLiveLiftPos] = 6;
    block[PeqBypIdx[3]] = 0xFA;                    // three sections: bits 0..2
    block[CompIdx[0] + CompThresholdPos] = 250;    // dynamics
    block[CompIdx[0] + CompRatioPos] = 99;
    block[GateIdx[1] + GateThresholdPos] = 99;
    block[SubIdx[1] + SubMixPos] = 200;
    block[SubIdx[1] + SubRangePos] = 7;
    block[LimiterIdx[3] + LimiterThresholdPos] = 255;
    block[LimiterIdx[3] + LimiterReleasePos] = 255;
    block[LimiterIdx[3] + LimiterAttackPos] = 255;
    word(DelayIdx[3], 0xFFFF);                     // delays
    block[DelayIdx[3] + 2] = 200;
}

// The system bytes the window reads (device system addresses).
inline void PutSystemBytesBeyondTheirControls(std::span<uint8_t> sys)
{
    sys[SysDelayUnit] = 7;
    sys[SysLimiterUnit] = 3;
    sys[SysTempUnit] = 5;
    sys[SysTemperature] = 200;
}

inline void PutViewBytesBeyondTheirControls(ViewBlock& view)
{
    view[CursorFlagAt(3)] = 5;
    view[OverlayFlagAt(1, 2)] = 7;
    view[ViewModeAt(4)] = 9;
}
