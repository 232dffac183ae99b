// The "Global" page: the block diagram with its hot-spots and names, the LED meters, the master
// level, the signal generator and the window-wide units.
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/FrmCtrl_build.h"

#include "app/tables.h"
#include "ui/drawn_picture.h"

#include <QLabel>
#include <QPainter>

namespace {

// Block diagram geometry, design pixels inside Picture3.
constexpr int DiagramWidth = 730;
// The diagram's size in design pixels; it sizes Picture3, gives Frame1(17) its height
// (DiagramHeight + 24) and sets where the meter and Master rows start (DiagramHeight + 36).
constexpr int DiagramHeight = 330;
// The rows of In A and In B inside Picture3; the source labels, which lie in the frame rather than
// the picture, add pictureTop to these.
constexpr int InputRowY[2] = {48, 282};
// Input block i starts at 8 + 40i and is 36 wide, leaving a gap of 4 for the wire; the last block
// (i = 7) spans 288..324, left of In A's bus.
constexpr int InputBlockX0 = 8, InputBlockStep = 40, InputBlockWidth = 36;
// The vertical buses of In A (344) and In B (360); each input row's wire ends at its own bus.
constexpr int BusX[2] = {344, 360};
// The point where both feeds of an output meet; a dot is drawn there on each output row.
constexpr int MixX = 392;
// Output block j starts at 396 + 54j and is 50 wide; the last (j = 5) spans 666..716, inside the
// 730-wide picture.
constexpr int OutputBlockX0 = 396, OutputBlockStep = 54, OutputBlockWidth = 50;
constexpr int BlockHeight = 22;
// p = 0 gives 28 and p = 5 gives 303, so six rows 55 apart.
constexpr int OutputRowY(int p) { return 28 + 55 * p; }

// The hot-spots of each input's chain, in signal order, and of each output's.
constexpr int InputHotSpots[2][8] = {{0, 1, 2, 3, 4, 5, 9, 44}, {6, 7, 8, 40, 41, 42, 43, 45}};
// Indexed like the columns of InputHotSpots, so In A's "Gain" block carries hot-spot 9 and In B's
// carries 43.
const char* const InputBlockNames[8] = {"Gate", "GEQ", "Comp", "Sub-H", "Fbk", "Delay", "Gain", "Phase"};
// The first five blocks of output p take 10 + 5p + j (p = 0: 10..14, p = 5: 35..39); "Phase" takes
// 50 + p. With the input spots (0..9, 40..45) every index 0..45 and 50..55 is used once.
constexpr int OutputHotSpot(int p, int j) { return j < 5 ? 10 + 5 * p + j : 50 + p; }
const char* const OutputBlockNames[6] = {"X-Over", "PEQ", "Delay", "Gain", "Limiter", "Phase"};

// Centred on the input's row: in = 1, i = 2 gives x 88, y 282 - 11 = 271, 36 x 22.
QRect InputBlock(int in, int i)
{
    return {InputBlockX0 + InputBlockStep * i, InputRowY[in] - BlockHeight / 2, InputBlockWidth, BlockHeight};
}

// Centred on the output's row: p = 2, j = 3 gives x 396 + 162 = 558, y 28 + 110 - 11 = 127.
QRect OutputBlock(int p, int j)
{
    return {OutputBlockX0 + OutputBlockStep * j, OutputRowY(p) - BlockHeight / 2, OutputBlockWidth, BlockHeight};
}

// Draws wires first and blocks over them, so a row's wire shows only in the gaps between its
// blocks; the bus captions come last.
void DrawBlockDiagram(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen wire(QColor(128, 138, 145), 1.5);
    painter.setFont(PanelFont(7.0, true));

    // Sets its own pen and brush on each call; the half-pixel inset puts the 1-pixel border on
    // pixel centres so it stays sharp.
    auto block = [&](const QRect& box, const char* name) {
        painter.setPen(QPen(QColor(130, 142, 150), 1));
        painter.setBrush(QColor(74, 84, 91));
        painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.setPen(QColor(236, 238, 240));
        painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(name));
    };

    // Each input row runs from the picture's left edge to its own bus.
    painter.setPen(wire);
    for (int in = 0; in < 2; ++in) {
        const int y = InputRowY[in];
        painter.drawLine(0, y, BusX[in], y);
    }
    // Both buses run from 8 above the first output row to 8 below the last (20..311), the ends of
    // the feed lines; min and max stretch a bus to its input row should that row lie outside the
    // span.
    const int top = OutputRowY(0) - 8, bottom = OutputRowY(5) + 8;
    painter.drawLine(BusX[0], std::min(InputRowY[0], top), BusX[0], bottom);
    painter.drawLine(BusX[1], top, BusX[1], std::max(InputRowY[1], bottom));
    for (int p = 0; p < 6; ++p)
        painter.drawLine(MixX, OutputRowY(p), DiagramWidth, OutputRowY(p));
    // This brush fills the mix dots; the block lambda replaces it before any block is drawn.
    painter.setBrush(QColor(128, 138, 145));
    for (int p = 0; p < 6; ++p)
        painter.drawEllipse(QPointF(MixX, OutputRowY(p)), 3, 3);

