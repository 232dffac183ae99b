// The copy of a leading channel onto its linked partner in the control window of CurrentSlot,
// group by group: the group's controls are copied with UpdatingControls True (their handlers stay
// idle), then the partner's setters run with it False, so that the partner's texts, record,
// image bytes, knobs and curves follow. The callers suspend sending around the copy.
#pragma once

#include <cstdint>

// In A onto In B: source, level, delay, polarity, sub-harmonic generator, noise gate,
// compressor and its gain, EQ bypass, the 28 graphic-EQ bands, feedback eliminator (with In B's
// stored fixed-notch count taken first), meter mode. Mute and name stay.
void CopyInputAToB();

// Output `source` onto output `target` (0..5, Out1 = 0): level, limiter, both crossover filters,
// EQ bypass, the section bypass state, the three parametric sections, polarity, delay, meter
// mode. Routing, mute, name and the graph's view state stay. Other numbers do nothing.
void CopyOutputToPartner(int16_t source, int16_t target);
