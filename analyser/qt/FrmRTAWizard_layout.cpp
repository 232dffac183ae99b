// The analyser window's controls and their places (twips). The pages fill the window; the two
// run pages cover its lower part, from the top of the "Graphic EQ" frame down.
#include "analyser/qt/FrmRTAWizard.h"

#include "analyser/analyser_levels.h"
#include "app/numtext.h"
#include "app/tables.h"
#include "panel/qt/panel_pictures.h"
#include "panel/qt/panel_style.h"

#include <QLabel>
#include <cstdio>

namespace {

constexpr double WindowWidth = 12960;
constexpr double WindowHeight = 7500;
constexpr double GraphFrameTop = 420;
constexpr double GraphFrameHeight = 3810;
constexpr double GraphLeft = 480;       // the graph area inside "RTA Graph"
constexpr double GraphTop = 360;
// The lower half starts 60 twips below the graph frame: 420 + 3810 + 60 = 4290. The "Graphic EQ"
// and target strips, the generator and the two run pages all hang from this value.
constexpr double LowerTop = GraphFrameTop + GraphFrameHeight + 60;  // top of "Graphic EQ"
constexpr double StripWidth = 10695;
constexpr double StripHeight = 2520;
// The side column starts 120 twips right of the 10695-wide strips placed at 120 (120 + 10695 + 120
// = 10935). It ends at 10935 + 1905 = 12840, which leaves 120 twips to the window's edge.
constexpr double SideLeft = 10935;      // the column right of the graph
constexpr double SideWidth = 1905;
// The step row sits 150 twips below the strips: 4290 + 2520 + 150 = 6960. A step 300 high then
// ends at 7260, inside the 7500 window.
constexpr double StepTop = LowerTop + StripHeight + 150;
constexpr double StepHeight = 300;
// Twenty-eight columns at this pitch take 28 × 360 = 10080 twips, just inside the 10095-wide graph
// area.
constexpr double BandPitch = 360;
// With this offset the first knob centre falls at 300 + 180 = 480, the same offset GraphLeft gives
// the bar columns above.
constexpr double StripBandLeft = 300;   // first band column inside a strip
// A band box runs from 2190 to 2190 + 225 = 2415, inside the strip's height of 2520.
constexpr double BoxTop = 2190;
// The band names under the bar graphs: small enough that neighbours one band pitch apart
// ("2.5K" and "3.15K") stay clearly apart.
constexpr double BandNamePoints = 6.0;

constexpr uint32_t StepColour = RGB(30, 34, 37);
constexpr uint32_t BarGreen = RGB(0, 255, 0);
constexpr uint32_t MarkerWhite = RGB(255, 255, 255);

// Band names: hertz below 1 kHz, kilohertz with a "K" above it, whole kilohertz from 10 kHz on
// ("10K", "12K", "16K"), written with a point whatever the locale.
std::string BandName(double hz)
{
    // Above 10 kHz the division is truncated by the integer cast. For example, 12500 Hz gives 12
    // and so "12K".
    if (hz >= 10000)
        return WholeText(static_cast<int>(hz / 1000)) + "K";
    if (hz >= 1000)
        return DoubleText(hz / 1000, false) + "K";
    return DoubleText(hz, false);
}

void StylePage(Frame& page)
{
    // Pages have no caption and the page colour, so they read as plain panels. The cover Frame7(0)
    // is styled the same way.
    page.SetCaption("");
    page.SetBackColor(PanelPageColour);
}

// A check box or option button in the light text of the captions, in their regular font (a
// group's bold font would pass to it otherwise).
void StyleChoice(Control& choice)
{
    choice.SetForeColor(PanelTextColour);
    choice.Widget()->setFont(PanelFont());
}

void AddItems(ComboBox& list, std::initializer_list<const char*> items)
{
    for (const char* item : items) list.AddItem(item);
}

// Each label is heap-owned through a unique_ptr in `owned`. The returned reference therefore stays
// valid when later push_backs grow the vector.
Label& Caption(std::vector<std::unique_ptr<Label>>& owned, QWidget* parent, const std::string& text,
               double left, double top, double width, double height = 240, bool bold = false,
               double points = 8.0)
{
    owned.push_back(std::make_unique<Label>(parent));
    Label& label = *owned.back();
    label.Move(left, top, width, height);
    label.SetCaption(text);
    StyleCaption(label, bold, points);
    return label;
}

// Band knob column `i` of a strip: legend, groove, knob, off-view slider and box.
void BuildBandColumn(FrmRTAWizard& w, QWidget* strip, int band, int column, int positions)
{
    // Centre of a column inside its strip. For example, column 2 gives 300 + 720 + 180 = 1200.
    const double centre = StripBandLeft + BandPitch * column + BandPitch / 2;
    // The legend names the band by `column`, not by `band`, so target column k (index 28 + k)
    // shows the name of band k.
    AddLegend(strip, centre - BandPitch / 2, 285, BandPitch, 150,
              QString::fromStdString(BandName(GeqFreq[column])), Qt::AlignCenter, 6.0);
    AddKnobTrack(strip, centre, BandKnobTopMin + Px(KnobPictureHeight / 2.0 - 1),
                 BandKnobTopMax + Px(KnobPictureHeight / 2.0 + 1));
    // The slider takes the array index `band` (0..27 on the EQ strip, 28..55 on the target strip).
    // It is centred at positions / 2: 48 positions give 24, 16 give 8.
    Slider& slider = w.Slider3.Add(band, strip);
    slider.SetMax(positions);
    slider.SetValue(positions / 2);
    // The slider sits off the strip's left edge, so only the knob is seen; SeenThrough(knob)
    // follows once the knob exists.
    slider.Move(-Px(400), 0, Px(30), Px(20));
    Image& knob = w.Image3.Add(band, strip);
    knob.SetPicture(KnobPicture(false));
    // The knob's top comes from KnobTop for the same middle position, so knob and slider start in
    // agreement.
    knob.Move(centre - Px(KnobPictureWidth / 2.0), KnobTop(positions / 2, BandKnobTopMin, BandKnobTopMax, positions),
              Px(KnobPictureWidth), Px(KnobPictureHeight));
    knob.Widget()->setCursor(Qt::SizeVerCursor);
    slider.SeenThrough(knob);
    TextBox& box = w.Text3.Add(band, strip);
    // The box is inset 15 twips on each side of its column, 330 wide.
    box.Move(centre - BandPitch / 2 + 15, BoxTop, BandPitch - 30, 225);
    StyleEntryBox(box);
    box.SetText("0");
}

// Background column, bar and marker of band `index` in a bar graph.
void BuildBarColumn(FrmRTAWizard& w, QWidget* graph, int index, int column)
{
    // The column comes from `column`, not `index`. Target band 28 + k therefore lands at the same
    // x as live band k.
    const double left = BandPitch * column;
    Frame& background = w.Frame18.Add(index, graph);
    background.Move(left, 0, BarColumnWidth, BarGraphHeight);
    background.SetBackColor(RGB(63, 72, 77));
    Frame& bar = w.Frame12.Add(index, graph);
    // The bar starts at the cleared height and the marker at the level-0 top. Readings later move
    // both.
    bar.Move(left, ClearedBarTop(true), BarColumnWidth, BarHeight);
    bar.SetBackColor(BarGreen);
    PictureBox& marker = w.Picture2.Add(index, graph);
    marker.Move(left, BarTop(0, true), BarColumnWidth, MarkerHeight);
    marker.SetBackColor(MarkerWhite);
}

}  // namespace

