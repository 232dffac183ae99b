// The working-block fields that linking a pair carries from its leading
// channel to its partner. The unit copies them itself when a link byte links
// a pair anew; the control window copies the same fields through its
// controls, and then lays these bytes over its image so that the image keeps
// what the unit holds, a byte beyond its control's range included.
#pragma once

#include <cstdint>
#include <span>

// In A onto In B: source, level, delay, polarity, sub-harmonic generator,
// noise gate, compressor and its gain, EQ bypass, the 28 graphic-EQ bands,
// feedback eliminator settings, meter mode. Mute, name and the notch tables
// stay. `block` holds at least the working block.
void CopyInputFieldsAToB(std::span<uint8_t> block);

// Output `source` onto output `target` (0..5, Out1 = 0): level, limiter, both
// crossover filters, EQ bypass, the section bypass bits, the three parametric
// sections, polarity, delay, meter mode. Routing, mute and name stay. Other
// numbers copy nothing.
void CopyOutputFields(std::span<uint8_t> block, int source, int target);
