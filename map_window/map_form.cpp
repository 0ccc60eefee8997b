// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_form.h"

#include "fonts.h"
#include "text_size.h"
#include "map_window_colours.h"
#include "model_texts.h"
#include "parameters.h"
#include "presets.h"
#include "status_texts.h"
#include "utf8_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zavrelo {
namespace {

// Builds the map window's form and keeps its boxes, its preset list and its messages in step. The
// controls themselves hold the state: entries() reads them and setEntries() writes them, and
// choosing a preset, choosing an axis parameter and swapping the axes all read, change and write
// back through that pair. Edits and setEntries() end in changed(), while showReading() takes a
// reading of the entries and puts its messages and colours beside the fields. The visible texts
// are set by functions gathered in m_texts, which a change of language runs, so a new label needs
// one there too.
const char headingProperty[] = "heading";


QLabel* makeLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    return label;
}

// The headings stand out in a serif a third larger than the form's font, which they follow.
QFont headingFont(const QFont& form)
{
    QFont font = timesFont(12, true);
    // QFontInfo gives the size in pixels even where the form's font was set in points, for which
    // QFont::pixelSize() returns -1. A form at 16 pixels gets headings of 22 (21.6 rounded). The
    // floor of 1 is there because setPixelSize() needs a size above zero.
    font.setPixelSize(std::max(1, int(std::lround(1.35 * QFontInfo(form).pixelSize()))));
    return font;
}

QLabel* makeHeading(const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(text, headingFont(parent->font()), parent);
    // The property is how changeEvent() tells the headings from the form's other labels.
    label->setProperty(headingProperty, true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QGridLayout* makeGrid(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return grid;
}

// A message starts hidden and takes no room in the grid until showReading() gives it a text.
// Without the automatic fill, a label would not paint the Window colour set here.
QLabel* makeMessage(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    label->setMargin(2);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, messageBackground);
    label->setPalette(palette);
    label->hide();
    return label;
}


constexpr std::array allFields{EntryField::XParameter, EntryField::XFrom, EntryField::XTo, EntryField::XSteps,
                               EntryField::YParameter, EntryField::YFrom, EntryField::YTo, EntryField::YSteps,
                               EntryField::Ticks};
// This compares the list with the constant, not with the enum: a new EntryField has to be added to
// the list and counted in entryFieldCount, or showReading() will never mark its widget.
static_assert(allFields.size() == entryFieldCount);

} // namespace

// How a field is named in its message.
QString MapForm::fieldName(EntryField field)
{
    // The two axes share their names, since each message stands under its own axis. The switch has
    // no default, so that a compiler can warn of a field left out; the return after it serves
    // values outside the enum.
    switch (field) {
    case EntryField::XParameter:
    case EntryField::YParameter:
        return tr("parametro");
    case EntryField::XFrom:
    case EntryField::YFrom:
        return tr("da");
    case EntryField::XTo:
    case EntryField::YTo:
        return tr("a");
    case EntryField::XSteps:
    case EntryField::YSteps:
        return tr("passi");
    case EntryField::Ticks:
        return tr("tick");
    }
    return {};
}

QString MapForm::axisName(bool y) { return y ? tr("y") : tr("x"); }

MapForm::MapForm(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeScenario());
    layout->addSpacing(8);
    layout->addWidget(makeAxes());
}

void MapForm::changeEvent(QEvent* event)
{
    // The headings have a font set on them and so do not inherit the form's new size; it has to be
    // worked out again. Setting a label's font sends the event to the label, not to the form, so
    // this does not call itself.
    if (event->type() == QEvent::FontChange)
        for (QLabel* label : findChildren<QLabel*>())
            if (label->property(headingProperty).toBool())
                label->setFont(headingFont(font()));
    if (event->type() == QEvent::LanguageChange)
        m_texts.run();
    QWidget::changeEvent(event);
}

