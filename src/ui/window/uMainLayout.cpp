// The arrangement of the main window. Places are the design's, in pixels from the top left
// corner of the enclosing control; arrange() scales them to the font in use (ScaledLayout)
// and grows the page controls by the rows their tabs need. Nothing is anchored, so
// resizing the window moves nothing.
#include "ui/widgets/ChoiceButton.h"
#include "ui/widgets/FieldTexts.h"
#include "ui/widgets/MemoEdit.h"
#include "ui/widgets/NumberEdit.h"
#include "ui/widgets/PageControl.h"
#include "ui/widgets/Palette.h"
#include "ui/widgets/PhoneEdit.h"
#include "ui/widgets/QtText.h"
#include "ui/window/MainMenu.h"
#include "ui/window/StatusLine.h"
#include "ui/window/WindowLook.h"
#include "ui/window/uMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace rtw::ui {
namespace {

constexpr int kEntryWidth = 98;
constexpr int kEntryHeight = 21;
constexpr int kMemoWidth = 98;
constexpr int kNumberWidth = 45;
constexpr int kNumberHeight = 22;
constexpr int kChoiceHeight = 17;
constexpr int kRowPitch = 23;
constexpr int kStatusRowPitch = 24;
constexpr int kLabelGap = 2; // between a caption's room and its control

// The design's places of the groups and page controls; their heights follow the pages.
constexpr QRect kInputsGroup{0, 0, 177, 573};
constexpr QRect kStatusGroup{177, 0, 175, 305};
constexpr QRect kOutputSmsGroup{177, 305, 175, 249};
constexpr QRect kOutputNumbersGroup{352, 0, 440, 553};
constexpr QRect kInputPages{5, 14, 169, 556};
constexpr QRect kOutputSmsPages{5, 16, 165, 230};
constexpr QRect kOutputNumbersPages{4, 14, 433, 535};
constexpr int kGroupBottomMargin = 3;
constexpr int kPageBottomMargin = 3;

QGroupBox* makeGroup(QWidget* window, const char* name, config::WindowGroup texts,
                     const QColor& colour) {
    auto* group = new QGroupBox(windowGroupCaption(texts), window);
    group->setObjectName(QString::fromLatin1(name));
    group->setPalette(facePalette(group->palette(), colour));
    group->setAutoFillBackground(true);
    group->setToolTip(windowGroupHint(texts));
    usePlainGroupFrame(*group);
    return group;
}

// Page controls keep the ordinary face colour; only the group around them is coloured.
PageControl* makePages(QGroupBox* group, const char* name, const QString& hint = {}) {
    auto* pages = new PageControl(group);
    pages->setObjectName(QString::fromLatin1(name));
    pages->setPalette(facePalette(pages->palette(), clBtnFace()));
    pages->setToolTip(hint);
    return pages;
}

// The room of the caption left of a control: from the caption's left edge to the control,
// as high as the control, so the caption stands level with the control's text.
QRect roomLeftOf(int captionX, QRect control) {
    return {captionX, control.y(), control.x() - kLabelGap - captionX, control.height()};
}

QString widestEntry(config::FieldId id) {
    // Digits share one width in the window's fonts; the one '+' a number starts with is
    // narrower than a digit in some, so a run of digits is the widest text.
    return QString(config::fieldInfo(id).typedLimit, QLatin1Char('0'));
}

} // namespace

QWidget* TfMain::addPage(PageControl* pages, const char* name, config::WindowPage texts,
                         int number) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    page->setToolTip(windowPageHint(texts, number));
    const QString caption = windowPageCaption(texts, number);
    page->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    pages->addTab(page, caption);
    return page;
}

QLabel* TfMain::addCaption(QWidget* parent, const QString& text, QRect room,
                           Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | alignment);
    m_layout.caption(label, room);
    return label;
}

void TfMain::registerControl(FieldControl* control) {
    const QString hint = fieldHint(control->info());
    control->widget()->setToolTip(hint);
    // Screen readers and UI tests find a field by the name messages and `rtwctl diff` use.
    control->widget()->setAccessibleName(
        QString::fromStdString(config::displayName(control->info())));
    if (control->info().hidden) {
        // Never shown, so never described: its hint is the unit maker's note.
        control->widget()->setFocusPolicy(Qt::NoFocus);
        control->widget()->hide();
    } else {
        control->widget()->setAccessibleDescription(hint);
    }
    m_controls.at(control->fieldId()) = control;
}

