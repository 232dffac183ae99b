// The parameter controls of the eight channel strips, under each strip's graph row.
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/FrmCtrl_build.h"

#include "app/numtext.h"
#include "app/tables.h"

#include <QLabel>

namespace {

// The band's fixed legend ("31.5", "1.25k"), written with a point whatever the locale.
std::string BandLegend(double hz)
{
    return hz >= 1000 ? DoubleText(hz / 1000, false) + "k" : DoubleText(hz, false);
}

// Appends the items in the order given, so list index i is the i-th string.
void AddItems(ComboBox& list, std::initializer_list<const char*> items)
{
    for (const char* item : items)
        list.AddItem(item);
}

} // namespace

// Positions depend on whether ch is an input (0 or 1) or an output (2 to 7). The strip-specific
// builder runs last, on the same page, and all of it needs BuildTabs to have made Frame230[ch].
void FrmCtrl::BuildChannelControls(int ch)
{
    QWidget* page = Frame230[ch].Widget();
    const bool input = ch < 2;

    // The level knob, its own "Gain" group.
    QWidget* gain = input ? AddGroup(page, "Gain", Px(4), Px(388), Px(58), Px(176))
                          : AddGroup(page, "Gain", Px(640), Px(232), Px(68), Px(176));
    const double gainWidth = input ? Px(58) : Px(68);
    AddLegend(gain, 0, Px(15), gainWidth, Px(11), QStringLiteral("dB"));
    // The knob is centred in the group's width: 29 pixels for an input, 34 for an output. Its
    // 40-pixel box is centred under it at y 154.
    AddFamilyTrack(gain, ChannelLevelKnob, gainWidth / 2);
    BuildKnob(Image19.Add(ch, gain), Slider1.Add(ch, gain), Text1.Add(ch, gain), ChannelLevelKnob,
              gainWidth / 2, gainWidth / 2 - Px(20), Px(154), Px(40), 60, Image28[1].Picture());
    // Must follow BuildKnob, which sets the maximum to ChannelLevelKnob.steps; this replaces it
    // with 180.
    Slider1[ch].SetMax(180);

    // Delay: the box with its coarse and fine counts.
    Frame& delay = input ? AddControl(Frame3, ch + 2, page, Px(556), Px(388), Px(152), Px(74))
                         : AddControl(Frame3, ch + 2, page, Px(352), Px(412), Px(152), Px(74));
    // Frame3 elements are indexed ch + 2, so the strips use elements 2 to 9.
    StyleGroup(delay, "Delay [m]");
    TextBox& delayBox = AddControl(Text2, ch, delay.Widget(), Px(8), Px(24), Px(70), Px(18));
    StyleEntryBox(delayBox);
    UpDown& coarse = AddControl(UpDown2, ch, delay.Widget(), Px(88), Px(18), Px(18), Px(30));
    // The coarse maximum differs by kind: 550 on inputs and 450 on outputs.
    coarse.SetMax(input ? 550 : 450);
    UpDown& fine = AddControl(UpDown1, ch, delay.Widget(), Px(122), Px(18), Px(18), Px(30));
    fine.SetMax(48);
    AddLegend(delay.Widget(), Px(80), Px(50), Px(34), Px(11), QStringLiteral("Coarse"), Qt::AlignCenter, 6.5);
    AddLegend(delay.Widget(), Px(114), Px(50), Px(34), Px(11), QStringLiteral("Fine"), Qt::AlignCenter, 6.5);

    // Routing or source.
    QWidget* routing = input ? AddGroup(page, "Routing", Px(556), Px(466), Px(152), Px(48))
                             : AddGroup(page, "Routing", Px(508), Px(412), Px(152), Px(48));
    // Input routing offers two sources and output routing three, so list index 2 exists only on
    // outputs.
    ComboBox& route = AddControl(Combo3, ch, routing, Px(8), Px(20), Px(136), Px(20));
    StyleList(route);
    if (input)
        AddItems(route, {"Analog Input", "Generador"});
    else
        AddItems(route, {"In A", "In B", "In A+B"});

    // The channel's switches, right of the parameter groups.
    const double x = Px(716);
    // Check9 is the dynamics bypass. Its caption names the compressor on inputs and the limiter on
    // outputs, matching the setter DynamicsBypassClick picks for the channel.
    AddControl(Check9, ch, page, x, Px(454), Px(160), Px(18))
        .SetCaption(input ? "Bypass Compressor" : "Bypass Limiter");
    AddControl(Check14, ch, page, x, Px(476), Px(120), Px(18)).SetCaption("Bypass EQ");
    AddControl(Command1, ch, page, Px(850), Px(474), Px(104), Px(24)).SetCaption("EQ Flat");
    AddControl(Check2, ch, page, x, Px(500), Px(120), Px(18)).SetCaption("Phase 180 '");
    // Mute is a small check box beside a two-layer face: Label18 gives the dark background, and
    // Label19, added after it on the same rectangle, gives the caption.
    CheckBox& mute = AddControl(Check1, ch, page, x, Px(532), Px(18), Px(18));
    (void)mute;
    Label& face = AddControl(Label18, ch, page, x + Px(22), Px(526), Px(110), Px(30));
    face.SetBackColor(RGB(30, 34, 37));
    face.Widget()->setCursor(Qt::PointingHandCursor);
    Label& caption = AddControl(Label19, ch, page, x + Px(22), Px(526), Px(110), Px(30));
    caption.SetCaption("Mute");
    caption.SetBackStyle(0);
    caption.SetForeColor(vbWhite);
    caption.Widget()->setFont(PanelFont(9.0, true));
    static_cast<QLabel*>(caption.Widget())->setAlignment(Qt::AlignCenter);
    // Lets clicks pass through the caption to the Label18 face underneath.
    caption.Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);

    if (input)
        BuildInputStrip(ch);
    else
        BuildOutputStrip(ch);
}

