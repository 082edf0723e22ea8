#pragma once
// A number field: its decimal text kept exactly as typed ("007" stays "007"), digits and
// control characters typed (anything else beeps), Up/Down and the spin buttons step with
// clamping, and leaving the field clamps a value outside the range.
#include "ui/widgets/FieldControl.h"

#include <QAbstractSpinBox>

namespace rtw::ui {

class NumberEdit : public QAbstractSpinBox, public FieldControl {
    Q_OBJECT
    // What assistive technology reads as the spin box's value and range.
    Q_PROPERTY(int value READ value)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)
public:
    NumberEdit(config::DeviceConfig& config, config::FieldId id, QWidget* parent);

    QWidget* widget() override { return this; }
    void mirror(config::ChangeKind kind) override;

    // The number the field holds; a text that is no number counts as the minimum.
    [[nodiscard]] int value() const;
    [[nodiscard]] int minimum() const { return info().minimum; }
    [[nodiscard]] int maximum() const { return info().maximum; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

Q_SIGNALS:
    void edited(rtw::config::FieldId id, const QString& text);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setModelText(const std::string& text);
};

} // namespace rtw::ui
