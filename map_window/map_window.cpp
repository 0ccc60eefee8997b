// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's layout, its computation and what the map shows on hover and selection.

#include "map_window.h"

#include "fonts.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_job.h"
#include "map_counts.h"
#include "map_settings.h"
#include "map_view.h"
#include "map_window_colours.h"
#include "status_texts.h"
#include "presets.h"
#include "run_record.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zavrelo {
namespace {

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(sansSerifFont(true));
    return button;
}

// Fits a projector of 1024 × 768 and leaves the map room on larger screens.
QSize firstSize()
{
    const QSize wanted(1240, 760);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? wanted.boundedTo(screen->availableSize() * 0.95) : wanted;
}

// The chart names the preset only for the preset's own encounter.
ChartOptions chartOptions(const EncounterMap& map, MapCell cell)
{
    ChartOptions options;
    options.locale = QLocale();
    const std::string& title = map.request().title;
    if (!title.empty() && map.cellTexts(cell.column, cell.row) == presetTexts(presetFor(title)))
        options.presetTitle = title;
    return options;
}

} // namespace

MapWindow::MapWindow(QWidget* parent) : QMainWindow(parent), m_settings(openMapSettings())
{
    setObjectName(QStringLiteral("MapWindow"));
    setWindowTitle(QStringLiteral("Zavrelo — mappa degli incontri"));
    setMinimumSize(900, 600);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->addWidget(makeLeftColumn());
    splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("splitter"));
    mapView = new MapView(splitter);
    splitter->addWidget(mapView);
    splitter->addWidget(makeChartColumn());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    lblRiepilogo = new QLabel(this);
    lblRiepilogo->setObjectName(QStringLiteral("lblRiepilogo"));
    statusBar()->addWidget(lblRiepilogo, 1);

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(100);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    connectHandlers();

    const MapWindowSettings saved = loadMapSettings(*m_settings);
    m_folder = saved.folder;
    if (!restoreGeometry(saved.geometry))
        resize(firstSize());
    splitter->restoreState(saved.splitter);
    form->setEntries(saved.entries);
    mapView->setFocus();
    if (m_reading.request)
        start(*m_reading.request);
}

MapWindow::~MapWindow()
{
    // The view draws the job's map: it lets go of it first.
    mapView->setMap(nullptr);
}

QWidget* MapWindow::makeLeftColumn()
{
    auto* column = new QWidget(this);
    column->setFixedWidth(270); // the map and the chart take the room
    column->setAutoFillBackground(true);
    QPalette palette = column->palette();
    palette.setColor(QPalette::Window, formBackground);
    column->setPalette(palette);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 6);

    form = new MapForm(column);
    layout->addWidget(form);

    auto* run = new QHBoxLayout;
    run->setContentsMargins(9, 0, 9, 0);
    btnCalcola = makeButton(QStringLiteral("&Calcola"), QStringLiteral("btnCalcola"), column);
    btnAnnulla = makeButton(QStringLiteral("A&nnulla"), QStringLiteral("btnAnnulla"), column);
    run->addWidget(btnCalcola);
    run->addWidget(btnAnnulla);
    layout->addLayout(run);
    barProgresso = new QProgressBar(column);
    barProgresso->setObjectName(QStringLiteral("barProgresso"));
    barProgresso->setTextVisible(true);
    barProgresso->setAlignment(Qt::AlignCenter);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(9, 0, 9, 0);
    bar->addWidget(barProgresso);
    layout->addLayout(bar);
    layout->addStretch(1);

    auto* actions = new QVBoxLayout;
    actions->setContentsMargins(9, 0, 9, 0);
    btnMigliore = makeButton(QStringLiteral("&Miglior guadagno"), QStringLiteral("btnMigliore"), column);
    btnMigliore->setToolTip(QStringLiteral("Seleziona il fly-by con il guadagno più grande"));
    btnApri = makeButton(QStringLiteral("&Apri nell'animazione"), QStringLiteral("btnApri"), column);
    btnApri->setToolTip(QStringLiteral("Apre l'incontro selezionato nella finestra dell'animazione (anche con un doppio clic)"));
    btnSalvaMappa = makeButton(QStringLiteral("&Salva mappa…"), QStringLiteral("btnSalvaMappa"), column);
    btnSalvaMappa->setToolTip(QStringLiteral("Salva la mappa come immagine PNG o come tabella CSV"));
    btnSalvaGrafico = makeButton(QStringLiteral("Salva &grafico…"), QStringLiteral("btnSalvaGrafico"), column);
    btnSalvaGrafico->setToolTip(QStringLiteral("Salva il grafico dell'incontro selezionato come immagine PNG"));
    for (QPushButton* b : {btnMigliore, btnApri, btnSalvaMappa, btnSalvaGrafico})
        actions->addWidget(b);
    layout->addLayout(actions);
    return column;
}

QWidget* MapWindow::makeChartColumn()
{
    auto* column = new QWidget(splitter);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    lblSelezione = new QLabel(column);
    lblSelezione->setObjectName(QStringLiteral("lblSelezione"));
    lblSelezione->setFont(sansSerifFont(true));
    lblSelezione->setWordWrap(true);
    layout->addWidget(lblSelezione);
    chartView = new MapChartView(column);
    layout->addWidget(chartView, 1);
    return column;
}

