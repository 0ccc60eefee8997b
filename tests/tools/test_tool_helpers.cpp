// SPDX-License-Identifier: GPL-3.0-or-later

// The tools start no more of Qt than Qt Core, and leave their pictures to helpers that load Qt's
// GUI; a tool whose helper is not where the install puts it says so and writes nothing.

#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using zavrelo::test::ProgramRun;
using zavrelo::test::runProgram;

namespace {

const QString traceTool = QStringLiteral(ZAVRELO_TRACE_PATH);
const QString traceHelper = QStringLiteral(ZAVRELO_TRACE_PICTURE_PATH);
const QString mapTool = QStringLiteral(ZAVRELO_MAP_PATH);
const QString mapHelper = QStringLiteral(ZAVRELO_MAP_PICTURE_PATH);

// The shared libraries the dynamic loader maps for a program, its libraries' own included, as
// ldd lists them: the loader prints them instead of running the program.
QByteArray loadedLibraries(const QString& program)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    const ProgramRun run = runProgram(program, {}, env);
    return run.exitCode == 0 ? run.out : QByteArray();
}

} // namespace

class ToolHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void loadsQtGuiOnlyToDraw_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("gui");
        QTest::newRow("zavrelo-trace") << traceTool << false;
        QTest::newRow("zavrelo-map") << mapTool << false;
        QTest::newRow("zavrelo-trace-picture") << traceHelper << true;
        QTest::newRow("zavrelo-map-picture") << mapHelper << true;
    }

    void loadsQtGuiOnlyToDraw()
    {
        QFETCH(QString, program);
        QFETCH(bool, gui);
        const QByteArray libraries = loadedLibraries(program);
        QVERIFY2(libraries.contains("libQt6Core.so"), libraries.constData());
        QCOMPARE(libraries.contains("libQt6Gui.so"), gui);
    }

    // The tool alone in a folder of its own, as a broken install leaves it: the helper's place is
    // the build tree's, relative to the tool.
    void missingHelper_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("zavrelo-trace --png") << traceTool << traceHelper
                                             << QStringList{"--preset", "Crash", "--ticks", "10", "--png"};
        QTest::newRow("zavrelo-trace --chart") << traceTool << traceHelper
                                               << QStringList{"--preset", "Crash", "--ticks", "10", "--chart"};
        QTest::newRow("zavrelo-map --png")
            << mapTool << mapHelper
            << QStringList{"--preset", "Crash", "--x", "sonda_x=0:1000:4", "--y", "sonda_vel_y=-2:2:4", "--png"};
    }

    void missingHelper()
    {
        QFETCH(QString, tool);
        QFETCH(QString, helper);
        QFETCH(QStringList, args);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString bin = folder.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkdir(bin));
        const QString copy = bin + QLatin1Char('/') + QFileInfo(tool).fileName();
        QVERIFY(QFile::copy(tool, copy));
        const QString picture = folder.filePath(QStringLiteral("picture.png"));

        const ProgramRun run = runProgram(copy, args << picture);

        const QString expectedHelper
            = QDir::cleanPath(bin + QLatin1Char('/') + QFileInfo(tool).dir().relativeFilePath(helper));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), QFileInfo(tool).fileName() + QStringLiteral(": cannot start ")
                                                 + expectedHelper + QStringLiteral(": No such file or directory\n"));
        QVERIFY(!QFileInfo::exists(picture));
    }
};

QTEST_GUILESS_MAIN(ToolHelpersTest)
#include "test_tool_helpers.moc"
