// The window itself, the side menu, the tab row and the graph row of every channel strip.
#include "panel/qt/FrmCtrl.h"
#include "panel/qt/FrmCtrl_build.h"
#include "panel/qt/panel_pictures.h"

#include "app/graph_geometry.h"
#include "graph/qt/plotting.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

// The side menu from top to bottom; -1 leaves a gap between groups of items.
constexpr int SideMenuOrder[] = {9, -1, 0, 1, -1, 2, 3, -1, 4, 11, 12, 13, 15, -1, 5, 6, 14, -1, 7, 8, 10};

// Indexed by the values in SideMenuOrder, which lists each index 0 to 15 exactly once. So every
// caption gets one Label20 element, whose index is its position here and not its place on screen.
const char* const SideMenuCaptions[16] = {
    "Guardar en PC",     "Abrir desde PC",   "Guardar",          "Leer",
    "Input Link",        "Asistente Auto EQ", "Asistente Sistema", "Bloquear",
    "Clave de usuario",  "Conectar",         "Nueva clave de ususario", "Output 1&&2 Link",
    "Output 3&&4 Link",  "Output 5&&6 Link", "Preset Usuario",   "Link ALL limiters",
};

// Tabs 0 to 7 match the channel numbers the graph and strip builders use, 0 and 1 being the
// inputs. Tab 8 gets no channel strip from BuildWindow's loop.
const char* const TabCaptions[9] = {"Input A",  "Input B",  "Output 1", "Output 2", "Output 3",
                                    "Output 4", "Output 5", "Output 6", "Global"};

// Gives a menu label a filled, menu-coloured face, left-aligned text indented 10 pixels and a hand
// pointer. Callers that want centred text reset alignment and indent after calling it.
void MakeButtonLike(Label& label)
{
    label.SetBackColor(PanelMenuColour);
    label.SetBackStyle(1);
    auto* widget = static_cast<QLabel*>(label.Widget());
    widget->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    widget->setIndent(10);
    widget->setCursor(Qt::PointingHandCursor);
}

} // namespace

// The slider holds the step, in the range 0 to family.steps, but is moved 400 pixels left of its
// parent, out of sight, while the picture stands in for it. The picture is centred on centreX and
// takes its top from KnobTopOf for the step, so the knob's height shows the value. Positions are
// in twips, as the raw twip sizes passed elsewhere show, and Px converts pixel counts.
void BuildKnob(Image& knob, Slider& slider, TextBox& box, const KnobFamily& family,
               double centreX, double boxLeft, double boxTop, double boxWidth, int32_t step,
               const QImage& picture)
{
    slider.SetMax(family.steps);
    slider.SetValue(step);
    slider.Move(-Px(400), 0, Px(30), Px(20));
    knob.SetPicture(picture);
    knob.Move(centreX - Px(KnobPictureWidth / 2.0), KnobTopOf(family, step), Px(KnobPictureWidth),
              Px(KnobPictureHeight));
    knob.Widget()->setCursor(Qt::SizeVerCursor);
    slider.SeenThrough(knob);
    // The value box is always 15 pixels tall; the caller picks its left, top and width so it can
    // sit under the knob's column.
    box.Move(boxLeft, boxTop, boxWidth, Px(15));
    StyleEntryBox(box);
}

// The track runs from the knob's centre at topMin, less one pixel, to its centre at topMax, plus
// one pixel, because half the picture's height is added to each end.
void AddFamilyTrack(QWidget* container, const KnobFamily& family, double centreX)
{
    AddKnobTrack(container, centreX, family.topMin + Px(KnobPictureHeight / 2.0 - 1),
                 family.topMax + Px(KnobPictureHeight / 2.0 + 1));
}

// Unlike the control arrays, a container takes twips and converts them itself. It is then shown at
// once, so children added later appear with it.
QWidget* FrmCtrl::AddContainer(QWidget* parent, double left, double top, double width, double height)
{
    auto* container = new QWidget(parent);
    container->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    container->show();
    return container;
}