void TfMain::addEntry(config::ListId list, int entry, QWidget* parent, int labelX, QPoint at) {
    const config::FieldId id = entryField(list, entry);
    const QRect place(at, QSize(kEntryWidth, kEntryHeight));
    addCaption(parent, fieldLabel(config::fieldInfo(id)), roomLeftOf(labelX, place),
               Qt::AlignVCenter);
    auto* edit = new PhoneEdit(m_config, id, KeyFilter::Numbers, parent);
    m_layout.field(edit, place, widestEntry(id));
    registerControl(edit);

    void (TfMain::*handler)(config::FieldId, const QString&) = nullptr;
    switch (list) {
    case config::ListId::TCV1:
    case config::ListId::TCV2:
        handler = &TfMain::editTCV1_1Change;
        break;
    case config::ListId::PZS1:
    case config::ListId::PZS2:
        handler = &TfMain::editPZS1_1Change;
        break;
    case config::ListId::POV1:
    case config::ListId::POV2:
        handler = &TfMain::editPOV1_1Change;
        break;
    case config::ListId::POO1:
        handler = &TfMain::editPOO1_1Change;
        break;
    case config::ListId::POO2:
        handler = &TfMain::editPOO2_1Change;
        break;
    case config::ListId::TCZSSMS:
        handler = &TfMain::editTCZSSMS_1Change;
        break;
    }
    connect(edit, &PhoneEdit::edited, this, handler);
    // The status line is made after the fields.
    connect(edit, &PhoneEdit::lockedPointed, this,
            [this](const QString& reason) { StatusBar->setHint(reason); });
    connect(edit, &PhoneEdit::severalLinesPasted, this,
            [this](config::FieldId first, const QString& text) {
                runCommand(*this, [&] { pasteIntoList(first, text); });
            });
}

void TfMain::addMemo(config::FieldId id, QWidget* parent, QRect place) {
    const KeyFilter filter = config::fieldInfo(id).kind == config::FieldKind::SmsText
                                 ? KeyFilter::Text
                                 : KeyFilter::Numbers;
    auto* memo = new MemoEdit(m_config, id, filter, parent);
    m_layout.place(memo, place);
    registerControl(memo);
    connect(memo, &MemoEdit::edited, this, &TfMain::takeEdit);
}

// A memo with its caption of several lines beside its top; the caption may use the height
// down to `roomBottom`.
void TfMain::addCaptionedMemo(config::FieldId id, QWidget* parent, QPoint caption, QRect place,
                              int roomBottom) {
    addCaption(parent, fieldLabel(config::fieldInfo(id)),
               QRect(caption, QPoint(place.x() - kLabelGap - 1, roomBottom - 1)), Qt::AlignTop);
    addMemo(id, parent, place);
}

void TfMain::addNumber(config::FieldId id, QWidget* parent, QPoint at) {
    auto* number = new NumberEdit(m_config, id, parent);
    const QRect place(at, QSize(kNumberWidth, kNumberHeight));
    m_layout.field(number, place, QString(config::fieldInfo(id).typedLimit, QLatin1Char('0')));
    registerControl(number);
    connect(number, &NumberEdit::edited, this, &TfMain::takeEdit);
}

void TfMain::addCaptionedNumber(config::FieldId id, QWidget* parent, int captionX, QPoint at) {
    addCaption(parent, fieldLabel(config::fieldInfo(id)),
               roomLeftOf(captionX, QRect(at, QSize(kNumberWidth, kNumberHeight))),
               Qt::AlignVCenter);
    addNumber(id, parent, at);
}

void TfMain::addChoice(config::FieldId id, QWidget* parent, QRect place) {
    auto* choice = new ChoiceButton(m_config, id, fieldLabel(config::fieldInfo(id)), parent);
    m_layout.button(choice, place);
    registerControl(choice);
}

