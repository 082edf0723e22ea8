#pragma once
// The guide in a window of the program's own: the HTML the build made, in the window's
// language, opened at a section; offline, the same on every system and from the portable
// folder. Links between sections work inside it, links out go to the browser.
#include "text/Language.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

namespace rtw::ui {

// The guide's page in LANGUAGE (German where that one is missing), looked for beside the
// program (the portable folder), where the package installs it and in the build tree;
// empty where there is none.
[[nodiscard]] QString guidePage(text::Language language);
// The folders guidePage looks in, for the message when it finds none.
[[nodiscard]] QStringList guideFolders();

class GuideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class GuideViewer : public QDialog {
    Q_OBJECT
public:
    explicit GuideViewer(QWidget* parent);

    // Shows PAGE at SECTION (a label of the guide).
    void showSection(const QString& page, const QString& section);
    [[nodiscard]] GuideBrowser& browser() { return *m_browser; }

private:
    GuideBrowser* m_browser;
};

// Opens the guide at SECTION over the window FROM (one viewer per window, reused), or says
// where it was looked for when it is not there.
void openGuide(QWidget& from, const QString& section);

} // namespace rtw::ui