QWidget* FrmCtrl::AddGroup(QWidget* parent, const std::string& caption, double left, double top,
                           double width, double height)
{
    // AddStyledGroup is given groups_ along with the geometry; the widget it returns is the parent
    // for the group's controls.
    return AddStyledGroup(groups_, parent, caption, left, top, width, height);
}

// Later steps rely on this order. The hidden picture holders come first because BuildTabs copies
// Image27[0] and every knob copies Image28[1]. The tab pages come next because each channel's
// graph row and controls are placed on its Frame230 widget.
void FrmCtrl::BuildWindow()
{
    setPalette(PanelPalette());
    setAutoFillBackground(true);
    setFont(PanelFont(8.0));
    resize(TwipsToPixels(WindowWidthTwips), TwipsToPixels(WindowHeightTwips));

    // Picture holders outside the visible area.
    const QImage knobs[2] = {KnobPicture(true), KnobPicture(false)};
    // Element 0 of each holder array gets the picture built with true and element 1 the one built
    // with false; both sit left of x = 0.
    for (int i = 0; i < 2; ++i) {
        AddControl(Image28, i, this, -Px(100), Px(30 * i), Px(KnobPictureWidth), Px(KnobPictureHeight))
            .SetPicture(knobs[i]);
        AddControl(Image27, i, this, -Px(300), Px(30 * i), Px(105), Px(24))
            .SetPicture(TabPicture(i == 1, 105, 24));
    }

    BuildSideMenu();
    BuildTabs();
    // Channels 0 and 1 are the inputs and 2 to 7 the outputs, matching tab captions 0 to 7.
    for (int ch = 0; ch < 8; ++ch) {
        BuildGraphRow(ch);
        BuildChannelControls(ch);
    }
    BuildGlobalPage();
}

void FrmCtrl::BuildSideMenu()
{
    QLabel* brand = AddLegend(this, Px(6), Px(4), Px(136), Px(22), QStringLiteral("Tarvo RTA"),
                              Qt::AlignLeft | Qt::AlignVCenter, 11.0);
    brand->setFont(PanelFont(11.0, true));
    QPalette palette = brand->palette();
    palette.setColor(QPalette::WindowText, ToQColor(PanelAccentColour));
    brand->setPalette(palette);

    // y counts pixels: each entry takes 22 plus 2 of spacing and each -1 adds 9. With 16 entries
    // and 5 gaps, y ends at 34 + 16·24 + 5·9 = 463. The service panel then starts at 469 and,
    // being 118 tall, ends at 587, above the toolbar at 594.
    double y = 34;
    for (int item : SideMenuOrder) {
        if (item < 0) {
            y += 9;
            continue;
        }
        // The element index is the caption index, so a handler sees the same index whatever the
        // menu order.
        Label& label = AddControl(Label20, item, this, Px(6), Px(y), Px(136), Px(22));
        label.SetCaption(SideMenuCaptions[item]);
        label.SetForeColor(PanelTextColour);
        MakeButtonLike(label);
        y += 24;
    }

    // The service panel, below the menu; shown only in service mode.
    Frame29.Move(Px(6), Px(y + 6), Px(136), Px(118));
    Frame29.SetBackColor(PanelGroupColour);
    const char* const serviceCaptions[2] = {
        "           Create                    database         preset Bafle",
        "           Create                    database         preset Amp"};
    for (int i = 0; i < 2; ++i) {
        Label& label = AddControl(Label22, i, Frame29.Widget(), Px(6), Px(8 + 54 * i), Px(124), Px(50));
        label.SetCaption(serviceCaptions[i]);
        label.SetForeColor(PanelTextColour);
        MakeButtonLike(label);
        // Centred with no indent, undoing MakeButtonLike's left alignment for these two taller
        // labels.
        static_cast<QLabel*>(label.Widget())->setAlignment(Qt::AlignCenter);
        static_cast<QLabel*>(label.Widget())->setIndent(0);
    }

    // The toolbar, at the foot of the side column.
    Command10.Move(Px(6), Px(594), Px(136), Px(24));
    Command10.SetCaption("Input Link");
    const char* const hiddenCaptions[5] = {"", "", "Input Copy", " Ouput Copy", "System Setup"};
    // Command2 elements 6 to 10, Command10 and Command8 all share one 136 by 24 rectangle at y
    // 594, stacked on each other; which one shows is not set here.
    for (int i = 6; i <= 10; ++i)
        AddControl(Command2, i, this, Px(6), Px(594), Px(136), Px(24)).SetCaption(hiddenCaptions[i - 6]);
    Command8.Move(Px(6), Px(594), Px(136), Px(24));
    Command8.SetCaption("AFS TEST");
    // The progress bar sits 8 pixels below the shared toolbar rectangle.
    ProgressBar1.Move(Px(6), Px(626), Px(136), Px(16));
}

