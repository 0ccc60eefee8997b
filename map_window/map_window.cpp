// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's layout, its computation and what the map shows on hover and selection.

#include "map_window.h"

#include "compute_estimate.h"
#include "elided_label.h"
#include "focus_style.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_job.h"
#include "map_counts.h"
#include "map_language.h"
#include "map_settings.h"
#include "map_view.h"
#include "map_window_colours.h"
#include "memory_room.h"
#include "progress_display.h"
#include "status_texts.h"
#include "text_size.h"
#include "presets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <utility>
#include <new>
#include <system_error>

namespace zavrelo {
namespace {

QPushButton* makeButton(const QString& name, QWidget* parent)
{
    // No caption here: the m_texts entries write it with tr(), so that a change of language can
    // write it again.
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(boldFont());
    return button;
}

// Fits a projector of 1024 × 768 and leaves the map room on larger screens.
QSize firstSize()
{
    // On a screen with 1024 × 768 available, 95 % is 973 × 730, and boundedTo takes the smaller of
    // each side: 1240 × 760 becomes 973 × 730. Without a screen the wanted size stands.
    const QSize wanted(1240, 760);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? wanted.boundedTo(screen->availableSize() * 0.95) : wanted;
}

// The screen's room for the window, which a saved geometry may no longer fit (another screen, a
// file edited by hand).
QRect availableRoom(const QWidget& window)
{
    // With no screen at all the rectangle is empty, which fitToScreen takes as nothing to fit to.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The chart names the preset only for the preset's own encounter.
ChartOptions chartOptions(const EncounterMap& map, MapCell cell)
{
    ChartOptions options;
    options.locale = QLocale();
    // The request keeps its preset for the whole map, while the cells differ along the axes.
    // Comparing the cell's own texts with the preset's keeps the title off every cell whose values
    // are not the preset's.
    const Preset* preset = presetWithId(map.request().preset);
    if (preset && map.cellTexts(cell.column, cell.row) == presetTexts(*preset))
        options.presetTitle = std::string(preset->title);
    return options;
}

} // namespace

MapWindow::MapWindow(std::optional<Language> language, QWidget* parent)
    : QMainWindow(parent)
    , m_settings(openMapSettings())
    // Every core but one, which the window keeps to answer while the map is computed.
    , m_jobStart([](const MapRequest& request) {
        // At least one thread is asked for: 8 gives 7, but 1 would give 0 and is raised to 1.
        return std::make_unique<MapJob>(request, std::max(1, defaultMapThreads() - 1));
    })
{
    shareMallocArenas(); // this window draws while its map is computed
    // Installed before the widgets are made, so that their texts are first written in the right
    // language. The argument wins over the remembered choice; with neither, the application's
    // language is left alone.
    if (const std::optional<Language> chosen = language ? language : rememberedLanguage(*m_settings))
        installLanguage(*qApp, *chosen);
    setObjectName(QStringLiteral("MapWindow"));
    m_texts.add([this] { setWindowTitle(titleText()); });
    setMinimumSize(smallestSize);
    m_focusStyle = new FocusStyle(this);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 6, 0);
    m_leftColumn = makeLeftColumn();
    auto* scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("scrollModulo"));
    scroll->setWidget(m_leftColumn);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // With no horizontal bar, whatever is wider than the scroll area cannot be reached, so the
    // area's width has to follow the column's.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_leftScroll = scroll;
    layout->addWidget(m_leftScroll);
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_mapView = new MapView(m_splitter);
    m_splitter->addWidget(m_mapView);
    m_chartColumn = makeChartColumn();
    m_splitter->addWidget(m_chartColumn);
    // Hidden until followSelection shows it for a selected cell.
    m_chartColumn->hide();
    // Stretch factors go by index, so both panes must be in the splitter by now: 0 is the map, 1
    // the chart. Equal factors share the extra width of a resize between them.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 1);
    // Dragging the divider cannot squeeze a pane away; the chart's is closed through its button or
    // showChart.
    m_splitter->setChildrenCollapsible(false);
    layout->addWidget(m_splitter, 1);
    setCentralWidget(central);