QWidget* FrmRTAWizard::AddGroup(QWidget* parent, const std::string& caption, double left, double top,
                                double width, double height)
{
    // The frame is owned by groups_ and lives as long as the window; only its widget is returned
    // for children.
    return AddStyledGroup(groups_, parent, caption, left, top, width, height);
}

Label& FrmRTAWizard::AddStep(ControlArray<Label>& array, int index, int shape, QWidget* page,
                             const char* caption, double left, double top, double width)
{
    // Every call passes its own Shape2 index; across the window they run 0..12 without repeats.
    // The face extends 60 twips left and right and 45 above and below the label. For example, a
    // 1200-wide step gets a 1320-wide face.
    Shape& face = Shape2.Add(shape, page);
    face.Move(left - 60, top - 45, width + 120, StepHeight + 90);
    face.SetShapeKind(4);
    face.SetFillStyle(0);
    face.SetFillColor(StepColour);
    face.SetBorderColor(PanelAccentColour);
    Label& step = array.Add(index, page);
    // The label text is pushed 30 twips down inside the face and ends at the same bottom as the
    // step row, top + 300.
    step.Move(left, top + 30, width, StepHeight - 30);
    step.SetCaption(caption);
    step.SetAlignment(2);
    StyleCaption(step, true, 8.5);
    step.Widget()->setCursor(Qt::PointingHandCursor);
    return step;
}