    for (int in = 0; in < 2; ++in)
        for (int i = 0; i < 8; ++i)
            block(InputBlock(in, i), InputBlockNames[i]);
    for (int p = 0; p < 6; ++p)
        for (int j = 0; j < 6; ++j)
            block(OutputBlock(p, j), OutputBlockNames[j]);

    // "A" sits left of In A's bus below the last output row, "B" right of In B's bus above the
    // first.
    painter.setFont(PanelFont(6.5));
    painter.setPen(QColor(150, 160, 166));
    painter.drawText(QRect(BusX[0] - 30, OutputRowY(5) + 12, 30, 12), Qt::AlignRight, QStringLiteral("A"));
    painter.drawText(QRect(BusX[1] + 4, OutputRowY(0) - 22, 30, 12), Qt::AlignLeft, QStringLiteral("B"));
}

// An opaque picture in the same background colour as Frame1(17), so the picture's edges don't show
// in the frame.
QImage BlockDiagramPicture()
{
    return DrawnPicture({DiagramWidth, DiagramHeight}, QImage::Format_RGB32, QColor(34, 39, 43), DrawBlockDiagram);
}

void StyleName(Label& label)
{
    label.SetBackColor(RGB(24, 27, 30));
    label.SetForeColor(PanelTextColour);
    label.SetAlignment(2);
    label.Widget()->setFont(PanelFont(8.0, true));
    static_cast<QLabel*>(label.Widget())->setAlignment(Qt::AlignCenter);
    label.Widget()->setCursor(Qt::PointingHandCursor);
}

// Takes design pixels and converts both points with Px; every line gets the diagram's wire colour.
void MakeLine(Line& line, double x1, double y1, double x2, double y2)
{
    line.SetBorderColor(RGB(128, 138, 145));
    line.SetBorderWidth(2);
    line.SetPoints(Px(x1), Px(y1), Px(x2), Px(y2));
}

} // namespace

// The background shape is made first, so every control added to the page after it stacks above it;
// it is inset 2 pixels on each side.
void FrmCtrl::BuildGlobalPage()
{
    QWidget* page = Frame230[8].Widget();
    Shape& background = AddControl(Shape3, 27, page, Px(2), Px(2), Px(PageWidthPx - 4), Px(PageHeightPx - 4));
    background.SetFillStyle(0);
    background.SetFillColor(PanelPageColour);
    background.SetBorderColor(PanelPageColour);

    BuildBlockDiagram(page);
    BuildMeters(page);
    BuildGlobalSettings(page);
}

