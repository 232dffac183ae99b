/*
 * Copies the values one curve sweep needs out of a unit's DeviceRecord and the per-channel side
 * tables. An out-of-range unit or index returns the default inputs without reading any table.
 */
#include "graph/curve_inputs.h"

#include "app/state.h"

namespace {

// Half-open test, 0 <= value < count, so a negative number fails as well.
bool InRange(int value, int count) { return value >= 0 && value < count; }

}  // namespace

GeqBandInputs ReadGeqBandInputs(int16_t unit, int16_t band)
{
    if (!InRange(unit, UnitCount) || !InRange(band, GeqBandCount)) return {};
    const DeviceRecord& rec = DeviceRecords[unit];
    GeqBandInputs in;
    in.gainDb = rec.GeqGainDb[band];
    in.freqHz = rec.GeqFreqHz[band];
    in.q = rec.GeqQ[band];
    // The bypass flag belongs to the band's input, not the band: bands 0..27 read input 0 and
    // bands 28..55 read input 1.
    in.eqBypassed = EqBypassed[ChannelUnitIndex(GeqBandInput(band), unit)];
    return in;
}

PeqSectionInputs ReadPeqSectionInputs(int16_t unit, int16_t section, int16_t gainCode)
{
    if (!InRange(unit, UnitCount) || !InRange(section, PeqSectionCount)) return {};
    const DeviceRecord& rec = DeviceRecords[unit];
    PeqSectionInputs in;
    in.type = PeqTypes[ChannelUnitIndex(section, unit)];
    in.gainDb = rec.PeqGainDb[section];
    in.freqHz = rec.PeqFreqHz[section];
    in.bandwidth = rec.PeqBandwidth[section];
    in.bypass = rec.PeqBypass[section];
    // The caller supplies the gain code because the record holds no field for it.
    in.gainCode = gainCode;
    return in;
}

XoverFilterInputs ReadXoverFilterInputs(int16_t unit, int16_t filter)
{
    if (!InRange(unit, UnitCount) || !InRange(filter, XoverFilterCount)) return {};
    const DeviceRecord& rec = DeviceRecords[unit];
    return {rec.XoverFreqHz[filter], rec.XoverSlope[filter]};
}

OutputChannelState ReadOutputChannelState(int16_t unit, int16_t ch)
{
    // Only ChannelCount bounds ch here, so an input channel 0 or 1 is read as readily as an
    // output.
    if (!InRange(unit, UnitCount) || !InRange(ch, ChannelCount)) return {};
    OutputChannelState out;
    out.eqBypassed = EqBypassed[ChannelUnitIndex(ch, unit)];
    out.delaySamples = DelaySamples[ChannelUnitIndex(ch, unit)];
    out.polarityFlag = DeviceRecords[unit].PolarityFlag[ch];
    return out;
}
