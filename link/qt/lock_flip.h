// Flips one of the unit's two locks: the record's flag and the image's system byte take the new
// state, the request tells the unit, and a failed request puts both back.
#pragma once

#include <cstdint>
#include <functional>

// send(newByte) sends the request and returns SendCommand's result. True when the unit took it.
bool FlipLock(double& recordFlag, uint8_t& systemByte, const std::function<int16_t(uint8_t)>& send);
