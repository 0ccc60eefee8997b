// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapWindow, "Zavrelo — mappa degli incontri": form, map, chart and their actions.

#include "animation_command.h"
#include "language.h"
#include "map_entries.h"
#include "retranslation.h"
#include "view_history.h"
#include "zoom.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;
class QSplitter;
class QStyle;
class QTimer;
class QToolBar;
class QToolButton;

namespace zavrelo {

class MapChartView;
class MapForm;
class MapJob;
class MapView;
class ProgressDisplay;
struct FileChoice;
struct MapCell;

// The map window, "Zavrelo — mappa degli incontri": a scenario and two axes on the left, the map
// computed in the background on every core, and the chart of the encounter picked on it, which
// opens in the animation. It keeps its entries, its geometry and its language from one run to the
// next.
class MapWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads the settings and starts computing their map at once when the entries are good. It
    // speaks `language` when given (the command line's, for this run only), else the one last
    // chosen in its "Lingua" menu, else the one the application speaks already.
    explicit MapWindow(std::optional<Language> language = std::nullopt, QWidget* parent = nullptr);
    ~MapWindow() override;

    // Within an 800 × 600 screen, at the desktop's font, and never larger than the screen's room:
    // the form scrolls rather than overflow.
    static constexpr QSize smallestSize{760, 560};

    // The map shown, while it is computed and after; none before the first "Calcola".
    const EncounterMap* map() const;
    // A map is being computed and has not been cancelled.
    bool computing() const;
    // The command "Apri nell'animazione" runs for the selected cell; none without a selection or
    // without the animation program.
    std::optional<AnimationCommand> animationCommandForSelection() const;

    // How the window starts computing a map: on every core. Starting can fail for want of memory
    // for the map (std::bad_alloc) or of threads (std::system_error); a test puts in a start that
    // fails so.
    using JobStart = std::function<std::unique_ptr<MapJob>(const MapRequest&)>;
    void setJobStart(JobStart start);

    // The zoom of what the class reads, a step of zoomFactors: the map's, the chart's and the
    // selected cell's texts and lines, the window's size and the form's font left as they are; kept
    // in the settings.
    int zoomStep() const { return m_zoomStep; }
    void setZoomStep(int step);
    // Full screen, the map and the chart taking it all (F11; Esc leaves).
    bool presenting() const { return m_presenting; }
    void setPresenting(bool presenting);
    // Writes the map shown, as the file chosen, away from the window's thread: the window answers
    // meanwhile, and says what failed once the file is written or not.
    void saveMapAs(const FileChoice& choice);
    // Files are being written.
    bool saving() const { return m_saving > 0; }

    // The scale the animation opens at: the one that fits this window's screen when the window is
    // zoomed in or presenting; none otherwise.
    std::optional<double> animationScale() const;
    // The chart alone across the map's room too (a double click on it, Ctrl+G), and back.
    bool chartLarge() const { return m_chartLarge; }
    void setChartLarge(bool large);
    // The chart's pane beside the map, with the selected cell's line; hidden, the map takes its room.
    bool chartShown() const;
    void showChart(bool shown);
    // The language of the whole application, as the "Lingua" menu chooses it: every text of the
    // window written anew in it at once, and the choice remembered for the next run.
    void chooseLanguage(Language language);
    // A window too narrow for the form beside the map folds it away; "Modulo" opens it again.
    bool formFolded() const;