    m_summaryLabel = new ElidedLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("lblRiepilogo"));
    statusBar()->addWidget(m_summaryLabel, 1);

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(100);
    m_refreshTimer = new QTimer(this);
    // Single shot and without an interval of its own: takeRows gives the current one at each
    // start.
    m_refreshTimer->setSingleShot(true);
    m_automaticTimer = new QTimer(this);
    // One timeout, 300 ms after the latest start; starting it again while it runs puts the timeout
    // off.
    m_automaticTimer->setSingleShot(true);
    m_automaticTimer->setInterval(300);
    makeNavigation();
    // Only the buttons that exist by now are found: a QPushButton made after this loop keeps the
    // default style unless it is given this one.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setStyle(m_focusStyle);
    connectHandlers();
    addPresentingActions();
    addSharingActions();
    addLanguageMenu();
    // The language events posted by installLanguage above arrive once the event loop runs. With
    // the present wording noted here, changeEvent finds no difference and does not write the texts
    // a second time.
    m_spoken = spokenNow();

    // Read whole before anything is restored: a map started below calls saveSettings, which writes
    // over what is stored.
    const MapWindowSettings saved = loadMapSettings(*m_settings);
    m_folder = saved.folder;
    m_msPerCellTick = saved.msPerCellTick;
    setZoomStep(saved.zoomStep);
    // False also when nothing was saved, as on a first run, where the default size is taken
    // instead.
    if (restoreGeometry(saved.geometry))
        fitToScreen();
    else
        resize(firstSize());
    // True only when a saved position was accepted; the divider then counts as placed by the user.
    m_userShare = m_splitter->restoreState(saved.splitter);
    m_form->setEntries(saved.entries);
    m_mapView->setFocus();
    computeOnStartUp(saved.computing);
}

// A saved size larger than the screen is cut to it, and a window off the screen moved onto it.
void MapWindow::fitToScreen()
{
    const QRect room = availableRoom(*this);
    if (room.isEmpty())
        return;
    // What the title bar and borders add around the content: resize() sets the content's size,
    // while the room has to hold both.
    const QSize frame = frameGeometry().size() - geometry().size();
    // The minimum is applied last and so wins over a smaller room. For example, 1400 × 900 with a
    // frame of 16 × 39 in a room of 1280 × 720 becomes 1264 × 681.
    resize(size().boundedTo(room.size() - frame).expandedTo(minimumSize()));
    QRect placed(pos(), frameGeometry().size().boundedTo(room.size()));
    // Right and bottom go first, left and top last, so that the title bar's corner stays on the
    // screen even when the window's minimum exceeds the room. In a room from 0 to 1279, a width of
    // 1000 at x = 600 ends at 1599; its right edge moves to 1279 and its left to 280.
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    placed.moveLeft(std::max(placed.left(), room.left()));
    placed.moveTop(std::max(placed.top(), room.top()));
    move(placed.topLeft());
}

// Members are destroyed before the child widgets, which QWidget's destructor deletes. The view
// therefore outlives m_job and m_heldShown, and must not keep a pointer to their map.
MapWindow::~MapWindow()
{
    // The view draws the job's map: it lets go of it first.
    m_mapView->setMap(nullptr);
}

