// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's views: zooming on the map, and walking back and forth through the views shown.

#include "map_window.h"

#include "guide_window.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_job.h"
#include "map_view.h"
#include "progress_display.h"
#include "status_texts.h"
#include "utf8_text.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace zavrelo {

void MapWindow::makeNavigation()
{
    auto* bar = new QToolBar(QStringLiteral("Navigazione"), this);
    bar->setObjectName(QStringLiteral("barNavigazione"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addFormFolding(bar);
    m_backAction = bar->addAction(QStringLiteral("◀ Indietro"), this, &MapWindow::goBack);
    m_backAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    m_backAction->setToolTip(QStringLiteral("Torna alla mappa di prima (Alt+Sinistra)"));
    m_forwardAction = bar->addAction(QStringLiteral("Avanti ▶"), this, &MapWindow::goForward);
    m_forwardAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    m_forwardAction->setToolTip(QStringLiteral("Va alla mappa seguente (Alt+Destra)"));
    m_homeAction = bar->addAction(QStringLiteral("Tutta la mappa"), this, &MapWindow::showWholeMap);
    m_homeAction->setShortcut(QKeySequence(Qt::Key_Home));
    m_homeAction->setToolTip(QStringLiteral("Torna agli intervalli da cui la mappa è partita, prima degli ingrandimenti (Home). "
                                            "Per ingrandire: un rettangolo trascinato sulla mappa, o Ctrl+rotellina"));
    bar->addSeparator();
    auto* colouringLabel = new QLabel(QStringLiteral("C&olori: "), bar);
    bar->addWidget(colouringLabel);
    m_colouringList = new QComboBox(bar);
    m_colouringList->setObjectName(QStringLiteral("cmbColori"));
    m_colouringList->setToolTip(QStringLiteral("Che cosa mostrano i colori della mappa"));
    for (const MapColouring colouring : mapColourings)
        m_colouringList->addItem(fromUtf8(colouringInfo(colouring).item), static_cast<int>(colouring));
    colouringLabel->setBuddy(m_colouringList);
    connect(m_colouringList, &QComboBox::activated, this, &MapWindow::chooseColouring);
    bar->addWidget(m_colouringList);
    bar->addSeparator();
    bar->addWidget(m_presentButton);
    bar->addSeparator();
    // The guide, from the toolbar or with F1.
    QAction* guide = bar->addAction(QStringLiteral("Guida"), this, [] { showGuide(); });
    guide->setObjectName(QStringLiteral("actGuida"));
    guide->setShortcut(QKeySequence::HelpContents);
    guide->setToolTip(QStringLiteral("Apre la guida per l'insegnante (F1)"));
    addToolBar(Qt::TopToolBarArea, bar);
    // Their keys work while a presentation hides the toolbar.
    addActions({m_backAction, m_forwardAction, m_homeAction, guide});

    // The keyboard reaches the two pictures in one key each.
    m_mapView->setAccessibleName(QStringLiteral("Mappa degli incontri"));
    m_chartView->setAccessibleName(QStringLiteral("Grafico dell'incontro selezionato"));
    auto* toMap = new QAction(QStringLiteral("Vai alla mappa"), this);
    toMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(toMap, &QAction::triggered, m_mapView, [this] { m_mapView->setFocus(Qt::ShortcutFocusReason); });
    auto* toChart = new QAction(QStringLiteral("Vai al grafico"), this);
    toChart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(toChart, &QAction::triggered, m_chartView, [this] { m_chartView->setFocus(Qt::ShortcutFocusReason); });
    addActions({toMap, toChart});
}

void MapWindow::computeView(const MapEntries& entries)
{
    const EntriesReading reading = readEntries(entries);
    if (!reading.request)
        return;
    m_history.record(entries, m_mapView->colouring());
    showView(*reading.request, std::nullopt);
}

void MapWindow::showView(const MapRequest& request, std::optional<MapCell> selection)
{
    if (const std::optional<HeldMap> held = m_held.find(request))
        showHeldMap(*held);
    else
        start(request);
    if (selection && map() && selection->column < map()->columns() && selection->row < map()->rows())
        m_mapView->setSelection(selection);
    else if (std::exchange(m_selectScenario, false) && map())
        m_mapView->setSelection(m_mapView->scenarioCell());
    followForm();
    updateButtons();
}

void MapWindow::showHeldMap(const HeldMap& held)
{
    m_mapView->setMap(nullptr);
    if (m_job)
        m_job->cancel();
    m_progressTimer->stop();
    m_refreshTimer->stop();
    m_job.reset();
    m_saveWhenDone = false;
    m_heldShown = held.map;
    m_mapView->setMap(held.map.get());
    const QLocale locale;
    m_progressDisplay->start(held.map->cellCount());
    m_progressDisplay->show(held.map->cellCount(), held.elapsed, false);
    m_summaryLabel->setText(mapSummaryText(*held.map, held.elapsed, false, locale));
    describeHoveredCell(std::nullopt);
    showSelection();
}

void MapWindow::zoomTo(ValueRange x, ValueRange y)
{
    const MapViewState* now = m_history.current();
    if (!now)
        return;
    MapEntries entries = now->entries;
    entries.x = zoomedAxis(entries.x, x.from, x.to);
    entries.y = zoomedAxis(entries.y, y.from, y.to);
    if (!readEntries(entries).request) {
        statusBar()->showMessage(QStringLiteral("Non si può ingrandire oltre: gli estremi non si distinguono più"), 5000);
        return;
    }
    m_form->setEntries(entries);
    computeView(entries);
}

void MapWindow::showWholeMap()
{
    const MapViewState* now = m_history.current();
    if (!now || !m_wholeAxes)
        return;
    MapEntries entries = now->entries;
    std::tie(entries.x, entries.y) = *m_wholeAxes;
    m_form->setEntries(entries);
    computeView(entries);
}

void MapWindow::goBack()
{
    if (const MapViewState* view = m_history.back())
        restoreView(*view);
}

void MapWindow::goForward()
{
    if (const MapViewState* view = m_history.forward())
        restoreView(*view);
}

// Takes a copy: showing the map clears the selection the history keeps for the view.
void MapWindow::restoreView(const MapViewState& view)
{
    const MapViewState copy = view;
    m_colouringList->setCurrentIndex(m_colouringList->findData(static_cast<int>(copy.colouring)));
    m_mapView->setColouring(copy.colouring);
    m_form->setEntries(copy.entries);
    if (m_reading.request)
        showView(*m_reading.request, copy.selection);
}

// A new colouring is a new view of the same map, which the history keeps with its selection.
void MapWindow::chooseColouring()
{
    const auto colouring = static_cast<MapColouring>(m_colouringList->currentData().toInt());
    if (colouring == m_mapView->colouring())
        return;
    m_mapView->setColouring(colouring);
    if (const MapViewState* now = m_history.current()) {
        const std::optional<MapCell> selection = m_mapView->selection();
        const MapEntries entries = now->entries;
        m_history.record(entries, colouring);
        m_history.setSelection(selection);
    }
    describeHoveredCell(m_mapView->hoveredCell());
    showSelection();
    updateButtons();
}

void MapWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::BackButton)
        goBack();
    else if (event->button() == Qt::ForwardButton)
        goForward();
    else
        QMainWindow::mousePressEvent(event);
}

} // namespace zavrelo
