#include "ui/comparison/ComparisonMarks.h"

#include "ui/comparison/DifferencesPanel.h"
#include "ui/widgets/PageControl.h"
#include "ui/widgets/Palette.h"
#include "ui/window/uMain.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPainter>
#include <QTableWidget>

#include <set>

namespace rtw::ui {
namespace {

// A strong orange: visible on light and dark faces alike.
const QColor kMarkHue(0xE0, 0x6C, 0x00);
constexpr int kMarkWidth = 2;

// A frame drawn over a rect of its parent, transparent to the mouse.
class MarkFrame final : public QWidget {
public:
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
        painter.setPen(QPen(ComparisonMarks::markColour(), kMarkWidth));
        painter.drawRect(QRectF(rect()).adjusted(kMarkWidth / 2.0, kMarkWidth / 2.0,
                                                 -kMarkWidth / 2.0, -kMarkWidth / 2.0));
    }
};

// The page control and page index a widget stands in, innermost first.
std::vector<std::pair<PageControl*, int>> pagesAround(QWidget* widget) {
    std::vector<std::pair<PageControl*, int>> pages;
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

QGroupBox* groupAround(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            return group;
        }
    }
    return nullptr;
}

} // namespace

QColor ComparisonMarks::markColour() {
    // A frame is a mark that is no text: 3:1 against whatever it stands on.
    QColor colour = kMarkHue;
    for (const QColor& face :
         {kInputsGroupColour, kStatusGroupColour, kOutputsGroupColour, clBtnFace()}) {
        colour = readableOn(colour, face, 3.0);
    }
    return colour;
}

ComparisonMarks::ComparisonMarks(TfMain& window, std::function<QWidget*(config::FieldId)> control)
    : m_window(window), m_control(std::move(control)) {}

ComparisonMarks::~ComparisonMarks() {
    clear();
}

QTableWidget* ComparisonMarks::table() const {
    return m_panel ? &m_panel->table() : nullptr;
}

void ComparisonMarks::frame(QWidget* parent, QRect rect, const QString& toolTip) {
    auto* mark = new MarkFrame(parent, rect);
    if (!toolTip.isEmpty()) {
        mark->setToolTip(toolTip);
    }
    m_frames.emplace_back(mark);
}

void ComparisonMarks::show(const std::vector<config::FieldDifference>& differences,
                           const QString& thisName, const QString& otherName) {
    clear();
    std::set<std::pair<PageControl*, int>> tabs;
    std::set<QGroupBox*> groups;
    if (!m_panel) {
        m_panel = std::make_unique<DifferencesPanel>(
            &m_window, DifferencesPanel::Actions{[this](config::FieldId id) { reveal(id); },
                                                 [this] { clear(); }});
    }
    m_panel->fill(differences, thisName, otherName);
    for (const config::FieldDifference& d : differences) {
        QWidget* control = m_control(d.field);
        if (control == nullptr || control->parentWidget() == nullptr ||
            config::fieldInfo(d.field).hidden) {
            // A field the window does not show (a code, the credit) is in the table only;
            // its control stands hidden over another field, which is no difference.
            continue;
        }
        const QString other =
            QCoreApplication::translate("ComparisonMarks", "%1: %2")
                .arg(otherName, differingValue(config::fieldInfo(d.field), d.right));
        m_toolTips.emplace_back(control, control->toolTip());
        control->setToolTip(other);
        frame(control->parentWidget(), control->geometry());
        for (const auto& page : pagesAround(control)) {
            tabs.insert(page);
        }
        if (QGroupBox* group = groupAround(control)) {
            groups.insert(group);
        }
    }
    for (const auto& [pages, index] : tabs) {
        frame(pages->tabBar(), pages->tabBar()->tabRect(index).adjusted(2, 2, -2, -1));
    }
    for (QGroupBox* group : groups) {
        frame(group->parentWidget(), group->geometry().adjusted(1, 1, -1, -1));
    }
    m_window.setSidePane(m_panel.get());
    m_active = true;
    // A reader announces the table; keyboard users start on its first row.
    m_panel->table().setFocus(Qt::OtherFocusReason);
}

void ComparisonMarks::clear() {
    for (const QPointer<QWidget>& mark : m_frames) {
        if (mark) {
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
    if (m_panel && m_window.sidePane() == m_panel.get()) {
        m_window.setSidePane(nullptr); // which gives the focus back

        // Emptied too: a hidden table's current cell would still tell readers it has the
        // focus.
        m_panel->table().setRowCount(0);
    }
}

void ComparisonMarks::reveal(config::FieldId id) const {
    QWidget* control = m_control(id);
    if (control == nullptr || config::fieldInfo(id).hidden) {
        return;
    }
    const auto pages = pagesAround(control);
    // Outermost first, so an inner page control is visible when it switches.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        it->first->setCurrentIndex(it->second);
    }
    m_window.activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace rtw::ui
