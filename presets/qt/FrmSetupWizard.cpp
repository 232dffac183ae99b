/*
 * Runs a four-page setup wizard whose pages are the frames in Frame1, shown one at a time by
 * ShowPage as Next and Back move page_. The choices live in two places: the mode, input-link and
 * routing click handlers write straight into SetupImage.ParamBlock, while names, preset selections
 * and each pair's stereo option stay in the controls; Choices gathers both. The preset lists are
 * rebuilt from the bank caches into SpeakerPresetList and AmpPresetList, each item carrying its
 * array position. The constructor builds every page, fills the lists, resets the choices and only
 * then sets the mode list from SetupImage. The options and routing lists stay disabled, so the
 * chosen mode alone sets them.
 */
#include "presets/qt/FrmSetupWizard.h"

#include "app/image.h"
#include "app/state.h"
#include "presets/bank_cache.h"
#include "presets/qt/bank_transfer.h"
#include "ui/services.h"
#include "ui/tab_order.h"

#include <QFont>
#include <QPalette>
#include <QGuiApplication>
#include <QScreen>

#include <array>

namespace {

// Sizes and positions are in twips, converted with TwipsToPixels: the pages take the top 5400 of
// the 6090 client height, and the bottom buttons sit below them at 5580.
constexpr double ClientWidth = 12135;
constexpr double ClientHeight = 6090;
constexpr double PageHeight = 5400;
constexpr double ButtonTop = 5580;

constexpr int LastPage = 3;
// Rows are 480 apart; PairMiddleTop is midway between a pair's two rows, e.g. pair 0 at (1440 +
// 1920) / 2 = 1680.
constexpr std::array<double, OutputCount> RowTop = {1440, 1920, 2400, 2880, 3360, 3840};
constexpr std::array<double, OutputPairCount> PairMiddleTop = {1680, 2640, 3600};

// Output page columns.
constexpr double RoutingLeft = 1200, RoutingWidth = 1215;
constexpr double PairLeft = 2520, PairWidth = 2535;
constexpr double SpeakerLeft = 5160, SpeakerWidth = 3015;
constexpr double AmpLeft = 8280, AmpWidth = 2415;
constexpr double NameLeft = 10800, NameWidth = 1095;
constexpr double ListHeight = 315;

constexpr uint32_t PairPanelColour = RGB(192, 192, 192);
constexpr uint32_t ServiceFaceColour = RGB(128, 128, 128);

constexpr std::array<const char*, OutputCount> InitialNames = {"Low-A", "Low-B", "Mid-A", "Mid-B", "High-A", "High-B"};
// Indexes into RoutingTexts, so the outputs alternate In A and In B.
constexpr std::array<uint8_t, OutputCount> InitialRouting = {0, 1, 0, 1, 0, 1};
constexpr std::array<const char*, 3> RoutingTexts = {"In A", "In B", "In A+B"};

struct ServiceButton {
    double Left;
    const char* Caption;
    const char* ConfirmTitle;  // nullptr: no confirmation
    PresetBank Bank;
};

// The two user banks carry no confirmation title, so ServiceClick reads them without asking.
const std::array<ServiceButton, 4> ServiceButtons = {{
    {120, "     Preset Bafle           de fabrica     en equipo", "Preset Bafle de fabrica en equipo",
     PresetBank::FactorySpeaker},
    {1680, "       Preset Amp              de fabrica      en equipo", "Preset Amp de fabrica en equipo",
     PresetBank::FactoryAmp},
    {8880, "      Preset Bafle               de usuario        en equipo", nullptr, PresetBank::UserSpeaker},
    {10440, "      Preset Amp             de usuario        en equipo", nullptr, PresetBank::UserAmp},
}};

constexpr const char* ConfirmText = "     Esta operacion tardara unos minutos, desea continuar?";

// The mode sets the pair options and leaves them disabled; their captions stay legible on the grey.
void ReadableWhileDisabled(OptionButton& option)
{
    // Only the Disabled colour group is changed, so enabled options keep their normal palette.
    QPalette palette = option.Widget()->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(64, 64, 64));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    option.Widget()->setPalette(palette);
}