void FrmRTAWizard::BuildWindow()
{
    setWindowTitle("Asistente Auto EQ");
    // Only the title and close hints are set, so the title bar gives no minimise or maximise. The
    // close box goes through closeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed at 12960 × 7500 twips. The frames placed beyond WindowWidth in
    // BuildHiddenSettings depend on this and stay out of view.
    setFixedSize(TwipsToPixels(WindowWidth), TwipsToPixels(WindowHeight));
    setPalette(PanelPalette());
    setAutoFillBackground(true);
    setFont(PanelFont());

    // All five pages exist before any Build* call, because each builder fetches its page's widget
    // through Frame3[page].
    for (int page = 0; page <= 4; ++page) StylePage(Frame3.Add(page, this));
    for (int page = 0; page <= 2; ++page) Frame3[page].Move(0, 0, WindowWidth, WindowHeight);
    // The run pages start at LowerTop − 60 = 4230 and are 7500 − 4290 + 60 = 3270 high. They cover
    // the strip and step row of the page beneath while leaving the graph visible.
    for (int page = 3; page <= 4; ++page)
        Frame3[page].Move(0, LowerTop - 60, WindowWidth, WindowHeight - LowerTop + 60);

    BuildIntroPage();
    BuildAnalyserPage();
    BuildTargetPage();
    BuildPinkPage();
    BuildTonePage();
    BuildHiddenSettings();
    // Page 0 gets its ZOrder call last of the three, so the intro page is the one in front.
    Frame3[1].ZOrder(0);
    Frame3[2].ZOrder(0);
    Frame3[0].ZOrder(0);
}

void FrmRTAWizard::BuildIntroPage()
{
    QWidget* page = Frame3[0].Widget();
    Label& heading = Label2.Add(0, page);
    heading.Move(480, 360, 8000, 480);
    heading.SetCaption("Asistente Auto EQ");
    StyleCaption(heading, true, 16);
    const char* lines[] = {"El asistente Auto EQ fijara los siguientes parametros:",
                           "- Noise Gate bypass = ON",
                           "- Feedback Eliminator = OFF, restablecer notch filter",
                           "- Sub Harmonics generator bypass = ON",
                           "- RMS Compressor bypass = ON",
                           "- GEQ bypass = OFF"};
    // The first line is bold at 720; the five parameter lines are indented to 1080. The rows are
    // 360 apart, so the last is at 1320 + 5 × 360 = 3120.
    for (int i = 0; i < 6; ++i)
        Caption(captions_, page, lines[i], i == 0 ? 720 : 1080, 1320 + 360 * i, 9000, 300, i == 0, 10);
    Caption(captions_, page, "Presione \"Siguiente\" para continuar", 720, StepTop - 720, 9000, 300, false, 10);
    // "Salir" is Label6(0) over Shape2(0). "Siguiente" is Label5(0), whose right edge is at 12960
    // − 1440 + 1200 = 12720.
    AddStep(Label6, 0, 0, page, "Salir", 240, StepTop, 1200);
    AddStep(Label5, 0, 1, page, "Siguiente", WindowWidth - 1440, StepTop, 1200);
}

void FrmRTAWizard::BuildAnalyserPage()
{
    QWidget* page = Frame3[1].Widget();
    Label& heading = Label2.Add(1, page);
    heading.Move(240, 60, 6000, 330);
    heading.SetCaption("Ajustar Mic / Level Generador");
    StyleCaption(heading, true, 11);

    BuildLiveGraph(page);
    BuildEqStrip(page);
    BuildGenerator(page);

    AddStep(Label6, 1, 2, page, "Atras", 240, StepTop, 1200);
    // The "Eq Flat" button is built by hand with the same geometry AddStep gives. Its face is at
    // 1800 − 60 = 1740 and is 1200 + 120 wide; it uses Shape1 and not Shape2.
    PlaceControl(Shape1, page, 1740, StepTop - 45, 1320, StepHeight + 90);
    Shape1.SetShapeKind(4);
    Shape1.SetFillStyle(0);
    Shape1.SetFillColor(StepColour);
    Shape1.SetBorderColor(PanelAccentColour);
    PlaceControl(Label399, page, 1800, StepTop + 30, 1200, StepHeight - 30);
    Label399.SetCaption("Eq Flat");
    Label399.SetAlignment(2);
    StyleCaption(Label399, true, 8.5);
    Label399.Widget()->setCursor(Qt::PointingHandCursor);
    // Label5(2) with Shape2(3) starts the pink-noise run. It is 3000 wide for its longer caption.
    AddStep(Label5, 2, 3, page, "Inicio Auto EQ  Pink Noise", 5400, StepTop, 3000);
    AddStep(Label5, 7, 4, page, "Finalizar", WindowWidth - 1440, StepTop, 1200);
}

