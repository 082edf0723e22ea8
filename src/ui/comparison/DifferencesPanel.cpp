/*
 * Builds the side pane that lists a comparison's differences as a three-column table: the field,
 * this side's value, and the other side's. rowsOf turns raw field differences into rows, folds
 * each input's NO/NC radio pair into one row, and masks DTMF codes. fill() writes the rows and
 * makes the first one current. Activating a row calls the reveal action with the field id stored
 * in its name cell. The close button and Escape call the close action. differingValue formats a
 * value both for the table and for the marks' tooltips.
 */
#include "ui/comparison/DifferencesPanel.h"

#include "config/FieldTable.h"
#include "ui/widgets/QtText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <utility>

namespace rtw::ui {
namespace {

// One table row: field is what activating the row reveals, and the three texts fill the columns.
struct Row {
    config::FieldId field;
    QString name;
    QString left;
    QString right;
};

// The NO and NC radio buttons of an input; both share the input's number.
bool isContact(const config::FieldInfo& field) {
    return field.row == config::FieldRowId::VSTNO || field.row == config::FieldRowId::VSTNC;
}

// An input's kind as its radio buttons show it, from whether NO and NC are selected.
QString contactShown(bool no, bool nc) {
    // With both selected, the text is shown literally. With one selected, the caption of input 1's
    // NO or NC button is used, which reads the same for every input.
    if (no && nc) {
        return QStringLiteral("NO, NC");
    }
    if (no || nc) {
        return QString::fromStdString(config::labelLines(config::fieldInfo(config::field::rbVST(
                                                             1, no ? config::field::Contact::NO
                                                                   : config::field::Contact::NC)))
                                          .front());
    }
    // Neither button selected.
    return QCoreApplication::translate("ComparisonMarks", "(keine Auswahl)");
}

std::vector<Row> rowsOf(const std::vector<config::FieldDifference>& differences) {
    // Both radio buttons of an input make one row. The one that does not differ is not
    // selected on either side, as only one of a pair can be.
    struct Contacts {
        bool leftNo = false, leftNc = false, rightNo = false, rightNc = false;
    };
    // Keyed by input number, so both radio fields of one input meet in the same entry.
    std::map<int, Contacts> contacts;
    for (const config::FieldDifference& d : differences) {
        const config::FieldInfo& field = config::fieldInfo(d.field);
        if (isContact(field)) {
            Contacts& c = contacts[field.number];
            const bool no = field.row == config::FieldRowId::VSTNO;
            (no ? c.leftNo : c.leftNc) = d.left == "1";
            (no ? c.rightNo : c.rightNc) = d.right == "1";
        }
    }
    std::vector<Row> rows;
    for (const config::FieldDifference& d : differences) {
        const config::FieldInfo& field = config::fieldInfo(d.field);
        if (isContact(field)) {
            // The first difference of a pair makes the row and erases the entry, so the pair's
            // second difference is skipped. For example, input 2 changing from NO to NC gives two
            // differences but one row, showing NO on the left and NC on the right.
            const auto found = contacts.find(field.number);
            if (found == contacts.end()) {
                continue; // its row is made
            }
            const Contacts& c = found->second;
            // Named by its place ("1. Eingang / Art der Eingang"), as the pair is captioned.
            rows.push_back({d.field, QString::fromStdString(config::fieldPlace(field)),
                            contactShown(c.leftNo, c.leftNc), contactShown(c.rightNo, c.rightNc)});
            contacts.erase(found);
            continue;
        }
        Row row{d.field, QString::fromStdString(config::displayName(field)),
                differingValue(field, d.left), differingValue(field, d.right)};
        // Two non-empty codes both mask to the same dots, so the right one is flagged as
        // different; an empty side shows (leer) instead.
        if (field.kind == config::FieldKind::DtmfCode && !d.left.empty() && !d.right.empty()) {
            row.right =
                QCoreApplication::translate("ComparisonMarks", "%1 (anderer Code)").arg(row.right);
        }
        // Fields the window never shows are still listed, with a second line saying so.
        if (field.hidden) {
            row.name += QLatin1Char('\n') + QCoreApplication::translate(
                                                "ComparisonMarks", "(im Fenster nicht sichtbar)");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The tooltip repeats the text for cells too narrow to show all of it.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

} // namespace

// Choice fields are flags: only "1" reads as selected, and any other value reads as not selected.
// An empty value shows (leer) before the code check, so an empty code stays visible as empty while
// any other code is masked. Other values are decoded from CP1252 and turned into display lines.
QString differingValue(const config::FieldInfo& field, const std::string& value) {
    if (field.kind == config::FieldKind::Choice) {
        return value == "1" ? QCoreApplication::translate("ComparisonMarks", "ausgewählt")
                            : QCoreApplication::translate("ComparisonMarks", "nicht ausgewählt");
    }
    if (value.empty()) {
        return QCoreApplication::translate("ComparisonMarks", "(leer)");
    }
    if (field.kind == config::FieldKind::DtmfCode) {
        return QStringLiteral("••••");
    }
    return displayFromModelLines(qStringFromCp1252(value));
}

DifferencesPanel::DifferencesPanel(QWidget* parent, Actions actions)
    : QFrame(parent), m_actions(std::move(actions)) {
    setObjectName(QStringLiteral("pnlComparison"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* heading = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setWordWrap(true);
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("btnCloseComparison"));
    close->setAutoRaise(true);
    close->setText(QStringLiteral("✕"));
    close->setToolTip(QCoreApplication::translate("ComparisonMarks", "Vergleich schließen"));
    close->setAccessibleName(QCoreApplication::translate("ComparisonMarks", "Vergleich schließen"));
    QObject::connect(close, &QToolButton::clicked, this, [this] { m_actions.close(); });
    heading->addWidget(m_title, 1);
    heading->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(heading);

    // Three columns with no rows until fill(); the table is read-only and selects one whole row at
    // a time.
    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("tblDifferences"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of stepping through its cells.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The field's name is the longest: half the width, each value a quarter.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_table, 1);
    // Whichever column is activated, the field id is read from column 0 of that row.
    QObject::connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex& at) {
        const QTableWidgetItem* item = m_table->item(at.row(), 0);
        m_actions.reveal(static_cast<config::FieldId>(item->data(Qt::UserRole).toUInt()));
    });
    // On the table, the filter sizes the value columns; on both widgets, it turns Escape into the
    // close action.
    for (QWidget* w : {static_cast<QWidget*>(m_table), static_cast<QWidget*>(close)}) {
        w->installEventFilter(this);
    }
    // Giving the panel focus gives it to the table.
    setFocusProxy(m_table);
}

void DifferencesPanel::fill(const std::vector<config::FieldDifference>& differences,
                            const QString& thisName, const QString& otherName) {
    const std::vector<Row> rows = rowsOf(differences);
    // Counts rows, not differences, so a changed contact pair counts once.
    const QString title = QCoreApplication::translate("ComparisonMarks", "Unterschiede zu %1 (%2)")
                              .arg(otherName)
                              .arg(rows.size());
    m_title->setText(title);
    m_table->setAccessibleName(title);
    // Painting is held off while the rows are filled, so the table redraws once.
    m_table->setUpdatesEnabled(false);
    m_table->clearContents();
    m_table->setHorizontalHeaderLabels(
        {QCoreApplication::translate("ComparisonMarks", "Feld"), thisName, otherName});
    // clearContents keeps the old row count; this sets it to the new number of rows.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        QTableWidgetItem* name = cell(rows[i].name);
        name->setData(Qt::UserRole, static_cast<unsigned>(rows[i].field));
        m_table->setItem(i, 0, name);
        m_table->setItem(i, 1, cell(rows[i].left));
        m_table->setItem(i, 2, cell(rows[i].right));
    }
    m_table->setUpdatesEnabled(true);
    if (!rows.empty()) {
        // The first row becomes current, which is where keyboard users start.
        m_table->setCurrentCell(0, 0);
    }
}

bool DifferencesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::Resize) {
        // Each value column takes a quarter of the table's width, e.g. 400 px gives 100 each, and
        // the stretched name column takes the rest.
        const int quarter = static_cast<QResizeEvent*>(event)->size().width() / 4;
        m_table->setColumnWidth(1, quarter);
        m_table->setColumnWidth(2, quarter);
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_actions.close();
        // Escape is consumed here, so the key goes no further once the pane has closed.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace rtw::ui
