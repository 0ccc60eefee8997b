// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva mappa…" and "Salva grafico…" through the file dialog: the files written are the map's
// table and pictures, and a file that cannot be written is explained in a message box.

#include "map_window_fixture.h"

#include "map_form.h"
#include "map_report.h"
#include "map_view.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Answers the dialogs a click opens: the file dialog with a name, a message box by reading it.
class DialogAnswers : public QObject {
public:
    // `button`: the one to press in a message box that asks, by its text; none to accept it.
    // `ready`: the box is answered once it holds, as by a user who reads it a while.
    DialogAnswers(QString fileName, QString filter, QString button = {}, std::function<bool()> ready = {})
        : m_fileName(std::move(fileName)), m_filter(std::move(filter)), m_button(std::move(button)), m_ready(std::move(ready))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswers::answer);
        m_timer.start(20);
    }

    QString message;
    QString details;
    QStringList messages; // every box answered, in turn

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The name typed into the dialog's own box, after the choice of a filter, as a user does.
            if (!m_filter.isEmpty())
                dialog->selectNameFilter(m_filter);
            auto* typed = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(typed);
            typed->setText(m_fileName);
            // QFileDialog::accept, as the dialog's own button does; queued, because it may open a box
            // of its own, which this timer must still be free to answer.
            QMetaObject::invokeMethod(static_cast<QDialog*>(dialog), &QDialog::accept, Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (m_ready && !m_ready())
                return;
            messages << box->text();
            message = box->text();
            details = box->informativeText();
            if (m_button.isEmpty()) {
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == m_button)
                    QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
        }
    }

    QString m_fileName;
    QString m_filter;
    QString m_button;
    std::function<bool()> m_ready;
    QTimer m_timer;
};