QWidget* MapWindow::makeLeftColumn()
{
    auto* column = new QWidget(this);
    // Its width follows the window's font (applyTextSize); the map and the chart take the rest.
    column->setAutoFillBackground(true);
    QPalette palette = column->palette();
    palette.setColor(QPalette::Window, formBackground);
    column->setPalette(palette);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 6);

    m_form = new MapForm(column);
    layout->addWidget(m_form);

    auto* run = new QHBoxLayout;
    run->setContentsMargins(9, 0, 9, 0);
    m_computeButton = makeButton(QStringLiteral("btnCalcola"), column);
    m_cancelButton = makeButton(QStringLiteral("btnAnnulla"), column);
    // The tr() calls stand inside the function, not before it, so that each run of m_texts looks
    // the words up in the language then installed.
    m_texts.add([this] {
        m_computeButton->setText(tr("&Calcola"));
        m_cancelButton->setText(tr("A&nnulla"));
    });
    run->addWidget(m_computeButton);
    run->addWidget(m_cancelButton);
    layout->addLayout(run);
    m_progressBar = new QProgressBar(column);
    m_progressBar->setObjectName(QStringLiteral("barProgresso"));
    m_progressBar->setTextVisible(true);
    m_progressBar->setAlignment(Qt::AlignCenter);
    m_progressDisplay = new ProgressDisplay(m_progressBar);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(9, 0, 9, 0);
    bar->addWidget(m_progressBar);
    layout->addLayout(bar);
    // The stretch takes the spare height: the form and the run stay at the top, the actions at the
    // bottom.
    layout->addStretch(1);

    // Two to a row where both names fit, so that the column fits a small screen.
    auto* actions = new QGridLayout;
    actions->setContentsMargins(9, 0, 9, 0);
    m_bestButton = makeButton(QStringLiteral("btnMigliore"), column);
    m_openButton = makeButton(QStringLiteral("btnApri"), column);
    m_saveMapButton = makeButton(QStringLiteral("btnSalvaMappa"), column);
    m_useButton = makeButton(QStringLiteral("btnUsaScenario"), column);
    m_saveChartButton = makeButton(QStringLiteral("btnSalvaGrafico"), column);
    m_worksheetButton = makeButton(QStringLiteral("btnScheda"), column);
    // Its parent is the window, not the column, and it is left out of the grid below; only its
    // texts are written here with the others.
    m_presentButton = makeButton(QStringLiteral("btnPresentazione"), this);
    m_texts.add([this] {
        m_bestButton->setText(tr("&Miglior guadagno"));
        m_bestButton->setToolTip(tr("Seleziona il sorvolo con il guadagno più grande"));
        m_openButton->setText(tr("&Apri nell'animazione"));
        m_openButton->setToolTip(tr("Apre l'incontro selezionato nella finestra dell'animazione (anche con un doppio clic)"));
        m_saveMapButton->setText(tr("&Salva mappa…"));
        m_saveMapButton->setToolTip(tr("Salva la mappa come immagine PNG o come tabella CSV"));
        m_useButton->setText(tr("&Usa come scenario"));
        m_useButton->setToolTip(tr("Scrive nelle caselle dello scenario i valori dell'incontro selezionato"));
        m_saveChartButton->setText(tr("Salva &grafico…"));
        m_saveChartButton->setToolTip(tr("Salva il grafico dell'incontro selezionato come immagine PNG"));
        m_worksheetButton->setText(tr("Scheda per la &classe…"));
        m_worksheetButton->setToolTip(tr("Salva come PDF una scheda di lavoro sull'incontro selezionato, con le "
                                         "domande per la classe e, in una seconda pagina, le risposte"));
        m_presentButton->setText(tr("&Presentazione"));
        m_presentButton->setToolTip(tr("Mappa e grafico a tutto schermo, per la classe (F11; Esc per uscire); "
                                       "Ctrl++ e Ctrl+− ingrandiscono e riducono le scritte"));
    });
    actions->addWidget(m_bestButton, 0, 0);
    actions->addWidget(m_useButton, 0, 1);
    actions->addWidget(m_openButton, 1, 0, 1, 2);
    actions->addWidget(m_saveMapButton, 2, 0);
    actions->addWidget(m_saveChartButton, 2, 1);
    actions->addWidget(m_worksheetButton, 3, 0, 1, 2);
    layout->addLayout(actions);
    return column;
}