void FrmRTAWizard::BuildLiveGraph(QWidget* page)
{
    // The graph frame has the strips' left edge and width, so graph and strip columns share their
    // horizontal places.
    PlaceControl(Frame2, page, 120, GraphFrameTop, StripWidth, GraphFrameHeight);
    StyleGroup(Frame2, "RTA Graph");
    QWidget* holder = Frame2.Widget();
    // Frame1(3) is the live graph; the target page uses Frame1(4).
    Frame& graph = Frame1.Add(3, holder);
    graph.Move(GraphLeft, GraphTop, 10095, BarGraphHeight);
    graph.SetBackColor(RGB(20, 22, 24));
    for (int b = 0; b < AnalyserBandCount; ++b) {
        BuildBarColumn(*this, graph.Widget(), b, b);
        // The captions are children of Frame2, not of the graph, so they add GraphLeft themselves.
        // They are shifted 10 twips left of the bar column.
        const double left = GraphLeft + BandPitch * b - 10;
        Label& level = Label1.Add(b, holder);
        level.Move(left, GraphTop + BarGraphHeight + 30, BandPitch, 210);
        level.SetAlignment(2);
        StyleCaption(level, false, 6.0);
        Label& name = Label27.Add(b, holder);
        // Names are 120 wider than a column and centred on it (left − 60), so long names such as
        // "3.15K" fit. They sit 240 below the graph, under the level captions at 30.
        name.Move(left - 60, GraphTop + BarGraphHeight + 240, BandPitch + 120, 210);
        name.SetCaption(BandName(GeqFreq[b]));
        name.SetAlignment(2);
        StyleDimCaption(name, BandNamePoints);
    }
    // Label17 uses indexes 0 and 4 here and 10 and 9 on the target page. The bottom caption ends
    // 60 twips past the graph's foot: −150 + 210.
    Label& top = Label17.Add(0, holder);
    top.Move(0, GraphTop - 60, GraphLeft, 210);
    top.SetCaption("+16dB");
    StyleDimCaption(top, 6.5);
    Label& bottom = Label17.Add(4, holder);
    bottom.Move(0, GraphTop + BarGraphHeight - 150, GraphLeft, 210);
    bottom.SetCaption("-42dB");
    StyleDimCaption(bottom, 6.5);

    // "EQ Curva" sits at the top right of Frame2, from 9060 to 10440, inside its 10695 width.
    PlaceControl(Shape6, holder, 9060, 15, 1380, 300);
    Shape6.SetShapeKind(4);
    Shape6.SetFillStyle(0);
    Shape6.SetFillColor(StepColour);
    Shape6.SetBorderColor(PanelAccentColour);
    PlaceControl(Label8, holder, 9120, 60, 1260, 240);
    Label8.SetCaption("EQ Curva");
    Label8.SetAlignment(2);
    StyleCaption(Label8, true, 8.0);
    Label8.Widget()->setCursor(Qt::PointingHandCursor);

    // The column right of the graph: microphone, "Mute", live-analyser options.
    QWidget* side = AddGroup(page, "", SideLeft, GraphFrameTop, SideWidth, GraphFrameHeight);
    Caption(captions_, side, "MIC Level", 120, 120, 1665);
    PlaceControl(Text1, side, 120, 360, 1665, 285);
    StyleEntryBox(Text1);
    Text1.SetForeColor(RGB(0, 0, 0));  // dark on the box's white or red
    // Label18(0) is the clickable mute area. The caption Label19(0) lies inside it (900..1170
    // within 780..1260).
    Label& muteArea = Label18.Add(0, side);
    muteArea.Move(120, 780, 1665, 480);
    muteArea.SetBackColor(RGB(52, 59, 64));
    muteArea.Widget()->setCursor(Qt::PointingHandCursor);
    Label& muteCaption = Label19.Add(0, side);
    muteCaption.Move(120, 900, 1665, 270);
    muteCaption.SetCaption("Mute");
    muteCaption.SetAlignment(2);
    StyleCaption(muteCaption, true, 9.0);
    muteCaption.SetForeColor(RGB(255, 255, 255));
    muteCaption.Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    Caption(captions_, side, "Modo RTA", 120, 1380, 1665);
    PlaceControl(Combo12, side, 120, 1620, 1665, 315);
    AddItems(Combo12, {"Slow", "Fast"});
    StyleList(Combo12);
    // Each pair of options gets its own parent widget, so "graph x" and "Real-Time/Averaged" form
    // separate groups.
    auto* scales = new QWidget(side);
    scales->setGeometry(TwipsToPixels(120), TwipsToPixels(2040), TwipsToPixels(1665), TwipsToPixels(540));
    const char* scaleNames[2] = {"graph x 1", "graph x 2"};
    for (int i = 0; i < 2; ++i) {
        OptionButton& option = Option6.Add(i, scales);
        option.Move(0, 270 * i, 1665, 255);
        option.SetCaption(scaleNames[i]);
        option.SetForeColor(PanelTextColour);
    }
    // Only the scale pair gets a starting choice here; Option5 is left unselected.
    Option6[0].SetValue(true);
    auto* modes = new QWidget(side);
    modes->setGeometry(TwipsToPixels(120), TwipsToPixels(2700), TwipsToPixels(1665), TwipsToPixels(540));
    const char* modeNames[2] = {"Real-Time", "Averaged"};
    for (int i = 0; i < 2; ++i) {
        OptionButton& option = Option5.Add(i, modes);
        option.Move(0, 270 * i, 1665, 255);
        option.SetCaption(modeNames[i]);
        option.SetForeColor(PanelTextColour);
    }
    PlaceControl(ProgressBar3, side, 120, 3360, 1665, 180);
    ProgressBar3.SetMax(20);

    // The cover is created after the side group, with the same rectangle and the page style. Qt
    // stacks later siblings above earlier ones, so it hides the whole side column while it is
    // shown.
    Frame& cover = Frame7.Add(0, page);
    cover.Move(SideLeft, GraphFrameTop, SideWidth, GraphFrameHeight);
    StylePage(cover);
}

