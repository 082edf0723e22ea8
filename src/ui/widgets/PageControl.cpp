/*
 * Tab control whose tabs wrap into rows. PageControl owns a PageTabs strip at its top and a
 * QStackedWidget below it, inset by the style's frame width. Titles live in PageControl, the stack
 * holds the pages, and addTab grows both together. PageTabs stores only the laid-out rects. It
 * reads count, titles and the current index back from its PageControl and draws each tab through
 * the style as a QTabBar tab. Layout starts in PageControl::arrange, which runs on addTab, on
 * resize and on a font or style change; it calls PageTabs::arrange, then sets both children's
 * geometry.
 */
#include "ui/widgets/PageControl.h"

#include "ui/window/WindowLook.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include <algorithm>

namespace rtw::ui {

PageTabs::PageTabs(PageControl& pages) : QWidget(&pages), m_pages(pages) {
    setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    setFocusPolicy(Qt::TabFocus);
    useCompactTabs(*this);
}

int PageTabs::count() const {
    return m_pages.count();
}

QString PageTabs::tabText(int index) const {
    return m_pages.tabText(index);
}

// Filled only by arrange. Before the first arrange, or for an index out of range such as -1 when
// no page is current, the result is an empty QRect.
QRect PageTabs::tabRect(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < m_rects.size()
               ? m_rects[static_cast<std::size_t>(index)]
               : QRect();
}

// Linear search in layout order. The rects built by layoutFor never overlap, so the first hit is
// the only one. A point between or below the tabs gives -1.
int PageTabs::tabAt(QPoint position) const {
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        if (m_rects[i].contains(position)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QRect PageTabs::textRect(int index) const {
    QStyleOptionTab option;
    initStyleOption(option, index);
    return style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
}

// The text size, with mnemonics taken into account, plus the style's horizontal and vertical tab
// padding; sizeFromContents then adds the tab's own frame. The result depends on title, font and
// style, never on the strip's width.
QSize PageTabs::tabSizeHint(int index) const {
    QStyleOptionTab option;
    initStyleOption(option, index);
    const int hSpace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vSpace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, tabText(index));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option,
                                     QSize(text.width() + hSpace, text.height() + vSpace), this);
}

// Packs tabs left to right at their natural widths, and every row takes the tallest tab's height.
// Example at width 200 with tab widths 80, 90 and 50: the first two fill row 0 at x 0 and 80,
// ending at 170. Since 170 + 50 exceeds 200, the third opens row 1 at x 0, y = rowHeight. The x >
// 0 test puts a tab wider than the whole width alone on a row instead of dropping it.
std::vector<QRect> PageTabs::layoutFor(int width, std::size_t& rows) const {
    std::vector<QRect> rects;
    int rowHeight = 0;
    for (int i = 0; i < count(); ++i) {
        rowHeight = std::max(rowHeight, tabSizeHint(i).height());
    }
    // No tabs means zero rows, so rowCount reports an empty strip.
    rows = count() > 0 ? 1 : 0;
    int x = 0;
    for (int i = 0; i < count(); ++i) {
        const int tabWidth = tabSizeHint(i).width();
        // A tab that does not fit the rest of the row starts the next one.
        if (x > 0 && x + tabWidth > width) {
            ++rows;
            x = 0;
        }
        rects.emplace_back(x, static_cast<int>(rows - 1) * rowHeight, tabWidth, rowHeight);
        x += tabWidth;
    }
    return rects;
}

int PageTabs::heightFor(int width) const {
    std::size_t rows = 0;
    const std::vector<QRect> rects = layoutFor(width, rows);
    // The last rect lies in the last row, so its bottom edge gives the total height. Two rows of
    // 24 pixels give 48; no tabs give 0.
    return rects.empty() ? 0 : rects.back().bottom() + 1;
}

void PageTabs::arrange(int width) {
    // Stores what tabRect, tabAt, painting and rowCount read. It must run again whenever the
    // width, titles, font or style change.
    m_rects = layoutFor(width, m_rows);
    update();
}

// The height follows the current width, so the hint grows when the tabs wrap.
QSize PageTabs::sizeHint() const {
    return {width(), heightFor(width())};
}

// Clears focus and hover from the widget's state and gives focus back only to the selected tab.
// The whole strip holds the focus, but only the current tab shows it.
void PageTabs::initStyleOption(QStyleOptionTab& option, int index) const {
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = tabRect(index);
    option.text = tabText(index);
    option.shape = QTabBar::RoundedNorth;
    const int current = m_pages.currentIndex();
    if (index == current) {
        option.state |= QStyle::State_Selected;
        if (hasFocus()) {
            option.state |= QStyle::State_HasFocus;
        }
    }
    // Where the tab stands in its row, so the style joins the tabs of a row.
    const auto sameRow = [&](int other) {
        return other >= 0 && other < count() && tabRect(other).top() == option.rect.top();
    };
    const bool first = !sameRow(index - 1);
    const bool last = !sameRow(index + 1);
    // In a row of three, the tabs are Beginning, Middle and End; a tab alone in its row is
    // OnlyOneTab.
    option.position = first && last ? QStyleOptionTab::OnlyOneTab
                      : first       ? QStyleOptionTab::Beginning
                      : last        ? QStyleOptionTab::End
                                    : QStyleOptionTab::Middle;
    // Only a selected neighbour in the same row counts. A tab that ends a row is therefore never
    // drawn as joined to a selected tab that starts the next row.
    if (sameRow(index - 1) && index - 1 == current) {
        option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    } else if (sameRow(index + 1) && index + 1 == current) {
        option.selectedPosition = QStyleOptionTab::NextIsSelected;
    }
}

void PageTabs::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int current = m_pages.currentIndex();
    // The selected tab last, as it overlaps its neighbours.
    for (int i = 0; i < count(); ++i) {
        if (i != current) {
            QStyleOptionTab option;
            initStyleOption(option, i);
            style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
        }
    }
    // currentIndex is -1 while there are no pages, so nothing is drawn here then.
    if (current >= 0) {
        QStyleOptionTab option;
        initStyleOption(option, current);
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
    }
}

