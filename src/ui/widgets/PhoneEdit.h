#pragma once
// A one-line text field: a phone-list entry. Typing passes the field's filter and its
// typed limit; a paste is not filtered, only cut to the limit.
#include "ui/widgets/FieldControl.h"
#include "ui/widgets/KeyTyping.h"

#include <QLineEdit>

namespace rtw::ui {

class PhoneEdit : public QLineEdit, public FieldControl {
    Q_OBJECT
public:
    PhoneEdit(config::DeviceConfig& config, config::FieldId id, KeyFilter filter, QWidget* parent);

    QWidget* widget() override { return this; }
    void mirror(config::ChangeKind kind) override;
    // Why the fill rule keeps this entry grey ("Zuerst … ausfüllen."); empty while it takes
    // text.
    [[nodiscard]] QString lockedReason() const;

Q_SIGNALS:
    // The user changed the text (typing, deleting, pasting).
    void edited(rtw::config::FieldId id, const QString& text);
    // The user pasted several lines here: they are for this entry and the following ones,
    // and the entry itself has not changed.
    void severalLinesPasted(rtw::config::FieldId id, const QString& text);
    // The mouse came onto the grey entry (its reason) or left it (empty), for the status
    // line.
    void lockedPointed(const QString& reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class LimitValidator;
    // Hands a clipboard text of several lines on, or pastes its one line without the line
    // break; false for a text without line breaks, which the edit pastes as ever.
    bool pasteSeveralLines();
    KeyFilter m_filter;
};

} // namespace rtw::ui