void FrmRTAWizard::BuildEqStrip(QWidget* page)
{
    PlaceControl(Frame15, page, 120, LowerTop, StripWidth, StripHeight);
    StyleGroup(Frame15, "Graphic EQ");
    // These are the analyser bands 0..27 with EqBandPositions positions. The legends below mark
    // the top knob place "+12" and the bottom "-12".
    for (int b = 0; b < AnalyserBandCount; ++b) BuildBandColumn(*this, Frame15.Widget(), b, b, EqBandPositions);
    AddLegend(Frame15.Widget(), 0, BandKnobTopMin, StripBandLeft, 180, "+12", Qt::AlignCenter, 6.0);
    AddLegend(Frame15.Widget(), 0, BandKnobTopMax, StripBandLeft, 180, "-12", Qt::AlignCenter, 6.0);
}

void FrmRTAWizard::BuildGenerator(QWidget* page)
{
    // The generator takes the side column's place and the strip's height under the live-analyser
    // column.
    PlaceControl(Frame26, page, SideLeft, LowerTop, SideWidth, StripHeight);
    StyleGroup(Frame26, "Generador");
    QWidget* group = Frame26.Widget();
    PlaceControl(Combo6, group, 120, 240, 1665, 315);
    AddItems(Combo6, {"Tone Gen.", "Pink Noise"});
    StyleList(Combo6);
    PlaceControl(Frame27, group, 120, 600, 1665, 630);
    StyleGroup(Frame27, "Frequency");
    PlaceControl(Combo9, Frame27.Widget(), 90, 240, 1485, 315);
    StyleList(Combo9);
    // The level knob has its own 660-wide holder, so 330 is its centre for the track and the knob
    // picture.
    auto* knob = new QWidget(group);
    knob->setGeometry(TwipsToPixels(120), TwipsToPixels(1260), TwipsToPixels(660), TwipsToPixels(1200));
    AddKnobTrack(knob, 330, LevelKnobTopMin + Px(KnobPictureHeight / 2.0 - 1),
                 LevelKnobTopMax + Px(KnobPictureHeight / 2.0 + 1));
    // As with the band sliders, the level slider sits off the holder's edge and the knob Image30
    // stands for it.
    PlaceControl(Slider8, knob, -Px(400), 0, Px(30), Px(20));
    Slider8.SetMax(LevelPositions);
    PlaceControl(Image30, knob, 330 - Px(KnobPictureWidth / 2.0), LevelKnobTopMin, Px(KnobPictureWidth),
                 Px(KnobPictureHeight));
    Image30.SetPicture(KnobPicture(false));
    Image30.Widget()->setCursor(Qt::SizeVerCursor);
    Slider8.SeenThrough(Image30);
    // Caption and box sit right of the knob, from 840 to about 1800, inside the 1905-wide group.
    Caption(captions_, group, "Level [dBu]", 840, 1500, 960, 240, false, 7.0);
    PlaceControl(Text12, group, 900, 1770, 780, 285);
    StyleEntryBox(Text12);
}

