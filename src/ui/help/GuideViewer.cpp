#include "ui/help/GuideViewer.h"

#include "ui/dialogs/DialogFrame.h"
#include "ui/window/uMain.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace rtw::ui {

QStringList guideFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {
        program.filePath(QStringLiteral("guide")),                  // the portable folder
        program.filePath(QStringLiteral("../share/rtwprog/guide")), // the package
        program.filePath(QStringLiteral("../../guide")),            // the build tree
    };
}

QString guidePage(text::Language language) {
    for (const text::Language tried : {language, text::Language::German}) {
        const std::string_view code = text::languageCode(tried);
        const QString relative =
            QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())) +
            QStringLiteral("/index.html");
        for (const QString& folder : guideFolders()) {
            const QFileInfo page(QDir(folder).filePath(relative));
            if (page.isFile()) {
                return QDir::cleanPath(page.absoluteFilePath());
            }
        }
    }
    return {};
}

QVariant GuideBrowser::loadResource(int type, const QUrl& name) {
    // The pages' style sheets are written for browsers; the viewer keeps its own look.
    if (type == QTextDocument::StyleSheetResource) {
        return QString();
    }
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) {
        return QTextBrowser::loadResource(type, name);
    }
    if (type == QTextDocument::ImageResource) {
        // A picture of the whole window fits the viewer's width rather than running out of it.
        const QImage image(url.toLocalFile());
        const int room = std::max(320, viewport()->width() - 32);
        return image.width() > room ? image.scaledToWidth(room, Qt::SmoothTransformation) : image;
    }
    if (type != QTextDocument::HtmlResource) {
        return QTextBrowser::loadResource(type, name);
    }
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The page marks its sections by id; the viewer finds anchors by name.
    static const QRegularExpression withId(
        QStringLiteral(R"re((<[A-Za-z][^>]*\sid="([^"]+)"[^>]*>))re"));
    QString html = QString::fromUtf8(file.readAll());
    html.replace(withId, QStringLiteral(R"(\1<a name="\2"></a>)"));
    // A picture stands in a paragraph of its own, not at the end of the heading before it.
    static const QRegularExpression picture(QStringLiteral("(<img [^>]*>)"));
    html.replace(picture, QStringLiteral("<p>\\1</p>"));
    return html;
}

GuideViewer::GuideViewer(QWidget* parent) : QDialog(parent), m_browser(new GuideBrowser(this)) {
    setObjectName(QStringLiteral("GuideViewer"));
    setWindowTitle(TfMain::tr("Anleitung"));
    setModal(false);
    useCloseOnlyFrame(*this);
    auto* layout = new QVBoxLayout(this);
    m_browser->setObjectName(QStringLiteral("guide"));
    m_browser->setOpenExternalLinks(true);
    layout->addWidget(m_browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    // Room for a page and its pictures, within the screen.
    QSize size(900, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    }
    resize(size);
}

void GuideViewer::showSection(const QString& page, const QString& section) {
    QUrl url = QUrl::fromLocalFile(page);
    url.setFragment(section);
    m_browser->setSource(url); // the same page again only scrolls to the section
}

void openGuide(QWidget& from, const QString& section) {
    QWidget& window = *from.window();
    const QString page = guidePage(text::currentLanguage());
    if (page.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                        TfMain::tr("Die Anleitung ist nicht installiert. Gesucht in:\n%1")
                            .arg(guideFolders().join(QLatin1Char('\n'))),
                        QMessageBox::Ok, &window);
        box.exec();
        return;
    }
    auto* viewer = window.findChild<GuideViewer*>(QString(), Qt::FindDirectChildrenOnly);
    if (viewer == nullptr) {
        viewer = new GuideViewer(&window);
    }
    viewer->showSection(page, section);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace rtw::ui