QWidget* MapWindow::makeChartColumn()
{
    auto* column = new QWidget(m_splitter);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    m_selectionLabel = new QLabel(column);
    m_selectionLabel->setObjectName(QStringLiteral("lblSelezione"));
    m_selectionLabel->setWordWrap(true);
    header->addWidget(m_selectionLabel, 1);
    // A sign in every language.
    m_closeChartButton = new QPushButton(QStringLiteral("✕"), column);
    m_closeChartButton->setObjectName(QStringLiteral("btnChiudiGrafico"));
    m_texts.add([this] {
        m_closeChartButton->setToolTip(tr("Chiude il grafico e lascia alla mappa tutto lo spazio; "
                                          "un altro quadratino scelto lo riapre"));
        m_closeChartButton->setAccessibleName(tr("Chiudi il grafico"));
    });
    // Square, as wide as the cross, not as a button with a word.
    m_closeChartButton->setFixedWidth(m_closeChartButton->sizeHint().height() + 4);
    header->addWidget(m_closeChartButton, 0, Qt::AlignTop);
    layout->addLayout(header);
    m_chartView = new MapChartView(column);
    layout->addWidget(m_chartView, 1);
    return column;
}

void MapWindow::connectHandlers()
{
    connect(m_form, &MapForm::changed, this, &MapWindow::readForm);
    connect(m_form, &MapForm::submitted, this, &MapWindow::computeMap);
    connect(m_computeButton, &QPushButton::clicked, this, &MapWindow::computeMap);
    connect(m_cancelButton, &QPushButton::clicked, this, &MapWindow::cancelComputation);
    connect(m_bestButton, &QPushButton::clicked, this, &MapWindow::selectBestCell);
    connect(m_openButton, &QPushButton::clicked, this, &MapWindow::openSelectionInAnimation);
    connect(m_useButton, &QPushButton::clicked, this, &MapWindow::useSelectionAsScenario);
    connect(m_saveMapButton, &QPushButton::clicked, this, &MapWindow::saveMap);
    connect(m_saveChartButton, &QPushButton::clicked, this, &MapWindow::saveChart);
    connect(m_worksheetButton, &QPushButton::clicked, this, &MapWindow::saveWorksheet);
    connect(m_presentButton, &QPushButton::clicked, this, [this] { setPresenting(true); });
    connect(m_progressTimer, &QTimer::timeout, this, &MapWindow::showProgress);
    connect(m_refreshTimer, &QTimer::timeout, this, &MapWindow::redrawFillingMap);
    // The view is asked again when the timer fires: in those 300 ms the map may have been computed
    // by hand, or the entries put back to those of the map shown.
    connect(m_automaticTimer, &QTimer::timeout, this, [this] {
        if (m_mapView->isStale())
            computeMap();
    });
    connect(m_mapView, &MapView::hovered, this, &MapWindow::describeHoveredCell);
    connect(m_mapView, &MapView::selectionChanged, this, &MapWindow::followSelection);
    connect(m_mapView, &MapView::activated, this, &MapWindow::openSelectionInAnimation);
    connect(m_mapView, &MapView::zoomRequested, this, &MapWindow::zoomTo);
    // The chart's run decides whether the chart can be saved, so the buttons are looked at again
    // whenever it changes, not only with the selection.
    connect(m_chartView, &MapChartView::runChanged, this, &MapWindow::updateButtons);
}

const EncounterMap* MapWindow::map() const
{
    // A held map goes before the job's, which may still exist behind it. The pointer is good only
    // until another map is shown: ask again rather than keep it.
    if (m_heldShown)
        return m_heldShown.get();
    return m_job ? &m_job->map() : nullptr;
}

// False from the moment of cancelling, even while the job has yet to report its end.
bool MapWindow::computing() const { return m_job && !m_job->isDone() && !m_job->wasCancelled(); }

