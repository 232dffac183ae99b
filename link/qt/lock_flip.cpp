/*
 * Flips a lock ahead of the request and restores both copies when send returns nonzero.
 */
#include "link/qt/lock_flip.h"

bool FlipLock(double& recordFlag, uint8_t& systemByte, const std::function<int16_t(uint8_t)>& send)
{
    const double oldFlag = recordFlag;
    const uint8_t oldByte = systemByte;
    // Any nonzero flag counts as locked, so 0 becomes 1 and 1 becomes 0.
    const uint8_t newByte = recordFlag == 0.0 ? 1 : 0;
    recordFlag = newByte;
    systemByte = newByte;
    if (send(newByte) != 0) {
        recordFlag = oldFlag;
        systemByte = oldByte;
        return false;
    }
    return true;
}