// Only a left press on a tab selects it. Other buttons, and presses between tabs, are ignored and
// pass to the parent.
void PageTabs::mousePressEvent(QMouseEvent* event) {
    const int index = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0) {
        m_pages.setCurrentIndex(index);
        return;
    }
    event->ignore();
}

// Clamped, not wrapping: Left on the first tab asks for the current index again, which
// setCurrentIndex drops. With no pages, Right and End ask for -1 and Home for 0, and
// setCurrentIndex rejects both.
void PageTabs::keyPressEvent(QKeyEvent* event) {
    const int current = m_pages.currentIndex();
    switch (event->key()) {
    case Qt::Key_Left:
        m_pages.setCurrentIndex(std::max(0, current - 1));
        break;
    case Qt::Key_Right:
        m_pages.setCurrentIndex(std::min(count() - 1, current + 1));
        break;
    case Qt::Key_Home:
        m_pages.setCurrentIndex(0);
        break;
    case Qt::Key_End:
        m_pages.setCurrentIndex(count() - 1);
        break;
    // Other keys, Ctrl+Tab among them, go on to the parent PageControl.
    default:
        event->ignore();
    }
}

void PageTabs::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus is on the current tab, not on the rows as a whole.
    if (const int current = m_pages.currentIndex(); current >= 0) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current);
        QAccessible::updateAccessibility(&focus);
    }
}

// Both children are placed only by arrange. A focus given to the control passes to the strip.
PageControl::PageControl(QWidget* parent)
    : QWidget(parent), m_tabs(new PageTabs(*this)), m_stack(new QStackedWidget(this)) {
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_tabs);
    m_stack->setObjectName(QStringLiteral("qt_tabwidget_stackedwidget"));
}

