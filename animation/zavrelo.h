// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Zavrelo, the animation window: its controls by their names, its handlers and its run.

#include "palette.h"
#include "run_state.h"
#include "speeds.h"

#include <QWidget>

#include <array>
#include <chrono>
#include <string>
#include <string_view>

class QPushButton;
class QTimer;

namespace zavrelo {

class ComboBox;
class Label;
class Panel;
class PlotView;
class StatusBar;
class TextBox;
struct Line;
struct Marker;

// The program's one window. It owns the run state and every control; its handlers are named after
// the control and the event they answer. Each control has its name as its object name too, for
// the tests and accessibility tools that look controls up by name.
class Zavrelo : public QWidget {
    Q_OBJECT
public:
    explicit Zavrelo(QWidget* parent = nullptr);

    // How long each colour of the crash banner stays up: 120 ms, so that one light-dark-light
    // cycle of yellow, white and magenta takes 360 ms, under three a second, and the 60 colours
    // 7.2 s. The old program's empty count took about 45 ms on a current machine, seven flashes a
    // second, too many for a viewer prone to seizures on a projected banner.
    static constexpr std::chrono::milliseconds crashFlashPause{120};
    void setFlashPause(std::chrono::milliseconds pause) { m_flashPause = pause; }
    std::chrono::milliseconds flashPause() const { return m_flashPause; }

    // The run state, for the tools and tests that watch a run.
    const RunState& runState() const { return m_state; }

    // One tick of the timer.
    void clock_Timer();

    // The parameter box that holds a run parameter.
    TextBox* parameterBox(Parameter p) const { return parameterBoxes[parameterIndex(p)]; }
    // The texts of the eight boxes, as a run reads them.
    ParameterTexts parameterTexts() const;

    // Writes the eight texts into the boxes as a preset choice does: Pausa off, Avvia on, and each
    // box whose text changes reset in turn.
    void writeParameterTexts(const ParameterTexts& texts);
    // The window opened on a scenario (from the command line or the map window): its texts written
    // as above, the preset list showing the preset whose texts they are (nothing when they are no
    // preset's) and the plot left clean, without the circle a changed sphere text draws.
    void openWithTexts(const ParameterTexts& texts);
    // The window opened on an item of the speed list, as if it were the one it starts with.
    void openOnSpeed(Speed speed);

    // The controls, by the names the rest of the program uses.
    Panel* picParam;
    Panel* picMonitor;
    PlotView* pbox;
    QPushButton* btnAvvia;
    QPushButton* btnPausa;
    QPushButton* btnUscita;
    Label* Label15;
    StatusBar* statusBar;
    QTimer* clock;

    ComboBox* cmbDataset;
    ComboBox* cmbVelox;
    // The eight parameter boxes, in the order of Parameter, and each of them by its name.
    std::array<TextBox*, parameterCount> parameterBoxes{};
    TextBox* const& txtPlanetMassa = parameterBoxes[parameterIndex(Parameter::PlanetMassa)];
    TextBox* const& txtPlanetX = parameterBoxes[parameterIndex(Parameter::PlanetX)];
    TextBox* const& txtPlanetVel = parameterBoxes[parameterIndex(Parameter::PlanetVel)];
    TextBox* const& txtSferaInfluenza = parameterBoxes[parameterIndex(Parameter::SferaInfluenza)];
    TextBox* const& txtSondaX = parameterBoxes[parameterIndex(Parameter::SondaX)];
    TextBox* const& txtSondaY = parameterBoxes[parameterIndex(Parameter::SondaY)];
    TextBox* const& txtSondaVelX = parameterBoxes[parameterIndex(Parameter::SondaVelX)];
    TextBox* const& txtSondaVelY = parameterBoxes[parameterIndex(Parameter::SondaVelY)];

    Label* lblDist;
    Label* lblModVel;
    Label* lblGuadagno;

    Label* lblSfera;
    Label* lblCrash;
    Label* lblMaxY;
    Label* lbl0;
    Label* lblMaxX;
    Marker* planet;
    Marker* sonda;
    Line* grid_x1;
    Line* grid_x2;
    Line* grid_y1;
    Line* grid_y2;

private:
    void createControls();
    void createParameterPanel();
    void createMonitorPanel();
    void createPlotView();
    void setTabOrder();
    void connectHandlers();
    void connectHints();
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void Load();
    void posiz_iniz();
    void placePlanet();
    void placeProbe();
    void step_anim();
    void crash();
    void enterIdle();
    void endRun();

    void btnAvvia_Click();
    void btnPausa_Click();
    void btnUscita_Click();
    void Zavrelo_Click();

    void editReset();
    void spherePreview(PaletteColour colour);
    void txtSferaInfluenza_Change();
    void txtSferaInfluenza_GotFocus();
    void txtSferaInfluenza_LostFocus();
    void cmbDataset_Click();

    void showHint(const QString& hint);
    void btnPausa_MouseMove();

    RunState m_state;
    std::string m_decimalSeparator;
    std::chrono::milliseconds m_flashPause = crashFlashPause;
};

} // namespace zavrelo
