// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva mappa…" and "Salva grafico…" through the file dialog: the files written are the map's
// table and pictures, and a file that cannot be written is explained in a message box.

#include "map_window_fixture.h"

#include "map_report.h"
#include "map_view.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace zavrelo;
using namespace zavrelo::test;

namespace {

// Answers the dialogs a click opens: the file dialog with a name, a message box by reading it.
class DialogAnswers : public QObject {
public:
    DialogAnswers(QString fileName, QString filter) : m_fileName(std::move(fileName)), m_filter(std::move(filter))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswers::answer);
        m_timer.start(20);
    }

    QString message;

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
            message = box->text();
            QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
        }
    }

    QString m_fileName;
    QString m_filter;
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
        forgetSettings();
        MapWindowSettings saved;
        saved.entries = roundGrid();
        saveMapSettings(*openMapSettings(), saved);
        opened.open();
        w = opened.window.get();
    }

    void cleanup() { opened.close(); }

    void mapAsCsvAndPng()
    {
        QTemporaryDir folder;
        {
            DialogAnswers answers(folder.filePath("tabella"), "Tabella CSV (*.csv)");
            QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
            QCOMPARE(answers.message, QString());
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"tabella.csv"});
        QCOMPARE(contents(folder.filePath("tabella.csv")), QByteArray::fromStdString(mapCsv(*w->map())));
        {
            DialogAnswers answers(folder.filePath("mappa.png"), {});
            QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
            QCOMPARE(answers.message, QString());
        }
        QImageReader picture(folder.filePath("mappa.png"));
        QCOMPARE(picture.format(), QByteArray("png"));
        QVERIFY(picture.size().width() >= 1000);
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

    // A folder that is not there: nothing is written, and the box says why.
    void failureIsExplained()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath("non-esiste/mappa.csv");
        DialogAnswers answers(name, "Tabella CSV (*.csv)");
        QTest::mouseClick(w->m_saveMapButton, Qt::LeftButton);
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
