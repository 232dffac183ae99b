// The feedback eliminator of input 0 ("In A") or 1 ("In B"), on the control window of
// CurrentSlot and its unit (CurrentDevice()). Any other input does nothing (the clears then
// return 0 and send nothing).
//
// The setters store their control's value in the input's five AfsBlock bytes of the image
// (on, fixed-notch count, programme type, live lift, lift-after time) before their one request;
// a failed request leaves the stored byte changed.
#pragma once

#include <cstdint>

// "Fbk ON" (Check11): its byte, then the seven setting and clear controls of the input disabled
// while the eliminator runs (enabled when it is off), then CmdSetFeedbackOn. After success
// "AFS TEST" (Command8) is enabled only while both inputs' eliminators are off.
void SendFeedbackOn(int16_t in);

// Each stores its list index or check value (live lift: 1 ticked, else 0) and sends
// CmdSetFeedbackSettings with the input's four setting bytes; SendLiftAfterTime marks the
// request as a change of the lift-after time. A list with no entry chosen stores and sends
// nothing. SendLiveLiftOn also greys the lift-after list's text while the live lift is off.
void SendFixedNotchCount(int16_t in);   // Combo8
void SendAfsType(int16_t in);           // Combo5
void SendLiveLiftOn(int16_t in);        // Check17
void SendLiftAfterTime(int16_t in);     // Combo7

// CmdClearNotchFilters for the live notches, or for all notch filters of the input; the
// transaction's result (0 success or nothing sent).
int16_t ClearLiveNotches(int16_t in);
int16_t ClearAllNotches(int16_t in);

// One CmdResetNotchFilter for each notch from the stored fixed-notch count + 1 up to newCount,
// stopping at the first failure. The count is not stored here: call it while the image still
// holds the old one.
void ResetAddedNotches(int16_t in, int16_t newCount);