void FrmCtrl::BuildBlockDiagram(QWidget* page)
{
    // The frame is 24 taller than the picture: 14 above it (pictureTop) and 10 below.
    Frame& frame = AddControl(Frame1, 17, page, Px(6), Px(6), Px(952), Px(DiagramHeight + 24));
    StyleGroup(frame, "");
    frame.SetBackColor(RGB(34, 39, 43));
    QWidget* box = frame.Widget();
    // The 150 to the picture's left holds the source labels (8..70), their paths (70..104) and the
    // input names (104..148).
    const double pictureLeft = 150, pictureTop = 14;

    // Sources and their paths into the inputs.
    const char* const sources[3] = {"Input 1", "Input 2", "P. Noise"};
    // P. Noise sits midway between the two input rows: 14 + (48 + 282) / 2 = 179.
    const double sourceY[3] = {pictureTop + InputRowY[0], pictureTop + InputRowY[1],
                               pictureTop + (InputRowY[0] + InputRowY[1]) / 2.0};
    for (int i = 0; i < 3; ++i) {
        Label& source = AddControl(Label400, i, box, Px(8), Px(sourceY[i] - 10), Px(62), Px(20));
        source.SetCaption(sources[i]);
        StyleName(source);
        source.SetForeColor(PanelDimTextColour);
    }
    // Line1 runs straight from an input's own source to its name, Line2 from P. Noise to the same
    // point; Line2 starts hidden.
    for (int in = 0; in < 2; ++in) {
        const double y = sourceY[in];
        MakeLine(Line1.Add(in, box), 70, y, 104, y);
        MakeLine(Line2.Add(in, box), 70, sourceY[2], 104, y);
        Line2[in].SetVisible(false);
        Label& name = AddControl(Label300, in, box, Px(104), Px(y - 10), Px(44), Px(20));
        name.SetCaption(in == 0 ? "In A" : "In B");
        StyleName(name);
    }

    PlaceControl(Picture3, box, Px(pictureLeft), Px(pictureTop), Px(DiagramWidth), Px(DiagramHeight));
    Picture3.SetPicture(BlockDiagramPicture());
    QWidget* diagram = Picture3.Widget();
    for (int in = 0; in < 2; ++in) {
        // The "Analog" caption goes above In A's row (48 - 26 = 22) and below In B's (282 + 13 =
        // 295), clear of the blocks.
        Label& source = AddControl(Label7, in, diagram, Px(4), Px(in == 0 ? InputRowY[0] - 26 : InputRowY[1] + 13),
                                   Px(90), Px(12));
        source.SetCaption("Analog");
        StyleDimCaption(source, 6.5);
    }
    // Output p uses index ch = p + 2; Line1000 leaves In A's bus 8 above the row and Line1100
    // leaves In B's bus 8 below, both ending at the mix dot.
    for (int p = 0; p < 6; ++p) {
        const int ch = p + 2;
        const double y = OutputRowY(p);
        MakeLine(Line1000.Add(ch, diagram), BusX[0], y - 8, MixX, y);
        MakeLine(Line1100.Add(ch, diagram), BusX[1], y + 8, MixX, y);
        // The output names lie in the frame just right of the picture, at 150 + 730 + 4 = 884.
        Label& name = AddControl(Label300, ch, box, Px(pictureLeft + DiagramWidth + 4), Px(pictureTop + y - 10),
                                 Px(58), Px(20));
        name.SetCaption("Out" + std::to_string(p + 1));
        StyleName(name);
    }

    // Hot-spots over the blocks.
    auto hotSpot = [&](int index, const QRect& block) {
        Label& spot = AddControl(Label100, index, diagram, Px(block.x()), Px(block.y()), Px(block.width()),
                                 Px(block.height()));
        spot.SetBackStyle(0);
        spot.Widget()->setCursor(Qt::PointingHandCursor);
    };
    for (int in = 0; in < 2; ++in)
        for (int i = 0; i < 8; ++i)
            hotSpot(InputHotSpots[in][i], InputBlock(in, i));
    for (int p = 0; p < 6; ++p)
        for (int j = 0; j < 6; ++j)
            hotSpot(OutputHotSpot(p, j), OutputBlock(p, j));
}