void FrmCtrl::BuildTabs()
{
    // Each tab is two controls on one rectangle: an Image26 face with the first tab picture, and a
    // transparent Label8 caption over it. Tabs are 105 wide and 107 apart, so tab 3 starts at
    // PageLeftPx + 2 + 321 pixels.
    for (int tab = 0; tab <= 8; ++tab) {
        const double left = Px(PageLeftPx + 2 + 107 * tab);
        Image& face = AddControl(Image26, tab, this, left, Px(6), Px(105), Px(24));
        face.SetPicture(Image27[0].Picture());
        Label& caption = AddControl(Label8, tab, this, left, Px(6), Px(105), Px(24));
        caption.SetCaption(TabCaptions[tab]);
        caption.SetBackStyle(0);
        caption.SetForeColor(PanelGreyText);
        caption.Widget()->setFont(PanelFont(8.5, true));
        static_cast<QLabel*>(caption.Widget())->setAlignment(Qt::AlignCenter);
        caption.Widget()->setCursor(Qt::PointingHandCursor);
    }
    // All nine pages share one rectangle; the graph and strip builders look each page up by
    // channel.
    for (int tab = 0; tab <= 8; ++tab) {
        Frame& page = AddControl(Frame230, tab, this, Px(PageLeftPx), Px(PageTopPx), Px(PageWidthPx), Px(PageHeightPx));
        page.SetBackColor(PanelPageColour);
        page.SetForeColor(PanelTextColour);
    }
}

