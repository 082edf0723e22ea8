#include "ui/app/WindowLanguage.h"

#include "ui/app/EmbeddedResources.h"
#include "ui/app/UserSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <string_view>

// The window's catalogues live in the static library; naming them keeps the linker from
// dropping them. Qt's macro must stand outside any namespace.
static void initialiseWindowTranslations() {
    Q_INIT_RESOURCE(rtwprog_window_translations);
}

namespace rtw::ui {
namespace {

QString codeOf(text::Language language) {
    const std::string_view code = text::languageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// lupdate's parser does not know the nested namespace definitions of C++17, so the
// catalogue names each class as it is written inside `namespace rtw::ui`; a class's tr()
// asks by its full name.
class WindowCatalogue final : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const override {
        constexpr std::string_view kNamespace = "rtw::ui::";
        if (context != nullptr && std::string_view(context).starts_with(kNamespace)) {
            context += kNamespace.size();
        }
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// The window's catalogue of a language; none for German, the language of its texts.
std::unique_ptr<QTranslator> windowCatalogue(text::Language language) {
    static const bool initialised = (initialiseWindowTranslations(), true);
    (void)initialised;
    if (language == text::Language::German) {
        return nullptr;
    }
    auto catalogue = std::make_unique<WindowCatalogue>();
    if (!catalogue->load(
            QStringLiteral(":/window-translations/window_%1.qm").arg(codeOf(language)))) {
        return nullptr;
    }
    return catalogue;
}

// Qt's catalogue. Debian's Slovak one predates Qt 6 and keeps the standard buttons' texts
// (OK, Cancel, Yes, No, ...) under the name of the class that asked for them then; asked
// under today's names, it would leave every message box's buttons in English.
class QtCatalogue final : public QTranslator {
public:
    [[nodiscard]] QString translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const override {
        QString translated = QTranslator::translate(context, sourceText, disambiguation, n);
        if (translated.isEmpty() && context != nullptr &&
            (std::string_view(context) == "QPlatformTheme" ||
             std::string_view(context) == "QGnomeTheme")) {
            translated = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        }
        return translated;
    }
};

std::unique_ptr<QTranslator> qtCatalogue(text::Language language) {
#ifdef RTW_EMBEDDED_RESOURCES
    // Where no Qt is installed (Windows), the program carries them.
    const QString folder = embeddedTranslationsFolder();
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto catalogue = std::make_unique<QtCatalogue>();
    if (!catalogue->load(QStringLiteral("qtbase_%1").arg(codeOf(language)), folder)) {
        return nullptr;
    }
    return catalogue;
}

struct Installed {
    std::unique_ptr<QTranslator> window;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed catalogues;
    return catalogues;
}

} // namespace

text::Language chooseLanguage(std::optional<text::Language> commandLine) {
    if (commandLine) {
        return *commandLine;
    }
    if (const auto chosen = chosenLanguage()) {
        return *chosen;
    }
    return text::systemLanguage();
}

void useLanguage(text::Language language) {
    text::setLanguage(language);
    Installed& now = installed();
    for (const auto* old : {&now.window, &now.qt}) {
        if (*old) {
            QCoreApplication::removeTranslator(old->get());
        }
    }
    // Qt's own dialogs, buttons and edit menus speak the window's language, whatever the
    // user's locale.
    now.window = windowCatalogue(language);
    now.qt = qtCatalogue(language);
    for (const auto* catalogue : {&now.window, &now.qt}) {
        if (*catalogue) {
            QCoreApplication::installTranslator(catalogue->get());
        }
    }
}

QString textIn(text::Language language, const char* context, const char* german) {
    if (const auto catalogue = windowCatalogue(language)) {
        const QString translated = catalogue->translate(context, german);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(german);
}

} // namespace rtw::ui