void FrmCtrl::BuildInputStrip(int in)
{
    QWidget* page = Frame230[in].Widget();

    // Graphic equaliser: 28 band knobs under their centre frequencies.
    Frame& geq = AddControl(Frame15, in, page, Px(4), Px(214), Px(704), Px(170));
    StyleGroup(geq, "Graphic EQ");
    // Bands sit in 24.6-pixel columns from x = 10: band 27's centre is 10 + 27·24.6 + 12.3 ≈ 686.5
    // pixels, inside the 704-pixel frame.
    const double column = Px(24.6);
    for (int band = 0; band < 28; ++band) {
        // Each input owns 28 consecutive elements of Image3, Slider3 and Text3, so input 1's band
        // 0 is element 28.
        const int b = 28 * in + band;
        const double centre = Px(10) + column * band + column / 2;
        AddLegend(geq.Widget(), centre - column / 2, Px(15), column, Px(11),
                  QString::fromStdString(BandLegend(GeqFreq[band])), Qt::AlignCenter, 6.0);
        AddFamilyTrack(geq.Widget(), GeqBandKnob, centre);
        // Each band's box fills its column less one pixel on each side, at y 150; every band knob
        // starts at step 24.
        BuildKnob(Image3.Add(b, geq.Widget()), Slider3.Add(b, geq.Widget()), Text3.Add(b, geq.Widget()),
                  GeqBandKnob, centre, centre - column / 2 + Px(1), Px(150), column - Px(2), 24,
                  Image28[1].Picture());
    }

    // RMS compressor, under its transfer display.
    QWidget* comp = AddGroup(page, "RMS Compressor", Px(712), Px(248), Px(248), Px(200));
    // Pairs each compressor knob with its family, column legend and starting step.
    struct Column {
        const KnobFamily* family;
        const char* legend;
        int32_t step;
    };
    const Column columns[6] = {{&CompGainKnob, " Gain [dBu]", 40},  {&CompThresholdKnob, "Thr [dBu]", 40},
                               {&CompRatioKnob, "Ratio [In:Out]", 10}, {&CompKneeKnob, "S/H Knee [%]", 50},
                               {&CompAttackKnob, " Att [ms]", 20},  {&CompReleaseKnob, "Rel [sec]", 37}};
    // The knobs, sliders and boxes come from separate arrays, each indexed by the input; their
    // order here decides which column each takes.
    Image* compKnobs[6] = {&Image405.Add(in, comp), &Image4.Add(in, comp), &Image5.Add(in, comp),
                           &Image7.Add(in, comp), &Image9.Add(in, comp), &Image11.Add(in, comp)};
    Slider* compSliders[6] = {&Slider405.Add(in, comp), &Slider400.Add(in, comp), &Slider401.Add(in, comp),
                              &Slider402.Add(in, comp), &Slider403.Add(in, comp), &Slider404.Add(in, comp)};
    TextBox* compBoxes[6] = {&Text405.Add(in, comp), &Text400.Add(in, comp), &Text401.Add(in, comp),
                             &Text402.Add(in, comp), &Text403.Add(in, comp), &Text404.Add(in, comp)};
    for (int i = 0; i < 6; ++i) {
        // Columns are 40 pixels apart, with centres 24 to 224 in the 248-pixel group; the 20-pixel
        // legends may wrap onto two lines.
        const double centre = Px(24 + 40 * i);
        AddLegend(comp, centre - Px(20), Px(14), Px(40), Px(20), QString::fromLatin1(columns[i].legend),
                  Qt::AlignHCenter | Qt::AlignTop, 6.0)->setWordWrap(true);
        AddFamilyTrack(comp, *columns[i].family, centre);
        compKnobs[i]->ZOrder(0);
        BuildKnob(*compKnobs[i], *compSliders[i], *compBoxes[i], *columns[i].family, centre,
                  centre - Px(19), Px(174), Px(38), columns[i].step, Image28[1].Picture());
    }

    // Noise gate: its switch, then three knobs in a holder of their own.
    QWidget* gate = AddGroup(page, "Noise Gate", Px(66), Px(388), Px(150), Px(140));
    AddControl(Check16, in, gate, Px(8), Px(17), Px(136), Px(17)).SetCaption("Noise Gate ON");
    const char* const gateLegends[3] = {"Thr [dBu]", "Attack [ms]", "Rel [ms]"};
    const KnobFamily* gateFamilies[3] = {&GateThresholdKnob, &GateAttackKnob, &GateReleaseKnob};
    // The gate's knob pictures, tracks and sliders go into a container 38 pixels down, so their
    // positions are measured from it. The value boxes are children of the group itself, at y 120
    // in group coordinates.
    QWidget* gateKnobs = AddContainer(gate, 0, Px(38), Px(150), Px(84));
    Image* gateImages[3] = {&Image14.Add(in, gateKnobs), &Image15.Add(in, gateKnobs), &Image17.Add(in, gateKnobs)};
    Slider* gateSliders[3] = {&Slider9.Add(in, gateKnobs), &Slider10.Add(in, gateKnobs), &Slider11.Add(in, gateKnobs)};
    TextBox* gateBoxes[3] = {&Text13.Add(in, gate), &Text14.Add(in, gate), &Text15.Add(in, gate)};
    const int32_t gateSteps[3] = {6, 21, 19};
    for (int i = 0; i < 3; ++i) {
        // Centres at 27, 75 and 123 pixels, 48 apart; the legends are drawn in the group at y 36,
        // just above the container.
        const double centre = Px(27 + 48 * i);
        AddLegend(gate, centre - Px(24), Px(36), Px(48), Px(10), QString::fromLatin1(gateLegends[i]),
                  Qt::AlignCenter, 6.0);
        AddFamilyTrack(gateKnobs, *gateFamilies[i], centre);
        gateImages[i]->ZOrder(0);
        BuildKnob(*gateImages[i], *gateSliders[i], *gateBoxes[i], *gateFamilies[i], centre,
                  centre - Px(21), Px(120), Px(42), gateSteps[i], Image28[1].Picture());
    }

    // Sub-harmonic generator.
    AddControl(Check15, in, page, Px(220), Px(388), Px(128), Px(17)).SetCaption("Bypass SubH Gen.");
    // The bypass check box sits on the page above the Sub-H frame, not inside it.
    Frame& sub = AddControl(Frame17, in, page, Px(220), Px(406), Px(128), Px(100));
    StyleGroup(sub, "Sub-H");
    AddLegend(sub.Widget(), Px(6), Px(20), Px(60), Px(11), QStringLiteral("Mix [%]"), Qt::AlignLeft);
    AddLegend(sub.Widget(), Px(6), Px(56), Px(80), Px(11), QStringLiteral("Filter Freq [Hz]"), Qt::AlignLeft);
    AddControl(Text7, in, sub.Widget(), Px(6), Px(72), Px(44), Px(16));
    StyleEntryBox(Text7[in]);
    // The stepper beside Text7 has a maximum of 1.
    AddControl(UpDown4, in, sub.Widget(), Px(52), Px(70), Px(16), Px(20)).SetMax(1);
    // The mix knob is centred at x 102 in the frame, with its value box at the left under the Mix
    // legend.
    AddFamilyTrack(sub.Widget(), SubMixKnob, Px(102));
    BuildKnob(Image21.Add(in, sub.Widget()), Slider7.Add(in, sub.Widget()), Text6.Add(in, sub.Widget()),
              SubMixKnob, Px(102), Px(6), Px(34), Px(44), 50, Image28[1].Picture());

    // Feedback eliminator.
    QWidget* fbk = AddGroup(page, "Feedback Eliminator (Fbk)", Px(352), Px(388), Px(200), Px(150));
    Label& fixedLegend = AddControl(Label60, in, fbk, Px(8), Px(20), Px(96), Px(14));
    fixedLegend.SetCaption("Fixed notch filter");
    StyleDimCaption(fixedLegend, 7.0);
    ComboBox& fixed = AddControl(Combo8, in, fbk, Px(108), Px(17), Px(84), Px(19));
    // Twelve items, "0" to "11", so the list index equals the count shown.
    for (int count = 0; count <= 11; ++count)
        fixed.AddItem(std::to_string(count));
    StyleList(fixed);
    Label& type = AddControl(Label61, in, fbk, Px(8), Px(42), Px(96), Px(14));
    type.SetCaption("AFS Type");
    StyleCaption(type, false, 7.0);
    type.Widget()->setCursor(Qt::PointingHandCursor);
    type.Widget()->setToolTip(QStringLiteral("Click to edit the sensitivity"));
    ComboBox& programme = AddControl(Combo5, in, fbk, Px(108), Px(39), Px(84), Px(19));
    AddItems(programme, {"Speech", "Low Music", "Mid Music", "High Music"});
    StyleList(programme);
    AddControl(Check17, in, fbk, Px(8), Px(63), Px(16), Px(16));
    Label& lift = AddControl(Label16, in, fbk, Px(26), Px(64), Px(80), Px(14));
    lift.SetCaption("Lift (Live)");
    StyleDimCaption(lift, 7.0);
    Label& after = AddControl(Label6, in, fbk, Px(8), Px(86), Px(96), Px(14));
    after.SetCaption("Lift After ");
    StyleDimCaption(after, 7.0);
    ComboBox& afterList = AddControl(Combo7, in, fbk, Px(108), Px(83), Px(84), Px(19));
    AddItems(afterList, {"5 sec", "10 sec", "20 sec", "40 sec", "1 min", "2 min", "3 min", "4 min", "5 min",
                         "10 min", "20 min", "30 min", "40 min", "50 min", "60 min"});
    StyleList(afterList);
    AddControl(Command4, in, fbk, Px(6), Px(112), Px(60), Px(24)).SetCaption("Clear Live");
    AddControl(Command7, in, fbk, Px(70), Px(112), Px(60), Px(24)).SetCaption("Clear All");
    // Only input 0's button gets the longer caption.
    AddControl(Command9, in, fbk, Px(134), Px(112), Px(60), Px(24)).SetCaption(in == 0 ? "Edit sens." : "Edit");
    // The Fbk switch and its view button sit on the page below the group, not inside it.
    AddControl(Check11, in, page, Px(356), Px(544), Px(80), Px(18)).SetCaption("Fbk ON");
    AddControl(Command12, in, page, Px(452), Px(541), Px(100), Px(24)).SetCaption("View Fbk");
}

