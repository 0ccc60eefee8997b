// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// MapForm: the map window's left column, the scenario and the two axes.

#include "map_entries.h"
#include "retranslation.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zavrelo {

// The left column of the map window: the scenario, as the animation's panel names its boxes, and
// the two axes of the map. It reads nothing itself: the window reads its entries and hands back
// what is wrong with them, which the form shows beside the fields concerned.
class MapForm : public QWidget {
    Q_OBJECT
public:
    explicit MapForm(QWidget* parent = nullptr);

    MapEntries entries() const;
    // Fills every field; emits changed() once.
    void setEntries(const MapEntries& entries);
    // Shows the problems and notes of a reading beside their fields.
    void showReading(const EntriesReading& reading);

    QLineEdit* parameterBox(Parameter p) const { return m_parameterBoxes[static_cast<std::size_t>(p)]; }
    // The message shown under an axis or the ticks; empty when all is well.
    QLabel* messageFor(EntryField field) const;
    QWidget* fieldWidget(EntryField field) const;

    struct AxisControls {
        QComboBox* parameter;
        QLineEdit* from;
        QLineEdit* to;
        QLineEdit* steps;
        QLabel* message;
    };

    QComboBox* m_presetList;
    QLabel* m_scenarioMessage; // the notes on the scenario's boxes; hidden when there are none
    std::array<QLineEdit*, parameterCount> m_parameterBoxes;
    AxisControls m_xAxis;
    AxisControls m_yAxis;
    QPushButton* m_swapButton;
    QLineEdit* m_ticksBox;
    QLabel* m_ticksMessage;

signals:
    // Any field changed, by the user or by the preset list.
    void changed();
    // Enter pressed in a field.
    void submitted();

protected:
    void changeEvent(QEvent* event) override;
    // Alt with a letter is an access key: where its button is disabled, the box does not type it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choosePreset(int index);
    // The list names the preset the scenario's boxes hold, none for texts of one's own.
    void showMatchingPreset();
    // A parameter chosen for an axis brings its own default range.
    void chooseAxisParameter(AxisEntry MapEntries::*axis, QComboBox* list);
    void swapAxes();
    QLineEdit* makeBox(const QString& name);
    QWidget* makeScenario();
    QWidget* makeAxes();
    AxisControls makeAxis(bool y);
    // How a field is named beside its box and in its messages: "da", "passi".
    static QString fieldName(EntryField field);
    // "x" or "y", as the form names its axes.
    static QString axisName(bool y);

    Retranslation m_texts; // the labels', lists' and tooltips' texts, set again in a new language
};

} // namespace zavrelo
