#pragma once
// A page control whose tabs wrap onto further rows when their titles do not fit its width,
// so no tab is ever cut or hidden behind scroll arrows. The tabs drive a stack of pages;
// keyboard as with a tab bar: Left/Right on the focused tabs, Ctrl+Tab and Ctrl+Shift+Tab
// (Ctrl+PgDown/PgUp) anywhere inside.
#include <QWidget>

#include <vector>

class QStackedWidget;
class QStyleOptionTab;

namespace rtw::ui {

class PageControl;

// The rows of tabs. It takes focus by Tab, not by click, like a tab bar.
class PageTabs : public QWidget {
    Q_OBJECT
public:
    explicit PageTabs(PageControl& pages);

    [[nodiscard]] PageControl& pages() const { return m_pages; }
    [[nodiscard]] int count() const;
    [[nodiscard]] QString tabText(int index) const;
    // Where a tab stands, in this widget's coordinates.
    [[nodiscard]] QRect tabRect(int index) const;
    [[nodiscard]] int tabAt(QPoint position) const;
    [[nodiscard]] int rowCount() const { return static_cast<int>(m_rows); }
    // The rect the style gives a tab's text.
    [[nodiscard]] QRect textRect(int index) const;
    // The tab's natural width, however narrow the control.
    [[nodiscard]] QSize tabSizeHint(int index) const;
    // The height the rows of tabs take at a width.
    [[nodiscard]] int heightFor(int width) const;
    // Lays the tabs out for a width.
    void arrange(int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void initStyleOption(QStyleOptionTab& option, int index) const;
    // The tabs' places at a width, row by row from the top, and the number of rows.
    [[nodiscard]] std::vector<QRect> layoutFor(int width, std::size_t& rows) const;

    PageControl& m_pages;
    std::vector<QRect> m_rects;
    std::size_t m_rows = 0;
};

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent);

    int addTab(QWidget* page, const QString& title);
    [[nodiscard]] int count() const;
    [[nodiscard]] QWidget* widget(int index) const;
    [[nodiscard]] QWidget* currentWidget() const;
    [[nodiscard]] int currentIndex() const;
    void setCurrentIndex(int index);
    [[nodiscard]] QString tabText(int index) const;
    [[nodiscard]] PageTabs* tabBar() const { return m_tabs; }

    // The height of the whole control at a width, for pages of the given height.
    [[nodiscard]] int heightFor(int width, int pageHeight) const;

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class PageTabs;
    void arrange();
    [[nodiscard]] int frameWidth() const;

    PageTabs* m_tabs;
    QStackedWidget* m_stack;
    QStringList m_titles;
};

} // namespace rtw::ui
