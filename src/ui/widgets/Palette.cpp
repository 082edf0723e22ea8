/*
 * Reads colours from the application palette, measures the contrast between two colours and shifts
 * a text colour until it is readable. Also builds palettes for entries and for coloured faces.
 */
#include "ui/widgets/Palette.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace rtw::ui {

QColor clWindow() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor clBtnFace() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

// Windows' default desktop colour; Qt knows no desktop colour of its own.
QColor clBackground() {
    return {0, 0, 0};
}

namespace {

// Relative luminance, from 0 for black to 1 for white: each channel is linearised, then weighted,
// with green counting most.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05. Black against white gives 1.05 / 0.05
    // = 21; any colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& background, double ratio) {
    // Above 0.18 the background counts as light and the text darkens; otherwise the text lightens.
    // The search stops at value 0 or 255, so the result may still fall short of ratio.
    const bool darken = luminance(background) > 0.18;
    QColor shown = text.toHsv();
    // Steps of the value alone keep hue and saturation; black or white ends the search.
    for (int step = 0; step < 256 && contrastRatio(shown, background) < ratio; ++step) {
        const int value = shown.value() + (darken ? -1 : 1);
        if (value < 0 || value > 255) {
            break;
        }
        shown.setHsv(shown.hsvHue(), shown.hsvSaturation(), value, shown.alpha());
    }
    return shown.toRgb();
}

QPalette entryPalette(QPalette palette) {
    // Active and inactive states share clWindow; only the disabled group differs.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, clWindow());
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, clBtnFace());
    return palette;
}

QPalette facePalette(QPalette palette, const QColor& face) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, face);
    }
    return palette;
}

} // namespace rtw::ui