void FrmRTAWizard::BuildTargetPage()
{
    QWidget* page = Frame3[2].Widget();
    Label& heading = Label2.Add(2, page);
    heading.Move(240, 60, 6000, 330);
    heading.SetCaption("Optimizar Curva");
    StyleCaption(heading, true, 11);

    // The target graph's holder has Frame2's rectangle on its page, so the two graphs line up when
    // pages change.
    QWidget* holder = AddGroup(page, "Curva objetivo", 120, GraphFrameTop, StripWidth, GraphFrameHeight);
    Frame& graph = Frame1.Add(4, holder);
    graph.Move(GraphLeft, GraphTop, 10095, BarGraphHeight);
    graph.SetBackColor(RGB(20, 22, 24));
    for (int k = 0; k < AnalyserBandCount; ++k) {
        // The target bars use indexes 28..55 in Frame18, Frame12 and Picture2, while column k
        // keeps them under the live columns.
        BuildBarColumn(*this, graph.Widget(), 28 + k, k);
        Label& name = Label27.Add(28 + k, holder);
        // Without level captions, target band names sit only 60 below the graph.
        name.Move(GraphLeft + BandPitch * k - 70, GraphTop + BarGraphHeight + 60, BandPitch + 120, 210);
        name.SetCaption(BandName(GeqFreq[k]));
        name.SetAlignment(2);
        StyleDimCaption(name, BandNamePoints);
    }
    Label& top = Label17.Add(10, holder);
    top.Move(0, GraphTop - 60, GraphLeft, 210);
    top.SetCaption("+16dB");
    StyleDimCaption(top, 6.5);
    Label& bottom = Label17.Add(9, holder);
    bottom.Move(0, GraphTop + BarGraphHeight - 150, GraphLeft, 210);
    bottom.SetCaption("-42dB");
    StyleDimCaption(bottom, 6.5);

    // Frame16 is placed where Frame15 is on the analyser page.
    PlaceControl(Frame16, page, 120, LowerTop, StripWidth, StripHeight);
    StyleGroup(Frame16, "Target");
    for (int k = 0; k < AnalyserBandCount; ++k)
        BuildBandColumn(*this, Frame16.Widget(), 28 + k, k, TargetBandPositions);
    AddLegend(Frame16.Widget(), 0, BandKnobTopMin, StripBandLeft, 180, "+4", Qt::AlignCenter, 6.0);
    AddLegend(Frame16.Widget(), 0, BandKnobTopMax, StripBandLeft, 180, "-4", Qt::AlignCenter, 6.0);

    const char* buttons[4] = {"Cargar", "Guardar", "Confirmar nueva curva", "Curva Flat"};
    for (int i = 0; i < 4; ++i) {
        // Buttons are 600 apart from LowerTop + 120. The last, at 4290 + 120 + 1800 = 6210, has
        // its face end at 6555, above the step row at 6960.
        const double top = LowerTop + 120 + 600 * i;
        Shape& face = Shape3.Add(i, page);
        face.Move(SideLeft, top - 45, SideWidth, StepHeight + 90);
        face.SetShapeKind(4);
        face.SetFillStyle(0);
        face.SetFillColor(StepColour);
        face.SetBorderColor(PanelAccentColour);
        Label& button = Label400.Add(i, page);
        button.Move(SideLeft + 15, top + 30, SideWidth - 30, StepHeight - 30);
        button.SetCaption(buttons[i]);
        button.SetAlignment(2);
        StyleCaption(button, true, 7.0);
        // Word wrap is off so "Confirmar nueva curva" stays on one line in the 1875-wide button.
        static_cast<QLabel*>(button.Widget())->setWordWrap(false);
        button.Widget()->setCursor(Qt::PointingHandCursor);
    }
    // "Atras" is Label6(2) with Shape2(5).
    AddStep(Label6, 2, 5, page, "Atras", 240, StepTop, 1200);
}

