// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-mappa, the map window. Its command line is read before any window system is touched, so
// that --help and --version work without a display.

#include "desktop_ids.h"
#include "map_window.h"
#include "program_setup.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTranslator>

#include <cstdio>
#include <optional>

namespace {

const QString programName = QStringLiteral("zavrelo-mappa");

bool print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size())
        && std::fflush(stream) == 0;
}

// The exit status when the command line ends the program here.
std::optional<int> readCommandLine(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(QLatin1String(zavrelo::programVersion));
    QTranslator qtTexts;
    zavrelo::installItalianQtTexts(qtTexts);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zavrelo — mappa degli incontri: per quali partenze la sonda guadagna velocità, dove precipita, "
                       "dove manca il pianeta. Apre la finestra della mappa."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Mostra questo aiuto."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    const QString usage = parser.helpText().section(QLatin1Char('\n'), 0, 0);
    if (!parser.parse(core.arguments())) {
        print(stderr, programName + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + usage + QLatin1Char('\n'));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, programName + QStringLiteral(": argomento inatteso: ") + parser.positionalArguments().constFirst()
                          + QLatin1Char('\n') + usage + QLatin1Char('\n'));
        return 2;
    }
    if (parser.isSet(help))
        return print(stdout, parser.helpText()) ? 0 : 1;
    if (parser.isSet(version))
        return print(stdout, programName + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n')) ? 0 : 1;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = readCommandLine(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QTranslator qtTexts;
    // The animation's look and texts, under the map's own name and desktop entry.
    zavrelo::setUpApplication(qtTexts);
    QApplication::setApplicationName(programName);
    QGuiApplication::setDesktopFileName(QLatin1String(zavrelo::mapDesktopId));

    zavrelo::MapWindow window;
    window.show();
    return QApplication::exec();
}