// Title and page are appended together, so count, which counts titles, stays in step with the
// stack's indices. Adding the first page lets the stack make it current without setCurrentIndex,
// so no currentChanged is emitted for it.
int PageControl::addTab(QWidget* page, const QString& title) {
    m_titles << title;
    const int index = m_stack->addWidget(page);
    arrange();
    return index;
}

int PageControl::count() const {
    return static_cast<int>(m_titles.size());
}

QWidget* PageControl::widget(int index) const {
    return m_stack->widget(index);
}

QWidget* PageControl::currentWidget() const {
    return m_stack->currentWidget();
}

int PageControl::currentIndex() const {
    return m_stack->currentIndex();
}

// Out-of-range and unchanged indices return at once, so currentChanged is emitted only for a real
// change.
void PageControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == currentIndex()) {
        return;
    }
    m_stack->setCurrentIndex(index);
    // The selected look exists only in painting and no rect moves, so a repaint is enough.
    m_tabs->update();
    // Assistive technology hears the newly selected tab, and where the focus is, names it.
    QAccessibleEvent selected(m_tabs, QAccessible::Selection);
    selected.setChild(index);
    QAccessible::updateAccessibility(&selected);
    if (m_tabs->hasFocus()) {
        QAccessibleEvent focus(m_tabs, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
    Q_EMIT currentChanged(index);
}

QString PageControl::tabText(int index) const {
    // QStringList::value gives an empty string for an index out of range, so -1 is a valid
    // argument.
    return m_titles.value(index);
}

int PageControl::frameWidth() const {
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
}

// Example: tabs 48 high, frame 2 and pages 300 high give 48 + 4 + 300 = 352.
int PageControl::heightFor(int width, int pageHeight) const {
    return m_tabs->heightFor(width) + 2 * frameWidth() + pageHeight;
}

// The strip is laid out first because the stack's top depends on its height. The stack is inset by
// the frame on every side. The max(0, …) calls keep its size from going negative when the control
// is smaller than its frame and tabs.
void PageControl::arrange() {
    m_tabs->arrange(width());
    const int tabsHeight = m_tabs->heightFor(width());
    m_tabs->setGeometry(0, 0, width(), tabsHeight);
    const int frame = frameWidth();
    m_stack->setGeometry(frame, tabsHeight + frame, std::max(0, width() - 2 * frame),
                         std::max(0, height() - tabsHeight - 2 * frame));
    update();
}

void PageControl::resizeEvent(QResizeEvent*) {
    arrange();
}

void PageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.lineWidth = frameWidth();
    // The frame starts under the strip; the selected tab's rect lets the style join the frame to
    // that tab.
    option.rect = QRect(0, m_tabs->height(), width(), height() - m_tabs->height());
    option.tabBarSize = m_tabs->size();
    option.tabBarRect = m_tabs->geometry();
    option.selectedTabRect = m_tabs->tabRect(currentIndex());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

// Keys reach here when the strip or a page ignores them. Wraps around: with three pages at index
// 0, a step of -1 gives (0 - 1 + 3) % 3 = 2. With fewer than two pages, the key goes on to the
// parent.
void PageControl::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    int step = 0;
    if (control && event->key() == Qt::Key_Tab) {
        step = event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
    } else if (control && event->key() == Qt::Key_Backtab) {
        step = -1;
    } else if (control && event->key() == Qt::Key_PageDown) {
        step = 1;
    } else if (control && event->key() == Qt::Key_PageUp) {
        step = -1;
    }
    if (step == 0 || count() < 2) {
        event->ignore();
        return;
    }
    setCurrentIndex((currentIndex() + step + count()) % count());
}

void PageControl::changeEvent(QEvent* event) {
    // Tab sizes come from font and style metrics, so either change needs a new layout.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        arrange();
    }
    QWidget::changeEvent(event);
}

} // namespace rtw::ui
