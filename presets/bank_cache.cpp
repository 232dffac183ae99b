#include "presets/bank_cache.h"

std::array<SpeakerPresetRecord, FactoryBankSize + 1> FactorySpeakerCache{};
std::array<SpeakerPresetRecord, UserBankSize + 1> UserSpeakerCache{};
std::array<AmpPresetRecord, FactoryBankSize + 1> FactoryAmpCache{};
std::array<AmpPresetRecord, UserBankSize + 1> UserAmpCache{};
