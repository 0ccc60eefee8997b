// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_setup.h"

#include "app_icon.h"
#include "desktop_ids.h"
#include "version.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace zavrelo {

void setUpApplication(QTranslator& qtTexts, Language language)
{
    installLanguage(*QCoreApplication::instance(), language);
    QApplication::setApplicationName(QStringLiteral("Zavrelo"));
    QApplication::setApplicationVersion(QLatin1String(programVersion));
    QApplication::setWindowIcon(zavreloIcon());
    QGuiApplication::setDesktopFileName(QLatin1String(animationDesktopId));
    // The classic look: bevelled buttons and sunken boxes on a grey face.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);

    // The program speaks Italian whatever the user's language, Qt's own texts too; Qt's own are
    // English already.
    if (language == Language::Italian && qtTexts.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}

} // namespace zavrelo
