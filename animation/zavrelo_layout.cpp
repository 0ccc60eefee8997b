// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the window's controls at their places, with their texts, colours and fonts.

#include "captions.h"
#include "combo_box.h"
#include "design_size.h"
#include "fonts.h"
#include "label.h"
#include "list_texts.h"
#include "marker.h"
#include "model_texts.h"
#include "palette_colours.h"
#include "panel.h"
#include "parameters.h"
#include "plot_view.h"
#include "presets.h"
#include "speeds.h"
#include "status_bar.h"
#include "text_box.h"
#include "twips.h"
#include "version.h"
#include "zavrelo.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <array>

namespace zavrelo {
namespace {

// Creates the window's controls and gives them their places, mostly in twips that twipsRect
// converts to pixels. createControls makes the two panels and the plot view with their contents,
// then the buttons, the status bar and the clock, and sets the tab order last, when the controls
// it links exist. The make functions hold the settings that controls of one kind share, and two
// tables hold the places of the parameter rows and headings. Controls are created with a parent,
// so Qt deletes them along with it. Later on, only the painting of the background and the status
// bar's place are handled here.
const QColor teal = qcolour(panelTeal);
const QColor lightYellow = qcolour(monitorYellow);
const QColor readoutRed(255, 128, 128);
const QColor darkBlue(0, 0, 128);
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

// Every control carries its name as its object name.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

Label* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect place, const QColor& background,
                 const QFont& font = sansSerifFont())
{
    auto* label = named(new Label(caption, parent), name);
    label->setGeometry(place);
    label->setFont(font);
    label->setOpaque(background);
    return label;
}

TextBox* makeTextBox(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* box = named(new TextBox(parent), name);
    box->setGeometry(place);
    box->setFont(sansSerifFont(true));
    box->setText(text);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* button = named(new QPushButton(caption, parent), name);
    button->setGeometry(place);
    button->setFont(sansSerifFont(true));
    button->setAutoDefault(false);
    return button;
}

Label* makeReadout(QWidget* parent, const char* name, QRect place)
{
    // Empty until the first tick that does not crash, when step_anim writes a value. Without word
    // wrap the value stays on one line.
    Label* readout = makeLabel(parent, name, QString(), place, readoutRed, arialFont(12, true));
    readout->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    readout->setAlignment(Qt::AlignRight | Qt::AlignTop);
    readout->setWordWrap(false);
    return readout;
}

// An axis label names the world coordinate of the view's edge it stands at.
Label* makeAxisLabel(QWidget* parent, const char* name, float world, int widthTwips)
{
    // Only the size counts here, as Load moves each label to its edge of the view. QString::number
    // writes a whole value without a decimal point, 400 as "400".
    Label* label = makeLabel(parent, name, QString::number(world), twipsRect(0, 0, widthTwips, 255), darkBlue,
                             sansSerifFont(true));
    label->setTextColour(white);
    return label;
}

// A row of the parameter panel, in the order of Parameter: the label that names the box (its
// caption from the parameter table) and the box, with their names and tops in twips.
struct ParameterRow {
    const char* labelName;
    int labelTop;
    const char* boxName;
    int boxTop;
};
// createParameterPanel finds a label's row by parameterIndex and a box's row by plain position, so
// a row out of order would give a box the wrong name and place. A row left out would still
// compile, with null names and tops of 0.
constexpr std::array<ParameterRow, parameterCount> parameterRows{{
    {"Label1", 990, "txtPlanetMassa", 930},
    {"Label3", 1290, "txtPlanetX", 1230},
    {"Label6", 1590, "txtPlanetVel", 1530},
    {"Label17", 1890, "txtSferaInfluenza", 1830},
    {"Label4", 2550, "txtSondaX", 2490},
    {"Label8", 2880, "txtSondaY", 2790},
    {"Label7", 3150, "txtSondaVelX", 3090},
    {"Label9", 3450, "txtSondaVelY", 3390},
}};

// The headings "Pianeta" and "Sonda" stand above the first row of their group.
struct GroupHeading {
    const char* name;
    // The loop over the parameters makes the heading when it reaches this one, just before the
    // parameter's own label.
    Parameter first;
    int top;
    int width;
};
constexpr GroupHeading groupHeadings[] = {
    {"Label5", Parameter::PlanetMassa, 660, 975},
    {"Label2", Parameter::SondaX, 2160, 1095},
};

} // namespace

