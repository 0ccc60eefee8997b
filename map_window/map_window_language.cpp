// SPDX-License-Identifier: GPL-3.0-or-later

// The language the map window speaks, chosen in its "Lingua" menu.

#include "map_window.h"

#include "map_language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

namespace zavrelo {

// Each language is offered under its own name, so that someone who reads only one finds it.
void MapWindow::addLanguageMenu()
{
    auto* menu = new QMenu(m_languageButton);
    menu->setObjectName(QStringLiteral("menuLingua"));
    m_languages = new QActionGroup(this);
    for (Language language : {Language::Italian, Language::English}) {
        QAction* action = menu->addAction(languageName(language));
        action->setObjectName(QStringLiteral("actLingua_") + QString::fromLatin1(languageToken(language).data()));
        action->setData(static_cast<int>(language));
        action->setCheckable(true);
        m_languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }
    m_languageButton->setMenu(menu);
    m_texts.add([this] {
        m_languageButton->setText(tr("Lingua"));
        m_languageButton->setToolTip(tr("La lingua delle scritte del programma: italiano o inglese"));
        // The one spoken now is checked, however it was chosen.
        for (QAction* action : m_languages->actions())
            action->setChecked(action->data().toInt() == static_cast<int>(installedLanguage()));
    });
}

void MapWindow::chooseLanguage(Language language)
{
    rememberLanguage(*m_settings, language);
    m_settings->sync();
    installLanguage(*qApp, language);
    // The windows hear of it from events posted to them: they are written anew at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace zavrelo
