#pragma once
// The window's geometry is given in the pixels of its design, made for an 11-pixel font
// that only one old platform has. Scaling it, like that platform scaled its forms to their
// font, by the factors that make every caption and every control's text fit the font in
// use keeps the arrangement and its proportions on any desktop, and clips nothing.
#include <QRect>
#include <QString>

#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace rtw::ui {

class PageControl;

struct LayoutScale {
    double x = 1.0;
    double y = 1.0;

    [[nodiscard]] int left(int designX) const;
    [[nodiscard]] int top(int designY) const;
    // Edges are scaled, not sizes, so controls that touch in the design still touch.
    [[nodiscard]] QRect map(QRect design) const;
};

class ScaledLayout {
public:
    // A control at its design place, free of any text that must fit.
    void place(QWidget* widget, QRect design);
    // A caption and its room: the text must show whole inside it.
    void caption(QLabel* label, QRect room);
    // A one-line field (an entry or a number field) that must show `widest` whole.
    void field(QWidget* widget, QRect design, const QString& widest);
    // A radio button or push button whose caption must show whole.
    void button(QWidget* widget, QRect design);
    // A group box's title must fit its width; where the first control's place is given
    // (designFirstTop > 0), the title must end above it.
    void groupTitle(QGroupBox* group, int designWidth, int designFirstTop = 0);
    // A page control whose widest tab must fit its width (the tabs wrap onto rows).
    void tabs(PageControl* pages, int designWidth);

    // The smallest factors, never below 1, at which everything fits the current fonts.
    [[nodiscard]] LayoutScale measure() const;
    // Puts every control placed here at its scaled place.
    void apply(const LayoutScale& scale) const;

private:
    enum class Kind { Place, Caption, Field, Button, GroupTitle, Tabs };
    struct Item {
        Kind kind;
        QWidget* widget;
        QRect design;
        QString widest; // Field only
    };
    std::vector<Item> m_items;
};

// Where a label, entry, number field, radio button or push button shows its text, as its
// style lays it out inside the control's current size.
[[nodiscard]] QRect textRoom(const QWidget& widget);
// Where a group box shows its title.
[[nodiscard]] QRect titleRoom(const QGroupBox& group);

} // namespace rtw::ui