void SelectFirst(ListControl& list)
{
    // An empty list, for example when no record in either bank is present, is left with no
    // selection.
    if (list.ListCount() > 0) list.SetListIndex(0);
}

}  // namespace

FrmSetupWizard::FrmSetupWizard(QWidget* parent) : QDialog(parent)
{
    setObjectName("FrmSetupWizard");
    Build();

    ProgressBar1.SetVisible(false);
    // The service-button faces and captions are shown only with a connected unit in service mode.
    const bool service = Offline == False && ServiceMode != False;
    for (int b = 0; b < 4; ++b) {
        Shape2[b].SetVisible(service);
        Label4[b].SetVisible(service);
    }
    // Page 0 is shown before the lists are filled, which also hides "Atras" from the start.
    ShowPage(0);
    FillSpeakerPresetLists();
    FillAmpPresetLists();
    InitSetupChoices();
    // Must follow InitSetupChoices, which writes the SystemModeIdx byte this reads.
    Combo4->SetListIndex(SetupImage.ParamBlock[SystemModeIdx]);
    // The link option, every pair's options and every routing list are disabled; SelectMode sets
    // their values programmatically.
    for (int i = 0; i < 2; ++i) {
        Option2[i].SetEnabled(false);
        for (int pair = 0; pair < OutputPairCount; ++pair) PairButton(pair, i).SetEnabled(false);
    }
    for (int n = 0; n < OutputCount; ++n) Combo3[n].SetEnabled(false);
}

void FrmSetupWizard::Build()
{
    setWindowTitle("Asistente de la configuracion del sistema");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsToPixels(ClientWidth), TwipsToPixels(ClientHeight));
    // Centres the fixed-size dialog on the primary screen's available area when a screen is
    // reported.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Every page is built up front, and Frame1's keys equal page numbers, so ShowPage can index
    // them directly.
    for (int page = 0; page <= LastPage; ++page) BuildPage(page);

    Command2.Move(120, ButtonTop, 1215, 375);
    Command2.SetCaption("Cancelar");
    Command2.onClick = [this] { done(Rejected); };
    Command3.Move(7920, ButtonTop, 1215, 375);
    Command3.SetCaption("Atras");
    Command3.onClick = [this] { Back(); };
    ProgressBar1.Move(1560, ButtonTop + 60, 6120, 255);
    Command1.Move(10800, ButtonTop, 1215, 375);
    Command1.SetCaption("Siguiente");
    Command1.onClick = [this] { Next(); };
    // The buttons below the pages, left to right, come after the pages' controls.
    SetTabOrder({&Text1[OutputCount - 1], &Command2, &Command3, &Command1});
}

// Each label is owned by texts_, so it lives as long as the window; bold text, the default, also
// gets alignment 2 and a 12-point bold font.
Label& FrmSetupWizard::AddText(QWidget* parent, const std::string& text, double left, double top, double width,
                               double height, bool bold)
{
    Label& label = *texts_.emplace_back(std::make_unique<Label>(parent));
    label.Move(left, top, width, height);
    label.SetCaption(text);
    label.SetBackStyle(0);
    if (bold) {
        label.SetAlignment(2);
        label.Widget()->setFont(QFont("MS Sans Serif", 12, QFont::Bold));
    }
    return label;
}

void FrmSetupWizard::BuildPage(int page)
{
    // The page frame is added before the case code runs, since BuildModePage and BuildOutputPage
    // look it up through Frame1[page].
    Frame& frame = Frame1.Add(page, this);
    frame.Move(0, 0, ClientWidth, PageHeight);
    frame.Widget()->setStyleSheet("QGroupBox { border: none; }");
    QWidget* w = frame.Widget();
    const std::string next = "Presione \"Siguiente\" para continuar";
    switch (page) {
    case 0:
        AddText(w, "Bienvenido al asistente de configuracion del sistema.", 120, 1200, 11895, 375);
        AddText(w, "El asistente le ayudara a configurar el sistema", 120, 2040, 11895, 375);
        AddText(w, next, 120, 3600, 11895, 375);
        break;
    case 1: BuildModePage(); break;
    case 2: BuildOutputPage(); break;
    // Covers page 3, the last page.
    default:
        AddText(w, "El asistente de configuracion ha finalizado!", 120, 1560, 11895, 375);
        AddText(w, "Presione \"Cargar\" para la nueva configuracion o \"Cancelar\" para salir.", 120, 2520, 11895,
                375);
        break;
    }
}

