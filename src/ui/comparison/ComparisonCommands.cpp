/*
 * Compares the window's configuration with a settings file, a history entry or the unit, and can
 * optionally compare before each Send. Each path reads the other side into a separate DeviceConfig
 * and computes the field differences against the window's config. It then either shows a
 * no-difference sentence in the window's messages or passes the differences to the
 * ComparisonMarks, which are made on first use. Marks go when the window replaces its
 * configuration or on the clear command. The compare-before-send option lives in the user settings
 * and is read again on every query.
 */
#include "ui/comparison/ComparisonCommands.h"

#include "settings/SettingsFile.h"
#include "system/FileAccess.h"
#include "ui/app/CorePath.h"
#include "ui/app/UserSettings.h"
#include "ui/comparison/ComparisonMarks.h"
#include "ui/files/FileCommands.h"
#include "ui/window/MainMenu.h"
#include "ui/window/uMain.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace rtw::ui {
namespace {

// Key of the check mark in the user settings; a missing entry reads as off.
constexpr const char* kCompareBeforeSendKey = "compareBeforeSend";

} // namespace

ComparisonCommands::ComparisonCommands(TfMain& window, FileCommands& files)
    : m_window(window), m_files(files) {
    // A replaced configuration makes any marks stale, so they are removed; the connection ends
    // with this object, its context.
    connect(&window, &TfMain::configurationReplaced, this, [this] { clearComparison(); });
}

ComparisonCommands::~ComparisonCommands() = default;

void ComparisonCommands::addEditCommands(MainMenu& menu) {
    MainMenu::startGroup(menu.mnuEdit);
    menu.addCommand(menu.mnuEdit, "actCompareFile", MainMenu::tr("&Vergleichen mit Datei …"), {},
                    [this] { compareWithFileClick(); });
    menu.addCommand(menu.mnuEdit, "actClearMarks", MainMenu::tr("&Markierungen entfernen"), {},
                    [this] { clearComparison(); });
}

void ComparisonCommands::addUnitCommand(MainMenu& menu) {
    MainMenu::startGroup(menu.mnuUnit);
    menu.addCommand(menu.mnuUnit, "actCompareUnit", MainMenu::tr("Mit Wählgerät &vergleichen"), {},
                    [this] { compareWithUnitClick(); });
}

void ComparisonCommands::addSendOption(MainMenu& menu) {
    QAction* option = menu.mnuUnit->addAction(MainMenu::tr("Vor dem Senden ver&gleichen"));
    option->setObjectName(QStringLiteral("actCompareBeforeSend"));
    option->setCheckable(true);
    option->setChecked(compareBeforeSend());
    connect(option, &QAction::toggled, this, [this](bool on) { setCompareBeforeSend(on); });
}

// Made on first use, so a window that never compares builds no panel. The lambda asks the window
// for a field's control each time a mark is placed or a field is revealed.
ComparisonMarks& ComparisonCommands::marks() {
    if (!m_marks) {
        m_marks = std::make_unique<ComparisonMarks>(
            m_window, [this](config::FieldId id) { return m_window.control(id); });
    }
    return *m_marks;
}

void ComparisonCommands::clearComparison() {
    // Before the first comparison there are no marks to remove.
    if (m_marks) {
        m_marks->clear();
    }
}

QString ComparisonCommands::windowSide() const {
    // An empty current file means the window holds unsaved settings; otherwise only the name is
    // used, e.g. dir/a.pff gives a.pff.
    return m_files.currentFile().isEmpty() ? TfMain::tr("Unbenannt")
                                           : QFileInfo(m_files.currentFile()).fileName();
}

void ComparisonCommands::showComparison(const config::DeviceConfig& other, const QString& otherName,
                                        const QString& sameText) {
    const std::vector<config::FieldDifference> differences =
        config::compareConfigs(m_window.config(), other);
    // Equal configurations remove the marks of an earlier comparison, so only the sentence
    // remains.
    if (differences.empty()) {
        clearComparison();
        m_window.messages().showMessage(sameText.toStdString());
        return;
    }
    marks().show(differences, windowSide(), otherName);
}