void MapWindow::saveSettings()
{
    // The last field marks a computation under way: true when start() saves, false when
    // finishComputation does. A run that dies between the two leaves it true, and the next start
    // passes it to computeOnStartUp.
    saveMapSettings(*m_settings, {m_form->entries(), saveGeometry(), m_splitter->saveState(), m_folder, m_zoomStep,
                                  m_msPerCellTick, computing()});
    // Written out at once, as the mark is of use only if it outlives a sudden end.
    m_settings->sync();
}

void MapWindow::updateButtons()
{
    m_computeButton->setEnabled(m_reading.request.has_value());
    m_cancelButton->setEnabled(computing());
    m_bestButton->setEnabled(map() != nullptr);
    m_openButton->setEnabled(m_mapView->selection().has_value());
    m_useButton->setEnabled(m_mapView->selection().has_value());
    m_saveMapButton->setEnabled(map() != nullptr);
    m_saveChartButton->setEnabled(m_chartView->run().has_value());
    m_worksheetButton->setEnabled(m_mapView->selection().has_value());
    m_backAction->setEnabled(m_history.canGoBack());
    m_forwardAction->setEnabled(m_history.canGoForward());
    // There is somewhere to return to only when the current view's axes differ from those last
    // computed from the form. Before the first such map m_wholeAxes is empty and the action stays
    // off.
    m_homeAction->setEnabled(m_wholeAxes && m_history.current()
                             && std::pair(m_history.current()->entries.x, m_history.current()->entries.y) != *m_wholeAxes);
}

void MapWindow::readForm()
{
    // The reading is stored first: updateButtons takes from it whether there is a request to
    // compute.
    m_reading = readEntries(m_form->entries());
    m_form->showReading(m_reading);
    followForm();
    updateButtons();
}

void MapWindow::computeMap()
{
    // The form's submitted signal comes here too, and a disabled button does not hold it back when
    // the entries are bad.
    if (!m_reading.request)
        return;
    const MapEntries entries = m_form->entries();
    m_wholeAxes = std::pair(entries.x, entries.y);
    computeView(entries);
}

void MapWindow::setJobStart(JobStart start) { m_jobStart = std::move(start); }

// A new map replaces the one shown, also one still being computed. One that cannot start leaves
// the window as it was, and says why.
void MapWindow::start(const MapRequest& request)
{
    // The new job is made in a local variable, and the old one is touched only once nothing can
    // throw here: every early return leaves the map shown, its job and its summary in place.
    std::unique_ptr<MapJob> job;
    try {
        job = m_jobStart(request);
        if (!roomToSpare())
            throw std::bad_alloc(); // the map fits, but not its drawing: the window would hang
    } catch (const std::bad_alloc&) {
        // Widened before multiplying: 50,000 × 50,000 steps make 2,500,000,000 cells, more than an
        // int holds.
        const std::uint64_t cells = std::uint64_t(request.x.steps) * std::uint64_t(request.y.steps);
        // Only picks the singular or plural wording, so capping it does no harm; the message shows
        // the full count through %1.
        const int n = int(std::min<std::uint64_t>(cells, INT_MAX));
        showStartFailure(tr("Non c'è abbastanza memoria per i suoi %1 incontri.", nullptr, n).arg(QLocale().toString(qulonglong(cells))));
        return;
    } catch (const std::system_error& error) {
        showStartFailure(tr("Non è stato possibile avviare i calcoli in parallelo (%1).")
                             .arg(QString::fromLocal8Bit(error.what())));
        return;
    }
    // The view lets go of the old map before m_heldShown and m_job, which may own it, are
    // replaced. Assigning m_job below destroys the previous job.
    m_mapView->setMap(nullptr);
    m_heldShown.reset();
    m_saveWhenDone = false; // the map waited for is not this one
    m_job = std::move(job);
    connect(m_job.get(), &MapJob::rowsArrived, this, &MapWindow::takeRows);
    connect(m_job.get(), &MapJob::done, this, &MapWindow::finishComputation);
    m_mapView->setMap(&m_job->map());
    shareWidth();
    m_progressDisplay->start(m_job->cellCount());
    showProgress();
    m_progressTimer->start();
    showSummary([] { return tr("Calcolo della mappa in corso…"); });
    updateButtons();
    // Only entries whose map has started are kept, marked as being computed until it ends.
    saveSettings();
}