void FrmSetupWizard::BuildModePage()
{
    QWidget* w = Frame1[1].Widget();
    AddText(w, "Por favor seleccione la configuracion del sistema de entrada", 120, 960, 11895, 375);
    AddText(w, "Modo", 4080, 2100, 900, 300, false).SetAlignment(1);
    // combo4_ owns the list and Combo4 is the public pointer to it, so Combo4 stays nullptr until
    // this page is built.
    combo4_ = std::make_unique<ComboBox>(w);
    Combo4 = combo4_.get();
    Combo4->Move(5160, 2040, 1815, ListHeight);
    for (const char* mode : SystemModeTexts) Combo4->AddItem(mode);
    // SelectMode ignores a negative index, so a click with nothing selected changes nothing.
    Combo4->onClick = [this] { SelectMode(Combo4->ListIndex()); };

    // The input-link options lie beyond the page's right edge: the mode sets them.
    const std::array<const char*, 2> link = {"Dual Mono (Input Unlinked)", "Stereo (Input Linked)"};
    for (int i = 0; i < 2; ++i) {
        OptionButton& option = Option2.Add(i, w);
        // Placed at ClientWidth + 240 = 12375 and 15375, past the 12135-wide page, so the options
        // are never on screen.
        option.Move(ClientWidth + 240 + 3000 * i, 2760, 2535, 255);
        option.SetCaption(link[i]);
        // The index itself is stored: 0 for the unlinked option, 1 for the linked one.
        option.onClick = [i] { SetupImage.ParamBlock[InputLinkIdx] = static_cast<uint8_t>(i); };
    }
    AddText(w, "or", ClientWidth + 2820, 2760, 300, 255, false);
    AddText(w, "Presione \"Siguiente\" para continuar", 120, 4200, 11895, 375);
}

void FrmSetupWizard::BuildOutputPage()
{
    QWidget* w = Frame1[2].Widget();
    AddText(w, "Por favor seleccione la configuracion del sistema de salida", 120, 240, 11895, 375);
    const std::pair<double, const char*> headings[] = {{RoutingLeft, "Routing"}, {PairLeft, "Modo"},
                                                       {SpeakerLeft, "Preset Bafle"}, {AmpLeft, "Preset Amp"},
                                                       {NameLeft, "Nombre"}};
    const double widths[] = {RoutingWidth, PairWidth, SpeakerWidth, AmpWidth, NameWidth};
    for (int h = 0; h < 5; ++h) AddText(w, headings[h].second, headings[h].first, 960, widths[h], 375);

    // Row by row, each left to right, so that Tab follows the page as it reads; the pair's mode
    // options and amplifier list go with its first row.
    for (int n = 0; n < OutputCount; ++n) {
        AddText(w, "Output " + std::to_string(n + 1), 120, RowTop[n] + 30, 1000, 255, false);
        ComboBox& routing = Combo3.Add(n, w);
        routing.Move(RoutingLeft, RowTop[n], RoutingWidth, ListHeight);
        for (const char* text : RoutingTexts) routing.AddItem(text);
        // Stores the selected index (0 In A, 1 In B, 2 In A+B) in output n's routing byte of
        // SetupImage.
        routing.onClick = [this, n] {
            SetupImage.ParamBlock[OutputBlockAt(n) + OutRoutingOfs] = static_cast<uint8_t>(Combo3[n].ListIndex());
        };
        // Even rows start a pair: n = 0, 2, 4 give pairs 0, 1, 2, whose options and amplifier list
        // are created here so they fall in tab order with that pair's first row.
        if (n % 2 == 0) BuildPairOptions(n / 2);
        Combo1.Add(n, w).Move(SpeakerLeft, RowTop[n], SpeakerWidth, ListHeight);
        // One amplifier list per pair, placed at the pair's midpoint between its two rows.
        if (n % 2 == 0) Combo2.Add(n / 2, w).Move(AmpLeft, PairMiddleTop[n / 2], AmpWidth, ListHeight);
        TextBox& name = Text1.Add(n, w);
        name.Move(NameLeft, RowTop[n], NameWidth, ListHeight);
        name.SetMaxLength(ChannelNameLength);
        // Names are capped at ChannelNameLength and start from InitialNames.
        name.SetText(InitialNames[n]);
    }
    BuildServiceButtons(w);
    AddText(w, "Presione \"Siguiente\" para continuar", 3240, 4680, 5520, 375);
}

