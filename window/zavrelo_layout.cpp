// Builds the window's controls at their places, with their texts, colours and fonts.

#include "combo_box.h"
#include "design_size.h"
#include "fonts.h"
#include "label.h"
#include "marker.h"
#include "palette_colours.h"
#include "panel.h"
#include "plot_view.h"
#include "presets.h"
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

namespace zavrelo {
namespace {

// The window's background and the parameter panel share this teal, and the panel's labels are
// filled with it too, so they blend in.
const QColor teal(0, 128, 128);
const QColor lightYellow(255, 255, 128);
const QColor readoutRed(255, 128, 128);
const QColor darkBlue(0, 0, 128);
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

// The status bar runs along the window's bottom edge.
constexpr int statusBarHeightTwips = 315;

// The place is in pixels relative to the parent, which also owns the label; callers may drop the
// returned pointer when they need no later access.
Label* makeLabel(QWidget* parent, const QString& caption, QRect place, const QColor& background,
                 const QFont& font = sansSerifFont())
{
    auto* label = new Label(caption, parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setOpaque(background);
    return label;
}

// Setting a text that is not empty raises changed(), but nobody outside can be connected yet, as
// the box has not been returned.
TextBox* makeTextBox(QWidget* parent, const QString& text, QRect place)
{
    auto* box = new TextBox(parent);
    box->setGeometry(place);
    box->setFont(sansSerifFont(true));
    box->setText(text);
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setFont(sansSerifFont(true));
    // Qt turns this on for buttons inside a dialog, where Enter would then press one of them.
    button->setAutoDefault(false);
    return button;
}

Label* makeReadout(QWidget* parent, QRect place)
{
    Label* readout = makeLabel(parent, QString(), place, readoutRed, arialFont(12, true));
    readout->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    readout->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Keeps a long value on one line instead of breaking it into a second.
    readout->setWordWrap(false);
    return readout;
}

// An axis label names the world coordinate of the view's edge it stands at.
Label* makeAxisLabel(QWidget* parent, float world, int widthTwips)
{
    // Only the size is settled here: each axis label starts at the view's top left corner. The
    // number is written with up to six significant digits, so 600 gives "600" but 1000000 would
    // give "1e+06".
    Label* label = makeLabel(parent, QString::number(world), twipsRect(0, 0, widthTwips, 255), darkBlue,
                             sansSerifFont(true));
    label->setTextColour(white);
    return label;
}

} // namespace

// Builds everything once, before the window is shown. The panels and the plot view come first with
// their contents, then the controls that lie directly on the window; the tab order is last because
// it links widgets that must all exist.
void Zavrelo::createControls()
{
    setWindowTitle(QStringLiteral("Zavrelo vers ") + QLatin1String(programVersion));
    // For a window not yet shown, Qt holds the resize event back until it is shown. resizeEvent()
    // uses statusBar without a test, so calling this on a visible window would reach it before the
    // bar exists.
    resize(twipsRect(windowTwips).size());
    // Child widgets without a font of their own inherit this one, as cmbDataset does.
    setFont(sansSerifFont());

    createParameterPanel();
    createMonitorPanel();
    createPlotView();

    btnAvvia = makeButton(this, QStringLiteral("&Avvia"), twipsRect(3120, 6060, 1215, 315));
    btnPausa = makeButton(this, QStringLiteral("&Interrompi"), twipsRect(5040, 6060, 1215, 315));
    btnUscita = makeButton(this, QStringLiteral("&Uscita"), twipsRect(6960, 6060, 1215, 315));

    Label15 = new Label(QStringLiteral("Trelvin Software"), this);
    Label15->setGeometry(twipsRect(120, 6120, 1815, 255));
    Label15->setFont(comicFont(9.75, true, true));
    Label15->setTextColour(QColor(0, 192, 192));
    Label15->setTransparent();

    // The hint panel is as wide as the plot view, converted from twips; 54 and 41 are already
    // pixels and are only minimum widths.
    statusBar = new StatusBar(pixelsFromTwips(viewTwips.width), 54, 41, this);
    statusBar->setFont(arialFont(8.25, true));
    statusBar->setGeometry(
        twipsRect(0, windowTwips.height - statusBarHeightTwips, windowTwips.width, statusBarHeightTwips));

    // The timer gets no interval and is not started here. Qt's default timer type may miss its
    // interval by about 5 percent, which the precise type avoids.
    clock = new QTimer(this);
    clock->setTimerType(Qt::PreciseTimer);

    setTabOrder();
}

// All places below count from the panel's own corner, not the window's, so moving the panel moves
// its contents along.
void Zavrelo::createParameterPanel()
{
    picParam = new Panel(teal, this);
    picParam->setGeometry(twipsRect(30, 30, 1665, 4455));
    QWidget* const p = picParam;
    const QFont heading = timesFont(12, true);

    // Labels first: the text boxes lie over their right ends.
    makeLabel(p, QStringLiteral("Dati predefiniti"), twipsRect(30, 0, 1815, 255), teal, sansSerifFont(true));
    makeLabel(p, QStringLiteral("Pianeta"), twipsRect(30, 660, 975, 255), teal, heading)->setTextColour(black);
    // This label spans 30 to 885 while its box starts at 750, so 135 twips overlap. Qt stacks
    // later siblings on top; boxes made before these opaque labels would be partly covered by
    // them.
    makeLabel(p, QStringLiteral("massa"), twipsRect(30, 990, 855, 255), teal);
    makeLabel(p, QStringLiteral("X iniziale"), twipsRect(30, 1290, 855, 255), teal);
    makeLabel(p, QStringLiteral("velocità"), twipsRect(30, 1590, 855, 255), teal);
    makeLabel(p, QStringLiteral("sfera infl."), twipsRect(30, 1890, 855, 255), teal);
    makeLabel(p, QStringLiteral("Sonda"), twipsRect(30, 2160, 1095, 255), teal, heading)->setTextColour(black);
    makeLabel(p, QStringLiteral("X iniziale"), twipsRect(30, 2550, 855, 255), teal);
    makeLabel(p, QStringLiteral("Y iniziale"), twipsRect(30, 2880, 855, 255), teal);
    makeLabel(p, QStringLiteral("vel. X"), twipsRect(30, 3150, 855, 255), teal);
    makeLabel(p, QStringLiteral("vel. Y"), twipsRect(30, 3450, 855, 255), teal);
    makeLabel(p, QStringLiteral("Velocità animaz."), twipsRect(30, 3840, 1815, 255), teal, sansSerifFont(true));

    // The list keeps the order of presets(), so an item's index is also its preset's. The length
    // is passed along so that the conversion does not depend on a terminating zero.
    QStringList titles;
    for (const Preset& preset : presets())
        titles << QString::fromUtf8(preset.title.data(), qsizetype(preset.title.size()));
    // ComboBox looks this text up among the titles. If none matched, the text would still show,
    // but no item would be current.
    cmbDataset = new ComboBox(titles, QStringLiteral("Zavrelo 1"), p);
    cmbDataset->setGeometry(twipsRect(0, 240, 1575, 315));

    // The starting values are written out here and not read from the preset named above, so
    // editing that preset leaves them unchanged.
    txtPlanetMassa = makeTextBox(p, QStringLiteral("100"), twipsRect(750, 930, 735, 285));
    // The line break is part of the text: TextBox stores what it is given without trimming, so the
    // digits are followed by a line end.
    txtPlanetX = makeTextBox(p, QStringLiteral("600\r\n"), twipsRect(750, 1230, 735, 285));
    txtPlanetVel = makeTextBox(p, QStringLiteral("-1"), twipsRect(750, 1530, 735, 285));
    txtSferaInfluenza = makeTextBox(p, QStringLiteral("150"), twipsRect(750, 1830, 735, 285));
    txtSondaX = makeTextBox(p, QStringLiteral("400"), twipsRect(750, 2490, 735, 285));
    txtSondaY = makeTextBox(p, QStringLiteral("100"), twipsRect(750, 2790, 735, 285));
    txtSondaVelX = makeTextBox(p, QStringLiteral("0"), twipsRect(750, 3090, 735, 285));
    txtSondaVelY = makeTextBox(p, QStringLiteral("1"), twipsRect(750, 3390, 735, 285));

    // The items have the indices 0, 1 and 2 in this order, and the starting text selects index 2.
    cmbVelox = new ComboBox({QStringLiteral("media"), QStringLiteral("min"), QStringLiteral("max")},
                            QStringLiteral("max"), p);
    cmbVelox->setGeometry(twipsRect(30, 4080, 1575, 315));
    cmbVelox->setFont(sansSerifFont(true));
}

void Zavrelo::createMonitorPanel()
{
    picMonitor = new Panel(lightYellow, this);
    picMonitor->setGeometry(twipsRect(monitorTwips));
    QWidget* const p = picMonitor;

    makeLabel(p, QStringLiteral("Monitor sonda"), twipsRect(30, 0, 1575, 255), lightYellow, timesFont(12, true));
    makeLabel(p, QStringLiteral("distanza"), twipsRect(0, 420, 855, 255), lightYellow);
    makeLabel(p, QStringLiteral("mod. vel."), twipsRect(0, 780, 855, 255), lightYellow);
    makeLabel(p, QStringLiteral("guadagno"), twipsRect(0, 1170, 735, 255), lightYellow);
    // The indices follow the captions above: 0 for distanza, 1 for mod. vel. and 2 for guadagno.
    // Reordering readoutTwips would put values beside the wrong caption.
    lblDist = makeReadout(p, twipsRect(readoutTwips[0]));
    lblModVel = makeReadout(p, twipsRect(readoutTwips[1]));
    lblGuadagno = makeReadout(p, twipsRect(readoutTwips[2]));
}

void Zavrelo::createPlotView()
{
    pbox = new PlotView(darkBlue, this);
    pbox->setGeometry(twipsRect(viewTwips));

    // Drawn under the labels, in this order: tick marks, then the markers.
    grid_x1 = pbox->addLine(white, 2);
    grid_x2 = pbox->addLine(white, 2);
    grid_y1 = pbox->addLine(white, 2);
    grid_y2 = pbox->addLine(white, 2);

    Marker planetLook;
    planetLook.shape = Marker::Shape::Circle;
    // The size is in pixels while the position is in world units, so a change of world scale moves
    // a marker without resizing it.
    planetLook.size = QSize(pixelsFromTwips(planetMarkerTwips), pixelsFromTwips(planetMarkerTwips));
    planetLook.back = QColor(192, 0, 0);
    planetLook.border = QColor(128, 0, 0);
    planetLook.borderWidth = 1;
    // The marker's further setting: its outline is dash-dot-dot.
    planetLook.borderStyle = Qt::DashDotDotLine;
    planetLook.pattern = QColor(255, 192, 128);
    planet = pbox->addMarker(planetLook);

    Marker probeLook;
    probeLook.shape = Marker::Shape::Square;
    // The pattern is left as an invalid colour, QColor's default, so the probe has a plain
    // interior where the planet has lines.
    probeLook.size = QSize(pixelsFromTwips(probeMarkerTwips), pixelsFromTwips(probeMarkerTwips));
    probeLook.back = QColor(255, 0, 0);
    probeLook.border = white;
    probeLook.borderWidth = 2;
    sonda = pbox->addMarker(probeLook);

    // Child labels are placed from the view's outer corner. Shifting them by the border width
    // makes their twips count from inside the border.
    const QPoint inner(PlotView::borderWidth, PlotView::borderWidth);
    lblSfera = new Label(QStringLiteral("LA SONDA E' NELLA SFERA DI ATTRAZIONE GRAVITAZIONALE DEL PIANETA"), pbox);
    lblSfera->setGeometry(twipsRect(4380, 0, 3495, 555).translated(inner));
    lblSfera->setFont(arialFont(8.25, true));
    lblSfera->setTextColour(qcolour(PaletteColour::Yellow));
    lblSfera->setTransparent();
    lblSfera->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // An explicit hide() keeps the label hidden when the window is shown; otherwise it would
    // appear along with its parent.
    lblSfera->hide();

    lblCrash = new Label(QStringLiteral("CRASH !!!"), pbox);
    lblCrash->setGeometry(twipsRect(1320, 360, 5295, 1335).translated(inner));
    lblCrash->setFont(arialBlackFont(48));
    lblCrash->setOpaqueOnlyWithCaption(darkBlue);

    // The texts follow worldScale but the widths are fixed, so a scale with more digits needs
    // wider labels.
    lblMaxY = makeAxisLabel(pbox, worldScale.top, 375);
    lbl0 = makeAxisLabel(pbox, worldScale.bottom, 255);
    lblMaxX = makeAxisLabel(pbox, worldScale.right, 495);
}

// The order differs from that of creation: it begins with two buttons and ends with the view and
// the panels, which also take the focus.
void Zavrelo::setTabOrder()
{
    const QList<QWidget*> order{btnAvvia,          btnPausa,  cmbDataset,   txtPlanetMassa, txtPlanetX,
                                txtPlanetVel,      txtSferaInfluenza, txtSondaX, txtSondaY,   txtSondaVelX,
                                txtSondaVelY,      cmbVelox,  btnUscita,    pbox,           picParam,
                                picMonitor};
    // Links neighbours pairwise from the front, 15 links for 16 widgets. The call names QWidget
    // because this method hides the static function of the same name.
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
    const int barHeight = pixelsFromTwips(statusBarHeightTwips);
    // The top is recomputed from the new height, and the bar's layout puts spare width into its
    // closing stretch. In a window lower than the bar the top turns negative and the bar's upper
    // part is cut off.
    statusBar->setGeometry(0, event->size().height() - barHeight, event->size().width(), barHeight);
}

} // namespace zavrelo