void FrmRTAWizard::BuildPinkPage()
{
    QWidget* page = Frame3[4].Widget();
    // Inside page 4, whose top is at 4230, a group top of 60 puts it at 4290 in the window,
    // exactly over the "Graphic EQ" frame.
    QWidget* settings = AddGroup(page, "Auto EQ  Pink Noise", 120, 60, StripWidth, StripHeight);
    struct Row {
        ComboBox* selector;
        const char* caption;
    };
    // Combo5 entries are created here in the order 3, 2, 0, 1, which is the order the rows appear.
    // Only Combo5(3) and Combo5(2) get items in this builder.
    const Row rows[5] = {{&Combo4, "Cyclos max."}, {&Combo5.Add(3, settings), "Modo"},
                         {&Combo5.Add(2, settings), "Precision:"}, {&Combo5.Add(0, settings), "Lowest Freq:"},
                         {&Combo5.Add(1, settings), "Highest Freq:"}};
    for (int i = 0; i < 5; ++i) {
        // Rows are 420 apart. The fifth list is at 300 + 1680 = 1980 and ends at 2295, inside the
        // 2520 group.
        const double top = 300 + 420 * i;
        Caption(captions_, settings, rows[i].caption, 240, top + 30, 1500);
        PlaceControl(*rows[i].selector, settings, 1800, top, 2100, 315);
        StyleList(*rows[i].selector);
    }
    AddItems(Combo4, {"2", "3", "4", "5", "6", "7", "8", "9", "10"});
    AddItems(Combo5[3], {"Inteligente", "Usuario"});
    AddItems(Combo5[2], {"Low: <+/-3dB>", "Mid:  <+/-2dB>", "High: <+/-1dB>"});
    Label& prompt = Label3.Add(9, settings);
    prompt.Move(4500, 420, 5800, 300);
    prompt.SetCaption("Presione \"Iniciar\" para continuar");
    StyleCaption(prompt, false, 10);
    PlaceControl(Label20, settings, 4500, 960, 5800, 300);
    Label20.SetCaption("Medicion:");
    StyleCaption(Label20, true, 9);
    PlaceControl(ProgressBar2, settings, 4500, 1380, 5800, 240);

    // The page starts at LowerTop − 60, so 6960 − 4290 + 60 = 2730 inside it is window row 6960,
    // the step row of the full pages.
    AddStep(Label6, 4, 9, page, "Atras", 240, StepTop - LowerTop + 60, 1200);
    AddStep(Label5, 4, 8, page, "Iniciar", WindowWidth - 1440, StepTop - LowerTop + 60, 1200);
    // "Detener" (Label5(6)) sits 1500 twips left of "Iniciar" (Label5(4)): 12960 − 2940 = 10020.
    AddStep(Label5, 6, 11, page, "Detener", WindowWidth - 2940, StepTop - LowerTop + 60, 1200);
}