void FrmSetupWizard::BuildPairOptions(int pair)
{
    Frame& panel = PairPanel.Add(pair, Frame1[2].Widget());
    // The grey panel starts 60 above the pair's first row and spans both rows, e.g. pair 1 from
    // 2340 with height 795.
    panel.Move(PairLeft, RowTop[2 * pair] - 60, PairWidth, 795);
    panel.SetBackColor(PairPanelColour);
    panel.Widget()->setStyleSheet("QGroupBox { border: none; background-color: rgb(192, 192, 192); }");
    // Pairs 0, 1 and 2 use Option1, Option3 and Option4; PairButton and Choices use the same
    // mapping.
    ControlArray<OptionButton>& options = pair == 0 ? Option1 : pair == 1 ? Option3 : Option4;
    const std::array<const char*, 2> captions = {"Mono", "Stereo"};
    for (int i = 0; i < 2; ++i) {
        OptionButton& option = options.Add(i, panel.Widget());
        option.Move(120 + 1380 * i, 270, 960, 255);
        option.SetCaption(captions[i]);
        option.SetBackColor(PairPanelColour);
        ReadableWhileDisabled(option);
        // Clicks only reposition the pair's speaker lists; the stereo choice itself is read from
        // the option's value by Choices.
        option.onClick = [this, pair, i] { PairClick(pair, i); };
    }
    AddText(panel.Widget(), "or", 1080, 270, 300, 255, false);
}

void FrmSetupWizard::BuildServiceButtons(QWidget* page)
{
    for (int b = 0; b < 4; ++b) {
        Shape& face = Shape2.Add(b, page);
        // Each button is a grey shape with a white label over it; only the label has a click
        // handler.
        face.Move(ServiceButtons[b].Left, 4440, 1455, 855);
        face.SetShapeKind(4);
        face.SetFillStyle(0);
        face.SetFillColor(ServiceFaceColour);
        face.SetBorderColor(ServiceFaceColour);
        Label& caption = Label4.Add(b, page);
        caption.Move(ServiceButtons[b].Left + 60, 4500, 1335, 735);
        caption.SetCaption(ServiceButtons[b].Caption);
        caption.SetBackStyle(0);
        caption.SetForeColor(vbWhite);
        caption.SetAlignment(2);
        caption.onClick = [this, b] { ServiceClick(b); };
    }
}

OptionButton& FrmSetupWizard::PairButton(int pair, int index)
{
    return (pair == 0 ? Option1 : pair == 1 ? Option3 : Option4)[index];
}

