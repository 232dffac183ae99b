/*
 * Modal view of the notch filters the feedback eliminator has placed on each input. The
 * constructor builds two frames of NotchFilterCount rows (title, frequency box, insert box), each
 * with a heading and a hidden "Reading" label. It then calls Load, which clears the boxes and
 * starts Timer1 unless Offline. Each Tick reads one input's notch bytes from the current unit into
 * its device image through ReadNotches, shows them with ShowNotches and flips NotchViewNextInputA
 * so the next tick takes the other input. Leave, reject and closeEvent all stop the timer and
 * restore both mouse pointers.
 */
#include "setters/qt/FrmFbkView.h"

#include "app/image.h"
#include "app/state.h"
#include "link/address_map.h"
#include "link/commands.h"
#include "link/frame.h"
#include "link/qt/transaction.h"
#include "panel/qt/FrmCtrl.h"
#include "setters/notch_view.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <string>

namespace {

constexpr int32_t FirstTickMs = 200;
// Set only after a tick has read an input completely; until then ticks keep the first, shorter
// interval.
constexpr int32_t NextTickMs = 2000;
constexpr uint32_t ReadingColour = 0x0000C0;
constexpr int RowTop = 600;
constexpr int RowStep = 330;

// No reply can come while the program is offline: a request then "succeeds" without sending.
bool LinkGone() { return Offline != False || PortOpen == False; }

// Turns word wrap off on the label's widget so a caption wider than its box stays on one line.
void OneLine(Label& label) { static_cast<QLabel*>(label.Widget())->setWordWrap(false); }

void Boxed(Label& box)
{
    box.SetAlignment(2);
    box.SetBorderStyle(1);
}

} // namespace

FrmFbkView::FrmFbkView(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("FrmFbkView");
    setWindowTitle("Notch Filter");
    setFixedSize(TwipsToPixels(6375), TwipsToPixels(5595));
    // Two columns of twelve rows in a small window: the texts take the small dialog font, and the
    // titles and headings stay on one line.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    // Indexed by input, so input 0 fills Frame1 and input 1 fills Frame2, placed 3105 units to its
    // right.
    Frame* frames[2] = {&Frame1, &Frame2};
    for (int input = 0; input < 2; ++input) {
        Frame& frame = *frames[input];
        frame.Move(120 + 3105 * input, 120, 2985, 4740);
        frame.SetCaption(input == 0 ? "Notch Filter  Channel A" : "Notch Filter  Channel B");
        QWidget* inside = frame.Widget();
        Label& heading = Label5.Add(input, inside);
        heading.Move(1170, 300, 1800, 255);
        heading.SetCaption("  Fc (Hz)           Insert");
        OneLine(heading);
        for (int notch = 0; notch < NotchFilterCount; ++notch) {
            // Both inputs share flat control arrays: with twelve notches, notch 3 of input 1 is
            // index 15.
            const int i = NotchFilterCount * input + notch;
            // Rows step down by RowStep: notch 2 has its boxes at 600 + 660 = 1260 and its title
            // 30 lower.
            const double top = RowTop + RowStep * notch;
            Label& title = Label2.Add(i, inside);
            title.Move(60, top + 30, 1260, 255);
            title.SetCaption("Notch Filter " + std::to_string(notch + 1));
            OneLine(title);
            Label& frequency = Label1.Add(i, inside);
            frequency.Move(1335, top, 870, 285);
            Boxed(frequency);
            Label& insert = Label3.Add(i, inside);
            insert.Move(2265, top, 630, 285);
            Boxed(insert);
        }
        // Beside the heading, where the rows leave the frame room.
        Label& reading = Label4.Add(input, inside);
        reading.Move(90, 300, 1020, 255);
        reading.SetCaption("Reading");
        reading.SetForeColor(ReadingColour);
    }
    Command1.Move(2580, 5010, 1215, 435);
    Command1.SetCaption("Salir");
    Command1.onClick = [this] { Leave(); };
    // Kept off until Load decides whether the link allows reading.
    Timer1.SetEnabled(false);
    Timer1.onTimer = [this] { Tick(); };

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Load();
}

// Drops the callback so the timer calls no lambda on this dialog while its members are being
// destroyed.
FrmFbkView::~FrmFbkView() { Timer1.onTimer = nullptr; }