bool MapForm::eventFilter(QObject* watched, QEvent* event)
{
    // Each box made by makeBox() has this filter. Returning true ends the key press here, before
    // the box can take the letter as text.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt alone: AltGr, which types "@" and "#" on an Italian keyboard, comes with other modifiers.
        if (key->modifiers() == Qt::AltModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Scenario, axis and tick boxes are all made and wired here. textChanged fires for setText() as
// well as for typing, so setEntries() sets off the same handler. The form is only the first
// parent: adding the box to a panel's grid moves it to that panel.
QLineEdit* MapForm::makeBox(const QString& name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(boldFont());
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(40);
    // The list follows the scenario's boxes before the window reads the entries.
    connect(box, &QLineEdit::textChanged, this, [this] {
        showMatchingPreset();
        emit changed();
    });
    connect(box, &QLineEdit::returnPressed, this, &MapForm::submitted);
    box->installEventFilter(this);
    return box;
}

void MapForm::showMatchingPreset()
{
    std::array<QString, parameterCount> texts;
    for (std::size_t i = 0; i < parameterCount; ++i)
        texts[i] = m_parameterBoxes[i]->text();
    // The list's signals are held back because this only shows what the boxes already say. Where
    // no preset matches, findData() gives -1, and the list then shows its placeholder for a custom
    // scenario. This reads every scenario box, so all of them must exist before a text is set in
    // any box.
    const QSignalBlocker blockList(m_presetList);
    m_presetList->setCurrentIndex(m_presetList->findData(presetMatching(texts, m_presetList->currentData().toString())));
}

QWidget* MapForm::makeScenario()
{
    auto* panel = new QWidget(this);
    auto* grid = makeGrid(panel);

    QLabel* presetsLabel = makeLabel(QString(), boldFont(), panel);
    grid->addWidget(presetsLabel, 0, 0, 1, 4);
    m_presetList = new QComboBox(panel);
    m_presetList->setObjectName(QStringLiteral("cmbDataset"));
    // The items carry the ids as data and get their titles below by position, so the list must
    // keep the order of presets().
    for (const Preset& preset : presets())
        m_presetList->addItem(QString(), fromUtf8(preset.id));
    m_texts.add([this, presetsLabel] {
        presetsLabel->setText(tr("Dati predefiniti"));
        for (int i = 0; i < m_presetList->count(); ++i)
            m_presetList->setItemText(i, presetTitleText(presets()[std::size_t(i)].title));
        m_presetList->setPlaceholderText(tr("scenario personalizzato"));
    });
    // `activated` comes only from the user's choice, unlike currentIndexChanged, so an index set
    // from code does not load the preset over the boxes again.
    connect(m_presetList, &QComboBox::activated, this, &MapForm::choosePreset);
    grid->addWidget(m_presetList, 1, 0, 1, 4);

    // The planet's boxes on the left, the probe's on the right, each under its body's heading.
    int row[2] = {3, 3};
    for (const ParameterInfo& info : parameterTable()) {
        const Parameter p = info.parameter;
        const int side = info.body == Body::Planet ? 0 : 1;
        // Row 3 is where each side starts, so a side still at 3 is meeting its first parameter and
        // needs its heading, in row 2.
        if (row[side] == 3) {
            QLabel* heading = makeHeading(QString(), panel);
            m_texts.add([heading, body = info.body] { heading->setText(bodyText(body)); });
            grid->addWidget(heading, 2, 2 * side, 1, 2);
        }
        QLineEdit* box = makeBox(QStringLiteral("txt_") + fromUtf8(info.name));
        // Boxes are stored by the Parameter's value, not by their place in the table, which makes
        // index i here the same parameter as index i of the entries' texts.
        m_parameterBoxes[static_cast<std::size_t>(p)] = box;
        QLabel* label = new QLabel(panel);
        m_texts.add([box, label, p] {
            box->setToolTip(parameterTitle(p));
            label->setText(parameterLabelText(p));
        });
        label->setBuddy(box);
        grid->addWidget(label, row[side], 2 * side);
        grid->addWidget(box, row[side], 2 * side + 1);
        ++row[side];
    }
    m_scenarioMessage = makeMessage(QStringLiteral("lblScenario"), panel);
    // The message goes below the longer side: with four boxes on each, rows 3 to 6 are taken and
    // it lands in row 7.
    grid->addWidget(m_scenarioMessage, std::max(row[0], row[1]), 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return panel;
}

MapForm::AxisControls MapForm::makeAxis(bool y)
{
    const QString letter = y ? QStringLiteral("Y") : QStringLiteral("X"); // in the controls' names
    AxisControls axis{};
    axis.parameter = new QComboBox(this);
    axis.parameter->setObjectName(QStringLiteral("cmbAsse") + letter);
    for (const ParameterInfo& info : parameterTable())
        axis.parameter->addItem(QString(), static_cast<int>(info.parameter));
    // This is connected after the items are added, because the first item added becomes current
    // and would be announced as a change. It tells of the new parameter only; filling in its range
    // is left to the `activated` connection in makeAxes().
    connect(axis.parameter, &QComboBox::currentIndexChanged, this, &MapForm::changed);
    axis.from = makeBox(QStringLiteral("txtDa") + letter);
    axis.to = makeBox(QStringLiteral("txtA") + letter);
    axis.steps = makeBox(QStringLiteral("txtPassi") + letter);
    axis.message = makeMessage(QStringLiteral("lblAsse") + letter, this);
    // The lambda copies the struct of pointers, so it has to be added after all the controls have
    // been made.
    m_texts.add([axis, y] {
        for (int i = 0; i < axis.parameter->count(); ++i)
            axis.parameter->setItemText(i, parameterTitle(static_cast<Parameter>(axis.parameter->itemData(i).toInt())));
        // Announced with their axis: the labels "da", "a" and "passi" stand under both.
        //: A box of an axis, for a screen reader: the axis, then the box's label.
        axis.from->setAccessibleName(tr("%1, da").arg(axisName(y)));
        axis.to->setAccessibleName(tr("%1, a").arg(axisName(y)));
        axis.steps->setAccessibleName(tr("%1, passi").arg(axisName(y)));
    });
    return axis;
}

QWidget* MapForm::makeAxes()
{
    auto* panel = new QWidget(this);
    auto* grid = makeGrid(panel);
    QLabel* heading = makeHeading(QString(), panel);
    grid->addWidget(heading, 0, 0, 1, 7);

    // Each axis: its parameter on one line, its range and steps on the next, its message below.
    m_xAxis = makeAxis(false);
    m_yAxis = makeAxis(true);
    // `activated` also fires when the same parameter is picked again, which puts its default range
    // back.
    connect(m_xAxis.parameter, &QComboBox::activated, this, [this] { chooseAxisParameter(&MapEntries::x, m_xAxis.parameter); });
    connect(m_yAxis.parameter, &QComboBox::activated, this, [this] { chooseAxisParameter(&MapEntries::y, m_yAxis.parameter); });
    m_swapButton = new QPushButton(panel);
    m_swapButton->setObjectName(QStringLiteral("btnScambiaAssi"));
    connect(m_swapButton, &QPushButton::clicked, this, &MapForm::swapAxes);
    m_texts.add([this, heading] {
        heading->setText(tr("Assi della mappa"));
        m_swapButton->setText(tr("Scambia %1 e %2").arg(axisName(false), axisName(true)));
        m_swapButton->setToolTip(tr("Scambia i parametri e gli intervalli dei due assi"));
    });
    int row = 1;
    // Each axis takes three rows: x has 1 to 3 and y 4 to 6. The swap button then lands in row 7,
    // the ticks in 8 and their message in 9.
    for (const auto& [y, axis] : {std::pair{false, &m_xAxis}, std::pair{true, &m_yAxis}}) {
        QLabel* name = makeLabel(QString(), boldFont(), panel);
        m_texts.add([name, y] { name->setText(axisName(y)); });
        grid->addWidget(name, row, 0);
        grid->addWidget(axis->parameter, row, 1, 1, 6);
        // The X fields serve for both axes here, as they are used only to look up a label and
        // fieldName() gives the same one for Y.
        const std::array<std::pair<EntryField, QLineEdit*>, 3> fields{
            {{EntryField::XFrom, axis->from}, {EntryField::XTo, axis->to}, {EntryField::XSteps, axis->steps}}};
        for (int i = 0; i < 3; ++i) {
            QLabel* label = new QLabel(panel);
            m_texts.add([label, field = fields[i].first] { label->setText(fieldName(field)); });
            label->setBuddy(fields[i].second);
            // Labels fall in columns 1, 3 and 5 and boxes in 2, 4 and 6; the last three are the
            // columns stretched at the end.
            grid->addWidget(label, row + 1, 1 + 2 * i, Qt::AlignRight);
            grid->addWidget(fields[i].second, row + 1, 2 + 2 * i);
        }
        grid->addWidget(axis->message, row + 2, 1, 1, 6);
        row += 3;
    }

    grid->addWidget(m_swapButton, row, 1, 1, 6, Qt::AlignRight);
    ++row;
    m_ticksBox = makeBox(QStringLiteral("txtTick"));
    QLabel* ticks = new QLabel(panel);
    m_texts.add([ticks] { ticks->setText(tr("numero massimo di tick")); });
    ticks->setBuddy(m_ticksBox);
    grid->addWidget(ticks, row, 1, 1, 5, Qt::AlignRight);
    grid->addWidget(m_ticksBox, row, 6);
    m_ticksMessage = makeMessage(QStringLiteral("lblTick"), this);
    grid->addWidget(m_ticksMessage, row + 1, 1, 1, 6);
    for (int column : {2, 4, 6})
        grid->setColumnStretch(column, 1);
    return panel;
}

MapEntries MapForm::entries() const
{
    MapEntries e;
    // With no preset shown there is no current data, and the id comes out empty.
    e.preset = m_presetList->currentData().toString();
    for (std::size_t i = 0; i < parameterCount; ++i)
        e.texts[i] = m_parameterBoxes[i]->text();
    // Each pair holds pointers, so writing through `entry` fills `e` itself although the pairs are
    // copies.
    for (auto [entry, axis] : {std::pair{&e.x, &m_xAxis}, std::pair{&e.y, &m_yAxis}}) {
        entry->parameter = static_cast<Parameter>(axis->parameter->currentData().toInt());
        entry->from = axis->from->text();
        entry->to = axis->to->text();
        entry->steps = axis->steps->text();
    }
    e.ticks = m_ticksBox->text();
    return e;
}

void MapForm::setEntries(const MapEntries& e)
{
    {
        // Only the form's own signals are blocked. The boxes still emit theirs, so the preset list
        // keeps following them, but the changed() sent for each box is swallowed. The inner braces
        // matter: they end the block before the single changed() below, which would otherwise be
        // lost too.
        const QSignalBlocker blockForm(this);
        const int preset = m_presetList->findData(e.preset);
        if (preset >= 0)
            m_presetList->setCurrentIndex(preset);
        for (std::size_t i = 0; i < parameterCount; ++i)
            m_parameterBoxes[i]->setText(e.texts[i]);
        for (auto [entry, axis] : {std::pair{&e.x, &m_xAxis}, std::pair{&e.y, &m_yAxis}}) {
            axis->parameter->setCurrentIndex(axis->parameter->findData(static_cast<int>(entry->parameter)));
            axis->from->setText(entry->from);
            axis->to->setText(entry->to);
            axis->steps->setText(entry->steps);
        }
        m_ticksBox->setText(e.ticks);
        // A box whose text stays the same emits nothing, so the list is matched once more here.
        // Otherwise it could go on showing a preset whose texts are not the ones in the boxes.
        showMatchingPreset();
    }
    emit changed();
}

void MapForm::choosePreset(int index) { setEntries(withPreset(entries(), m_presetList->itemData(index).toString())); }

void MapForm::chooseAxisParameter(AxisEntry MapEntries::*axis, QComboBox* list)
{
    MapEntries e = entries();
    // Only the chosen axis gets its default range. The other is left alone even if it now has the
    // same parameter, which readEntries() reports as a problem.
    e.*axis = defaultAxisEntry(static_cast<Parameter>(list->currentData().toInt()));
    setEntries(e);
}

void MapForm::swapAxes()
{
    MapEntries e = entries();
    // Parameter, range and steps move together; the ticks belong to neither axis and stay.
    std::swap(e.x, e.y);
    setEntries(e);
}

// Four fields share each axis's label, so showReading() compares labels to gather the messages
// that belong in one.
QLabel* MapForm::messageFor(EntryField field) const
{
    switch (field) {
    case EntryField::XParameter:
    case EntryField::XFrom:
    case EntryField::XTo:
    case EntryField::XSteps:
        return m_xAxis.message;
    case EntryField::YParameter:
    case EntryField::YFrom:
    case EntryField::YTo:
    case EntryField::YSteps:
        return m_yAxis.message;
    case EntryField::Ticks:
        return m_ticksMessage;
    }
    return nullptr;
}

QWidget* MapForm::fieldWidget(EntryField field) const
{
    switch (field) {
    case EntryField::XParameter:
        return m_xAxis.parameter;
    case EntryField::XFrom:
        return m_xAxis.from;
    case EntryField::XTo:
        return m_xAxis.to;
    case EntryField::XSteps:
        return m_xAxis.steps;
    case EntryField::YParameter:
        return m_yAxis.parameter;
    case EntryField::YFrom:
        return m_yAxis.from;
    case EntryField::YTo:
        return m_yAxis.to;
    case EntryField::YSteps:
        return m_yAxis.steps;
    case EntryField::Ticks:
        return m_ticksBox;
    }
    return nullptr;
}

void MapForm::showReading(const EntriesReading& reading)
{
    for (QLabel* label : {m_xAxis.message, m_yAxis.message, m_ticksMessage}) {
        QStringList problems, notes;
        for (const EntryMessage& m : reading.problems)
            if (messageFor(m.field) == label)
                problems << tr("%1: %2").arg(fieldName(m.field), m.text);
        for (const EntryMessage& m : reading.notes)
            if (messageFor(m.field) == label)
                notes << tr("%1: %2").arg(fieldName(m.field), m.text);
        // Problems stand above notes, one to a line, and a single problem gives the whole label
        // the problem colour.
        label->setText((problems + notes).join(QLatin1Char('\n')));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, problems.isEmpty() ? QColor(Qt::black) : problemText);
        label->setPalette(palette);
        label->setVisible(!label->text().isEmpty());
    }
    QStringList scenario;
    for (std::size_t i = 0; i < parameterCount; ++i) {
        const auto p = static_cast<Parameter>(i);
        const auto note = std::find_if(reading.scenarioNotes.begin(), reading.scenarioNotes.end(),
                                       [p](const ScenarioNote& n) { return n.parameter == p; });
        // A palette with nothing set gives the box back its inherited colours, so this also clears
        // a mark left by an earlier reading.
        QPalette palette;
        if (note != reading.scenarioNotes.end()) {
            scenario << tr("%1: %2").arg(parameterShortText(p), note->text);
            palette.setColor(QPalette::Base, messageBackground);
        }
        parameterBox(p)->setProperty("noted", note != reading.scenarioNotes.end());
        parameterBox(p)->setPalette(palette);
    }
    m_scenarioMessage->setText(scenario.join(QLatin1Char('\n')));
    m_scenarioMessage->setVisible(!scenario.isEmpty());
    for (EntryField field : allFields) {
        // Only problems mark a field; one with just a note keeps its normal colours.
        const bool bad = std::any_of(reading.problems.begin(), reading.problems.end(),
                                     [field](const EntryMessage& m) { return m.field == field; });
        QWidget* widget = fieldWidget(field);
        widget->setProperty("bad", bad);
        QPalette palette;
        if (bad) {
            // Both roles are set because the fields are of two kinds: a line edit is filled with
            // Base, while a style may draw a combo box with Button.
            palette.setColor(QPalette::Base, badFieldBackground);
            palette.setColor(QPalette::Button, badFieldBackground);
        }
        widget->setPalette(palette);
        // The list a combo box opens keeps the desktop's colours: the mark is the box's alone.
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            QPalette plain = QApplication::palette(list->view());
            // Setting a role to the colour it already has is not idle: it marks the role as set in
            // this palette, so the list no longer inherits the box's colour for it.
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
                plain.setColor(role, plain.color(role));
            list->view()->setPalette(plain);
        }
    }
}

} // namespace zavrelo