// Resets SetupImage to the starting choices: lanes unlinked, routing from InitialRouting, and the
// mode taken from the current unit's mode byte through SystemModeOf.
void FrmSetupWizard::InitSetupChoices()
{
    ParamBlock& setup = SetupImage.ParamBlock;
    setup[InputLinkIdx] = 0;
    for (int n = 0; n < OutputCount; ++n) setup[OutputBlockAt(n) + OutRoutingOfs] = InitialRouting[n];
    setup[SystemModeIdx] = static_cast<uint8_t>(SystemModeOf(DeviceImages[CurrentDevice()].ParamBlock[SystemModeIdx]));

    // The controls are set to match: Dual Mono, Mono for every pair, routing lists showing the
    // stored bytes (Out2 shows "In B"), and the first preset in every list.
    Option2[0].SetValue(true);
    for (int pair = 0; pair < OutputPairCount; ++pair) PairButton(pair, 0).SetValue(true);
    for (int n = 0; n < OutputCount; ++n) {
        Combo3[n].SetListIndex(setup[OutputBlockAt(n) + OutRoutingOfs]);
        SelectFirst(Combo1[n]);
    }
    for (int pair = 0; pair < OutputPairCount; ++pair) SelectFirst(Combo2[pair]);
}

void FrmSetupWizard::SelectMode(int mode)
{
    if (mode < 0) return;
    // The mode's table supplies the input link, each pair's option and every output's routing.
    const SystemMode& table = SystemModeTable(mode);
    Option2[table.InputLink].SetValue(true);
    for (int pair = 0; pair < OutputPairCount; ++pair) {
        switch (table.Pairs[pair]) {
        case PairOption::Stereo: PairButton(pair, 1).SetValue(true); break;
        case PairOption::Mono: PairButton(pair, 0).SetValue(true); break;
        // Neither clears both options and places the lists as Mono does: the first list on its own
        // row and the second one shown.
        case PairOption::Neither:
            PairButton(pair, 0).SetValue(false);
            PairButton(pair, 1).SetValue(false);
            // Each output of such a pair takes its own preset, so both lists show.
            Combo1[2 * pair].SetTop(RowTop[2 * pair]);
            Combo1[2 * pair + 1].SetVisible(true);
            break;
        }
    }
    // The routing lists are set to the table's values; the mode byte is written into SetupImage
    // last.
    for (int n = 0; n < OutputCount; ++n) Combo3[n].SetListIndex(table.Routing[n]);
    SetupImage.ParamBlock[SystemModeIdx] = static_cast<uint8_t>(mode);
}

void FrmSetupWizard::PairClick(int pair, int index)
{
    // Stereo puts one speaker list at the pair's midpoint and hides the second; e.g. pair 1 moves
    // Combo1[2] to 2640 and hides Combo1[3].
    const bool stereo = index == 1;
    Combo1[2 * pair].SetTop(stereo ? PairMiddleTop[pair] : RowTop[2 * pair]);
    Combo1[2 * pair + 1].SetVisible(!stereo);
}

void FrmSetupWizard::FillSpeakerPresetLists()
{
    // Rebuilds SpeakerPresetList from the factory bank cache and then the user bank cache,
    // skipping records that are not present.
    for (int n = 0; n < OutputCount; ++n) Combo1[n].Clear();
    speakerLast_ = -1;
    auto take = [this](const SpeakerPresetRecord& record) {
        if (!IsPresent(record)) return;
        // Every list gets the items in the same order, with position as item data, so a list index
        // equals the array position; 3 present factory and 2 present user records fill positions
        // 0..4 and leave speakerLast_ at 4.
        SpeakerPresetList[++speakerLast_] = record;
        for (int n = 0; n < OutputCount; ++n) Combo1[n].AddItem(PresetName(record), speakerLast_);
    };
    for (const SpeakerPresetRecord& r : SpeakerBankCache(PresetBank::FactorySpeaker)) take(r);
    for (const SpeakerPresetRecord& r : SpeakerBankCache(PresetBank::UserSpeaker)) take(r);
    // A refill drops earlier selections and reselects the first entry.
    for (int n = 0; n < OutputCount; ++n) SelectFirst(Combo1[n]);
}