void FrmCtrl::BuildMeters(QWidget* page)
{
    // 36 below the diagram clears Frame1(17), which ends at 6 + 354 = 360.
    const double top = DiagramHeight + 36;
    QWidget* group = AddGroup(page, "Vu-Meter", Px(6), Px(top), Px(690), Px(124));
    const char* const names[8] = {"In A", "In B", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"};
    const char* const levelScale[7] = {"", " Clip", "+15 dBu", "+ 9 dBu", "+ 3 dBu", "   0 dBu", "-15 dBu"};
    for (int ch = 0; ch < 8; ++ch) {
        // Meters are 85 apart and 82 wide; the eighth spans 603..685 inside the 690-wide group.
        QWidget* meter = AddContainer(group, Px(8 + 85 * ch), Px(16), Px(82), Px(104));
        AddLegend(meter, 0, 0, Px(76), Px(13), QString::fromLatin1(names[ch]), Qt::AlignLeft | Qt::AlignVCenter, 7.5);
        for (int k = 0; k <= 6; ++k) {
            // The LED geometry is given in twips, 120 (eight pixels) apart: k = 0 at 960, k = 6 at
            // 240; ch = 3, k = 2 is Shape1(23).
            Shape& led = AddControl(Shape1, 7 * ch + k, meter, Px(4), 960 - 120 * k, 255, 135);
            led.SetBorderColor(RGB(16, 18, 20));
            led.SetBackStyle(1);
            led.SetBackColor(vbButtonFace);
        }
        // The scale's lines stand as close as the LEDs (eight pixels); in a font of seven pixels
        // a descender ("Clip") still clears the line below.
        const int base = ch < 2 ? 100 * ch : 200 + 10 * (ch - 2);
        // Label j stands beside LED 6 - j, 15 twips above its top: j = 0 by the top LED, j = 6
        // ("-15 dBu") by the bottom; ch = 1 uses Label4(100..106), ch = 4 uses Label4(220..226).
        for (int j = 0; j <= 6; ++j) {
            Label& scale = AddControl(Label4, base + j, meter, Px(24), 960 - 120 * (6 - j) - 15, Px(56), 165);
            // Entry 0 of levelScale is never shown; the top label names the channel's dynamics
            // block instead.
            scale.SetCaption(j == 0 ? (ch < 2 ? "  Comp" : "  Limit") : levelScale[j]);
            StyleDimCaption(scale, 5.5);
        }
        // Item 0 is always "Level" and item 1 the dynamics mode.
        ComboBox& mode = AddControl(Combo1, ch, meter, Px(2), Px(80), Px(76), Px(19));
        mode.AddItem("Level");
        mode.AddItem(ch < 2 ? "Compr" : "Limiter");
        StyleList(mode);
    }
}

void FrmCtrl::BuildGlobalSettings(QWidget* page)
{
    const double top = DiagramHeight + 36;

    QWidget* master = AddGroup(page, "Master", Px(700), Px(top), Px(68), Px(190));
    AddLegend(master, 0, Px(15), Px(68), Px(11), QStringLiteral("Level [dB]"));
    AddFamilyTrack(master, MasterLevelKnob, Px(34));
    // The three controls get no geometry here; BuildKnob places them, with the slider at step 0
    // and the knob showing Image28(1), the picture without focus.
    PlaceControl(Image31, master, 0, 0, 0, 0);
    PlaceControl(Slider31, master, 0, 0, 0, 0);
    PlaceControl(Text31, master, 0, 0, 0, 0);
    BuildKnob(Image31, Slider31, Text31, MasterLevelKnob, Px(34), Px(12), Px(156), Px(44), 0, Image28[1].Picture());

    QWidget* generator = AddGroup(page, "Generador", Px(772), Px(top), Px(186), Px(190));
    AddLegend(generator, Px(8), Px(16), Px(112), Px(12), QStringLiteral("   Type     Pink Noise"), Qt::AlignLeft);
    PlaceControl(Combo6, generator, Px(8), Px(30), Px(110), Px(19));
    Combo6.AddItem("Tone Gen.");
    Combo6.AddItem("Pink Noise");
    StyleList(Combo6);
    PlaceControl(Frame27, generator, Px(8), Px(58), Px(110), Px(48));
    StyleGroup(Frame27, "Frequency");
    StyleList(AddControl(Combo9, 0, Frame27.Widget(), Px(6), Px(20), Px(98), Px(19)));
    AddLegend(generator, Px(120), Px(16), Px(64), Px(12), QStringLiteral("Level [dBu]"));
    // The level knob has a container of its own, its family's travel being measured from it;
    // Text12 stays in the generator group and BuildKnob places it below, at 120.
    QWidget* level = AddContainer(generator, Px(124), Px(24), Px(60), Px(92));
    AddFamilyTrack(level, GeneratorLevelKnob, Px(28));
    PlaceControl(Image30, level, 0, 0, 0, 0);
    PlaceControl(Slider8, level, 0, 0, 0, 0);
    PlaceControl(Text12, generator, 0, 0, 0, 0);
    BuildKnob(Image30, Slider8, Text12, GeneratorLevelKnob, Px(28), Px(128), Px(120), Px(52), 6,
              Image28[1].Picture());

    // The unit row starts 132 below the meter row, clearing the 124-high Vu-Meter group.
    const double bottom = top + 132;
    QWidget* temperature = AddGroup(page, "Temperatura", Px(6), Px(bottom), Px(250), Px(72));
    AddControl(OptionTemp, 0, temperature, Px(8), Px(18), Px(80), Px(18)).SetCaption("Celsius");
    AddControl(OptionTemp, 1, temperature, Px(92), Px(18), Px(100), Px(18)).SetCaption("Fahrenheit");
    PlaceControl(HScrollTemp, temperature, Px(8), Px(44), Px(170), Px(16));
    HScrollTemp.SetMax(70);
    PlaceControl(LabelTemp, temperature, Px(184), Px(44), Px(60), Px(16));
    StyleCaption(LabelTemp, true, 8.0);

    QWidget* delayUnit = AddGroup(page, "Unidad Delay", Px(262), Px(bottom), Px(180), Px(50));
    AddControl(Option1, 0, delayUnit, Px(8), Px(20), Px(74), Px(18)).SetCaption("Tiempo");
    AddControl(Option1, 1, delayUnit, Px(86), Px(20), Px(90), Px(18)).SetCaption("Distancia");
    QWidget* limiterUnit = AddGroup(page, "Unidad Limiter", Px(448), Px(bottom), Px(150), Px(50));
    AddControl(OptionLim, 0, limiterUnit, Px(8), Px(20), Px(60), Px(18)).SetCaption("dBu");
    AddControl(OptionLim, 1, limiterUnit, Px(72), Px(20), Px(60), Px(18)).SetCaption("  V");

    // Kept off-view: nothing in the window reads them.
    ComboBox& measures = AddControl(Combo10, 0, page, -Px(400), 0, Px(80), Px(19));
    // Only Combo10(0) gets items; Combo11(0) is made empty.
    for (const char* item : {"1", "2", "4", "8"})
        measures.AddItem(item);
    AddControl(Combo11, 0, page, -Px(400), Px(30), Px(80), Px(19));
}
