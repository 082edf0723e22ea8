/*
 * Scales a fixed design layout to the current font and style. Callers register widgets with their
 * design rects. measure walks the items and compares, kind by kind, the room a widget's text needs
 * with its design room, keeping the largest horizontal and vertical factor found. apply then maps
 * each positioned item's design rect by those two factors. Group titles and tab controls only feed
 * the measurement; Place items are only positioned.
 */
#include "ui/window/ScaledLayout.h"

#include "ui/widgets/PageControl.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

namespace rtw::ui {
namespace {

// A line edit keeps this margin between its frame and its text, inside the style's rect.
constexpr int kLineEditTextMargin = 2;

// Builds the option a line edit paints with, to find the rect its text may use: the style's
// contents rect, less the fixed margin and the edit's own text margins.
QRect lineEditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins text = edit.textMargins();
    return contents.adjusted(kLineEditTextMargin + text.left(), text.top(),
                             -kLineEditTextMargin - text.right(), -text.bottom());
}

// The spin box's edit field, less the same margin on both sides.
QRect spinBoxRoom(const QAbstractSpinBox& spin) {
    QStyleOptionSpinBox option;
    option.initFrom(&spin);
    option.subControls = QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.buttonSymbols = spin.buttonSymbols();
    option.frame = spin.hasFrame();
    const QRect field = spin.style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                     QStyle::SC_SpinBoxEditField, &spin);
    return field.adjusted(kLineEditTextMargin, 0, -kLineEditTextMargin, 0);
}

QRect buttonRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    return button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, &button);
}

// Only buttons give text here; any other widget gives an empty string.
QString shownText(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    return {};
}

// The factor that makes `needed` fit into `design`, one pixel to spare for rounding.
double factorFor(int needed, int design) {
    // Example: 120 pixels needed in a 100-pixel design gives 1.21, and 99 needed gives exactly
    // 1.0. A zero design size gives 1.0.
    return design > 0 ? static_cast<double>(needed + 1) / design : 1.0;
}

} // namespace

int LayoutScale::left(int designX) const {
    return static_cast<int>(std::lround(designX * x));
}

int LayoutScale::top(int designY) const {
    return static_cast<int>(std::lround(designY * y));
}

// Maps edges, not sizes, so rects that share an edge in the design still share it. At x = 1.5, a
// rect at 3 with width 5 maps to left lround(4.5) = 5 and right 12, width 7; a neighbour starting
// at 8 also starts at 12.
QRect LayoutScale::map(QRect design) const {
    const int l = left(design.left());
    const int t = top(design.top());
    return {l, t, left(design.left() + design.width()) - l,
            top(design.top() + design.height()) - t};
}

// Chooses the measurement by widget type, testing line edits first. A widget of none of these
// types offers its whole contents rect.
QRect textRoom(const QWidget& widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return lineEditRoom(*edit);
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
        return spinBoxRoom(*spin);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return buttonRoom(*button);
    }
    return widget.contentsRect();
}

// The rect the style gives the title label, in the group's coordinates.
QRect titleRoom(const QGroupBox& group) {
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                         &group);
}

void ScaledLayout::place(QWidget* widget, QRect design) {
    m_items.push_back({Kind::Place, widget, design, {}});
}

void ScaledLayout::caption(QLabel* label, QRect room) {
    m_items.push_back({Kind::Caption, label, room, {}});
}

void ScaledLayout::field(QWidget* widget, QRect design, const QString& widest) {
    m_items.push_back({Kind::Field, widget, design, widest});
}

void ScaledLayout::button(QWidget* widget, QRect design) {
    m_items.push_back({Kind::Button, widget, design, {}});
}

void ScaledLayout::groupTitle(QGroupBox* group, int designWidth, int designFirstTop) {
    m_items.push_back({Kind::GroupTitle, group, QRect(0, 0, designWidth, designFirstTop), {}});
}

void ScaledLayout::tabs(PageControl* pages, int designWidth) {
    m_items.push_back({Kind::Tabs, pages, QRect(0, 0, designWidth, 1), {}});
}

// Each item can only raise a factor, so the result is the largest demand of all items.
LayoutScale ScaledLayout::measure() const {
    LayoutScale scale;
    const auto need = [&](QSize needed, QRect design) {
        scale.x = std::max(scale.x, factorFor(needed.width(), design.width()));
        scale.y = std::max(scale.y, factorFor(needed.height(), design.height()));
    };
    for (const Item& item : m_items) {
        const QWidget& w = *item.widget;
        const QFontMetrics metrics = w.fontMetrics();
        switch (item.kind) {
        case Kind::Place:
            break;
        case Kind::Caption:
            need(w.sizeHint(), item.design);
            break;
        case Kind::Field: {
            // Chrome is everything around the text room. A 100 by 22 edit with a 90 by 16 room has
            // 10 by 6 of chrome, so a widest text 40 wide and 14 high needs 50 by 20.
            const QSize chrome = w.size() - textRoom(w).size();
            need(QSize(metrics.horizontalAdvance(item.widest), metrics.height()) + chrome,
                 item.design);
            break;
        }
        case Kind::Button: {
            if (qobject_cast<const QRadioButton*>(&w) != nullptr) {
                // Its size hint keeps room for a focus frame around the whole; the text
                // and the indicator are what must show.
                const int indicator =
                    w.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, &w);
                need(QSize(w.sizeHint().width(), std::max(indicator, metrics.height())),
                     item.design);
                break;
            }
            // A push button's caption may use the whole height inside its frame.
            const QSize text = metrics.size(Qt::TextShowMnemonic, shownText(w));
            const int chrome = w.width() - textRoom(w).width();
            // Two pixels above the text height are the only vertical allowance.
            need(QSize(text.width() + chrome, text.height() + 2), item.design);
            break;
        }
        case Kind::GroupTitle: {
            const QRect title = titleRoom(static_cast<const QGroupBox&>(w));
            // Width: the title's right edge plus its left inset again, for a matching margin on
            // the right. Height: the title's bottom against the design's first top. With no first
            // top the need is 0 against a zero design height, and factorFor returns 1.0.
            need(QSize(title.right() + 1 + title.left(),
                       item.design.height() > 0 ? title.bottom() + 1 : 0),
                 item.design);
            break;
        }
        case Kind::Tabs: {
            const auto& tabs = *static_cast<const PageControl&>(w).tabBar();
            int widest = 0;
            for (int i = 0; i < tabs.count(); ++i) {
                widest = std::max(widest, tabs.tabSizeHint(i).width());
            }
            // Only width is measured. The design height of 1 with a need of 0 gives factorFor(0,
            // 1) = 1.0 vertically.
            need(QSize(widest, 0), item.design);
            break;
        }
        }
    }
    return scale;
}

void ScaledLayout::apply(const LayoutScale& scale) const {
    for (const Item& item : m_items) {
        // Group titles and tab controls hold only the sizes measure compares against, not a
        // geometry to set.
        if (item.kind != Kind::GroupTitle && item.kind != Kind::Tabs) {
            item.widget->setGeometry(scale.map(item.design));
        }
    }
}

} // namespace rtw::ui