void FrmSetupWizard::FillAmpPresetLists()
{
    for (int pair = 0; pair < OutputPairCount; ++pair) Combo2[pair].Clear();
    ampLast_ = -1;
    auto take = [this](const AmpPresetRecord& record) {
        if (!IsPresent(record)) return;
        AmpPresetList[++ampLast_] = record;
        for (int pair = 0; pair < OutputPairCount; ++pair) Combo2[pair].AddItem(PresetName(record), ampLast_);
    };
    for (const AmpPresetRecord& r : AmpBankCache(PresetBank::FactoryAmp)) take(r);
    for (const AmpPresetRecord& r : AmpBankCache(PresetBank::UserAmp)) take(r);
    for (int pair = 0; pair < OutputPairCount; ++pair) SelectFirst(Combo2[pair]);
}

void FrmSetupWizard::ShowPage(int page)
{
    page_ = page;
    // The page frames share one rectangle, so all but the chosen one are hidden and that one is
    // raised.
    for (int p = 0; p <= LastPage; ++p) Frame1[p].SetVisible(p == page);
    Frame1[page].ZOrder(0);
    Command3.SetVisible(page != 0);
}

void FrmSetupWizard::Next()
{
    // On the last page the button reads "Cargar" and loads instead of moving on.
    if (page_ == LastPage) {
        LoadSystemPreset();
        return;
    }
    ShowPage(page_ + 1);
    Command1.SetCaption(page_ == LastPage ? "Cargar" : "Siguiente");
}

void FrmSetupWizard::Back()
{
    if (page_ == 0) return;
    ShowPage(page_ - 1);
    // Stepping back always leaves the last page, so the caption returns to "Siguiente".
    Command1.SetCaption("Siguiente");
}

void FrmSetupWizard::ServiceClick(int button)
{
    const ServiceButton& service = ServiceButtons[button];
    // Factory banks ask first, and answering No reads nothing.
    if (service.ConfirmTitle != nullptr && MsgBox(ConfirmText, vbYesNo, service.ConfirmTitle) == vbNo) return;
    ReadPresetBankToCache(service.Bank);
}

void FrmSetupWizard::ReadPresetBankToCache(PresetBank bank)
{
    // Without an answering unit there is nothing to read: the caches stay as they are.
    if (Offline != False) return;
    const bool speaker = BankLayout(bank).Speaker;
    SetMousePointer(this, vbArrowHourglass);
    // The hourglass stays up for the whole bank read, which reports its progress on ProgressBar1.
    const bool read = speaker ? ReadPresetBank(bank, SpeakerBankCache(bank), ProgressBar1)
                              : ReadPresetBank(bank, AmpBankCache(bank), ProgressBar1);
    SetMousePointer(this, vbDefault);
    // On a failed read the cache file is not written and the lists are not refilled.
    if (!read) return;
    const bool cached = WriteBankCacheFile(bank);
    ProgressBar1.SetVisible(false);
    if (!cached) ReportCacheUnsaved(bank);
    // Only the lists of the bank's kind are rebuilt, which resets their selections.
    if (speaker)
        FillSpeakerPresetLists();
    else
        FillAmpPresetLists();
}

SystemPresetChoices FrmSetupWizard::Choices() const
{
    const ParamBlock& setup = SetupImage.ParamBlock;
    SystemPresetChoices c;
    c.Mode = setup[SystemModeIdx];
    c.InputLink = setup[InputLinkIdx];
    for (int n = 0; n < OutputCount; ++n) {
        c.Routing[n] = setup[OutputBlockAt(n) + OutRoutingOfs];
        c.Names[n] = Text1[n].Text();
        // SpeakerPosition and AmpPosition rely on the list index equalling the array position,
        // which the fill order guarantees.
        c.SpeakerPosition[n] = Combo1[n].ListIndex();
    }
    for (int pair = 0; pair < OutputPairCount; ++pair) {
        const ControlArray<OptionButton>& options = pair == 0 ? Option1 : pair == 1 ? Option3 : Option4;
        // A pair counts as stereo only when its "Stereo" option is set, so Neither reads as not
        // stereo.
        c.Stereo[pair] = options[1].Value();
        c.AmpPosition[pair] = Combo2[pair].ListIndex();
    }
    return c;
}

// The global CreateSystemPreset is named with :: because the member has the same name.
void FrmSetupWizard::CreateSystemPreset() { ::CreateSystemPreset(Choices()); }