    MapForm* m_form;
    MapView* m_mapView;
    MapChartView* m_chartView;
    QSplitter* m_splitter;
    QWidget* m_chartColumn; // shown while a cell is selected, until closed
    QPushButton* m_closeChartButton;
    QLabel* m_selectionLabel;
    QPushButton* m_computeButton;
    QPushButton* m_cancelButton;
    QProgressBar* m_progressBar;
    QPushButton* m_bestButton;
    QPushButton* m_openButton;
    QPushButton* m_useButton; // "Usa come scenario"
    QPushButton* m_saveMapButton;
    QPushButton* m_saveChartButton;
    QPushButton* m_worksheetButton; // "Scheda per la classe…"
    QLabel* m_summaryLabel;
    QAction* m_backAction;    // "Indietro"
    QAction* m_forwardAction; // "Avanti"
    QAction* m_homeAction;    // "Tutta la mappa"
    QComboBox* m_colouringList; // what the map's colours show
    ViewHistory m_history;
    HeldMaps m_held;
    QPushButton* m_presentButton;
    QAction* m_presentAction;
    QToolButton* m_languageButton; // "Lingua", its menu a language each
    QActionGroup* m_languages;
    QAction* m_formAction = nullptr; // "Modulo", in a window too narrow for the form beside the map

signals:
    // A map has been computed to its end or its computation cancelled.
    void computationDone();
    // A file of the map has been written, or has failed to be, as saveMapAs asked.
    void mapSaved();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeLeftColumn();
    QWidget* makeChartColumn();
    void connectHandlers();
    void addPresentingActions();
    void addSharingActions();
    void addLanguageMenu();
    // Writes every text anew: the widgets', and those that tell the state (summary, selection,
    // progress, the form's messages).
    void retranslate();
    static QString titleText();
    // The locale and the catalogues' language, as the texts were last written for.
    static QString spokenNow();
    // The status bar's summary, written now and again in a new language.
    void showSummary(std::function<QString()> text);
    void shareWidth();
    void addFormFolding(QToolBar* bar);
    void placeForm();
    void applyTextSize();
    void saveSettings();
    void start(const MapRequest& request);
    void showStartFailure(const QString& reason);
    void makeNavigation();
    // Shows a view's map: at once when its cells are held, computed otherwise.
    void showView(const MapRequest& request, std::optional<MapCell> selection);
    void showHeldMap(const HeldMap& held);
    // Records the entries as a new view and shows it.
    void computeView(const MapEntries& entries);
    void zoomTo(ValueRange x, ValueRange y);
    void showWholeMap();
    void goBack();
    void goForward();
    void restoreView(const MapViewState& view);
    void chooseColouring();
    // Dims the map when the form no longer matches it, and computes the new one on its own when
    // the last rate measured says it is quick.
    void followForm();
    // Computes the remembered map when it is quick, unless the last run ended while computing.
    void computeOnStartUp(bool endedComputing);
    void fitToScreen();
    void updateButtons();
    void showSelection();

    void readForm();
    void computeMap();
    void cancelComputation();
    void selectBestCell();
    void openSelectionInAnimation();
    void useSelectionAsScenario();
    void saveMap();
    // Asks whether to wait for the end or save what is done; true to save now.
    bool saveWhileComputing();
    // Closing while a map waits to be saved at its end asks first; true to close.
    bool closeWithSaveWaiting();
    void saveChart();
    void saveWorksheet();
    void finishSaving(const QString& error);
    void takeRows();
    void finishComputation();
    void showProgress();
    void redrawFillingMap();
    void describeHoveredCell(std::optional<MapCell> cell);
    void followSelection();

    QStyle* m_focusStyle; // the buttons' style, with a focus frame that shows
    Retranslation m_texts; // the widgets' texts, set again in a new language
    std::function<QString()> m_summary;         // what the summary says now
    QString m_spoken;                           // spokenNow() when the texts were written
    std::unique_ptr<QSettings> m_settings;
    EntriesReading m_reading;
    JobStart m_jobStart;
    std::unique_ptr<MapJob> m_job;
    std::shared_ptr<const EncounterMap> m_heldShown; // shown instead of the job's when set
    std::optional<std::pair<AxisEntry, AxisEntry>> m_wholeAxes; // the axes "Tutta la mappa" returns to
    ProgressDisplay* m_progressDisplay;
    QTimer* m_progressTimer;
    QTimer* m_refreshTimer;
    QTimer* m_automaticTimer; // the typing has stopped
    bool m_saveWhenDone = false; // "Salva mappa…" waits for the map being computed
    double m_msPerCellTick = 0; // the last rate measured, 0 before any
    int m_refreshInterval = 50; // ms between two drawings of a filling map, longer for a slow one
    QString m_folder;           // where files are saved
    QWidget* m_leftColumn;      // the form and its buttons, scrolled within m_leftScroll
    QWidget* m_leftScroll;
    QAction* m_leavePresentation;
    int m_zoomStep = 0;
    bool m_presenting = false;
    bool m_wasMaximized = false; // before the presentation
    bool m_userShare = false;    // the divider between map and chart moved by hand, or restored
    bool m_chartLarge = false;
    int m_saving = 0; // files being written
    bool m_selectScenario = false; // "Usa come scenario": the next map selects the scenario's cell
};

} // namespace zavrelo