void MapWindow::showStartFailure(const QString& reason)
{
    QMessageBox::warning(this, windowTitle(), tr("La mappa non è stata calcolata.\n\n%1").arg(reason));
}

void MapWindow::cancelComputation()
{
    if (!computing())
        return;
    // The rows computed so far stay on the map. From here computing() is false, so updateButtons
    // turns the cancel button off.
    m_job->cancel();
    m_progressTimer->stop();
    // With the timer stopped nothing else would show the cancelled state now.
    showProgress();
    updateButtons();
}

void MapWindow::showProgress()
{
    // Needs a job: the timer that calls this is started by start() only after m_job is set.
    m_progressDisplay->show(m_job->cellsDone(), m_job->elapsed(), m_job->wasCancelled());
}

void MapWindow::takeRows()
{
    // A timer already running is left to run out. Restarting it at each arrival would put the
    // drawing off for as long as rows come faster than the interval.
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start(m_refreshInterval);
}

// Draws the rows arrived so far, and spaces the drawings by four times what one costs, so that a
// large map leaves the window free to answer.
void MapWindow::redrawFillingMap()
{
    QElapsedTimer drawing;
    drawing.start();
    m_mapView->refresh();
    // Paints before returning, so that the timer measures the real drawing; update() would only
    // queue it.
    m_mapView->repaint();
    // A drawing of 5 ms would give 20 and is raised to 50, one of 40 ms gives 160, one of 400 ms
    // is cut from 1600 to 1000.
    m_refreshInterval = std::clamp(int(4 * drawing.elapsed()), 50, 1000);
    // The cell under a resting mouse, like the selected one, may have been filled by these rows,
    // with no mouse event to renew its text.
    describeHoveredCell(m_mapView->hoveredCell());
    showSelection();
}

void MapWindow::finishComputation()
{
    m_progressTimer->stop();
    // A drawing still pending is dropped, since the refresh below takes in the last rows.
    m_refreshTimer->stop();
    m_mapView->refresh();
    showProgress();
    // The job stays until the next map, which writes its own summary.
    showSummary([this] { return mapSummaryText(m_job->map(), m_job->elapsed(), m_job->wasCancelled(), QLocale()); });
    // Only a complete map is held for going back to. The held copy shares ownership, so it
    // outlives this job.
    if (!m_job->wasCancelled())
        m_held.keep(m_job->sharedMap(), m_job->elapsed());
    // The exchange comes first in the condition, so the wait is over for a cancelled map too. The
    // zero timer lets this method return before saveMap runs.
    if (std::exchange(m_saveWhenDone, false) && !m_job->wasCancelled())
        QTimer::singleShot(0, this, &MapWindow::saveMap);
    // Counts the cells done, not those asked for, so that a cancelled map can give a rate as well.
    // Without a measure the earlier rate is kept.
    if (const std::optional<double> rate = measuredRate(m_job->cellsDone(), m_job->map().request().ticks, m_job->elapsed()))
        m_msPerCellTick = *rate;
    describeHoveredCell(m_mapView->hoveredCell());
    showSelection();
    updateButtons();
    saveSettings();
    // The box runs its own event loop, in which the user or a timer may act, so it comes after the
    // state is settled and saved, and nothing below it reads m_job.
    if (m_job->outOfMemory())
        QMessageBox::warning(this, windowTitle(),
                             tr("Il calcolo della mappa si è fermato: non c'è abbastanza memoria.\n\n"
                                "La parte già calcolata resta nella finestra."));
    emit computationDone();
}

