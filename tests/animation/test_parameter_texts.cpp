// SPDX-License-Identifier: GPL-3.0-or-later

// The window opened with a scenario's texts (zavrelo --preset PRESET or the eight texts): they are
// written into the boxes exactly as choosing the preset writes them; the preset list names the
// texts' preset, or nothing, and the plot is clean. Opened on a speed (zavrelo --speed S), the
// speed list shows it and the next run ticks at its pace.

#include "window_fixture.h"

#include "presets.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

using namespace zavrelo;

namespace {

QStringList boxTexts(const Zavrelo& w)
{
    QStringList texts;
    for (std::size_t i = 0; i < parameterCount; ++i)
        texts << w.parameterBox(Parameter(i))->text();
    return texts;
}

// The boxes whose change reactions ran, in their order.
QStringList changedBoxes(Zavrelo& w, const std::function<void()>& write)
{
    QStringList changed;
    QObject context;
    for (std::size_t i = 0; i < parameterCount; ++i)
        QObject::connect(w.parameterBox(Parameter(i)), &TextBox::changed, &context,
                         [&changed, i] { changed << QString::number(i); });
    write();
    return changed;
}

} // namespace

class ParameterTextsTest : public QObject {
    Q_OBJECT

private slots:
    void likeThePresetChoice_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fromPause");
        for (const Preset& preset : presets()) {
            const QString title = QString::fromUtf8(preset.title.data(), qsizetype(preset.title.size()));
            QTest::addRow("%s", qPrintable(title)) << title << false;
            QTest::addRow("%s, written while paused", qPrintable(title)) << title << true;
        }
    }

    // Two windows in the same state, one told the texts and one choosing the preset, end alike:
    // texts, the change reactions in their order, buttons, run state and the plot view's pixels.
    void likeThePresetChoice()
    {
        QFETCH(QString, title);
        QFETCH(bool, fromPause);
        Zavrelo told;
        Zavrelo chose;
        if (fromPause) {
            test::runAndPause(told, 1);
            test::runAndPause(chose, 1);
            QCOMPARE(told.btnPausa->text(), QStringLiteral("R&iprendi"));
        }
        const ParameterTexts texts = presetTexts(presetFor(title.toStdString()));
        const QStringList toldChanges = changedBoxes(told, [&] { told.writeParameterTexts(texts); });
        const QStringList choseChanges = changedBoxes(chose, [&] { QVERIFY(RunDriver(chose).choosePreset(title)); });

        QCOMPARE(toldChanges, choseChanges);
        QCOMPARE(boxTexts(told), boxTexts(chose));
        QCOMPARE(told.btnAvvia->isEnabled(), true);
        QCOMPARE(told.btnPausa->isEnabled(), false);
        QCOMPARE(chose.btnPausa->isEnabled(), false);
        QCOMPARE(told.runState(), chose.runState());
        QCOMPARE(told.pbox->grab().toImage(), chose.pbox->grab().toImage());
    }

    // Texts that no preset has are written as they stand, carriage return and minus signs kept;
    // only the boxes that change are reset.
    void textsAsTheyStand()
    {
        Zavrelo w;
        const ParameterTexts texts{"100", "600\r\n", "-1", "150", "- 40", "1e2", "&HFFFF", "0.1"};
        const QStringList changed = changedBoxes(w, [&] { w.writeParameterTexts(texts); });
        QCOMPARE(changed, (QStringList{"4", "5", "6", "7"}));
        QCOMPARE(boxTexts(w), (QStringList{"100", "600\r\n", "-1", "150", "- 40", "1e2", "&HFFFF", "0.1"}));
        QVERIFY(w.btnAvvia->isEnabled());
        QVERIFY(!w.btnPausa->isEnabled());
        QVERIFY(!w.clock->isActive());
    }

    // title: what the preset list shows afterwards, empty when the texts are no preset's.
    void openedWithTexts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("title");

        for (const Preset& preset : presets()) {
            QStringList row;
            for (const std::string& text : presetTexts(preset))
                row << QString::fromStdString(text);
            const QString title = QString::fromUtf8(preset.title.data(), qsizetype(preset.title.size()));
            QTest::addRow("--preset %s", qPrintable(title)) << row << title;
        }
        QTest::addRow("a map cell of Zavrelo 1")
            << QStringList{"100", "600", "-1", "150", "340", "100", "0", "0.63"} << QString();
        QTest::addRow("another sphere") << QStringList{"100", "600", "-1", "200", "400", "100", "0", "1"} << QString();
        QTest::addRow("only the sphere as a preset's")
            << QStringList{"500", "700", "-1", "200", "400", "100", "1", "1.5"} << QString();
        QTest::addRow("a preset's numbers, written otherwise")
            << QStringList{"100", "600", "-1", "150", "400", "100", "0", "1.0"} << QString();
    }
    void openedWithTexts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, title);
        const std::unique_ptr<Zavrelo> w = test::openWindow();
        QVERIFY(w);
        ParameterTexts given;
        for (std::size_t i = 0; i < parameterCount; ++i)
            given[i] = texts[qsizetype(i)].toStdString();
        QSignalSpy chosen(w->cmbDataset, &ComboBox::itemChosen);

        w->openWithTexts(given);

        QCOMPARE(boxTexts(*w), texts);
        QCOMPARE(w->cmbDataset->currentText(), title);
        QCOMPARE(w->cmbDataset->currentIndex(), title.isEmpty() ? -1 : w->cmbDataset->findText(title));
        QCOMPARE(chosen.count(), 0);
        QVERIFY(test::surfaceIsBlank(w->pbox->surface()));
        QVERIFY(w->btnAvvia->isEnabled());
        QVERIFY(!w->btnPausa->isEnabled());
    }

    void openedOnSpeed_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("msec");
        QTest::addRow("media") << "media" << 100;
        QTest::addRow("min") << "min" << 200;
        QTest::addRow("max, as without the option") << "max" << 1;
    }
    void openedOnSpeed()
    {
        QFETCH(QString, speed);
        QFETCH(int, msec);
        const std::unique_ptr<Zavrelo> w = test::openWindow();
        QVERIFY(w);
        const QStringList before = boxTexts(*w);
        QSignalSpy chosen(w->cmbVelox, &ComboBox::itemChosen);

        w->openOnSpeed(*speedWithToken(speed.toStdString()));

        QCOMPARE(w->cmbVelox->currentText(), speed);
        QCOMPARE(w->cmbVelox->currentIndex(), w->cmbVelox->findText(speed));
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(boxTexts(*w), before);
        QVERIFY(w->btnAvvia->isEnabled());
        w->btnAvvia->click();
        QCOMPARE(int(w->runState().msec), msec);
        QCOMPARE(w->clock->interval(), msec);
        QVERIFY(w->clock->isActive());
    }
};

QTEST_MAIN(ParameterTextsTest)
#include "test_parameter_texts.moc"
