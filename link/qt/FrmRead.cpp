/*
 * Lists the current unit's memories and recalls the chosen one. The constructor lays out the
 * window and calls Load, which fills the list from the current unit's DeviceRecord and selects the
 * first entry. "Leer" runs Recall: it refuses an empty memory, asks before changing the current
 * setting, then hands the memory index, progress bar and label to RecallMemory and closes the
 * window.
 */
#include "link/qt/FrmRead.h"

#include "app/state.h"
#include "link/memory_names.h"
#include "link/qt/memories.h"

namespace {
// A memory whose status is above this is empty.
constexpr double LastStoredStatus = 63;
}  // namespace

FrmRead::FrmRead(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmRead");
    setWindowTitle("Leer memoria");
    // Wide enough for three columns of "09: " and a 16-character name.
    setFixedSize(TwipsToPixels(7200), TwipsToPixels(3900));
    Label1.Move(120, 120, 2000, 255);
    Label1.SetCaption("Memoria");
    List1.Move(120, 400, 6960, 2055);
    List1.SetColumns(3);
    List1.Widget()->setToolTip("Seleccionar memoria");
    Label2.Move(120, 2580, 6960, 255);
    Label2.SetCaption("Por favor espere, cargando.......");
    ProgressBar1.Move(120, 2880, 6960, 255);
    Command1.Add(0, this).Move(4545, 3300, 1215, 375);
    Command1[0].SetCaption("Cancelar");
    Command1[0].onClick = [this] { done(0); };
    Command1.Add(1, this).Move(5865, 3300, 1215, 375);
    Command1[1].SetCaption("Leer");
    Command1[1].onClick = [this] { Recall(); };
    Load();
}

void FrmRead::Load()
{
    // The progress bar and wait label start hidden; RecallMemory is given both.
    ProgressBar1.SetVisible(false);
    Label2.SetVisible(false);
    Label2.Refresh();
    const DeviceRecord& record = DeviceRecords[CurrentDevice()];
    for (int k = 0; k < MemoryCount; ++k)
        List1.AddItem(MemoryListEntry(k, record.MemoryNames[k]));
    List1.SetListIndex(0);
    List1.SetSelected(0, true);
}

void FrmRead::Recall()
{
    const int32_t k = List1.ListIndex();
    // A negative index returns without closing the window.
    if (k < 0)
        return;
    // A status above 63 (64, for example) marks the memory empty, so nothing is recalled.
    if (DeviceRecords[CurrentDevice()].MemoryStatus[k] > LastStoredStatus) {
        MsgBox("Memoria Vacia", vbCritical, "Leer memoria");
        return;
    }
    if (MsgBox("Desea modificar la memoria actual?", vbYesNo, "Leer memoria") != vbYes)
        return;
    // The hourglass pointer shows while RecallMemory runs.
    SetMousePointer(this, vbArrowHourglass);
    RecallMemory(static_cast<int16_t>(k), ProgressBar1, Label2);
    SetMousePointer(this, vbDefault);
    done(0);
}
