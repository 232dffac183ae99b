/*
 * Switches the input link, the three output-pair links and the all-limiters link of the current
 * unit, keeping each in its image byte, in the shared InputLinked/OutputLinked flags and on the
 * side menu. A Toggle procedure writes the new state into the image: it sets the InputLink byte
 * directly, or rebuilds OutputLinkBits from the four OutputLinked flags. Its Apply partner then
 * reads that byte back into the flag, sends it and repaints; only a new link goes on to copy the
 * leading channel. The Show procedures only repaint from the state they are given or from the
 * flags, and the refresh calls them as well.
 */
#include "outputs/qt/links.h"

#include "app/flag_bracket.h"
#include "app/image.h"
#include "app/state.h"
#include "app/text_lists.h"
#include "link/commands.h"
#include "link/qt/transaction.h"
#include "outputs/qt/channel_tab.h"
#include "outputs/qt/link_copies.h"
#include "panel/qt/FrmCtrl.h"
#include "ui/color.h"
#include "ui/services.h"

namespace {

// Indices into the side-menu labels Label20: the input link item, the first pair's item (pair p
// uses 11 + p) and the all-limiters item.
constexpr int InputLinkItem = 4;
constexpr int FirstPairItem = 11;
constexpr int LimitersItem = 15;
// Milliseconds slept after a copy, while sending is still suspended.
constexpr int32_t InputCopyPauseMs = 3000;
constexpr int32_t PairCopyPauseMs = 1500;

constexpr const char* LinkQuestionTitle = "Input Link";
constexpr const char* PairWords[3] = {"Output1 a Output2", "Output3 a Output4", "Output5 a Output6"};

// Re-read on every call, for whichever unit is current; writes go straight into its image.
uint8_t& InputLinkByte() { return DeviceImages[CurrentDevice()].ParamBlock[InputLinkIdx]; }
uint8_t& OutputLinkByte() { return DeviceImages[CurrentDevice()].ParamBlock[OutputLinkBitsIdx]; }

bool AskToLink(const std::string& what)
{
    return MsgBox("La funcion Link copiara " + what + ".\r\nEsta seguro?", vbYesNo, LinkQuestionTitle) == vbYes;
}

void SetPointer(int16_t pointer)
{
    if (FrmCtrl* window = CurrentPanel())
        SetMousePointer(window, pointer);
}

// The hourglass shows while `apply` runs; the default pointer comes back on every exit.
template <class Apply>
void WithHourglass(Apply apply)
{
    // The destructor runs on every exit of apply, including the early returns of the Apply
    // procedures after a failed send.
    struct Restore {
        ~Restore() { SetPointer(vbDefault); }
    } restore;
    SetPointer(vbArrowHourglass);
    apply();
}

void RebuildOutputLinkByte()
{
    // Bit n holds OutputLinked[n]; for flags {1, 0, 1, 0} the byte is 1 + 4 = 5.
    OutputLinkByte() = static_cast<uint8_t>(OutputLinked[0] + 2 * OutputLinked[1] + 4 * OutputLinked[2]
                                            + 8 * OutputLinked[3]);
}

bool SendInputLink(uint8_t linkByte)
{
    return SendCurrentUnitCommand(CmdSetInputLink, InputLinkParams(linkByte)) == 0;
}

bool SendOutputLinks(uint8_t linkBits)
{
    return SendCurrentUnitCommand(CmdSetOutputLinks, OutputLinksParams(linkBits)) == 0;
}

// The copy onto the partner reaches the unit through no request of its own: the unit is told of
// the link only. The pause lies inside the suspended span.
template <class Copy>
void CopySuspended(Copy copy, int32_t pauseMs)
{
    FlagBracket suspended(SuspendSend);
    copy();
    Sleep(pauseMs);
}

}  // namespace

void ShowInputLinkItem(bool linked)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    Label& item = window->Label20[InputLinkItem];
    item.SetForeColor(linked ? LinkOnColour : vbButtonFace);
    item.SetCaption(linked ? "Input Linked" : "Input Link");
}

