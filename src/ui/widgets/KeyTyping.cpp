/*
 * Maps key presses to the CP1252 byte they type and applies the number or text filter. The refusal
 * sound sits behind a replaceable function pointer that starts as the system beep.
 */
#include "ui/widgets/KeyTyping.h"

#include "config/KeyFilters.h"
#include "ui/widgets/QtText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>

namespace rtw::ui {
namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;

void defaultRefusedKeySound() {
    QApplication::beep();
}

// One pointer for the whole program; setRefusedKeySound changes it for every field.
RefusedKeySound g_refusedKeySound = defaultRefusedKeySound;

} // namespace

std::optional<char> typedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    switch (key) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool alt = mods.testFlag(Qt::AltModifier);
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Key_A to Key_Z run in order, so Ctrl+A gives 1 and Ctrl+V gives 22.
        return static_cast<char>(key - Qt::Key_A + 1);
    }
    // With both Ctrl and Alt held (AltGr on some keyboards) the key falls through to its text.
    if (alt && !ctrl) {
        return std::nullopt; // an access key, not typing
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // Only the first code point of the text counts.
    const char32_t codePoint = text.toUcs4().value(0);
    if (codePoint < 32 || codePoint == 127) {
        return std::nullopt; // a key without a character of its own (X11 reports Delete so)
    }
    return cp1252FromQChar(codePoint);
}

bool filterKeeps(KeyFilter filter, char key) {
    char filtered = key;
    if (filter == KeyFilter::Numbers) {
        config::onlyNumbers(filtered);
    } else {
        config::onlyText(filtered);
    }
    // The filter sets a character it refuses to zero, so a typed zero byte is refused too.
    return filtered != 0;
}

void setRefusedKeySound(RefusedKeySound sound) {
    // A null pointer brings back the beep instead of leaving nothing to call.
    g_refusedKeySound = sound != nullptr ? sound : defaultRefusedKeySound;
}

void playRefusedKeySound() {
    g_refusedKeySound();
}

} // namespace rtw::ui
