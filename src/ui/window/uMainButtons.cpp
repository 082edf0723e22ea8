// The command buttons of the main window and its focus order.
#include "config/WindowOrder.h"
#include "ui/widgets/PageControl.h"
#include "ui/widgets/Palette.h"
#include "ui/window/uMain.h"

#include <QPushButton>

#include <vector>

namespace rtw::ui {
namespace {

// Sizes and places in design pixels; m_layout scales them to the font in use.
constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 20;
constexpr int kButtonTop = 553;
// Send's caption is drawn larger than the other buttons' captions, which keep the window's size.
constexpr int kSendCaptionPixels = 15;

} // namespace

void TfMain::buildButtons() {
    struct Button {
        // A reference to the member pointer, so the loop below fills btnClear, btnSave and the
        // others.
        QPushButton*& member;
        const char* name;
        int x;
        const char* caption;
        QColor colour;
        const char* hint;
        void (TfMain::*handler)();
    };
    // The captions are the design's own English words, in the German window too.
    const Button buttons[] = {
        {btnClear, "btnClear", 328, QT_TR_NOOP("&Clear"), clTeal, "", &TfMain::btnClearClick},
        {btnSave, "btnSave", 432, QT_TR_NOOP("&Save"), clBackground(),
         QT_TR_NOOP("Speichert die derzeitige Konfiguration auf der Festplatte (Alt+S)"),
         &TfMain::btnSaveClick},
        {btnOpen, "btnOpen", 520, QT_TR_NOOP("&Open"), kOpenCaptionColour,
         QT_TR_NOOP("Ladet ein Konfigurationsfile von der Festplatte in das Programm (Alt+O)"),
         &TfMain::btnOpenClick},
        {btnRead, "btnRead", 624, QT_TR_NOOP("&Read"), kReadCaptionColour, "",
         &TfMain::btnReadClick},
        {btnSend, "btnSend", 712, QT_TR_NOOP("S&end"), kSendCaptionColour,
         QT_TR_NOOP("Sendet das Konfigurationsfile zum Wählgerät (Alt+E)"), &TfMain::btnSendClick},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(tr(b.caption), m_body);
        button->setObjectName(QString::fromLatin1(b.name));
        // Registered for scaling with its caption: Save's design place is (432, 553, 73 × 20).
        m_layout.button(button, {b.x, kButtonTop, kButtonWidth, kButtonHeight});
        // The design gives Clear and Read no hint.
        button->setToolTip(*b.hint != '\0' ? tr(b.hint) : QString());
        button->setAutoDefault(false);
        // Only weight and size are the button's own; the family follows the window's.
        QFont font;
        font.setBold(true);
        if (std::string_view(b.name) == "btnSend") {
            font.setPixelSize(kSendCaptionPixels);
        }
        button->setFont(font);
        QPalette palette = button->palette();
        // Only Active and Inactive are coloured, so a disabled button keeps its style's disabled
        // text colour.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::ButtonText, b.colour);
        }
        button->setPalette(palette);
        // The handler is copied out of b because b refers to the local array, which is gone once
        // buildButtons returns.
        const auto handler = b.handler;
        // Each click runs its handler through runCommand.
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runCommand(*this, [this, handler] { (this->*handler)(); }); });
        b.member = button;
    }
}

void TfMain::buildFocusOrder() {
    std::vector<QWidget*> order;
    const auto add = [&](config::FieldId id) { order.push_back(control(id)); };
    // Entries run from 1 to the list's size inclusive.
    const auto addList = [&](config::ListId list) {
        for (int k = 1; k <= config::listInfo(list).size; ++k) {
            add(config::entryField(list, k));
        }
    };

    // Each page control comes before its fields: the output numbers first, then the SMS outputs,
    // then the inputs, then the buttons.
    order.push_back(PageControl4);
    addList(config::ListId::POV1);
    addList(config::ListId::POV2);
    addList(config::ListId::POO1);
    addList(config::ListId::POO2);

    order.push_back(PageControl6);
    for (int output = 1; output <= 2; ++output) {
        add(config::field::memoSMSZAP(output));
        add(config::field::memoSMSVYP(output));
        add(config::field::SpinCASRELE(output));
    }

    addList(config::ListId::TCZSSMS);
    add(config::field::spinINTERVAL);
    add(config::field::spinCAS);

    order.push_back(PageControl1);
    for (int input = 1; input <= 2; ++input) {
        for (const config::FieldId id : config::inputPageFields(input)) {
            add(id);
        }
    }

    // Send comes before Read, though Read is left of Send in the design (x 624 against 712).
    for (QWidget* button : {btnClear, btnSave, btnOpen, btnSend, btnRead}) {
        order.push_back(button);
    }
    // Chains each widget to the next, pair by pair, so Tab walks the list in this order.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

} // namespace rtw::ui
