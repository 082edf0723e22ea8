/*
 * Lists a unit history as a tree, with each unit at the top level and its entries below it, newest
 * first; every entry item keeps its file path under kPathRole. Open, Compare and activating an
 * entry all go through take. take checks that the entry's file still exists, records a
 * HistoryChoice and accepts the dialog. choose runs the dialog modally and returns that choice,
 * whose action stays None when the dialog is closed.
 */
#include "ui/dialogs/HistoryDialog.h"

#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/widgets/QtText.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace rtw::ui {
namespace {

// Set only on entry items, in column 0; unit items and the placeholder carry no path.
constexpr int kPathRole = Qt::UserRole;

// Converts using the string's own length rather than looking for a terminating zero.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Read, and any value not listed in the switch, yields "Lesen".
QString kindText(settings::HistoryKind kind) {
    switch (kind) {
    case settings::HistoryKind::Send:
        return HistoryDialog::tr("Senden");
    case settings::HistoryKind::Compare:
        return HistoryDialog::tr("Vergleich mit dem Wählgerät");
    case settings::HistoryKind::Backup:
        return HistoryDialog::tr("Sicherung vor dem Senden");
    case settings::HistoryKind::Read:
        break;
    }
    return HistoryDialog::tr("Lesen");
}

} // namespace

HistoryDialog::HistoryDialog(const settings::UnitHistory& history, QWidget* parent)
    : QDialog(parent), m_history(history) {
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(tr("Verlauf"));
    useCloseOnlyFrame(*this);
    auto* layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("history"));
    m_tree->setAccessibleName(tr("Verlauf der Wählgeräte"));
    m_tree->setHeaderLabels({tr("Wählgerät / Zeit"), tr("Vorgang")});
    // Column 0 grows to fit its contents, so unit names and times are never cut off.
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_tree);

    auto* buttons = new QDialogButtonBox(this);
    // Open has the accept role, but only its clicked signal is connected, to take; the dialog is
    // accepted only after take has checked the entry.
    QPushButton* open = buttons->addButton(tr("Ö&ffnen"), QDialogButtonBox::AcceptRole);
    QPushButton* compare = buttons->addButton(tr("&Vergleichen"), QDialogButtonBox::ActionRole);
    QPushButton* folder = buttons->addButton(tr("O&rdner öffnen"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(open, &QPushButton::clicked, this, [this] { take(HistoryAction::Open); });
    connect(compare, &QPushButton::clicked, this, [this] { take(HistoryAction::Compare); });
    connect(folder, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(fromUtf8(m_history.folder())));
    });
    // Closing leaves m_choice at its default, action None.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a unit item does nothing here; only entries open.
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item->parent() != nullptr) {
            take(HistoryAction::Open);
        }
    });
    fill();
    resize(460, 420);
}

// Rebuilds the whole tree from the history, so a refill after a vanished file shows what entries()
// reports now. Entries are walked in reverse, so the last element comes first. Entries whose names
// do not parse are skipped; a unit left with no entries still appears, with no children.
void HistoryDialog::fill() {
    m_tree->clear();
    for (const std::string& unit : m_history.units()) {
        auto* unitItem = new QTreeWidgetItem(m_tree, {fromUtf8(unit)});
        const std::vector<settings::HistoryEntry> entries = m_history.entries(unit);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const std::optional<settings::EntryName> name = settings::parseEntryName(it->name);
            if (!name) {
                continue;
            }
            // The window's own way of writing a time; the name keeps UTC.
            auto* entry = new QTreeWidgetItem(
                unitItem, {fromUtf8(settings::localEntryTime(*name)), kindText(name->kind)});
            entry->setData(0, kPathRole, fromUtf8(it->path));
        }
        unitItem->setExpanded(true);
    }
    // With no units, a placeholder goes in at the top level; having no parent, it is never chosen.
    // Otherwise the first unit's first child is selected, and if that unit has no children nothing
    // is selected.
    if (m_tree->topLevelItemCount() == 0) {
        new QTreeWidgetItem(m_tree, {tr("Noch kein Wählgerät gelesen oder gesendet.")});
    } else if (QTreeWidgetItem* first = m_tree->topLevelItem(0)->child(0)) {
        m_tree->setCurrentItem(first);
    }
}

// Only a child item counts as an entry; a unit item or the placeholder gives nullptr.
QTreeWidgetItem* HistoryDialog::chosenEntry() const {
    QTreeWidgetItem* item = m_tree->currentItem();
    return item != nullptr && item->parent() != nullptr ? item : nullptr;
}

// No entry selected: a message only. File gone: a message naming the file, then a refill.
// Otherwise the title becomes "<unit>, <time> (<kind>)", e.g. "<unit>, <local time> (Senden)", and
// the dialog is accepted.
void HistoryDialog::take(HistoryAction action) {
    QTreeWidgetItem* item = chosenEntry();
    if (item == nullptr) {
        MessageBoxSink(*this).showMessage(tr("Bitte einen Eintrag wählen.").toStdString());
        return;
    }
    const QString path = item->data(0, kPathRole).toString();
    if (!QFileInfo(path).isFile()) {
        MessageBoxSink(*this).showMessage(tr("Der Eintrag %1 ist nicht mehr vorhanden.")
                                              .arg(QFileInfo(path).fileName())
                                              .toStdString());
        fill();
        return;
    }
    m_choice = {
        action, path,
        QStringLiteral("%1, %2 (%3)").arg(item->parent()->text(0), item->text(0), item->text(1))};
    accept();
}

// The dialog keeps a reference to history, which the caller's argument keeps alive for as long as
// exec runs.
HistoryChoice HistoryDialog::choose(const settings::UnitHistory& history, QWidget* parent) {
    HistoryDialog dialog(history, parent);
    dialog.exec();
    return dialog.choice();
}

} // namespace rtw::ui
