/*
 * Writes noise-gate texts: the threshold comes from its formula (code 2 gives "-80"), and attack
 * and release are their tables' own entries.
 */
#include "setters/noise_gate_codes.h"

#include "app/numtext.h"
#include "app/tables.h"

std::string NoiseGateThresholdText(int code) { return WholeText(NoiseGateThresholdDbu(code)); }

std::string NoiseGateAttackText(int code) { return TableAt(GateAttackText, code); }

std::string NoiseGateReleaseText(int code) { return TableAt(GateReleaseText, code); }
