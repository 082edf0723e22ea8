/*
 * Wraps a spin box around one number field whose text the model keeps as typed. Typing goes
 * through the line edit and is reported as edited; stepping and leaving the field write the
 * model's own results back through setText, and mirror takes the model's text and tells assistive
 * technology the value.
 */
#include "ui/widgets/NumberEdit.h"

#include "config/KeyFilters.h"
#include "config/NumberField.h"
#include "ui/widgets/KeyTyping.h"
#include "ui/widgets/Palette.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdlib>

namespace rtw::ui {

NumberEdit::NumberEdit(config::DeviceConfig& config, config::FieldId id, QWidget* parent)
    : QAbstractSpinBox(parent), FieldControl(config, id) {
    setObjectName(QString::fromStdString(info().name));
    setPalette(entryPalette(palette()));
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setText(modelText());
    // textEdited fires only for user typing, not for setText, so mirror's writes do not come back.
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& value) { Q_EMIT edited(fieldId(), value); });
}

void NumberEdit::mirror(config::ChangeKind kind) {
    if (kind != config::ChangeKind::Text) {
        return;
    }
    const QString wanted = modelText();
    if (wanted != lineEdit()->text()) {
        lineEdit()->setText(wanted);
    }
    // Sent even when the text is unchanged, so every announced text change reaches assistive
    // technology.
    QAccessibleValueChangeEvent changed(this, value());
    QAccessible::updateAccessibility(&changed);
}

int NumberEdit::value() const {
    bool ok = false;
    const int number = lineEdit()->text().toInt(&ok);
    // An empty or non-numeric text such as "abc" reads as the minimum.
    return ok ? number : minimum();
}

QValidator::State NumberEdit::validate(QString& input, int& pos) const {
    // Every text is acceptable as typed: the range binds stepping and leaving the field.
    cutToLimit(input, pos);
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled NumberEdit::stepEnabled() const {
    // Stepping clamps, so both directions always work: Up at the maximum keeps it.
    return StepUpEnabled | StepDownEnabled;
}

void NumberEdit::stepBy(int steps) {
    const config::StepDirection direction =
        steps > 0 ? config::StepDirection::Up : config::StepDirection::Down;
    for (int i = 0; i < std::abs(steps); ++i) {
        // Each step reads the model's current text, so three steps apply stepNumber three times in
        // a row.
        setModelText(stepNumber(info(), config().text(fieldId()), direction));
    }
    // Selecting the whole text lets the next digit typed replace the stepped value.
    selectAll();
}

void NumberEdit::setModelText(const std::string& text) {
    config().setText(fieldId(), text);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    // Keys that type no character pass on, so navigation and editing keys keep working.
    if (const auto typed = typedCharacter(*event); typed && !config::numberFieldAccepts(*typed)) {
        event->accept();
        playRefusedKeySound();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    // Switching to another window or opening a context menu is no leaving of the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        setModelText(numberAfterFocusLoss(info(), config().text(fieldId())));
    }
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace rtw::ui
