// SPDX-License-Identifier: GPL-3.0-or-later

// zavrelo-guide-pdf [--language L] GUIDE.md FILE.pdf: prints the classroom guide as the programs'
// guide window lays it out, for `make docs`; the PDF's title is in the language chosen.

#include "command_line.h"
#include "guide_document.h"
#include "language.h"
#include "offscreen_application.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr const char* program = "zavrelo-guide-pdf";

} // namespace

int main(int argc, char** argv)
{
    using namespace zavrelo;
    CommandLine commandLine(program, QStringLiteral("Prints the classroom guide as a PDF, laid out as the guide window shows it."));
    addLanguageOption(commandLine);
    commandLine.addText(QStringLiteral("GUIDE.md"), QStringLiteral("The guide, in Markdown."));
    commandLine.addText(QStringLiteral("FILE.pdf"), QStringLiteral("The PDF to write."));
    // Asked for before read(), which parses with whatever has been declared on the command line by
    // then.
    commandLine.requireTexts();
    if (const std::optional<int> answered = commandLine.read(argc, argv))
        return *answered;
    // Both texts are indexed without a check further down, so any count other than two has to end
    // here. A single GUIDE.md gives "got 1 texts".
    if (commandLine.texts().size() != 2)
        return commandLine.badUsage("expected GUIDE.md and FILE.pdf, got " + std::to_string(commandLine.texts().size())
                                    + " texts");
    const LanguageArgument language = languageArgument(commandLine);
    if (!language.error.empty())
        return commandLine.badUsage(language.error);

    // The application has to exist before installLanguage, which is given its instance. The usage
    // checks stand above it, so a bad command line is answered without starting Qt's GUI.
    const OffscreenApplication<QApplication> app(argv[0]);
    installLanguage(*QCoreApplication::instance(), language.language);
    const std::string& pdf = commandLine.texts()[1];
    // The file names stay in the bytes the shell gave until Qt needs them. An empty error means
    // that the PDF was written.
    const QString error = writeGuidePdf(QString::fromLocal8Bit(commandLine.texts()[0]), QString::fromLocal8Bit(pdf));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s: %s\n", program, pdf.c_str(), error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
