// SPDX-License-Identifier: GPL-3.0-or-later

// The map window's views: zooming on the map, and walking back and forth through the views shown.

#include "map_window.h"

#include "guide_window.h"
#include "map_chart_view.h"
#include "map_form.h"
#include "map_job.h"
#include "map_view.h"
#include "model_texts.h"
#include "progress_display.h"
#include "status_texts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace zavrelo {

// Makes the toolbar and the two focus shortcuts, with empty texts that the closures given to
// m_texts fill in. The present button and the two views must exist before it runs, since they are
// placed in the bar or connected here; addLanguageMenu must come after it, because it hangs its
// menu on the language button made here.
void MapWindow::makeNavigation()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barNavigazione"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addFormFolding(bar);
    m_backAction = bar->addAction(QString(), this, &MapWindow::goBack);
    m_backAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    m_forwardAction = bar->addAction(QString(), this, &MapWindow::goForward);
    m_forwardAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    m_homeAction = bar->addAction(QString(), this, &MapWindow::showWholeMap);
    m_homeAction->setShortcut(QKeySequence(Qt::Key_Home));
    bar->addSeparator();
    auto* colouringLabel = new QLabel(bar);
    bar->addWidget(colouringLabel);
    m_colouringList = new QComboBox(bar);
    m_colouringList->setObjectName(QStringLiteral("cmbColori"));
    // Each item carries its colouring as data, and the rest of the code looks items up by that
    // data, not by their position or their text.
    for (const MapColouring colouring : mapColourings)
        m_colouringList->addItem(QString(), static_cast<int>(colouring));
    colouringLabel->setBuddy(m_colouringList);
    m_texts.add([this, bar, colouringLabel] {
        bar->setWindowTitle(tr("Navigazione"));
        m_backAction->setText(tr("◀ Indietro"));
        m_backAction->setToolTip(tr("Torna alla mappa di prima (Alt+Sinistra)"));
        m_forwardAction->setText(tr("Avanti ▶"));
        m_forwardAction->setToolTip(tr("Va alla mappa seguente (Alt+Destra)"));
        m_homeAction->setText(tr("Tutta la mappa"));
        m_homeAction->setToolTip(tr("Torna agli intervalli da cui la mappa è partita, prima degli ingrandimenti (Home). "
                                    "Per ingrandire: un rettangolo trascinato sulla mappa, o Ctrl+rotellina"));
        colouringLabel->setText(tr("C&olori: "));
        m_colouringList->setToolTip(tr("Che cosa mostrano i colori della mappa"));
        for (int i = 0; i < m_colouringList->count(); ++i)
            m_colouringList->setItemText(i, colouringText(static_cast<MapColouring>(m_colouringList->itemData(i).toInt())));
    });
    // The activated signal comes from the user's choice alone, not from setCurrentIndex, so
    // restoreView can move the list without recording a new view.
    connect(m_colouringList, &QComboBox::activated, this, &MapWindow::chooseColouring);
    bar->addWidget(m_colouringList);
    bar->addSeparator();
    bar->addWidget(m_presentButton);
    bar->addSeparator();
    // "Lingua" and its menu, filled by addLanguageMenu.
    m_languageButton = new QToolButton(bar);
    m_languageButton->setObjectName(QStringLiteral("btnLingua"));
    m_languageButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(m_languageButton);
    // The guide, from the toolbar or with F1.
    QAction* guide = bar->addAction(QString(), this, [] { showGuide(); });
    guide->setObjectName(QStringLiteral("actGuida"));
    guide->setShortcut(QKeySequence::HelpContents);
    addToolBar(Qt::TopToolBarArea, bar);
    // Their keys work while a presentation hides the toolbar.
    addActions({m_backAction, m_forwardAction, m_homeAction, guide});

    // The keyboard reaches the two pictures in one key each.
    auto* toMap = new QAction(this);
    toMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(toMap, &QAction::triggered, m_mapView, [this] { m_mapView->setFocus(Qt::ShortcutFocusReason); });
    auto* toChart = new QAction(this);
    toChart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(toChart, &QAction::triggered, m_chartView, [this] { m_chartView->setFocus(Qt::ShortcutFocusReason); });
    addActions({toMap, toChart});
    m_texts.add([this, guide, toMap, toChart] {
        guide->setText(tr("Guida"));
        guide->setToolTip(tr("Apre la guida per l'insegnante (F1)"));
        m_mapView->setAccessibleName(tr("Mappa degli incontri"));
        m_chartView->setAccessibleName(tr("Grafico dell'incontro selezionato"));
        toMap->setText(tr("Vai alla mappa"));
        toChart->setText(tr("Vai al grafico"));
    });
}

