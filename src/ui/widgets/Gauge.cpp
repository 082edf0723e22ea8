/*
 * Draws a bordered progress bar for values from kMinimum to kMaximum, with the rounded-down
 * percentage in its middle. setProgress clamps the value and repaints and notifies assistive
 * technology only when that percentage changes. paintEvent fills the bar and the rest, then writes
 * the text twice, each time clipped to one part and drawn in the other part's colour.
 */
#include "ui/widgets/Gauge.h"

#include "wire/ProtocolConstants.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace rtw::ui {

// Ties the gauge's top to the protocol's last image block, so a block address is a progress value.
static_assert(Gauge::kMaximum == wire::kLastImageBlock);

namespace {

const QColor kBarColour{0, 0, 128}; // navy
const QColor kBackColour{255, 255, 255};

int percentOf(int value) {
    // Integer division rounds down: 2040 gives 50, 4079 gives 99. The long long keeps the product
    // from overflowing.
    return static_cast<int>(static_cast<long long>(value - Gauge::kMinimum) * 100 /
                            (Gauge::kMaximum - Gauge::kMinimum));
}

} // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // While Cancel is hidden the gauge holds the dialog's focus, so a screen reader has
    // something visible to read.
    setFocusPolicy(Qt::TabFocus);
}

int Gauge::percentDone() const {
    return percentOf(m_value);
}

void Gauge::setProgress(int value) {
    const int clamped = std::clamp(value, kMinimum, kMaximum);
    // Compared before m_value changes, so a step from 1 to 2 (both 0%) neither repaints nor
    // notifies.
    const bool repaint = percentOf(clamped) != percentOf(m_value);
    m_value = clamped;
    if (repaint) {
        update();
        QAccessibleValueChangeEvent changed(this, percentDone());
        QAccessible::updateAccessibility(&changed);
    }
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    const QRect inside = frame.adjusted(1, 1, -1, -1);
    // In proportion, rounded down: an inside width of 200 at value 1020 gives a bar 50 pixels
    // wide.
    const int barWidth = static_cast<int>(static_cast<long long>(inside.width()) *
                                          (m_value - kMinimum) / (kMaximum - kMinimum));
    const QRect bar(inside.left(), inside.top(), barWidth, inside.height());
    const QRect rest(inside.left() + barWidth, inside.top(), inside.width() - barWidth,
                     inside.height());
    painter.fillRect(bar, kBarColour);
    painter.fillRect(rest, kBackColour);

    // The text takes the other colour over the bar, so it stays readable at every value.
    const QString text = QString::number(percentDone()) + QLatin1Char('%');
    // Navy text shows only over the white rest, white text only over the bar.
    painter.setClipRect(rest);
    painter.setPen(kBarColour);
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.setClipRect(bar);
    painter.setPen(kBackColour);
    painter.drawText(inside, Qt::AlignCenter, text);
}

} // namespace rtw::ui
