/*
 * Supplies Qt's accessibility layer with interfaces for the program's own widgets through one
 * factory, accessibleOf, which is installed once. The factory picks a class by the widget's type.
 * Tab rows get a list interface whose tab children are registered lazily by index and deleted with
 * it. The status line's children are recomputed on every call from the labels that show text.
 * Classes that clear their own focused flag leave the focus to one child, so only that child
 * reports it.
 */
#include "ui/app/Accessibility.h"

#include "ui/widgets/ChoiceButton.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/PageControl.h"
#include "ui/window/StatusLine.h"
#include "ui/window/uMain.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

#include <vector>

namespace rtw::ui {
namespace {

// Drops each single '&' that marks an access key and keeps one of a doubled pair: "&Datei" becomes
// "Datei", and "A&&B" becomes "A&B".
QString withoutAccessKeys(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// One tab of a page control's rows: not a widget of its own.
class PageTabAccessible : public QAccessibleInterface {
public:
    PageTabAccessible(PageTabs& tabs, int index) : m_tabs(&tabs), m_index(index) {}

    // A tab has no widget of its own. The interface is valid only while the tab row lives and
    // still has a tab at this index; after tabs are removed, the higher indices report invalid and
    // give empty text and rects.
    bool isValid() const override { return !m_tabs.isNull() && m_index < m_tabs->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_tabs.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        switch (t) {
        case QAccessible::Name:
            return withoutAccessKeys(m_tabs->tabText(m_index));
        case QAccessible::Description: {
            const PageControl& pages = m_tabs->pages();
            // The description is the tooltip of the page at the same index in the page control.
            return pages.widget(m_index) != nullptr ? pages.widget(m_index)->toolTip() : QString();
        }
        default:
            return {};
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        const bool current = m_tabs->pages().currentIndex() == m_index;
        s.selected = current;
        // Only the current tab can be focused, and only while the tab row itself has the keyboard
        // focus.
        s.focused = current && m_tabs->hasFocus();
        s.invisible = !m_tabs->isVisible();
        s.disabled = !m_tabs->isEnabled();
        return s;
    }

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = m_tabs->tabRect(m_index);
        // tabRect is in the row's own coordinates, while the accessibility layer wants screen
        // coordinates.
        return {m_tabs->mapToGlobal(local.topLeft()), local.size()};
    }

private:
    QPointer<PageTabs> m_tabs;
    int m_index;
};

// The rows of tabs, as a tab bar is told.
class PageTabsAccessible : public QAccessibleWidget {
public:
    explicit PageTabsAccessible(PageTabs& tabs)
        : QAccessibleWidget(&tabs, QAccessible::PageTabList) {}
    ~PageTabsAccessible() override {
        for (const QAccessible::Id id : m_ids) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    PageTabsAccessible(const PageTabsAccessible&) = delete;
    PageTabsAccessible& operator=(const PageTabsAccessible&) = delete;

    int childCount() const override { return tabs().count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // Interfaces are made on demand and kept. Asking for child 2 first registers tabs 0, 1 and
        // 2, so an id's position in m_ids is always its tab index.
        while (m_ids.size() <= static_cast<std::size_t>(index)) {
            auto* tab = new PageTabAccessible(tabs(), static_cast<int>(m_ids.size()));
            m_ids.push_back(QAccessible::registerAccessibleInterface(tab));
        }
        return QAccessible::accessibleInterface(m_ids[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < m_ids.size(); ++i) {
            if (QAccessible::accessibleInterface(m_ids[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The point arrives in screen coordinates and is mapped into the row before tabAt.
        const int index = tabs().tabAt(tabs().mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessible::State state() const override {
        // The focus is its current tab's.
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
    QAccessibleInterface* focusChild() const override {
        // The current tab is the focus child only while the row has focus, which matches what
        // PageTabAccessible::state reports.
        return tabs().hasFocus() ? child(tabs().pages().currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        // The list is named for its current tab, like a tab bar.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const int current = tabs().pages().currentIndex();
            return current >= 0 ? withoutAccessKeys(tabs().tabText(current)) : QString();
        }
        return QAccessibleWidget::text(t);
    }

private:
    PageTabs& tabs() const { return static_cast<PageTabs&>(*widget()); }
    // Ids of the registered tab interfaces; this object deletes them in its destructor. The list
    // is mutable because the const child() call fills it.
    mutable std::vector<QAccessible::Id> m_ids;
};

// A widget that passes its focus on to a child: the focus is the child's alone.
class FocusProxyAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }
};

// The pair of contact choices, heard as one either/or.
class ChoiceButtonAccessible : public QAccessibleWidget {
public:
    explicit ChoiceButtonAccessible(ChoiceButton& button)
        : QAccessibleWidget(&button, QAccessible::RadioButton) {
        // Registers toggled(bool) as the signal through which this control's state changes.
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return withoutAccessKeys(button().text());
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button().isChecked();
        return s;
    }
    QStringList actionNames() const override {
        // Toggle is offered first. Both toggle and press act as a click, so the checked state
        // changes through the button's own handling.
        return QStringList(QAccessibleActionInterface::toggleAction()) +
               QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::toggleAction() ||
            action == QAccessibleActionInterface::pressAction()) {
            button().click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    ChoiceButton& button() const { return static_cast<ChoiceButton&>(*widget()); }
};

class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge& gauge) : QAccessibleWidget(&gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            // The value text is the percentage, such as "42%". The value interface gives the same
            // number, in the range 0 to 100 with steps of 1.
            return QString::number(gauge().percentDone()) + QLatin1Char('%');
        }
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge().percentDone(); }
    // Only the program sets the gauge; a value coming from assistive technology is ignored.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    Gauge& gauge() const { return static_cast<Gauge&>(*widget()); }
};

// The status line without its empty parts: a part says nothing until it has a text.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QWidget* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    // Counts only the shown labels that have text, so indices shift as parts fill. With three
    // labels and the middle one empty, child 1 is the third label.
    int childCount() const override { return static_cast<int>(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> shown = parts();
        return index >= 0 && static_cast<std::size_t>(index) < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> shown = parts();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (child != nullptr && child->object() == shown[i]) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    std::vector<QWidget*> parts() const {
        std::vector<QWidget*> shown;
        // Only direct QLabel children count; any other child of the status line is left out.
        for (QObject* child : widget()->children()) {
            auto* label = qobject_cast<QLabel*>(child);
            if (label != nullptr && !label->isHidden() && !label->text().isEmpty()) {
                shown.push_back(label);
            }
        }
        return shown;
    }
};

QAccessibleInterface* accessibleOf(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // A plain widget that passes its focus on (a scroll area's viewport) does not report
    // it as well.
    if (widget->focusProxy() != nullptr && widget->metaObject() == &QWidget::staticMetaObject) {
        return new FocusProxyAccessible(widget, QAccessible::Client);
    }
    if (auto* tabs = qobject_cast<PageTabs*>(widget)) {
        return new PageTabsAccessible(*tabs);
    }
    if (qobject_cast<PageControl*>(widget) != nullptr) {
        return new FocusProxyAccessible(widget, QAccessible::Client);
    }
    if (auto* choice = qobject_cast<ChoiceButton*>(widget)) {
        return new ChoiceButtonAccessible(*choice);
    }
    if (qobject_cast<ChoiceGroup*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    if (auto* gauge = qobject_cast<Gauge*>(widget)) {
        return new GaugeAccessible(*gauge);
    }
    if (qobject_cast<StatusLine*>(widget) != nullptr) {
        return new StatusLineAccessible(widget);
    }
    // The main window, and a window that is a plain widget.
    if (qobject_cast<TfMain*>(widget) != nullptr ||
        (widget->isWindow() && widget->metaObject() == &QWidget::staticMetaObject)) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    // Returns null for any other object, so Qt falls back to its other factories and to its own
    // interfaces for stock widgets.
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The function-local static installs the factory only once, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    (void)installed;
}

} // namespace rtw::ui
