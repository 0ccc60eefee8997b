// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapWindow, "Zavrelo — mappa degli incontri": form, map, chart and their actions.

#include "animation_command.h"
#include "map_entries.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;
class QSplitter;
class QTimer;

namespace zavrelo {

class MapChartView;
class MapForm;
class MapJob;
class MapView;
struct MapCell;

// The map window, "Zavrelo — mappa degli incontri": a scenario and two axes on the left, the map
// computed in the background on every core, and the chart of the encounter picked on it, which
// opens in the animation. It keeps its entries and its geometry from one run to the next.
class MapWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads the settings and starts computing their map at once when the entries are good.
    explicit MapWindow(QWidget* parent = nullptr);
    ~MapWindow() override;

    // The map shown, while it is computed and after; none before the first "Calcola".
    const EncounterMap* map() const;
    // A map is being computed and has not been cancelled.
    bool computing() const;
    // The command "Apri nell'animazione" runs for the selected cell; none without a selection or
    // without the animation program.
    std::optional<AnimationCommand> animationCommandForSelection() const;

    MapForm* form;
    MapView* mapView;
    MapChartView* chartView;
    QSplitter* splitter;
    QLabel* lblSelezione;
    QPushButton* btnCalcola;
    QPushButton* btnAnnulla;
    QProgressBar* barProgresso;
    QPushButton* btnMigliore;
    QPushButton* btnApri;
    QPushButton* btnSalvaMappa;
    QPushButton* btnSalvaGrafico;
    QLabel* lblRiepilogo;

signals:
    // A map has been computed to its end or its computation cancelled.
    void computationDone();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeLeftColumn();
    QWidget* makeChartColumn();
    void connectHandlers();
    void saveSettings();
    void start(const MapRequest& request);
    void updateButtons();
    void showSelection();

    void form_Changed();
    void btnCalcola_Click();
    void btnAnnulla_Click();
    void btnMigliore_Click();
    void btnApri_Click();
    void btnSalvaMappa_Click();
    void btnSalvaGrafico_Click();
    void job_RowsArrived();
    void job_Done();
    void progress_Timer();
    void refresh_Timer();
    void mapView_Hovered(std::optional<MapCell> cell);
    void mapView_SelectionChanged();

    std::unique_ptr<QSettings> m_settings;
    EntriesReading m_reading;
    std::unique_ptr<MapJob> m_job;
    QTimer* m_progressTimer;
    QTimer* m_refreshTimer;
    int m_refreshInterval = 50; // ms between two drawings of a filling map, longer for a slow one
    QString m_folder;           // where files are saved
};

} // namespace zavrelo