void ComparisonCommands::compareWithFile(const QString& fileName) {
    const QString otherName = QFileInfo(fileName).fileName();
    compareWithFileNamed(fileName, otherName,
                         TfMain::tr("Keine Unterschiede: Die Konfiguration im Fenster (%1) und "
                                    "die Datei %2 sind gleich.")
                             .arg(windowSide(), otherName));
}

void ComparisonCommands::compareWithHistoryEntry(const QString& fileName, const QString& title) {
    compareWithFileNamed(fileName, title,
                         TfMain::tr("Keine Unterschiede: Die Konfiguration im Fenster (%1) und "
                                    "der Eintrag %2 des Verlaufs sind gleich.")
                             .arg(windowSide(), title));
}

void ComparisonCommands::compareWithFileNamed(const QString& fileName, const QString& otherName,
                                              const QString& sameText) {
    // A file whose read does not end in the Read state is reported by name, and nothing is
    // compared or cleared.
    const system::FileContent content = system::readFileBounded(corePath(fileName));
    if (content.state != system::FileState::Read) {
        m_window.messages().showMessage(
            TfMain::tr("Die Datei %1 kann nicht gelesen werden.").arg(fileName).toStdString());
        return;
    }
    config::DeviceConfig other;
    static_cast<void>(settings::OpenSettingsFile(other, corePath(fileName)));
    showComparison(other, otherName, sameText);
}

void ComparisonCommands::compareWithFileClick() {
    // The dialog starts in the folder of the last opened file; cancelling returns an empty name
    // and nothing happens.
    const QString fileName = QFileDialog::getOpenFileName(
        &m_window, TfMain::tr("Vergleichen mit Datei"), QFileInfo(m_files.lastOpenName()).path(),
        TfMain::tr("Konfiguration (*.pff);;Alle Dateien (*)"));
    if (!fileName.isEmpty()) {
        compareWithFile(fileName);
    }
}

void ComparisonCommands::compareWithUnitClick() {
    // Starts as a copy of the window's config, which the unit's read fills in; when readUnitInto
    // returns false nothing is shown.
    config::DeviceConfig other(m_window.config());
    if (m_window.readUnitInto(other, TfMain::Transfer::Compare)) {
        showComparison(other, TfMain::tr("Wählgerät"),
                       TfMain::tr("Keine Unterschiede: Die Konfiguration im Fenster (%1) und "
                                  "die im Wählgerät sind gleich.")
                           .arg(windowSide()));
    }
}

bool ComparisonCommands::compareBeforeSend() const {
    return userSettings().value(QString::fromLatin1(kCompareBeforeSendKey), false).toBool();
}

void ComparisonCommands::setCompareBeforeSend(bool on) {
    userSettings().setValue(QString::fromLatin1(kCompareBeforeSendKey), on);
}

// Returns true at once when the option is off. Otherwise the unit is read as a backup, and a
// failed read refuses the Send. Differences are marked before the question so the user can see
// them. The count fills the %n plural, e.g. 3 differences.
bool ComparisonCommands::mayStartSend() {
    if (!compareBeforeSend()) {
        return true;
    }
    // What the unit holds is kept in its history first, as rtwctl send --backup keeps it.
    config::DeviceConfig unit(m_window.config());
    if (!m_window.readUnitInto(unit, TfMain::Transfer::Backup)) {
        return false;
    }
    const std::vector<config::FieldDifference> differences =
        config::compareConfigs(m_window.config(), unit);
    if (!differences.empty()) {
        marks().show(differences, windowSide(), TfMain::tr("Wählgerät"));
    }
    QMessageBox box(QMessageBox::Question, m_window.windowTitle(),
                    differences.empty()
                        ? TfMain::tr("Keine Unterschiede. Trotzdem senden?")
                        : TfMain::tr("%n Felder unterscheiden sich vom Wählgerät. Senden?", nullptr,
                                     static_cast<int>(differences.size())),
                    QMessageBox::NoButton, &m_window);
    // Own buttons replace the standard ones, so only a click on Senden returns true; any other way
    // of closing the box returns false.
    QPushButton* send = box.addButton(TfMain::tr("Senden"), QMessageBox::AcceptRole);
    box.addButton(TfMain::tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(send);
    box.exec();
    return box.clickedButton() == static_cast<QAbstractButton*>(send);
}

} // namespace rtw::ui