void FrmCtrl::BuildOutputStrip(int ch)
{
    QWidget* page = Frame230[ch].Widget();
    // p numbers outputs 0 to 5. EQ sections use 3·p + k and filters 2·p + side, so Output 1 (ch 2)
    // owns sections 0 to 2 and filters 0 and 1.
    const int p = ch - 2;

    // Three parametric sections, each with its gain knob on the right.
    Frame& eq = AddControl(Frame5, ch, page, Px(4), Px(232), Px(632), Px(176));
    StyleGroup(eq, "EQ");
    for (int k = 0; k < 3; ++k) {
        const int s = 3 * p + k;
        // Sections are 204 pixels wide and 208 apart inside the EQ frame. Their controls use
        // section coordinates, while the gain knob is placed on the frame itself.
        QWidget* section = AddContainer(eq.Widget(), Px(6 + 208 * k), Px(16), Px(204), Px(158));
        AddLegend(section, 0, Px(2), Px(14), Px(14), QString::number(k + 1), Qt::AlignCenter, 8.0);
        AddLegend(section, Px(16), 0, Px(24), Px(19), QStringLiteral("Type"), Qt::AlignLeft | Qt::AlignVCenter);
        ComboBox& type = AddControl(Combo4, s, section, Px(42), 0, Px(86), Px(19));
        AddItems(type, {"Peaking EQ", "6   HiSHF", "12 HiSHF", "Q  HiSHF", "6   LoSHF", "12 LoSHF", "Q  LoSHF",
                        "All Pass I", "All Pass II"});
        StyleList(type);
        AddControl(Command6, s, section, Px(132), 0, Px(34), Px(20)).SetCaption("Byp");
        const char* const rowLegends[3] = {"Hz", "Bw", "Q"};
        ControlArray<TextBox>* rowBoxes[3] = {&Text4, &Text5, &Text50};
        ControlArray<ScrollBar>* rowBars[3] = {&HScroll2, &HScroll3, &HScroll4};
        for (int row = 0; row < 3; ++row) {
            const double y = Px(30 + 24 * row);
            AddLegend(section, 0, y, Px(18), Px(16), QString::fromLatin1(rowLegends[row]), Qt::AlignLeft | Qt::AlignVCenter);
            StyleEntryBox(AddControl(*rowBoxes[row], s, section, Px(20), y, Px(48), Px(16)));
            ScrollBar& bar = AddControl(*rowBars[row], s, section, Px(72), y, Px(94), Px(16));
            // The Hz row spans 20 to 20000; the Bw and Q rows set only a maximum of 197.
            if (row == 0) {
                bar.SetMin(20);
                bar.SetMax(20000);
            } else {
                bar.SetMax(197);
            }
        }
        AddLegend(section, Px(170), Px(8), Px(30), Px(11), QStringLiteral("dB"));
        // Frame x 6 + 208·k + 185 is 185 pixels into section k. That is the centre of the 30-pixel
        // box at 170, right of the scroll bars, which end at 166.
        AddFamilyTrack(eq.Widget(), PeqGainKnob, Px(6 + 208 * k + 185));
        BuildKnob(Image25.Add(s, eq.Widget()), Slider2.Add(s, eq.Widget()), Text16.Add(s, eq.Widget()),
                  PeqGainKnob, Px(6 + 208 * k + 185), Px(6 + 208 * k + 170), Px(154), Px(30), 24,
                  Image28[1].Picture());
    }

    // Crossover filters.
    for (int side = 0; side < 2; ++side) {
        const int f = 2 * p + side;
        // High pass on the left (side 0), low pass 174 pixels to its right.
        QWidget* group = AddGroup(page, side == 0 ? "High Pass filter" : "Low Pass filter",
                                  Px(4 + 174 * side), Px(412), Px(170), Px(82));
        ComboBox& slope = AddControl(Combo2, f, group, Px(8), Px(19), Px(154), Px(19));
        slope.AddItem("   Bypass");
        // Index 0 is Bypass and index i (1 to 8) shows XoverTypeNames[i], so the list index is the
        // type code.
        for (int code = 1; code < 9; ++code)
            slope.AddItem(XoverTypeNames[code]);
        StyleList(slope);
        StyleEntryBox(AddControl(Text8, f, group, Px(8), Px(42), Px(60), Px(16)));
        AddLegend(group, Px(70), Px(42), Px(20), Px(16), QStringLiteral("Hz"), Qt::AlignLeft | Qt::AlignVCenter);
        ScrollBar& bar = AddControl(HScroll1, f, group, Px(8), Px(62), Px(154), Px(14));
        // The crossover frequency bar covers 20 to 20000, like the EQ Hz row.
        bar.SetMin(20);
        bar.SetMax(20000);
    }

    // Saving the output as a preset.
    const char* const presetCaptions[2] = {"            Guardar            Preset Bafle",
                                           "               Guardar              Preset Amp"};
    // Label24 takes the first caption and Label23 the second, both indexed by p.
    ControlArray<Label>* presets[2] = {&Label24, &Label23};
    for (int i = 0; i < 2; ++i) {
        Label& label = AddControl(*presets[i], p, page, Px(4 + 120 * i), Px(500), Px(114), Px(40));
        label.SetCaption(presetCaptions[i]);
        label.SetBackColor(PanelMenuColour);
        label.SetForeColor(PanelTextColour);
        static_cast<QLabel*>(label.Widget())->setAlignment(Qt::AlignCenter);
        label.Widget()->setCursor(Qt::PointingHandCursor);
    }

    // Peak limiter, under its transfer display.
    QWidget* limiter = AddGroup(page, "Peak Limiter", Px(712), Px(248), Px(248), Px(200));
    // The limiter's arrays, this label included, are indexed by ch, while the EQ, filter and
    // preset arrays above use p.
    Label& threshold = AddControl(LabelThr, ch, limiter, Px(2), Px(14), Px(56), Px(20));
    threshold.SetCaption("Threshold [dBu]");
    threshold.SetAlignment(2);
    StyleDimCaption(threshold, 6.0);
    AddLegend(limiter, Px(58), Px(14), Px(50), Px(20), QStringLiteral("Rel [s]"), Qt::AlignHCenter | Qt::AlignTop, 6.0);
    AddLegend(limiter, Px(108), Px(14), Px(50), Px(20), QStringLiteral("Att [ms]"), Qt::AlignHCenter | Qt::AlignTop, 6.0);
    const KnobFamily* families[3] = {&LimiterThresholdKnob, &LimiterReleaseKnob, &LimiterAttackKnob};
    Image* knobs[3] = {&Image22.Add(ch, limiter), &Image23.Add(ch, limiter), &Image24.Add(ch, limiter)};
    Slider* sliders[3] = {&Slider4.Add(ch, limiter), &Slider5.Add(ch, limiter), &Slider6.Add(ch, limiter)};
    TextBox* boxes[3] = {&Text9.Add(ch, limiter), &Text10.Add(ch, limiter), &Text11.Add(ch, limiter)};
    // Starting steps: threshold 40, release 200 and attack 90, in the order of the families above.
    const int32_t steps[3] = {40, 200, 90};
    for (int i = 0; i < 3; ++i) {
        // Centres at 30, 80 and 130 pixels, 50 apart like the legend columns above.
        const double centre = Px(30 + 50 * i);
        AddFamilyTrack(limiter, *families[i], centre);
        knobs[i]->ZOrder(0);
        BuildKnob(*knobs[i], *sliders[i], *boxes[i], *families[i], centre, centre - Px(23), Px(174), Px(46),
                  steps[i], Image28[1].Picture());
    }
}
