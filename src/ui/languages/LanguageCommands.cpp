/*
 * Fills the help menu's language submenu and stores the user's choice. addCommands makes one
 * checkable action per entry of text::languages(), all in one exclusive QActionGroup, with the
 * running language checked. Each action's trigger calls chooseLanguage with its own language.
 * chooseLanguage stores the choice and, only when it differs from the running language, tells in
 * the chosen language that it applies from the next start.
 */
#include "ui/languages/LanguageCommands.h"

#include "text/Languages.h"
#include "ui/app/UserSettings.h"
#include "ui/app/WindowLanguage.h"
#include "ui/window/MainMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

namespace rtw::ui {

LanguageCommands::LanguageCommands(QWidget& window) : m_window(window) {}

void LanguageCommands::addCommands(MainMenu& menu) {
    MainMenu::startGroup(menu.mnuHelp);
    QMenu* languageMenu = menu.mnuHelp->addMenu(MainMenu::tr("&Sprache"));
    languageMenu->setObjectName(QStringLiteral("mnuLanguage"));
    // The group, owned by the submenu, makes the checks exclusive: choosing one language unchecks
    // the one before.
    auto* languages = new QActionGroup(languageMenu);
    for (const text::LanguageInfo& info : text::languages()) {
        const text::Language language = info.language;
        // Each language is named in its own words, the same in every language.
        QAction* action = languageMenu->addAction(
            QLatin1Char('&') +
            QString::fromUtf8(info.ownName.data(), static_cast<qsizetype>(info.ownName.size())));
        // The language's code gives each action a name of its own.
        action->setObjectName(
            QStringLiteral("actLanguage_") +
            QString::fromLatin1(info.code.data(), static_cast<qsizetype>(info.code.size())));
        action->setCheckable(true);
        action->setChecked(language == text::currentLanguage());
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }
}

void LanguageCommands::chooseLanguage(text::Language language) {
    // Compared before the choice is stored; choosing the running language again still stores it,
    // but shows no note.
    const bool changes = language != text::currentLanguage();
    setChosenLanguage(language);
    if (!changes) {
        return;
    }
    // Said in the language chosen, which the user reads from the next start on.
    static const char* const kAfterRestart = QT_TRANSLATE_NOOP(
        "MainMenu", "Die Sprache wechselt, wenn rtwprog das nächste Mal startet.");
    QMessageBox box(QMessageBox::Information, m_window.windowTitle(),
                    textIn(language, "MainMenu", kAfterRestart), QMessageBox::Ok, &m_window);
    box.setObjectName(QStringLiteral("languageNote"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace rtw::ui
