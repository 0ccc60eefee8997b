// SPDX-License-Identifier: GPL-3.0-or-later

// What the map window does with a map and a cell: open it in the animation, save it.

#include "map_window.h"

#include "map_chart_view.h"
#include "map_form.h"
#include "map_files.h"
#include "map_job.h"
#include "map_language.h"
#include "map_view.h"
#include "zoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThreadPool>

namespace zavrelo {
namespace {

// The sizes of the saved pictures, for a page or a projector.
constexpr QSize mapFileSize(1600, 1100);
constexpr QSize chartFileSize(1200, 800);

// The last folder saved into, else the user's pictures.
QString startPath(const QString& folder, const QString& name)
{
    // An empty folder means that nothing has been saved yet. The folder /dati and the name
    // mappa.png give /dati/mappa.png.
    return QDir(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : folder).filePath(name);
}

} // namespace

std::optional<AnimationCommand> MapWindow::animationCommandForSelection() const
{
    const std::optional<MapCell> cell = m_mapView->selection();
    if (!cell || !map())
        return std::nullopt;
    const QString program = findAnimationProgram(QCoreApplication::applicationDirPath());
    if (program.isEmpty())
        return std::nullopt;
    return animationCommand(program, map()->cellTexts(cell->column, cell->row), animationScale(), installedLanguage());
}

void MapWindow::openSelectionInAnimation()
{
    const std::optional<MapCell> cell = m_mapView->selection();
    if (!cell || !map())
        return;
    // The animation would not show the encounter, or not all of it: ask first.
    if (offPlot(map()->cell(cell->column, cell->row))
        && QMessageBox::question(this, windowTitle(),
                                 tr("L'incontro di questo quadratino avviene, almeno in parte, fuori dal piano "
                                    "dell'animazione (0–1000 × 0–800): nell'animazione non si vedrebbe, o "
                                    "non tutto.\n\nAprirlo comunque?"),
                                 QMessageBox::Open | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Open)
        return;
    const std::optional<AnimationCommand> command = animationCommandForSelection();
    if (!command) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Non si trova il programma dell'animazione, «%1»: non è accanto a questo "
                                "programma né in una delle cartelle del PATH.")
                                 .arg(QString::fromLatin1(animationProgramName)));
        return;
    }
    if (!QProcess::startDetached(command->program, command->arguments))
        QMessageBox::warning(this, windowTitle(),
                             tr("Non è stato possibile avviare l'animazione (%1).").arg(command->program));
}

// The texts that arm the cell exactly, so that the next map has it as its scenario, and the axes
// moved to centre on it, as wide and in as many steps as the map's.
void MapWindow::useSelectionAsScenario()
{
    const std::optional<MapCell> cell = m_mapView->selection();
    if (!cell || !map())
        return;
    const ParameterTexts texts = map()->cellTexts(cell->column, cell->row);
    MapEntries entries = m_form->entries();
    for (std::size_t i = 0; i < parameterCount; ++i)
        entries.texts[i] = QString::fromStdString(texts[i]);
    const auto centred = [](const AxisEntry& entry, const Axis& axis, double value) {
        if (entry.parameter != axis.parameter)
            return entry; // the form names another parameter now: its range is the user's
        const double half = (axis.to - axis.from) / 2;
        return zoomedAxis(entry, value - half, value + half);
    };
    const MapRequest& request = map()->request();
    entries.x = centred(entries.x, request.x, request.x.value(cell->column));
    entries.y = centred(entries.y, request.y, request.y.value(cell->row));
    // The cell stays selected, and in the map of its new scenario it is the scenario's own.
    m_selectScenario = true;
    m_form->setEntries(entries);
}

// A map still being computed is saved at its end or as it stands, as the user chooses.
bool MapWindow::saveWhileComputing()
{
    int rows = 0;
    for (int row = 0; row < map()->rows(); ++row)
        rows += map()->rowComputed(row) ? 1 : 0;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("La mappa è ancora in calcolo: %1 righe su %2 sono pronte.", nullptr, rows)
                        .arg(rows)
                        .arg(map()->rows()),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Si può aspettare la fine del calcolo e salvarla allora, oppure salvare subito la "
                              "parte già calcolata: l'immagine dirà «parziale» nella legenda e la tabella CSV "
                              "conterrà solo le righe calcolate."));
    QPushButton* wait = box.addButton(tr("Aspetta la fine"), QMessageBox::AcceptRole);
    QPushButton* now = box.addButton(tr("Salva la parte calcolata"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(wait);
    box.exec();
    if (box.clickedButton() == wait && computing()) {
        m_saveWhenDone = true;
        statusBar()->showMessage(tr("La mappa sarà salvata alla fine del calcolo"), 5000);
        return false;
    }
    return box.clickedButton() == now || box.clickedButton() == wait;
}

bool MapWindow::closeWithSaveWaiting()
{
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("La mappa sarà salvata alla fine del calcolo, che non è ancora finito."),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Si può aspettare la fine del calcolo, salvare subito la parte già calcolata "
                              "e chiudere, oppure chiudere senza salvare."));
    QPushButton* wait = box.addButton(tr("Aspetta la fine"), QMessageBox::RejectRole);
    QPushButton* now = box.addButton(tr("Salva la parte calcolata"), QMessageBox::ActionRole);
    QPushButton* discard = box.addButton(tr("Chiudi senza salvare"), QMessageBox::DestructiveRole);
    box.setDefaultButton(wait);
    box.setEscapeButton(wait);
    box.exec();
    if (box.clickedButton() == now) {
        // Stopped first, so that what is saved is what the window shows as it closes.
        if (computing())
            m_job->cancel();
        saveMap();
        return true;
    }
    return box.clickedButton() == discard;
}