void Zavrelo::createControls()
{
    setObjectName(QStringLiteral("Zavrelo"));
    setWindowTitle(tr("Zavrelo vers %1").arg(QLatin1String(programVersion)));
    // The window is still hidden, so Qt holds the resize event back until it is shown. That
    // matters because resizeEvent uses statusBar, which does not exist yet.
    resize(twipsRect(windowTwips).size());
    setFont(sansSerifFont());

    createParameterPanel();
    createMonitorPanel();
    createPlotView();

    // The buttons stand 1920 twips apart and are 1215 wide, which leaves 705 between neighbours.
    btnAvvia = makeButton(this, "btnAvvia", tr("&Avvia"), twipsRect(3120, 6060, 1215, 315));
    btnPausa = makeButton(this, "btnPausa", pauseCaption(), twipsRect(5040, 6060, 1215, 315));
    btnUscita = makeButton(this, "btnUscita", tr("&Uscita"), twipsRect(6960, 6060, 1215, 315));

    Label15 = named(new Label(QStringLiteral("Trelvin Software"), this), "Label15");
    Label15->setGeometry(twipsRect(120, 6120, 1815, 255));
    Label15->setFont(comicFont(9.75, true, true));
    Label15->setTextColour(QColor(0, 192, 192));
    // Lets the teal that paintEvent fills in show behind the text.
    Label15->setTransparent();

    statusBar = named(new StatusBar(pixelsFromTwips(viewTwips.width), datePanelPixels, timePanelPixels, this),
                      "StatusBar");
    statusBar->setFont(arialFont(8.25, true));
    statusBar->setGeometry(twipsRect(statusBarTwips));

    clock = named(new QTimer(this), "clock");
    // Qt's default coarse timer may be off by about 5 percent, some 10 ms on a 200 ms interval;
    // the precise type aims at the millisecond, for an even animation.
    clock->setTimerType(Qt::PreciseTimer);

    setTabOrder();
}

void Zavrelo::createParameterPanel()
{
    picParam = named(new Panel(teal, this), "picParam");
    picParam->setGeometry(twipsRect(30, 30, 1665, 4455));
    QWidget* const p = picParam;
    const QFont heading = timesFont(12, true);

    // Labels first: the text boxes lie over their right ends.
    makeLabel(p, "Label11", tr("Dati predefiniti"), twipsRect(30, 0, 1815, 255), teal,
              sansSerifFont(true));
    for (const ParameterInfo& info : parameterTable()) {
        for (const GroupHeading& group : groupHeadings)
            if (group.first == info.parameter)
                makeLabel(p, group.name, bodyText(info.body), twipsRect(30, group.top, group.width, 255),
                          teal, heading)
                    ->setTextColour(black);
        // The table supplies the caption and the row supplies the place; looking the row up by
        // index keeps them matched whatever the table's order.
        const ParameterRow& row = parameterRows[parameterIndex(info.parameter)];
        makeLabel(p, row.labelName, parameterLabelText(info.parameter), twipsRect(30, row.labelTop, 855, 255), teal);
    }
    makeLabel(p, "Label16", tr("Velocità animaz."), twipsRect(30, 3840, 1815, 255), teal,
              sansSerifFont(true));

    // The titles must keep the order of presets(), because openWithTexts uses a preset's position
    // there as its index in this list. The list needs at least one preset, as front() is undefined
    // on an empty one.
    QStringList titles;
    for (const Preset& preset : presets())
        titles << presetListText(preset);
    // The list opens on its first preset.
    cmbDataset = named(new ComboBox(titles, titles.front(), p), "cmbDataset");
    cmbDataset->setGeometry(twipsRect(0, 240, 1575, 315));

    // The txt members are references to these array slots, so a box can be used by its name only
    // once its slot is filled.
    for (std::size_t i = 0; i < parameterCount; ++i)
        parameterBoxes[i] = makeTextBox(p, parameterRows[i].boxName, QString::fromStdString(startUpTexts()[i]),
                                        twipsRect(750, parameterRows[i].boxTop, 735, 285));

    // The list opens on the fastest speed.
    cmbVelox = named(new ComboBox(speedList(), speedListText(Speed::Max), p), "cmbVelox");
    cmbVelox->setGeometry(twipsRect(30, 4080, 1575, 315));
    cmbVelox->setFont(sansSerifFont(true));
}

void Zavrelo::createMonitorPanel()
{
    picMonitor = named(new Panel(lightYellow, this), "picMonitor");
    picMonitor->setGeometry(twipsRect(monitorTwips));
    QWidget* const p = picMonitor;

    // The captions need no members: nothing changes them later, and the panel owns them.
    makeLabel(p, "Label10", tr("Monitor sonda"), twipsRect(30, 0, 1575, 255), lightYellow,
              timesFont(12, true));
    makeLabel(p, "Label14", tr("distanza"), twipsRect(0, 420, 855, 255), lightYellow);
    makeLabel(p, "Label12", tr("mod. vel."), twipsRect(0, 780, 855, 255), lightYellow);
    makeLabel(p, "Label13", tr("guadagno"), twipsRect(0, 1170, 735, 255), lightYellow);
    lblDist = makeReadout(p, "lblDist", twipsRect(readoutTwips[0]));
    lblModVel = makeReadout(p, "lblModVel", twipsRect(readoutTwips[1]));
    lblGuadagno = makeReadout(p, "lblGuadagno", twipsRect(readoutTwips[2]));
}