void TfMain::buildInputPage(QWidget* page, int input) {
    const config::ListId messages = input == 1 ? config::ListId::TCV1 : config::ListId::TCV2;
    const config::ListId voice = input == 1 ? config::ListId::PZS1 : config::ListId::PZS2;
    for (int k = 1; k <= 8; ++k) {
        addEntry(messages, k, page, 4, {58, 1 + kRowPitch * (k - 1)});
    }
    // Each three-line caption may reach down to the next one; the first starts a little
    // above its memo to have the room of three lines.
    addCaptionedMemo(config::field::memoSMSV(input), page, {0, 184}, {58, 186, kMemoWidth, 36},
                     224);
    addCaptionedMemo(config::field::memoSMSNV(input), page, {0, 224}, {58, 224, kMemoWidth, 36},
                     272);
    addCaption(page, fieldHeading(config::fieldInfo(config::entryField(voice, 1))),
               {0, 272, 156, 17}, Qt::AlignTop);
    for (int k = 1; k <= 8; ++k) {
        addEntry(voice, k, page, 4, {58, 289 + kRowPitch * (k - 1)});
    }
    const config::FieldId no = config::field::rbVST(input, config::field::Contact::NO);
    const QString heading = fieldHeading(config::fieldInfo(no));
    addCaption(page, heading, {16, 471, 140, 14}, Qt::AlignTop);
    // The two choices share their row: each is as wide as the row leaves it.
    auto* choices = new ChoiceGroup(QString(heading).remove(QLatin1Char('&')), page);
    choices->setObjectName(QStringLiteral("grpVST%1").arg(input));
    m_layout.place(choices, {8, 485, 148, kChoiceHeight});
    addChoice(no, choices, {0, 0, 72, kChoiceHeight});
    addChoice(config::field::rbVST(input, config::field::Contact::NC), choices,
              {72, 0, 76, kChoiceHeight});
    addCaptionedNumber(config::field::spinDELAY(input), page, 6, {102, 506});
}

void TfMain::buildOutputSmsPage(QWidget* page, int output) {
    // The design's captions "- einschalten" and "- auschalten" run under their memo at its
    // own font; their room ends at the memo, so the scaling moves the memo clear of them.
    addCaptionedMemo(config::field::memoSMSZAP(output), page, {0, 8}, {58, 5, kMemoWidth, 76}, 96);
    addCaptionedMemo(config::field::memoSMSVYP(output), page, {0, 104}, {58, 96, kMemoWidth, 76},
                     184);
    addCaptionedNumber(config::field::SpinCASRELE(output), page, 0, {110, 184});
    // The DTMF codes belong to this page but are never shown.
    addMemo(config::field::MemoDTMFZAP(output), page, {58, 5, kMemoWidth, kEntryHeight});
    addMemo(config::field::MemoDTMFVYP(output), page, {58, 96, kMemoWidth, kEntryHeight});
}

void TfMain::buildReceptionPage(QWidget* page, config::ListId list) {
    struct Column {
        int first;
        int last;
        int labelX;
        int entryX;
    };
    constexpr Column kColumns[] = {{1, 22, 0, 40}, {23, 44, 144, 184}, {45, 64, 287, 327}};
    // The last two rows of the first two columns sit a little lower.
    constexpr int kLowRowTops[] = {462, 486};
    for (const Column& column : kColumns) {
        for (int k = column.first; k <= column.last; ++k) {
            const int row = k - column.first;
            const int fromEnd = column.last - k;
            int top = 1 + kRowPitch * row;
            if (column.last - column.first == 21 && fromEnd < 2) {
                top = kLowRowTops[1 - fromEnd];
            }
            addEntry(list, k, page, column.labelX, {column.entryX, top});
        }
    }
}

void TfMain::buildSmsControlPage(QWidget* page, config::ListId list) {
    for (int k = 1; k <= 8; ++k) {
        addEntry(list, k, page, 0, {56, 1 + kRowPitch * (k - 1)});
    }
}

void TfMain::buildInputsGroup() {
    GroupBox1 = makeGroup(m_body, "GroupBox1", config::WindowGroup::Inputs, kInputsGroupColour);
    m_layout.groupTitle(GroupBox1, kInputsGroup.width());
    PageControl1 = makePages(GroupBox1, "PageControl1");
    m_layout.tabs(PageControl1, kInputPages.width());
    buildInputPage(addPage(PageControl1, "TabSheet1", config::WindowPage::Input, 1), 1);
    buildInputPage(addPage(PageControl1, "TabSheet2", config::WindowPage::Input, 2), 2);
}

