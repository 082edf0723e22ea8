/*
 * Marks the fields that differ between the window and another configuration and lists the
 * differences in a tool window beside it. show clears earlier marks, then for each difference adds
 * a list item carrying the field id, puts the other value in the control's tooltip after saving
 * the old one, and lays a MarkFrame over the control; tabs and group boxes holding a marked
 * control are gathered in sets and framed once each. clear deletes the frames, gives the tooltips
 * back and hides the list. Activating an item calls reveal.
 */
#include "ui/ComparisonMarks.h"

#include "ui/PageControl.h"
#include "ui/QtText.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

#include <set>

namespace rtw::ui {
namespace {

// A strong orange: visible on light and dark faces alike.
const QColor kMarkColour(0xE0, 0x6C, 0x00);
constexpr int kMarkWidth = 2;

// A frame drawn over a rect of its parent, transparent to the mouse.
class MarkFrame final : public QWidget {
public:
    // Grown by kMarkWidth on each side so the pen runs round the control instead of over it; raise
    // puts it above its present siblings.
    MarkFrame(QWidget* parent, QRect rect) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(rect.adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth));
        raise();
        QWidget::show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(kMarkColour, kMarkWidth));
        // The pen is centred on the path, so insetting by half its width keeps the whole line
        // inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(kMarkWidth / 2.0, kMarkWidth / 2.0,
                                                 -kMarkWidth / 2.0, -kMarkWidth / 2.0));
    }
};

// The page control and page index a widget stands in, innermost first.
std::vector<std::pair<PageControl*, int>> pagesAround(QWidget* widget) {
    std::vector<std::pair<PageControl*, int>> pages;
    // Each ancestor whose parent widget is a PageControl adds the index of the page that contains
    // the widget; the walk goes upward, so inner page controls come first.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        auto* control = qobject_cast<PageControl*>(w->parentWidget());
        if (control == nullptr) {
            continue;
        }
        for (int i = 0; i < control->count(); ++i) {
            if (control->widget(i)->isAncestorOf(widget)) {
                pages.emplace_back(control, i);
            }
        }
    }
    return pages;
}

// Returns the nearest group box, which may be the widget itself; outer group boxes around it get
// no frame through this control.
QGroupBox* groupAround(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            return group;
        }
    }
    return nullptr;
}

// A Choice field reads as selected only for "1"; any other value is converted with
// qStringFromCp1252 and displayFromModelLines, an empty one shown as (leer).
QString shownValue(const config::FieldInfo& field, const std::string& value) {
    if (field.kind == config::FieldKind::Choice) {
        return value == "1" ? QCoreApplication::translate("ComparisonMarks", "ausgewählt")
                            : QCoreApplication::translate("ComparisonMarks", "nicht ausgewählt");
    }
    return value.empty() ? QCoreApplication::translate("ComparisonMarks", "(leer)")
                         : displayFromModelLines(qStringFromCp1252(value));
}

} // namespace

// The differences beside the window: a double-click or Enter brings the field to view,
// Escape removes the marks.
class DifferencesList final : public QWidget {
public:
    // Qt::Tool with the window as parent makes the list a separate tool window owned by the main
    // window.
    DifferencesList(QWidget& window, ComparisonMarks& marks) : QWidget(&window, Qt::Tool) {
        setWindowTitle(QCoreApplication::translate("ComparisonMarks", "Unterschiede"));
        auto* layout = new QVBoxLayout(this);
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("differences"));
        m_list->setAccessibleName(QCoreApplication::translate("ComparisonMarks", "Unterschiede"));
        layout->addWidget(m_list);
        QObject::connect(
            m_list, &QListWidget::itemActivated, m_list, [&marks](QListWidgetItem* item) {
                // The item's UserRole holds the FieldId that show stored with it.
                marks.reveal(static_cast<config::FieldId>(item->data(Qt::UserRole).toUInt()));
            });
        m_marks = &marks;
        // The filter sits on the list itself, so Escape is seen there before the list handles it.
        m_list->installEventFilter(this);
    }
    [[nodiscard]] QListWidget& list() { return *m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_marks->clear();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QListWidget* m_list = nullptr;
    ComparisonMarks* m_marks = nullptr;
};

ComparisonMarks::ComparisonMarks(QWidget& window, std::function<QWidget*(config::FieldId)> control)
    : m_window(window), m_control(std::move(control)) {}