// The tone page: its lists with their captions on the left, the tone-level trim in the middle, the
// band range and what a rejected band gets on the right. The group spans the page, the right
// column of the window being covered there.
void FrmRTAWizard::BuildTonePage()
{
    QWidget* page = Frame3[3].Widget();
    // The group is 12960 − 240 = 12720 wide, spanning the page, because the run page covers the
    // side column too.
    QWidget* settings = AddGroup(page, "Auto EQ  Tone Generator", 120, 60, WindowWidth - 240, StripHeight);

    struct Row {
        ComboBox* list;
        const char* caption;
    };
    const Row rows[3] = {{&Combo1, "Measure: Select Time"},
                         {&Combo2, "Select the left and right frequency of the center band"},
                         {&Combo3, "Automatically repeat measurement"}};
    for (int i = 0; i < 3; ++i) {
        // Rows are 645 apart, each with a caption and its list 255 below it.
        const double top = 300 + 645 * i;
        Caption(captions_, settings, rows[i].caption, 240, top, 4800);
        PlaceControl(*rows[i].list, settings, 240, top + 255, 2400, 315);
        StyleList(*rows[i].list);
    }
    for (int i = 1; i <= 20; ++i) {
        char item[32];
        // i / 10 and i % 10 give the two digits, so i = 1 gives "0.1 sec for tone" and i = 20
        // gives "2.0 sec for tone": twenty items.
        std::snprintf(item, sizeof item, "%d.%d sec for tone", i / 10, i % 10);
        Combo1.AddItem(item);
    }
    // Eight offsets, "-/+ 1%" to "-/+ 8%". The next line gives ten repeat counts, "1" to "10".
    for (int i = 1; i <= 8; ++i) Combo2.AddItem("-/+ " + std::to_string(i) + "%");
    for (int i = 1; i <= 10; ++i) Combo3.AddItem(std::to_string(i));

    constexpr double TrimLeft = 5400;
    Caption(captions_, settings, "Equalizer Tone Level", TrimLeft, 300, 1800);
    PlaceControl(Check4, settings, TrimLeft, 555, 1500, 255);
    Check4.SetCaption("Enable");
    StyleChoice(Check4);
    PlaceControl(Command1, settings, TrimLeft, 945, 1200, 375);
    Command1.SetCaption("Eq");

    constexpr double RangeLeft = 7440;
    // The right column is 12960 − 240 − 7440 − 240 = 5040 wide. It ends at 12480, 240 inside the
    // group's right edge.
    constexpr double RangeWidth = WindowWidth - 240 - RangeLeft - 240;
    Label& prompt = Label3.Add(8, settings);
    prompt.Move(RangeLeft, 285, RangeWidth, 300);
    prompt.SetCaption("Press \"Start\" to init");
    StyleCaption(prompt, false, 10);
    PlaceControl(ProgressBar1, settings, RangeLeft, 300, RangeWidth, 240);
    const char* ranges[2] = {"Include 31.5Hz and 40Hz", "Include 10kHz, 12kHz and 16kHz "};
    for (int i = 0; i < 2; ++i) {
        CheckBox& box = Check2.Add(i, settings);
        // The two range boxes sit at 705 and 1005: Check2(0) for the lowest bands, Check2(1) for
        // the highest.
        box.Move(RangeLeft, 705 + 300 * i, RangeWidth, 255);
        box.SetCaption(ranges[i]);
        StyleChoice(box);
    }
    Caption(captions_, settings, "When the single measured band is wrong the system must:", RangeLeft, 1380,
            RangeWidth);
    PlaceControl(Frame8, settings, RangeLeft, 1635, RangeWidth, 690);
    StyleGroup(Frame8, "");
    const char* choices[2] = {"Not insert a correction filter", "Use the frequency measured"};
    for (int i = 0; i < 2; ++i) {
        OptionButton& option = Option1.Add(i, Frame8.Widget());
        option.Move(120, 90 + 285 * i, RangeWidth - 240, 255);
        option.SetCaption(choices[i]);
        StyleChoice(option);
    }
    // "Not insert a correction filter" is the starting choice for a rejected band.
    Option1[0].SetValue(true);

    // Tone steps: "Back" is Label6(3), "Start " is Label5(3) and "Stop" is Label5(5), over
    // Shape2(7), Shape2(6) and Shape2(10). They are on the same row as the pink page's steps.
    AddStep(Label6, 3, 7, page, "Back", 240, StepTop - LowerTop + 60, 1200);
    AddStep(Label5, 3, 6, page, "Start ", WindowWidth - 1440, StepTop - LowerTop + 60, 1200);
    AddStep(Label5, 5, 10, page, "Stop", WindowWidth - 2940, StepTop - LowerTop + 60, 1200);
}

// Frames placed beyond the right edge of the window: nobody sees or reaches them there.
void FrmRTAWizard::BuildHiddenSettings()
{
    // At x = 12960 + 240 = 13200 the frame is past the fixed window width. Label5(1), with
    // Shape2(12), exists there but cannot be seen or clicked.
    PlaceControl(Frame11, this, WindowWidth + 240, 600, 3600, 600);
    StyleGroup(Frame11, "");
    AddStep(Label5, 1, 12, Frame11.Widget(), "Start Auto Eq Tone Generator", 120, 150, 3300);

    // A second off-window group holds Combo7, Combo10 and Combo11.
    QWidget* hidden = AddGroup(this, "", WindowWidth + 240, 1500, 3600, 2400);
    Caption(captions_, hidden, "Averange", 120, 120, 1200);
    PlaceControl(Combo7, hidden, 1320, 120, 2100, 315);
    AddItems(Combo7, {"256 samples", "512 samples", "1024 samples", "2048 samples", "4096 samples",
                      "8192 samples", "16384 samples", "32768 samples"});
    Caption(captions_, hidden, "Misure:", 120, 600, 1200);
    Caption(captions_, hidden, "Samples:", 120, 1440, 1200);
    for (int k = 0; k < 3; ++k) {
        ComboBox& measures = Combo10.Add(k, hidden);
        // The three columns are 1100 apart. Column 2 spans 2320..3320, inside the 3600-wide group.
        measures.Move(120 + 1100 * k, 840, 1000, 315);
        AddItems(measures, {"1", "2", "4", "8"});
        ComboBox& samples = Combo11.Add(k, hidden);
        samples.Move(120 + 1100 * k, 1680, 1000, 315);
        AddItems(samples, {"1024", "2048", "4096", "8192", "16384", "32768"});
    }
}
