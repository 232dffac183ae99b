// A flag held True for a stretch of code: True from construction, False again at every exit of
// the scope (an early return or an exception included). False, not the value it had before: the
// program's guard flags (UpdatingControls, ScrollSync, SuspendSend, PollPaused, ...) are never
// nested on purpose, and a bracket inside another one clears the flag for the outer one too.
//
//   {
//       FlagBracket updating(UpdatingControls);
//       window.Check14[ch].SetValue(1);   // its click handler sees UpdatingControls True
//   }                                     // UpdatingControls is False here
#pragma once

#include <cstdint>

#include "app/state.h"

class FlagBracket {
public:
    explicit FlagBracket(int16_t& flag) : flag_(flag) { flag_ = True; }
    ~FlagBracket() { flag_ = False; }
    FlagBracket(const FlagBracket&) = delete;
    FlagBracket& operator=(const FlagBracket&) = delete;

private:
    int16_t& flag_;
};

// Runs `change` inside a FlagBracket of `flag`.
template <class Change>
void WithFlag(int16_t& flag, Change change)
{
    FlagBracket bracket(flag);
    change();
}