QByteArray contents(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMapWindowSave : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        opened.openOn(roundGrid());
        w = opened.window.get();
    }

    void cleanup() { opened.close(); }

    void mapAsCsvAndPng()
    {
        QTemporaryDir folder;
        {
            DialogAnswers answers(folder.filePath("tabella"), "Tabella CSV (*.csv)");
            QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w->saving(), smallMapTimeout); // the file is written on a thread of its own
            QCOMPARE(answers.message, QString());
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"tabella.csv"});
        QCOMPARE(contents(folder.filePath("tabella.csv")), QByteArray::fromStdString(mapCsv(*w->map())));
        {
            DialogAnswers answers(folder.filePath("mappa.png"), {});
            QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w->saving(), smallMapTimeout); // the file is written on a thread of its own
            QCOMPARE(answers.message, QString());
        }
        QImageReader picture(folder.filePath("mappa.png"));
        QCOMPARE(picture.format(), QByteArray("png"));
        QVERIFY(picture.size().width() >= 1000);
    }

    // The saved picture shows what the window's colours show, with its legend.
    void pictureFollowsTheColouring()
    {
        QComboBox* list = w->m_colouringList;
        const int turn = list->findText("deviazione");
        list->setCurrentIndex(turn);
        emit list->activated(turn);
        QTemporaryDir folder;
        {
            DialogAnswers answers(folder.filePath("mappa.png"), {});
            QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w->saving(), smallMapTimeout); // the file is written on a thread of its own
            QCOMPARE(answers.message, QString());
        }
        const QImage saved = QImage(folder.filePath("mappa.png")).convertToFormat(QImage::Format_RGB32);
        MapPictureOptions options;
        options.locale = QLocale();
        options.colouring = MapColouring::Turn;
        QCOMPARE(saved, mapImage(*w->map(), saved.size(), 1.0, options).convertToFormat(QImage::Format_RGB32));
        options.colouring = MapColouring::Gain;
        QVERIFY(saved != mapImage(*w->map(), saved.size(), 1.0, options).convertToFormat(QImage::Format_RGB32));
    }

    // During a computation "Salva mappa…" asks; saving what is done writes the computed rows
    // only, and the picture of a map cut short says "parziale" in its legend.
    void partialMapSavedAsItStands()
    {
        w->m_form->setEntries(largeMap());
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w->map()->rowComputed(0) || w->map()->rowComputed(1), smallMapTimeout);
        QVERIFY(w->computing());
        QTemporaryDir folder;
        {
            DialogAnswers answers(folder.filePath("parziale.csv"), "Tabella CSV (*.csv)", "Salva la parte calcolata");
            QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w->saving(), smallMapTimeout); // the file is written on a thread of its own
            QVERIFY2(answers.message.startsWith("La mappa è ancora in calcolo: "), qPrintable(answers.message));
            QVERIFY(answers.details.contains("solo le righe calcolate"));
        }
        const QList<QByteArray> lines = contents(folder.filePath("parziale.csv")).split('\n');
        const qsizetype rows = (lines.size() - 2) / 512; // the header, and the empty piece after the last line
        QVERIFY2(rows >= 1 && rows < 512 && (lines.size() - 2) % 512 == 0, qPrintable(QString::number(lines.size())));

        QTest::mouseClick(w->m_cancelButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->computing(), smallMapTimeout);
        {
            DialogAnswers answers(folder.filePath("parziale.png"), {});
            QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w->saving(), smallMapTimeout); // the file is written on a thread of its own
            QCOMPARE(answers.message, QString());
        }
        const QImage saved = QImage(folder.filePath("parziale.png")).convertToFormat(QImage::Format_RGB32);
        MapPictureOptions options;
        options.locale = QLocale();
        options.partial = true;
        QCOMPARE(saved, mapImage(*w->map(), saved.size(), 1.0, options).convertToFormat(QImage::Format_RGB32));
        options.partial = false;
        QVERIFY(saved != mapImage(*w->map(), saved.size(), 1.0, options).convertToFormat(QImage::Format_RGB32));
    }

    // Waiting saves the map once it is complete, through the file dialog then.
    void savingWaitsForTheEnd()
    {
        MapEntries e = largeMap();
        e.x.steps = "48";
        e.y.steps = "48";
        w->m_form->setEntries(e);
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QVERIFY(w->computing());
        QTemporaryDir folder;
        DialogAnswers answers(folder.filePath("intera.csv"), "Tabella CSV (*.csv)", "Aspetta la fine");
        QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->saving(), smallMapTimeout); // the file is written on a thread of its own
        QVERIFY(answers.message.startsWith("La mappa è ancora in calcolo: "));
        // Nothing is written while the map is still computed (on a busy machine it may already
        // have ended by now, and then been saved).
        if (w->computing())
            QVERIFY(!QFile::exists(folder.filePath("intera.csv")));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("intera.csv")), 120000);
        QVERIFY(w->map()->complete());
        QCOMPARE(contents(folder.filePath("intera.csv")), QByteArray::fromStdString(mapCsv(*w->map())));
    }

    // A map that ends while the question is open is saved at once when the answer is to wait.
    void waitingForAMapThatEndedMeanwhile()
    {
        MapEntries other = roundGrid(); // not the map held since the start
        other.ticks = "3000";
        w->m_form->setEntries(other);
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QVERIFY(w->computing());
        QTemporaryDir folder;
        DialogAnswers answers(folder.filePath("finita.csv"), "Tabella CSV (*.csv)", "Aspetta la fine",
                              [this] { return !w->computing(); });
        QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
        QVERIFY(answers.message.startsWith("La mappa è ancora in calcolo: "));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("finita.csv")), 5000);
        QVERIFY(w->map()->complete());
        QCOMPARE(contents(folder.filePath("finita.csv")), QByteArray::fromStdString(mapCsv(*w->map())));
    }

    // Closing the window while a map waits to be saved at its end asks what to do.
    void closingWithASaveWaiting_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::addRow("wait") << "Aspetta la fine" << false << false;
        QTest::addRow("save what is done") << "Salva la parte calcolata" << true << true;
        QTest::addRow("close without saving") << "Chiudi senza salvare" << true << false;
    }

    void closingWithASaveWaiting()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        w->m_form->setEntries(largeMap());
        QTest::mouseClick(w->m_computeButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w->map()->rowComputed(0) || w->map()->rowComputed(1), smallMapTimeout);
        QTemporaryDir folder;
        const QString file = folder.filePath("chiusura.csv");
        {
            DialogAnswers answers(file, "Tabella CSV (*.csv)", "Aspetta la fine");
            QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
        }
        QVERIFY(w->computing());
        {
            DialogAnswers answers(file, "Tabella CSV (*.csv)", answer);
            QCOMPARE(w->close(), closed);
            QCOMPARE(answers.messages.value(0), QString("La mappa sarà salvata alla fine del calcolo, che non è ancora finito."));
        }
        QCOMPARE(w->isVisible(), !closed);
        QCOMPARE(w->computing(), !closed);
        QCOMPARE(QFile::exists(file), saved);
        if (saved) {
            const QList<QByteArray> lines = contents(file).split('\n');
            QVERIFY2(lines.size() > 2 && (lines.size() - 2) % 512 == 0, qPrintable(QString::number(lines.size())));
        }
        if (!closed)
            QTest::mouseClick(w->m_cancelButton, Qt::LeftButton);
    }

    void chartAsPng()
    {
        QVERIFY(!w->m_saveChartButton->isEnabled());
        w->m_mapView->setSelection(MapCell{4, 1});
        QTRY_VERIFY(w->m_saveChartButton->isEnabled());
        QTemporaryDir folder;
        {
            DialogAnswers answers(folder.filePath("incontro"), {});
            QTest::mouseClick(w->m_saveChartButton, Qt::LeftButton);
            QCOMPARE(answers.message, QString());
        }
        QImageReader picture(folder.filePath("incontro.png"));
        QCOMPARE(picture.format(), QByteArray("png"));
        QVERIFY(picture.size().width() >= 800);
    }

    // "Scheda per la classe…" has zavrelo-trace write the selected cell's worksheet: its eight
    // texts on the first page, the answers on the second.
    void worksheetOfTheSelectedCell()
    {
        QVERIFY(!w->m_worksheetButton->isEnabled());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArray(ZAVRELO_TOOLS_DIR) + ':' + path);
        w->m_mapView->setSelection(MapCell{5, 1});
        QTRY_VERIFY(w->m_worksheetButton->isEnabled());
        QTemporaryDir folder;
        {
            DialogAnswers answers(folder.filePath("scheda"), {});
            QTest::mouseClick(w->m_worksheetButton, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(w->statusBar()->currentMessage().startsWith("Scheda salvata in "), 30000);
            QCOMPARE(answers.message, QString());
        }
        qputenv("PATH", path);
        QCOMPARE(w->statusBar()->currentMessage(), "Scheda salvata in " + folder.filePath("scheda.pdf"));
        QVERIFY(contents(folder.filePath("scheda.pdf")).startsWith("%PDF-"));
        if (QStringLiteral(ZAVRELO_PDFTOTEXT).isEmpty())
            QSKIP("pdftotext not found; run scripts/install-deps");
        QProcess text;
        text.start(QStringLiteral(ZAVRELO_PDFTOTEXT), {folder.filePath("scheda.pdf"), "-"});
        QVERIFY(text.waitForFinished(30000));
        QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
        for (QString& page : pages)
            page = page.simplified();
        QVERIFY(pages.size() >= 2);
        QVERIFY(pages[0].contains("Scheda per la classe"));
        for (const std::string& cellText : w->map()->cellTexts(5, 1))
            QVERIFY2(pages[0].contains(' ' + QString::fromStdString(cellText) + ' '), cellText.c_str());
        QVERIFY(pages[1].contains("Risposte"));
    }

    // A worksheet the tool could not write: the box gives the tool's own reason.
    void worksheetFailureIsExplained()
    {
        QTemporaryDir tools;
        QFile script(tools.filePath("zavrelo-trace"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"zavrelo-trace: cannot write '$2': No space left on device\" >&2\nexit 1\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(tools.path()));
        w->m_mapView->setSelection(MapCell{5, 1});
        QTRY_VERIFY(w->m_worksheetButton->isEnabled());
        QTemporaryDir folder;
        DialogAnswers answers(folder.filePath("scheda.pdf"), {});
        QTest::mouseClick(w->m_worksheetButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!answers.message.isEmpty(), 10000);
        qputenv("PATH", path);
        QCOMPARE(answers.message, "La scheda non è stata salvata.\n\nzavrelo-trace: cannot write '" + folder.filePath("scheda.pdf")
                                      + "': No space left on device");
    }

    // A folder that is not there: nothing is written, and the box says why.
    void failureIsExplained()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath("non-esiste/mappa.csv");
        DialogAnswers answers(name, "Tabella CSV (*.csv)");
        QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->saving(), smallMapTimeout); // the file is written on a thread of its own
        const QString start = "La mappa non è stata salvata.\n\n" + name + ": ";
        QVERIFY2(answers.message.startsWith(start) && answers.message.size() > start.size(), qPrintable(answers.message));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

private:
    OpenWindow opened;
    MapWindow* w = nullptr;
};

QTEST_MAIN(TestMapWindowSave)
#include "test_map_window_save.moc"