void MapWindow::describeHoveredCell(std::optional<MapCell> cell)
{
    if (cell && map())
        statusBar()->showMessage(cellDescription(*map(), *cell, QLocale(), m_mapView->colouring()));
    else
        statusBar()->clearMessage();
}

void MapWindow::showSelection()
{
    const std::optional<MapCell> cell = m_mapView->selection();
    m_selectionLabel->setText(cell && map() ? cellDescription(*map(), *cell, QLocale(), m_mapView->colouring())
                                        : tr("Nessun incontro selezionato"));
    m_mapView->setAccessibleDescription(m_selectionLabel->text());
    m_chartView->setAccessibleDescription(m_selectionLabel->text());
}

void MapWindow::followSelection()
{
    const std::optional<MapCell> cell = m_mapView->selection();
    // Kept with the current view in the history, so that returning to the view can bring its cell
    // back.
    m_history.setSelection(cell);
    if (cell && map())
        m_chartView->recordRun(map()->cellState(cell->column, cell->row), map()->request().ticks,
                          chartOptions(*map(), *cell));
    else
        m_chartView->setRun(std::nullopt);
    // Also reopens a chart closed by hand, as soon as another cell is picked.
    showChart(cell.has_value());
    showSelection();
    updateButtons();
}

void MapWindow::selectBestCell()
{
    if (!map())
        return;
    // The class sees only what happens on the animation's plot: the best there, else the best of all.
    const MapCounts counts = countMap(*map());
    const std::optional<BestCell>& best = counts.bestOnPlot ? counts.bestOnPlot : counts.best;
    // Neither may exist; the selection is then left as it is, and the note below can still say
    // why.
    if (best) {
        m_mapView->setSelection(MapCell{best->column, best->row});
        m_mapView->setFocus();
    }
    if (const QString note = bestSelectionNote(counts); !note.isEmpty())
        statusBar()->showMessage(note, 5000);
}

void MapWindow::showSummary(std::function<QString()> text)
{
    // The function is kept, not its text, so that retranslate can call it again. Whatever it
    // captures must therefore last until the next summary.
    m_summary = std::move(text);
    m_summaryLabel->setText(m_summary());
}

void MapWindow::changeEvent(QEvent* event)
{
    // Each catalogue installed or removed posts an event, delivered once all are in place, with
    // the locale set: the texts are written once for what they make.
    if (event->type() == QEvent::LanguageChange && std::exchange(m_spoken, spokenNow()) != m_spoken)
        retranslate();
    QMainWindow::changeEvent(event);
}

QString MapWindow::titleText() { return tr("Zavrelo — mappa degli incontri"); }

// Two signs in one string: the locale's name tells a change of number format, the translated title
// a change of catalogue, even where the other stays the same.
QString MapWindow::spokenNow() { return QLocale().name() + QLatin1Char(' ') + titleText(); }

void MapWindow::retranslate()
{
    m_texts.run();
    // Empty until the first summary, and calling an empty std::function throws.
    if (m_summary)
        m_summaryLabel->setText(m_summary());
    // A passing message would stay in the other language: the hovered cell's replaces it.
    describeHoveredCell(m_mapView->hoveredCell());
    showSelection();
    // The entries are the same but are read anew, so that the messages of the reading come in the
    // new language. followForm is not called, as nothing was typed.
    m_reading = readEntries(m_form->entries());
    m_form->showReading(m_reading);
}

void MapWindow::closeEvent(QCloseEvent* event)
{
    // Asks only when a save waits for a map still being computed; a refusal keeps the window open
    // and the computation running.
    if (m_saveWhenDone && computing() && !closeWithSaveWaiting()) {
        event->ignore();
        return;
    }
    if (m_job)
        m_job->cancel();
    // A file still being written is finished before the window goes, so that a failure can
    // still be told: its end comes back to this thread as an event.
    while (saving())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // After the cancel above computing() is false, so an ordinary close in mid-computation is not
    // marked as a run that ended while computing.
    saveSettings();
    event->accept();
}

} // namespace zavrelo