void Zavrelo::createPlotView()
{
    // The view's scale, the ends of the tick marks and the markers' places are left to Load.
    pbox = named(new PlotView(darkBlue, this), "pbox");
    pbox->setGeometry(twipsRect(viewTwips));

    // Drawn under the labels, in this order: tick marks, then the markers.
    grid_x1 = pbox->addLine(white, 2);
    grid_x2 = pbox->addLine(white, 2);
    grid_y1 = pbox->addLine(white, 2);
    grid_y2 = pbox->addLine(white, 2);

    Marker planetLook;
    planetLook.shape = Marker::Shape::Circle;
    // The size is more than looks, since Load passes half of this marker's width to setFrame.
    planetLook.size = QSize(pixelsFromTwips(planetMarkerTwips), pixelsFromTwips(planetMarkerTwips));
    // The crash alarm replaces this colour and the border's while it flashes, then restores both
    // from what it saved.
    planetLook.back = QColor(192, 0, 0);
    planetLook.border = QColor(128, 0, 0);
    planetLook.borderWidth = 1;
    // The marker's further setting: its outline is dash-dot-dot.
    planetLook.borderStyle = Qt::DashDotDotLine;
    planetLook.pattern = QColor(255, 192, 128);
    planet = pbox->addMarker(planetLook);

    Marker probeLook;
    probeLook.shape = Marker::Shape::Square;
    probeLook.size = QSize(pixelsFromTwips(probeMarkerTwips), pixelsFromTwips(probeMarkerTwips));
    probeLook.back = QColor(255, 0, 0);
    probeLook.border = white;
    probeLook.borderWidth = 2;
    sonda = pbox->addMarker(probeLook);

    // Child widgets are placed from the view's outer corner, so this shift keeps them clear of its
    // border.
    const QPoint inner(PlotView::borderWidth, PlotView::borderWidth);
    const QString notice = tr("LA SONDA E' NELLA SFERA DI ATTRAZIONE GRAVITAZIONALE DEL PIANETA");
    lblSfera = named(new Label(notice, pbox), "lblSfera");
    lblSfera->setGeometry(twipsRect(4380, 0, 3495, 555).translated(inner));
    lblSfera->setFont(arialFont(8.25, true));
    lblSfera->setTextColour(qcolour(PaletteColour::Yellow));
    lblSfera->setTransparent();
    lblSfera->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Each tick shows or hides the notice anew; a pause and the end of a run hide it.
    lblSfera->hide();

    lblCrash = named(new Label(crashCaption(), pbox), "lblCrash");
    lblCrash->setGeometry(twipsRect(1320, 360, 5295, 1335).translated(inner));
    lblCrash->setFont(arialBlackFont(48));
    // The banner is made after lblSfera and so lies over it where they overlap, from 4380 to 6615
    // twips across and 360 to 555 down. Filled while empty, it would cover that part of the notice
    // during a run.
    lblCrash->setOpaqueOnlyWithCaption(darkBlue);

    lblMaxY = makeAxisLabel(pbox, "lblMaxY", worldScale.top, 375);
    lbl0 = makeAxisLabel(pbox, "lbl0", worldScale.bottom, 255);
    lblMaxX = makeAxisLabel(pbox, "lblMaxX", worldScale.right, 495);
}

void Zavrelo::setTabOrder()
{
    QList<QWidget*> order{btnAvvia, btnPausa, cmbDataset};
    // The boxes in the order of Parameter.
    order.append(QList<QWidget*>(parameterBoxes.begin(), parameterBoxes.end()));
    order << cmbVelox << btnUscita << pbox << picParam << picMonitor;
    // setTabOrder links one pair at a time, and the pairs must go from front to back to form a
    // single chain: 16 widgets take 15 calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Zavrelo::paintEvent(QPaintEvent* event)
{
    // The teal is painted, not set in the palette, so that message boxes and popups keep the
    // system colours.
    QPainter(this).fillRect(event->rect(), teal);
}

void Zavrelo::resizeEvent(QResizeEvent* event)
{
    // Nothing follows the window's size but the status bar along its bottom edge.
    const int barHeight = pixelsFromTwips(statusBarTwips.height);
    // Takes the new size from the event: in a window 430 pixels high, a bar of 20 has its top at
    // 410. The first such event also replaces the place createControls gave the bar.
    statusBar->setGeometry(0, event->size().height() - barHeight, event->size().width(), barHeight);
}

} // namespace zavrelo