void FrmCtrl::BuildGraphRow(int ch)
{
    QWidget* page = Frame230[ch].Widget();
    const double graphLeft = Px(36);
    const double graphTop = Px(10);

    // The graph is 8655 by 2895 twips, and the axis legends below are placed from those two
    // figures.
    PictureBox& graph = AddControl(Picture1, ch, page, graphLeft, graphTop, 8655, 2895);
    graph.SetBackColor(RGB(18, 21, 23));
    graph.SetPicture(FrmImage().MagnitudeBackground);
    graph.SetDrawWidth(1);

    // dB and phase axes, left of the graph: 0 dB lies GraphZeroDbTwips down, 48 twips a dB;
    // the phase runs +180..-180 degrees over the same height.
    const char* const dbCaptions[7] = {" 0", "+10", "+20", "+30", "-10", "-20", "-30"};
    const int dbValues[7] = {0, 10, 20, 30, -10, -20, -30};
    for (int i = 0; i < 7; ++i) {
        // For example, +30 dB gives 1447.5 - 1440 = 7.5 twips below the graph top and -30 dB gives
        // 2887.5, just inside the 2895 height. Px(6) then centres the 12-pixel label on that line,
        // and max keeps any label from a negative top.
        const double y = graphTop + 1447.5 - 48.0 * dbValues[i] - Px(6);
        // Seven dB labels per channel, so channel ch owns Label17 elements 7·ch to 7·ch + 6; the
        // phase labels below take nine each in Label9.
        Label& label = AddControl(Label17, 7 * ch + i, page, Px(2), std::max(0.0, y), Px(31), Px(12));
        label.SetCaption(dbCaptions[i]);
        label.SetAlignment(1);
        StyleDimCaption(label);
    }
    const char* const phaseCaptions[9] = {" 0", "+45", "+90", "+135", "+180", "-45", "-90", "-135", "-180"};
    const int phaseValues[9] = {0, 45, 90, 135, 180, -45, -90, -135, -180};
    for (int i = 0; i < 9; ++i) {
        // 1440/180 is 8 twips a degree, so ±180 lands where ±30 dB does and both axes share their
        // ends. These labels start hidden, while the dB ones do not.
        const double y = graphTop + 1447.5 - 1440.0 / 180.0 * phaseValues[i] - Px(6);
        Label& label = AddControl(Label9, 9 * ch + i, page, Px(2), std::max(0.0, y), Px(31), Px(12));
        label.SetCaption(phaseCaptions[i]);
        label.SetAlignment(1);
        StyleDimCaption(label);
        label.SetVisible(false);
    }
    // Frequency axis under the graph (legend only).
    const std::pair<double, const char*> ticks[] = {{20, "20"},   {50, "50"}, {100, "100"}, {200, "200"},
                                                    {500, "500"}, {1000, "1k"}, {2000, "2k"}, {5000, "5k"},
                                                    {10000, "10k"}, {20000, "20k"}};
    for (const auto& [hz, text] : ticks) {
        // Log scale over three decades: 20 Hz maps to 0, 1 kHz to log10(50)·2885 ≈ 4901, and 20
        // kHz to 3·2885 = 8655, the graph's width.
        const double x = graphLeft + std::log10(hz / 20.0) * 2885.0;
        // The last legend ends at the grid's right edge: the options column starts right after it.
        const bool last = hz == ticks[std::size(ticks) - 1].first;
        // Every legend is 28 pixels wide and centred on its tick, except the last, which is
        // right-aligned and ends on its tick.
        AddLegend(page, last ? x - Px(28) : x - Px(14), graphTop + 2895 + Px(1), Px(28), Px(12),
                  QString::fromLatin1(text), (last ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop, 6.5);
    }

    // View controls beside the graph, in a smaller font than the window's: the longest caption,
    // "Out + InputA&B" with the inputs linked, fits between the graph and the dynamics display's
    // axis whole.
    const double viewLeft = Px(614);
    const double viewWidth = Px(90);
    const QFont viewFont = PanelFont(7.0);
    // Mag and Phase get a container of their own, apart from the output modes' container, and Mag
    // starts selected.
    QWidget* magPhase = AddContainer(page, viewLeft, Px(8), viewWidth, Px(38));
    magPhase->setFont(viewFont);
    OptionButton& mag = AddControl(Option3, ch, magPhase, 0, 0, viewWidth, Px(18));
    mag.SetCaption("Mag");
    mag.SetValue(true);
    AddControl(Option4, ch, magPhase, 0, Px(19), viewWidth, Px(18)).SetCaption("Phase");
    CheckBox& cursors = AddControl(Check3, ch, page, viewLeft, Px(48), viewWidth, Px(18));
    cursors.SetCaption("Show cursor");
    cursors.Widget()->setFont(viewFont);

    // Only outputs get source modes and overlay boxes. p numbers the outputs 0 to 5, so Option2
    // holds three options per output at 3·p + m, and Out only starts selected.
    if (ch >= 2) {
        const int p = ch - 2;
        QWidget* modes = AddContainer(page, viewLeft, Px(74), viewWidth, Px(58));
        modes->setFont(viewFont);
        const char* const modeCaptions[3] = {"Out only", "Out + InputA", "Out + InputB"};
        for (int m = 0; m < 3; ++m) {
            OptionButton& mode = AddControl(Option2, 3 * p + m, modes, 0, Px(19 * m), viewWidth, Px(18));
            mode.SetCaption(modeCaptions[m]);
        }
        Option2[3 * p].SetValue(true);
        ControlArray<CheckBox>* overlays[5] = {&Check4, &Check5, &Check6, &Check7, &Check8};
        for (int k = 0; k < 5; ++k) {
            // Each output lists the five others: for p = 2 (Output 3), k = 0 to 4 shows 1, 2, 4, 5
            // and 6, skipping its own number.
            const int shown = (k < p ? k : k + 1) + 1;  // outputs numbered 1..6
            CheckBox& box = AddControl(*overlays[k], p, page, viewLeft, Px(136 + 19 * k), viewWidth, Px(18));
            box.SetCaption("View Out" + std::to_string(shown));
            box.Widget()->setFont(viewFont);
        }
    }

    // The dynamics display with its level axes: input level along the bottom, output level up
    // the left side; 70.3125 twips a dB from the centre. The bottom axis keeps a few pixels below
    // the display, so that its "-24" stays clear of the left axis's "-24" at the corner.
    const double dynamicsLeft = Px(730);
    const double dynamicsTop = Px(6);
    // The display is a 3375-twip square. Its centre is at 1687.5, and 24 · 70.3125 is also 1687.5,
    // so -24 and +24 reach its edges.
    PictureBox& dynamics = AddControl(Picture2, ch, page, dynamicsLeft, dynamicsTop, 3375, 3375);
    dynamics.SetBackColor(PanelPageColour);
    dynamics.SetPicture(DynamicsGridPicture());
    const char* const levelCaptions[9] = {"-24", "-18", "-12", "-6", " 0", "+6", "+12", "+18", "+24"};
    for (int i = 0; i < 9; ++i) {
        // For i = 0 the offset is -1687.5. The bottom legend's centre then lands on the left edge,
        // and the side legend's on the bottom edge, because the side axis subtracts the offset so
        // that it counts upward.
        const double offset = 70.3125 * (6 * i - 24);
        // Each channel owns 18 Label2 elements: the bottom row at 18·ch + i and the side column at
        // 18·ch + 9 + i.
        Label& across = AddControl(Label2, 18 * ch + i, page, dynamicsLeft + 1687.5 + offset - Px(12),
                                   dynamicsTop + 3375 + Px(3), Px(24), Px(11));
        across.SetCaption(levelCaptions[i]);
        across.SetAlignment(2);
        StyleDimCaption(across, 6.5);
        Label& up = AddControl(Label2, 18 * ch + 9 + i, page, dynamicsLeft - Px(26),
                               dynamicsTop + 1687.5 - offset - Px(6), Px(24), Px(11));
        up.SetCaption(levelCaptions[i]);
        up.SetAlignment(1);
        StyleDimCaption(up, 6.5);
    }
    if (ch >= 2) {
        QWidget* box = dynamics.Widget();
        // The text label and both lines are children of the display widget, so their coordinates
        // are relative to it.
        Label& text = AddControl(LabelStrLim, ch, box, Px(4), Px(3), Px(216), Px(13));
        StyleCaption(text, false, 7.0);
        for (ControlArray<Line>* marks : {&Line3, &Line4}) {
            Line& mark = marks->Add(ch, box);
            mark.SetBorderColor(vbWhite);
            mark.SetBorderWidth(2);
        }
        // Line3 is set from (0, 3375) to (3375, 0), the display's diagonal; Line4 is set to a
        // zero-length segment at (3375, 0).
        Line3[ch].SetPoints(0, 3375, 3375, 0);
        Line4[ch].SetPoints(3375, 0, 3375, 0);
        // The parametric-section cursors of the output's graph.
        for (int i = 0; i < 3; ++i) {
            // Three cursors per output, at Label5 index 3·(ch - 2) + i. They are parented to the
            // graph, so they use its coordinates, and start hidden at its origin.
            Label& cursor = AddControl(Label5, 3 * (ch - 2) + i, graph.Widget(), 0, 0, Px(13), Px(13));
            cursor.SetCaption(std::to_string(i + 1));
            cursor.SetAlignment(2);
            cursor.SetBackColor(PanelAccentColour);
            cursor.SetForeColor(RGB(20, 20, 20));
            cursor.Widget()->setFont(PanelFont(7.0, true));
            cursor.Widget()->setCursor(Qt::SizeAllCursor);
            cursor.SetVisible(false);
        }
    }
}