void TfMain::buildStatusGroup() {
    GroupBox4 = makeGroup(m_body, "GroupBox4", config::WindowGroup::Status, kStatusGroupColour);
    m_layout.place(GroupBox4, kStatusGroup);
    m_layout.groupTitle(GroupBox4, kStatusGroup.width(), 21);
    for (int k = 1; k <= 8; ++k) {
        addEntry(config::ListId::TCZSSMS, k, GroupBox4, 10, {63, 21 + kStatusRowPitch * (k - 1)});
    }
    constexpr QRect kUnitRoom{132, 0, 39, kNumberHeight};
    addCaptionedNumber(config::field::spinINTERVAL, GroupBox4, 14, {85, 228});
    addCaption(GroupBox4, fieldUnit(config::fieldInfo(config::field::spinINTERVAL)),
               kUnitRoom.translated(0, 228), Qt::AlignVCenter);
    addCaptionedNumber(config::field::spinCAS, GroupBox4, 14, {85, 265});
    addCaption(GroupBox4, fieldUnit(config::fieldInfo(config::field::spinCAS)),
               kUnitRoom.translated(0, 265), Qt::AlignVCenter);
    // The credit threshold and its unit belong to this group but are never shown.
    addNumber(config::field::spinKREDIT, GroupBox4, {85, 265});
    addCaption(GroupBox4, fieldUnit(config::fieldInfo(config::field::spinKREDIT)),
               kUnitRoom.translated(0, 265), Qt::AlignVCenter)
        ->hide();
}

void TfMain::buildOutputSmsGroup() {
    GroupBox5 = makeGroup(m_body, "GroupBox5", config::WindowGroup::OutputSms, kOutputsGroupColour);
    m_layout.groupTitle(GroupBox5, kOutputSmsGroup.width());
    PageControl6 = makePages(GroupBox5, "PageControl6");
    m_layout.tabs(PageControl6, kOutputSmsPages.width());
    buildOutputSmsPage(addPage(PageControl6, "TabSheet3", config::WindowPage::Output, 1), 1);
    buildOutputSmsPage(addPage(PageControl6, "TabSheet4", config::WindowPage::Output, 2), 2);
}

void TfMain::buildOutputNumbersGroup() {
    GroupBox6 =
        makeGroup(m_body, "GroupBox6", config::WindowGroup::OutputNumbers, kOutputsGroupColour);
    m_layout.groupTitle(GroupBox6, kOutputNumbersGroup.width());
    // The page control has the group's hint.
    PageControl4 =
        makePages(GroupBox6, "PageControl4", windowGroupHint(config::WindowGroup::OutputNumbers));
    m_layout.tabs(PageControl4, kOutputNumbersPages.width());
    buildReceptionPage(addPage(PageControl4, "TabSheet9", config::WindowPage::Reception, 1),
                       config::ListId::POV1);
    buildReceptionPage(addPage(PageControl4, "TabSheet10", config::WindowPage::Reception, 2),
                       config::ListId::POV2);
    buildSmsControlPage(addPage(PageControl4, "TabSheet5", config::WindowPage::SmsControl, 1),
                        config::ListId::POO1);
    buildSmsControlPage(addPage(PageControl4, "TabSheet6", config::WindowPage::SmsControl, 2),
                        config::ListId::POO2);
}

namespace {

// The frame the desktop draws around a window. Before the window is shown it is unknown: a
// usual one is assumed.
QMargins windowFrame(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle();
        handle != nullptr && !handle->frameMargins().isNull()) {
        return handle->frameMargins();
    }
    return {4, 32, 4, 4};
}

// A page control at its scaled place, below its group's title, as high as its tabs and its
// tallest page need.
QRect placePages(PageControl& pages, const LayoutScale& scale, QRect design) {
    QRect place = scale.map(design);
    const auto& group = static_cast<const QGroupBox&>(*pages.parentWidget());
    place.moveTop(std::max(place.top(), titleRoom(group).bottom() + 1));
    int content = 0;
    for (int i = 0; i < pages.count(); ++i) {
        content = std::max(content, pages.widget(i)->childrenRect().bottom() + 1);
    }
    place.setHeight(std::max(
        place.height(), pages.heightFor(place.width(), content + scale.top(kPageBottomMargin))));
    pages.setGeometry(place);
    return place;
}

// A group from one scaled edge to another, down to below its page control.
QRect placeGroup(QGroupBox& group, const LayoutScale& scale, QRect design, int top, QRect pages) {
    const QRect place = scale.map(design);
    group.setGeometry(place.x(), top, place.width(),
                      pages.bottom() + 1 + scale.top(kGroupBottomMargin));
    return group.geometry();
}

} // namespace

