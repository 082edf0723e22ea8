/*
 * Binds a radio button to one selection field of the model: it starts from that selection, mirrors
 * later changes, and a click only sets it.
 */
#include "ui/widgets/ChoiceButton.h"

namespace rtw::ui {

ChoiceButton::ChoiceButton(config::DeviceConfig& config, config::FieldId id, const QString& caption,
                           QWidget* parent)
    : QRadioButton(caption, parent), FieldControl(config, id) {
    setObjectName(QString::fromStdString(info().name));
    // Without this Qt would clear sibling buttons itself; here only the model decides which
    // choices stay set.
    setAutoExclusive(false);
    setChecked(config.isSelected(id));
}

void ChoiceButton::mirror(config::ChangeKind kind) {
    if (kind == config::ChangeKind::Selected) {
        setChecked(config().isSelected(fieldId()));
    }
}

void ChoiceButton::nextCheckState() {
    config().setSelected(fieldId(), true);
}

ChoiceGroup::ChoiceGroup(const QString& heading, QWidget* parent) : QWidget(parent) {
    setAccessibleName(heading);
}

} // namespace rtw::ui
