#pragma once
// Hilfe → Sprache: the window's languages, each named in its own words. The choice is kept
// in the user's settings for the next start; the window's texts are made once, so it says
// so, in the language chosen.
#include "text/Language.h"

#include <QObject>

namespace rtw::ui {

class MainMenu;

class LanguageCommands : public QObject {
public:
    explicit LanguageCommands(QWidget& window);

    void addCommands(MainMenu& menu);

private:
    void chooseLanguage(text::Language language);

    QWidget& m_window;
};

} // namespace rtw::ui
