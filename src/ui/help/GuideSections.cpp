#include "ui/help/GuideSections.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QRadioButton>

#include <array>
#include <utility>

namespace rtw::ui {

namespace {

// Object names of the window, its menus and dialogs, and their sections.
constexpr std::pair<const char*, const char*> kSections[] = {
    // The groups of the window and its buttons.
    {"GroupBox1", "group-inputs"},
    {"GroupBox4", "group-status"},
    {"GroupBox5", "group-output-sms"},
    {"GroupBox6", "group-output-numbers"},
    {"btnClear", "buttons"},
    {"btnSave", "buttons"},
    {"btnOpen", "buttons"},
    {"btnSend", "send"},
    {"btnRead", "read"},
    // The dialogs.
    {"fSend", "send"},
    {"fRead", "read"},
    {"ConnectionCheck", "connection-check"},
    {"HistoryDialog", "history"},
    {"shortcutsBox", "shortcuts"},
    {"aboutBox", "about"},
    {"GuideViewer", "start"},
    // The menu commands.
    {"actNew", "files"},
    {"actOpen", "files"},
    {"mnuRecent", "recent-files"},
    {"actSave", "files"},
    {"actSaveAs", "files"},
    {"actPrint", "sheet"},
    {"actSavePdf", "sheet"},
    {"actQuit", "files"},
    {"actUndo", "undo"},
    {"actRedo", "undo"},
    {"actCompareFile", "compare"},
    {"actClearMarks", "compare"},
    {"actSend", "send"},
    {"actRead", "read"},
    {"actCompareUnit", "compare"},
    {"actCompareBeforeSend", "compare-before-send"},
    {"actHistory", "history"},
    {"actConnectionCheck", "connection-check"},
    {"actGuide", "start"},
    {"actShortcuts", "shortcuts"},
    {"actAbout", "about"},
    {"actReport", "report"},
    {"reportQuestion", "report"},
};
// Sections the window names apart from the table: a language of Hilfe → Sprache, the seven
// numbers, the contact types.
constexpr std::array kOtherSections{"languages", "numbers", "contact-types", "window"};

QString sectionNamed(const QString& objectName) {
    if (objectName.isEmpty()) {
        return {};
    }
    for (const auto& [name, section] : kSections) {
        if (objectName == QLatin1String(name)) {
            return QString::fromLatin1(section);
        }
    }
    if (objectName == QLatin1String("mnuLanguage") ||
        objectName.startsWith(QLatin1String("actLanguage_"))) {
        return QStringLiteral("languages");
    }
    return {};
}

} // namespace

QString guideSection(const QObject* object) {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        // A number or a contact type is told of apart from its group.
        if (qobject_cast<const QAbstractSpinBox*>(o) != nullptr) {
            return QStringLiteral("numbers");
        }
        if (qobject_cast<const QRadioButton*>(o) != nullptr) {
            return QStringLiteral("contact-types");
        }
        if (const QString section = sectionNamed(o->objectName()); !section.isEmpty()) {
            return section;
        }
    }
    return QStringLiteral("window");
}

QString guideSectionOfAction(const QAction& action) {
    if (const QMenu* submenu = action.menu<QMenu*>(); submenu != nullptr) {
        return sectionNamed(submenu->objectName());
    }
    if (const QString section = sectionNamed(action.objectName()); !section.isEmpty()) {
        return section;
    }
    // An entry made at run time (a recent file) belongs to its menu.
    if (const auto* menu = qobject_cast<const QMenu*>(action.parent()); menu != nullptr) {
        return sectionNamed(menu->objectName());
    }
    return {};
}

QString guideSectionOfProblem(link::ProblemCode code) {
    const std::string_view name = link::problemCodeName(code);
    return QStringLiteral("problem-") +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QStringList guideSectionsNamed() {
    QStringList sections;
    for (const auto& entry : kSections) {
        sections.append(QString::fromLatin1(entry.second));
    }
    for (const char* section : kOtherSections) {
        sections.append(QString::fromLatin1(section));
    }
    sections.removeDuplicates();
    return sections;
}

} // namespace rtw::ui