void TfMain::arrange() {
    // What a style puts around a text can depend on the control's size: once the controls
    // stand at their new sizes, measuring again settles it.
    LayoutScale scale = m_layout.measure();
    m_layout.apply(scale);
    if (const LayoutScale again = m_layout.measure(); again.x != scale.x || again.y != scale.y) {
        scale = again;
        m_layout.apply(scale);
    }

    const QRect status = GroupBox4->geometry();
    const QRect outputSms = placeGroup(*GroupBox5, scale, kOutputSmsGroup, status.bottom() + 1,
                                       placePages(*PageControl6, scale, kOutputSmsPages));
    const QRect outputNumbers = placeGroup(*GroupBox6, scale, kOutputNumbersGroup, 0,
                                           placePages(*PageControl4, scale, kOutputNumbersPages));
    const QRect inputPages = placePages(*PageControl1, scale, kInputPages);

    // The buttons stand under the groups of the middle and the right.
    const int buttonsTop = std::max(outputSms.bottom(), outputNumbers.bottom()) + 1;
    int bottom = inputPages.bottom() + 1 + scale.top(kGroupBottomMargin);
    for (QPushButton* button : {btnClear, btnSave, btnOpen, btnRead, btnSend}) {
        button->move(button->x(), buttonsTop);
        bottom = std::max(bottom, button->geometry().bottom() + 1);
    }
    GroupBox1->setGeometry(0, 0, scale.map(kInputsGroup).width(), bottom);
    m_scale = scale;
    m_design = QSize(outputNumbers.right() + 1, bottom);
    placeParts();
}

int TfMain::sidePaneWidth() const {
    if (m_sidePane == nullptr) {
        return 0;
    }
    // Half the design's width where the screen has room for it; else what room there is, so
    // that the window stays whole on the screen (the table wraps its rows), down to a quarter.
    const int wanted = m_design.width() / 2;
    const int least = m_design.width() / 4;
    int room = wanted;
    if (QScreen* own = screen()) {
        const QMargins margins = windowFrame(*this);
        room =
            own->availableGeometry().width() - margins.left() - margins.right() - m_design.width();
    }
    return std::clamp(room, least, wanted);
}

void TfMain::placeParts() {
    // The menus above the design and the status line under it add their own heights; the
    // side pane stands right of the design, as high as it.
    const int paneWidth = sidePaneWidth();
    const int width = m_design.width() + paneWidth;
    const int bottom = m_design.height();
    const int menuHeight = Menu->sizeHint().height();
    const int statusHeight = StatusBar->sizeHint().height();
    Menu->setGeometry(0, 0, width, menuHeight);
    m_body->setGeometry(0, menuHeight, m_design.width(), bottom);
    if (m_sidePane != nullptr) {
        m_sidePane->setGeometry(m_design.width(), menuHeight, paneWidth, bottom);
    }
    StatusBar->setGeometry(0, menuHeight + bottom, width, statusHeight);
    resize(width, menuHeight + bottom + statusHeight);
}

void TfMain::setSidePane(QWidget* pane) {
    if (m_sidePane == pane) {
        return;
    }
    if (m_sidePane != nullptr) {
        // Before the pane hides, so that the focus never passes through the next control in
        // the window (a reader would announce that one too).
        if (m_sidePane->isAncestorOf(focusWidget()) && m_focusBeforePane) {
            m_focusBeforePane->setFocus(Qt::OtherFocusReason);
        }
        m_sidePane->hide();
    }
    m_sidePane = pane;
    if (pane != nullptr) {
        m_focusBeforePane = focusWidget();
        pane->setParent(this);
        pane->show();
    }
    placeParts();
    if (isVisible()) {
        placeOnScreen(frameGeometry().topLeft());
    }
}

void TfMain::placeOnScreen(QPoint wanted) {
    // The design's place, moved up and left as far as needed to show the whole window.
    QRect frame(wanted, size().grownBy(windowFrame(*this)));
    if (QScreen* own = screen()) {
        const QRect available = own->availableGeometry();
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveBottom(std::min(frame.bottom(), available.bottom()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        frame.moveTop(std::max(frame.top(), available.top()));
    }
    move(frame.topLeft());
}

} // namespace rtw::ui