void FrmFbkView::Load()
{
    // Clears what an earlier tick may have shown, so the boxes stay blank until this view reads
    // them.
    Label4[0].SetVisible(false);
    Label4[1].SetVisible(false);
    for (int i = 0; i < 2 * NotchFilterCount; ++i) {
        Label1[i].SetCaption("");
        Label3[i].SetCaption("");
    }
    if (Offline == False) {
        Timer1.SetInterval(FirstTickMs);
        Timer1.SetEnabled(true);
    }
}

void FrmFbkView::Tick()
{
    // NotchViewNextInputA is global, so a new view resumes with the input after the last one read
    // completely.
    const int input = NotchViewNextInputA != False ? 0 : 1;
    if (LinkGone()) {
        Timer1.SetEnabled(false);
        EndReading();
        return;
    }
    // The reads below wait for each reply, so both windows show the hourglass until EndReading.
    SetMousePointer(CurrentPanel(), vbArrowHourglass);
    SetMousePointer(this, vbArrowHourglass);
    Label4[input].SetVisible(true);
    // Repaints at once so "Reading" appears before the requests run.
    Label4[input].Refresh();
    // On failure nothing is cleared and NotchViewNextInputA stays, so the next tick retries the
    // same input at the same interval.
    if (!ReadNotches(input))
        return;
    ShowNotches(input);
    NotchViewNextInputA = input == 0 ? False : True;
    EndReading();
    Timer1.SetInterval(NextTickMs);
}

bool FrmFbkView::ReadNotches(int input)
{
    ParamBlock& block = DeviceImages[CurrentDevice()].ParamBlock;
    // The input's table is NotchFourByteReads four-byte words followed by NotchMaskBytes single
    // bytes; word k starts at base + 4k, e.g. base + 8 for k = 2.
    const int base = NotchTableAt(input);
    for (int k = 0; k < NotchFourByteReads; ++k) {
        const int at = base + 4 * k;
        // LinkGone is checked before every request, so going offline mid-read stops the read; the
        // next tick then sees it and ends reading.
        if (LinkGone() || SendCurrentUnitCommand(CmdReadBytes4, ReadBytes4Params(WorkingAddress(at))) != 0)
            return false;
        // The four reply bytes land at the same offsets in the image as in the unit's table.
        std::ranges::copy(ReadBytes4Reply(ReplyBuffer), block.begin() + at);
    }
    for (int k = 0; k < NotchMaskBytes; ++k) {
        // The mask bytes follow the last four-byte word.
        const int at = base + 4 * NotchFourByteReads + k;
        if (LinkGone() || SendCurrentUnitCommand(CmdReadByte, ReadByteParams(WorkingAddress(at))) != 0)
            return false;
        block[at] = ReadByteReply(ReplyBuffer);
    }
    return true;
}

void FrmFbkView::ShowNotches(int input)
{
    const ParamBlock& block = DeviceImages[CurrentDevice()].ParamBlock;
    for (int notch = 0; notch < NotchFilterCount; ++notch) {
        const int i = NotchFilterCount * input + notch;
        // Both texts are worked out from the whole block, not only this row's bytes.
        Label1[i].SetCaption(NotchFrequencyText(block, input, notch));
        Label3[i].SetCaption(NotchInsertText(block, input, notch));
    }
}

void FrmFbkView::EndReading()
{
    Label4[0].SetVisible(false);
    Label4[1].SetVisible(false);
    SetMousePointer(CurrentPanel(), vbDefault);
    SetMousePointer(this, vbDefault);
}

void FrmFbkView::Leave()
{
    Timer1.SetEnabled(false);
    SetMousePointer(CurrentPanel(), vbDefault);
    SetMousePointer(this, vbDefault);
    // 0 is QDialog::Rejected.
    done(0);
}

// Esc goes through Leave so the timer stops and the pointers return to normal before closing.
void FrmFbkView::reject() { Leave(); }

// The close box takes this path instead of Leave: same cleanup, then Qt's own handling closes the
// dialog.
void FrmFbkView::closeEvent(QCloseEvent* event)
{
    Timer1.SetEnabled(false);
    SetMousePointer(CurrentPanel(), vbDefault);
    SetMousePointer(this, vbDefault);
    QDialog::closeEvent(event);
}
