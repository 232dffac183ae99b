// The input link (In B follows In A), the three output-pair links (Out1&2, Out3&4, Out5&6) and
// "Link ALL limiters", switched from the side menu and the toolbar of the control window of
// CurrentSlot, for its unit (CurrentDevice()).
//
// Making a link asks first, sends only the link request, then copies the leading channel onto
// its partner with sending suspended (the copy is followed, still suspended, by a pause of
// 3000 ms for the inputs, 1500 ms for a pair). Unlinking sends the request and copies nothing.
// A failed link request stops before any caption, tab or copy; the image byte and the shared
// flag keep their new value.
#pragma once

#include <cstdint>

// Side-menu colours of a link shown as on.
inline constexpr uint32_t LinkOnColour = 0x00FF00;        // green
inline constexpr uint32_t LimitersLinkedColour = 0x0000FF; // red

// Any non-zero InputLink byte counts as linked here: it is cleared without a question. From 0 the
// user is asked; Yes writes 1. The hourglass shows while the link is applied.
void ToggleInputLink();
// InputLinked takes the image's InputLink byte, the byte goes to the unit and, for 1, In A is
// copied onto In B and the In B tab goes (the In A tab reads "InputA&&B").
void ApplyInputLink();

// pair 0..2. A linked pair is unlinked without a question; otherwise the user is asked first.
// OutputLinkBits is rebuilt from the four OutputLinked flags.
void ToggleOutputLink(int16_t pair);
// OutputLinked(pair) takes its bit of OutputLinkBits, the whole byte goes to the unit and, when
// the pair is linked, its first output is copied onto the second.
void ApplyOutputLink(int16_t pair);

// Flips OutputLinked(3), rebuilds OutputLinkBits and sends it; repaints its item on success.
void ToggleLinkAllLimiters();
// Side-menu item 15 red while all limiters are linked, else button face.
void PaintLinkAllLimiters();

// The link state as the window shows it, shared with the window refresh: side-menu item 4
// ("Input Linked" green / "Input Link" button face); the input tabs (linked: In A reads
// "InputA&&B", the In B tab hidden and its picture disabled; else "InputA" and "InputB", both
// usable); item 11 + pair after OutputLinked(pair).
void ShowInputLinkItem(bool linked);
void ShowInputTabs(bool linked);
void ShowOutputLinkItem(int16_t pair);