void MapWindow::saveMap()
{
    if (!map())
        return;
    m_saveWhenDone = false;
    if (computing() && !saveWhileComputing())
        return;
    //: The name a saved map is offered under.
    const QString start = startPath(m_folder, tr("mappa.png"));
    QString filter = pngFilter();
    const QString name = QFileDialog::getSaveFileName(this, tr("Salva la mappa"), start,
                                                      pngFilter() + QStringLiteral(";;") + csvFilter(), &filter);
    if (name.isEmpty())
        return;
    const FileChoice choice = fileChoice(name, filter);
    m_folder = QFileInfo(choice.fileName).absolutePath();
    saveMapAs(choice);
}

// The map as it stands goes to a thread of the pool: a complete map is shared with the maps held,
// one still computed is copied, row by row as far as it has arrived; its rows arrive on this
// thread only, so the copy meets no writer.
void MapWindow::saveMapAs(const FileChoice& choice)
{
    if (!map())
        return;
    std::shared_ptr<const EncounterMap> shown = m_heldShown;
    if (!shown && map()->complete())
        if (const std::optional<HeldMap> held = m_held.find(map()->request()))
            shown = held->map;
    if (!shown) {
        auto copy = std::make_shared<EncounterMap>(map()->request());
        for (int row = 0; row < map()->rows(); ++row)
            if (map()->rowComputed(row)) {
                std::vector<Encounter> cells(std::size_t(map()->columns()));
                for (int column = 0; column < map()->columns(); ++column)
                    cells[std::size_t(column)] = map()->cell(column, row);
                copy->setRow(row, cells);
            }
        shown = std::move(copy);
    }
    MapPictureOptions options;
    options.colouring = m_mapView->colouring();
    options.locale = QLocale();
    options.partial = !shown->complete();
    ++m_saving;
    QThreadPool::globalInstance()->start([shown, choice, options, window = QPointer<MapWindow>(this)] {
        const QString error = choice.kind == FileKind::Csv
            ? saveMapCsv(choice.fileName, *shown)
            : savePng(choice.fileName, mapImage(*shown, mapFileSize, 1.0, options));
        QMetaObject::invokeMethod(qApp, [window, error] {
            if (window)
                window->finishSaving(error);
        }, Qt::QueuedConnection);
    });
}

void MapWindow::finishSaving(const QString& error)
{
    --m_saving;
    if (!error.isEmpty())
        QMessageBox::warning(this, windowTitle(), tr("La mappa non è stata salvata.\n\n%1").arg(error));
    emit mapSaved();
}

void MapWindow::saveChart()
{
    if (!m_chartView->run())
        return;
    //: The name a saved chart is offered under.
    const QString start = startPath(m_folder, tr("incontro.png"));
    QString filter = pngFilter();
    const QString name = QFileDialog::getSaveFileName(this, tr("Salva il grafico"), start, pngFilter(), &filter);
    if (name.isEmpty())
        return;
    const QString fileName = withExtension(name, FileKind::Png);
    m_folder = QFileInfo(fileName).absolutePath();
    const QString error = savePng(fileName, m_chartView->image(chartFileSize));
    if (!error.isEmpty())
        QMessageBox::warning(this, windowTitle(), tr("Il grafico non è stato salvato.\n\n%1").arg(error));
}

// The worksheet is written by zavrelo-trace, which plays the encounter in the animation for its
// picture; the window goes on meanwhile and says how it went.
void MapWindow::saveWorksheet()
{
    const std::optional<MapCell> cell = m_mapView->selection();
    if (!cell || !map())
        return;
    const ParameterTexts texts = map()->cellTexts(cell->column, cell->row);
    const QString program = findProgram(worksheetProgramName, QCoreApplication::applicationDirPath());
    if (program.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Non si trova il programma che scrive le schede, «%1»: non è accanto a questo "
                                "programma né in una delle cartelle del PATH.")
                                 .arg(QString::fromLatin1(worksheetProgramName)));
        return;
    }
    const QString start = QDir(m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : m_folder)
                              //: The name a worksheet is offered under.
                              .filePath(tr("scheda.pdf"));
    QString name = QFileDialog::getSaveFileName(this, tr("Scheda per la classe"), start, tr("Documento PDF (*.pdf)"));
    if (name.isEmpty())
        return;
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    m_folder = QFileInfo(name).absolutePath();
    const AnimationCommand command = worksheetCommand(program, name, texts, installedLanguage());
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this, [this, process, name](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status == QProcess::NormalExit && code == 0)
            statusBar()->showMessage(tr("Scheda salvata in %1").arg(name), 8000);
        else
            QMessageBox::warning(this, windowTitle(),
                                 tr("La scheda non è stata salvata.\n\n%1")
                                     .arg(QString::fromLocal8Bit(process->readAllStandardError()).trimmed()));
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        QMessageBox::warning(this, windowTitle(),
                             tr("Non è stato possibile avviare %1.").arg(process->program()));
    });
    process->start(command.program, command.arguments);
}

} // namespace zavrelo
