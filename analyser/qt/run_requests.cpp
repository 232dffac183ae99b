/*
 * Sends the DSP setting pair that marks a run's start or end, each setting as one write to DSP
 * block 14, and tests a request for both a zero send status and an answer.
 */
#include "analyser/qt/run_requests.h"

#include "link/commands.h"
#include "link/qt/transaction.h"

namespace {

constexpr uint8_t RunDspBlock = 14;

bool SendDspPair(uint8_t first, uint8_t second)
{
    if (SendCurrentUnitCommand(CmdWriteDspSetting, {RunDspBlock, 0, 0x01, 0xFC, 0x00, first, 0x00, 0}) != 0)
        return false;
    return SendCurrentUnitCommand(CmdWriteDspSetting, {RunDspBlock, 0, 0x01, 0xFA, 0x00, second, 0x00, 0}) == 0;
}

}  // namespace

bool SendRunDspStart() { return SendDspPair(0x80, 0x40); }
bool SendRunDspEnd() { return SendDspPair(0x02, 0x01); }

bool AnsweredRequest(uint8_t command, const CommandParams& params)
{
    return SendCurrentUnitCommand(command, params) == 0 && LastRequestAnswered();
}
