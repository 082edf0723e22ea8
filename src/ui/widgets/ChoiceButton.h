#pragma once
// A contact-type choice. Each choice is a field of its own and both of an input may be
// cleared, so the buttons are not exclusive among themselves: the model couples them.
#include "ui/widgets/FieldControl.h"

#include <QRadioButton>

namespace rtw::ui {

class ChoiceButton : public QRadioButton, public FieldControl {
    Q_OBJECT
public:
    ChoiceButton(config::DeviceConfig& config, config::FieldId id, const QString& caption,
                 QWidget* parent);

    QWidget* widget() override { return this; }
    void mirror(config::ChangeKind kind) override;

protected:
    // A click selects; it never clears a selected choice.
    void nextCheckState() override;
};

// The row that holds the choices of one input, named by their heading: assistive
// technology hears them as one group.
class ChoiceGroup : public QWidget {
    Q_OBJECT
public:
    ChoiceGroup(const QString& heading, QWidget* parent);
};

} // namespace rtw::ui
