#include "ui/app/EmbeddedResources.h"

#include <QFontDatabase>
#include <QStringList>

// The resources live in the static library; naming them keeps the linker from dropping
// them. Qt's macro must stand outside any namespace.
static bool initialiseResources() {
    Q_INIT_RESOURCE(rtwprog_windows);
    return true;
}

namespace rtw::ui {
namespace {

void useResources() {
    static const bool initialised = initialiseResources();
    (void)initialised;
}

} // namespace

QString embeddedWindowFamily() {
    static const QString family = [] {
        useResources();
        QString registered;
        for (const char* face : {"Regular", "Bold"}) {
            const int id = QFontDatabase::addApplicationFont(
                QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(face)));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (registered.isEmpty() && !families.isEmpty()) {
                registered = families.constFirst();
            }
        }
        return registered;
    }();
    return family;
}

QString embeddedTranslationsFolder() {
    useResources();
    return QStringLiteral(":/translations");
}

} // namespace rtw::ui