void MapWindow::connectHandlers()
{
    connect(form, &MapForm::changed, this, &MapWindow::form_Changed);
    connect(form, &MapForm::submitted, this, &MapWindow::btnCalcola_Click);
    connect(btnCalcola, &QPushButton::clicked, this, &MapWindow::btnCalcola_Click);
    connect(btnAnnulla, &QPushButton::clicked, this, &MapWindow::btnAnnulla_Click);
    connect(btnMigliore, &QPushButton::clicked, this, &MapWindow::btnMigliore_Click);
    connect(btnApri, &QPushButton::clicked, this, &MapWindow::btnApri_Click);
    connect(btnSalvaMappa, &QPushButton::clicked, this, &MapWindow::btnSalvaMappa_Click);
    connect(btnSalvaGrafico, &QPushButton::clicked, this, &MapWindow::btnSalvaGrafico_Click);
    connect(m_progressTimer, &QTimer::timeout, this, &MapWindow::progress_Timer);
    connect(m_refreshTimer, &QTimer::timeout, this, &MapWindow::refresh_Timer);
    connect(mapView, &MapView::hovered, this, &MapWindow::mapView_Hovered);
    connect(mapView, &MapView::selectionChanged, this, &MapWindow::mapView_SelectionChanged);
    connect(mapView, &MapView::activated, this, &MapWindow::btnApri_Click);
}

const EncounterMap* MapWindow::map() const { return m_job ? &m_job->map() : nullptr; }

bool MapWindow::computing() const { return m_job && !m_job->isDone() && !m_job->wasCancelled(); }

void MapWindow::saveSettings()
{
    saveMapSettings(*m_settings, {form->entries(), saveGeometry(), splitter->saveState(), m_folder});
    m_settings->sync();
}

void MapWindow::updateButtons()
{
    btnCalcola->setEnabled(m_reading.request.has_value());
    btnAnnulla->setEnabled(computing());
    btnMigliore->setEnabled(map() != nullptr);
    btnApri->setEnabled(mapView->selection().has_value());
    btnSalvaMappa->setEnabled(map() != nullptr);
    btnSalvaGrafico->setEnabled(chartView->run().has_value());
}

void MapWindow::form_Changed()
{
    m_reading = readEntries(form->entries());
    form->showReading(m_reading);
    updateButtons();
}

void MapWindow::btnCalcola_Click()
{
    if (m_reading.request)
        start(*m_reading.request);
}

// A new map replaces the one shown, also one still being computed.
void MapWindow::start(const MapRequest& request)
{
    saveSettings();
    mapView->setMap(nullptr);
    m_job = std::make_unique<MapJob>(request, defaultMapThreads());
    connect(m_job.get(), &MapJob::rowsArrived, this, &MapWindow::job_RowsArrived);
    connect(m_job.get(), &MapJob::done, this, &MapWindow::job_Done);
    mapView->setMap(&m_job->map());
    barProgresso->setRange(0, int(m_job->cellCount()));
    barProgresso->setValue(0);
    progress_Timer();
    m_progressTimer->start();
    lblRiepilogo->setText(QStringLiteral("Calcolo della mappa in corso…"));
    updateButtons();
}

void MapWindow::btnAnnulla_Click()
{
    if (!computing())
        return;
    m_job->cancel();
    m_progressTimer->stop();
    updateButtons();
}

void MapWindow::progress_Timer()
{
    barProgresso->setValue(int(m_job->cellsDone()));
    barProgresso->setFormat(progressText(m_job->cellsDone(), m_job->cellCount(), m_job->elapsed(), QLocale()));
}

void MapWindow::job_RowsArrived()
{
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start(m_refreshInterval);
}

// Draws the rows arrived so far, and spaces the drawings by four times what one costs, so that a
// large map leaves the window free to answer.
void MapWindow::refresh_Timer()
{
    QElapsedTimer drawing;
    drawing.start();
    mapView->refresh();
    mapView->repaint();
    m_refreshInterval = std::clamp(int(4 * drawing.elapsed()), 50, 1000);
    mapView_Hovered(mapView->hoveredCell());
    showSelection();
}

void MapWindow::job_Done()
{
    m_progressTimer->stop();
    m_refreshTimer->stop();
    mapView->refresh();
    const QLocale locale;
    barProgresso->setValue(int(m_job->cellsDone()));
    barProgresso->setFormat(progressText(m_job->cellsDone(), m_job->cellCount(), m_job->elapsed(), locale));
    lblRiepilogo->setText(mapSummaryText(m_job->map(), m_job->elapsed(), m_job->wasCancelled(), locale));
    mapView_Hovered(mapView->hoveredCell());
    showSelection();
    updateButtons();
    emit computationDone();
}

void MapWindow::mapView_Hovered(std::optional<MapCell> cell)
{
    if (cell && map())
        statusBar()->showMessage(cellDescription(*map(), *cell, QLocale()));
    else
        statusBar()->clearMessage();
}

void MapWindow::showSelection()
{
    const std::optional<MapCell> cell = mapView->selection();
    lblSelezione->setText(cell && map() ? cellDescription(*map(), *cell, QLocale())
                                        : QStringLiteral("Nessun incontro selezionato"));
}

void MapWindow::mapView_SelectionChanged()
{
    const std::optional<MapCell> cell = mapView->selection();
    if (cell && map())
        chartView->setRun(recordRun(map()->cellState(cell->column, cell->row), map()->request().ticks),
                          chartOptions(*map(), *cell));
    else
        chartView->setRun(std::nullopt);
    showSelection();
    updateButtons();
}

void MapWindow::btnMigliore_Click()
{
    if (!map())
        return;
    if (const std::optional<BestCell> best = countMap(*map()).best) {
        mapView->setSelection(MapCell{best->column, best->row});
        mapView->setFocus();
    } else {
        statusBar()->showMessage(QStringLiteral("Nessun fly-by nella mappa: nessun guadagno da mostrare"), 5000);
    }
}

void MapWindow::closeEvent(QCloseEvent* event)
{
    if (m_job)
        m_job->cancel();
    saveSettings();
    event->accept();
}

} // namespace zavrelo