// Restores the tooltips the marks replaced; the frames belong to the window's widgets and are only
// scheduled for deletion.
ComparisonMarks::~ComparisonMarks() {
    clear();
}

QListWidget* ComparisonMarks::list() const {
    // Null until the first show; after clear the list object remains, hidden and empty.
    return m_list ? &m_list->list() : nullptr;
}

void ComparisonMarks::frame(QWidget* parent, QRect rect, const QString& toolTip) {
    auto* mark = new MarkFrame(parent, rect);
    if (!toolTip.isEmpty()) {
        mark->setToolTip(toolTip);
    }
    // A QPointer, so clear skips frames Qt has already deleted together with their parent.
    m_frames.emplace_back(mark);
}

void ComparisonMarks::show(const std::vector<config::FieldDifference>& differences,
                           const QString& otherName) {
    // Clearing first restores the tooltips of an earlier comparison, so no saved tooltip is itself
    // a mark.
    clear();
    // Sets collapse tabs and groups shared by several fields: three differing fields on one tab
    // give one tab frame.
    std::set<std::pair<PageControl*, int>> tabs;
    std::set<QGroupBox*> groups;
    if (!m_list) {
        m_list = std::make_unique<DifferencesList>(m_window, *this);
    }
    m_list->list().clear();
    for (const config::FieldDifference& d : differences) {
        auto* item = new QListWidgetItem(QString::fromStdString(config::describeDifference(d)));
        item->setData(Qt::UserRole, static_cast<unsigned>(d.field));
        m_list->list().addItem(item);
        QWidget* control = m_control(d.field);
        if (control == nullptr || control->parentWidget() == nullptr) {
            continue; // a field the window does not show (a code, the credit) is listed only
        }
        const QString other = QCoreApplication::translate("ComparisonMarks", "%1: %2")
                                  .arg(otherName, shownValue(config::fieldInfo(d.field), d.right));
        m_toolTips.emplace_back(control, control->toolTip());
        control->setToolTip(other);
        // The frame lives in the control's parent, in the same coordinates as geometry().
        frame(control->parentWidget(), control->geometry());
        for (const auto& page : pagesAround(control)) {
            tabs.insert(page);
        }
        if (QGroupBox* group = groupAround(control)) {
            groups.insert(group);
        }
    }
    for (const auto& [pages, index] : tabs) {
        // Net of MarkFrame's growth of 2, the frame matches the tab's rect on three sides and
        // reaches one pixel below it.
        frame(pages->tabBar(), pages->tabBar()->tabRect(index).adjusted(2, 2, -2, -1));
    }
    for (QGroupBox* group : groups) {
        // Net of MarkFrame's growth of 2, the frame lies one pixel outside the group box on every
        // side.
        frame(group->parentWidget(), group->geometry().adjusted(1, 1, -1, -1));
    }
    m_list->setWindowTitle(QCoreApplication::translate("ComparisonMarks", "Unterschiede zu %1 (%2)")
                               .arg(otherName)
                               .arg(static_cast<int>(differences.size())));
    const QRect window = m_window.frameGeometry();
    // At least 360 pixels wide, else half the window: a 1000-pixel window gives a 500-pixel list,
    // placed 8 pixels right of the window's frame.
    m_list->resize(qMax(360, window.width() / 2), window.height());
    m_list->move(window.topRight() + QPoint(8, 0));
    m_list->QWidget::show();
    m_list->raise();
    m_active = true;
}

void ComparisonMarks::clear() {
    for (const QPointer<QWidget>& mark : m_frames) {
        if (mark) {
            // hide takes the frame off the screen at once; the deletion waits for the event loop.
            mark->deleteLater();
            mark->hide();
        }
    }
    m_frames.clear();
    m_active = false;
    for (const auto& [control, toolTip] : m_toolTips) {
        if (control) {
            control->setToolTip(toolTip);
        }
    }
    m_toolTips.clear();
    // The list window is kept for the next show, only hidden and emptied.
    if (m_list) {
        m_list->hide();
        m_list->list().clear();
    }
}

void ComparisonMarks::reveal(config::FieldId id) const {
    QWidget* control = m_control(id);
    if (control == nullptr) {
        return;
    }
    const auto pages = pagesAround(control);
    // Outermost first, so an inner page control is visible when it switches.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        it->first->setCurrentIndex(it->second);
    }
    // Activating the main window first moves the focus there from the list window.
    m_window.activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace rtw::ui