// Shows a new view: zooming and returning to the whole map end here, having already written the
// same entries into the form. Entries that give no request leave both the history and the map as
// they were.
void MapWindow::computeView(const MapEntries& entries)
{
    const EntriesReading reading = readEntries(entries);
    if (!reading.request)
        return;
    // Recorded before the map is shown, because followForm, called at the end of showView,
    // compares the form with the history's current entries and would otherwise mark the new map as
    // stale.
    m_history.record(entries, m_mapView->colouring());
    showView(*reading.request, std::nullopt);
}

// Leaves the history's list of views alone, so that restoreView can use it for a view already
// recorded. A map still held for the same request is shown again without computing.
void MapWindow::showView(const MapRequest& request, std::optional<MapCell> selection)
{
    if (const std::optional<HeldMap> held = m_held.find(request))
        showHeldMap(*held);
    else
        start(request);
    // A remembered cell is taken only if it lies inside this map: with 40 columns, column 39
    // passes and 40 does not. Without such a cell, the wish left by useSelectionAsScenario is used
    // up, so it counts for one map.
    if (selection && map() && selection->column < map()->columns() && selection->row < map()->rows())
        m_mapView->setSelection(selection);
    else if (std::exchange(m_selectScenario, false) && map())
        m_mapView->setSelection(m_mapView->scenarioCell());
    followForm();
    updateButtons();
}

void MapWindow::showHeldMap(const HeldMap& held)
{
    // The view works on a plain pointer, so it lets go of the old map before the job and the
    // shared pointer that may keep that map alive are replaced.
    m_mapView->setMap(nullptr);
    if (m_job)
        m_job->cancel();
    m_progressTimer->stop();
    m_refreshTimer->stop();
    m_job.reset();
    // A save waiting for the end of the computation has nothing left to wait for once the job is
    // gone.
    m_saveWhenDone = false;
    // Keeps the map alive for as long as the view points to it, even if it is dropped from the
    // maps held.
    m_heldShown = held.map;
    m_mapView->setMap(held.map.get());
    m_progressDisplay->start(held.map->cellCount());
    m_progressDisplay->show(held.map->cellCount(), held.elapsed, false);
    // The closure has its own copy of the held map, so the summary can be written again later in
    // another language.
    showSummary([held] { return mapSummaryText(*held.map, held.elapsed, false, QLocale()); });
    describeHoveredCell(std::nullopt);
    showSelection();
}

// Starts from the entries of the view shown, not from the form, so edits typed there but not yet
// computed are replaced.
void MapWindow::zoomTo(ValueRange x, ValueRange y)
{
    const MapViewState* now = m_history.current();
    if (!now)
        return;
    MapEntries entries = now->entries;
    entries.x = zoomedAxis(entries.x, x.from, x.to);
    entries.y = zoomedAxis(entries.y, y.from, y.to);
    // Tested before the form is touched: a zoom too narrow to be read leaves form, history and map
    // unchanged.
    if (!readEntries(entries).request) {
        statusBar()->showMessage(tr("Non si può ingrandire oltre: gli estremi non si distinguono più"), 5000);
        return;
    }
    m_form->setEntries(entries);
    computeView(entries);
}

// Only the axes go back; the scenario's texts stay those of the current view. It is recorded as a
// new view, so going back returns to the zoomed one.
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

// The history has already moved when the view is restored, which is why restoreView calls showView
// and not computeView, which would record it again.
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
    // The request is read only after the form has its entries, since m_reading has to match them.
    if (m_reading.request)
        showView(*m_reading.request, copy.selection);
}

// A new colouring is a new view of the same map, which the history keeps with its selection.
void MapWindow::chooseColouring()
{
    const auto colouring = static_cast<MapColouring>(m_colouringList->currentData().toInt());
    // Choosing the item already selected also sends the signal, and must not add a second,
    // identical view.
    if (colouring == m_mapView->colouring())
        return;
    m_mapView->setColouring(colouring);
    if (const MapViewState* now = m_history.current()) {
        const std::optional<MapCell> selection = m_mapView->selection();
        // Copied out first, because now points into the history that record is about to change.
        const MapEntries entries = now->entries;
        m_history.record(entries, colouring);
        // Set after recording, so that the selection goes to the new view.
        m_history.setSelection(selection);
    }
    describeHoveredCell(m_mapView->hoveredCell());
    showSelection();
    updateButtons();
}

// The side buttons of the mouse walk through the views, wherever the widget under the pointer lets
// the press through to the window.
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