void ShowInputTabs(bool linked)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    if (linked) {
        window->Label8[1].SetVisible(false);
        window->Image26[1].SetEnabled(false);
        window->Label8[0].SetCaption("InputA&&B");
    } else {
        window->Label8[1].SetVisible(true);
        window->Image26[1].SetEnabled(true);
        window->Label8[0].SetCaption("InputA");
        window->Label8[1].SetCaption("InputB");
    }
}

void ShowOutputLinkItem(int16_t pair)
{
    FrmCtrl* window = CurrentPanel();
    if (window == nullptr)
        return;
    const bool linked = OutputLinked[pair] == 1;
    Label& item = window->Label20[FirstPairItem + pair];
    item.SetForeColor(linked ? LinkOnColour : vbButtonFace);
    item.SetCaption(linked ? OutputLinkedText[pair] : OutputLinkText[pair]);
}

void ToggleInputLink()
{
    if (InputLinkByte() != 0) {
        InputLinkByte() = 0;
    } else {
        if (!AskToLink("InputA a InputB"))
            return;
        InputLinkByte() = 1;
    }
    WithHourglass(ApplyInputLink);
}

void ApplyInputLink()
{
    const uint8_t linkByte = InputLinkByte();
    // The raw byte is stored even when it is neither 0 nor 1; only exactly 1 counts as linked
    // below, so a byte of 2 shows both input tabs and copies nothing.
    InputLinked[CurrentDevice()] = linkByte;
    if (!SendInputLink(linkByte))
        return;
    if (linkByte != 1) {
        ShowInputLinkItem(false);
        ShowInputTabs(false);
        return;
    }
    ShowInputLinkItem(true);
    if (CurrentTab == 1)
        SelectChannelTab(0);
    CopySuspended(CopyInputAToB, InputCopyPauseMs);
    ShowInputTabs(true);
    SetPointer(vbDefault);
}

void ToggleOutputLink(int16_t pair)
{
    if (pair < 0 || pair > 2)
        return;
    if (OutputLinked[pair] != 0) {
        OutputLinked[pair] = 0;
    } else {
        if (!AskToLink(PairWords[pair]))
            return;
        OutputLinked[pair] = 1;
    }
    // Apply reads the flag back from this byte, so the byte must be rebuilt first.
    RebuildOutputLinkByte();
    WithHourglass([pair] { ApplyOutputLink(pair); });
}

void ApplyOutputLink(int16_t pair)
{
    if (pair < 0 || pair > 2)
        return;
    const uint8_t linkByte = OutputLinkByte();
    // For byte 5 (binary 101), pair 1 reads bit 1 and becomes 0.
    OutputLinked[pair] = MaskBit(linkByte, pair) ? 1 : 0;
    if (!SendOutputLinks(linkByte))
        return;
    ShowOutputLinkItem(pair);
    if (OutputLinked[pair] != 1)
        return;
    // Pair p copies output 2p onto 2p + 1: pair 1 copies Out3 (2) onto Out4 (3).
    CopySuspended([pair] { CopyOutputToPartner(static_cast<int16_t>(2 * pair), static_cast<int16_t>(2 * pair + 1)); },
                  PairCopyPauseMs);
    SetPointer(vbDefault);
}

void ToggleLinkAllLimiters()
{
    OutputLinked[3] = OutputLinked[3] == 1 ? 0 : 1;
    RebuildOutputLinkByte();
    // On a failed send the flag and the image byte keep their new value, but the item keeps its
    // old colour.
    if (SendOutputLinks(OutputLinkByte()))
        PaintLinkAllLimiters();
}

void PaintLinkAllLimiters()
{
    if (FrmCtrl* window = CurrentPanel())
        window->Label20[LimitersItem].SetForeColor(OutputLinked[3] == 1 ? LimitersLinkedColour : vbButtonFace);
}
