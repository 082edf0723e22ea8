/*
 * Builds the progress window that a transfer drives through the ProgressView overrides: a message
 * label, a gauge and a Cancel button at fixed design positions in a 332 by 87 client area. The
 * transfer side calls show, the set methods and hide, and every change of what is visible re-picks
 * the focused control so focus never rests on a hidden widget. Escape and the title bar's close
 * both go through FormCloseQuery from ProgressView, so the dialog closes only when that allows it.
 * Cancel is refitted whenever the font changes.
 */
#include "ui/dialogs/ProgressDialog.h"

#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/QtText.h"
#include "ui/window/ScaledLayout.h"
#include "ui/window/WindowLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace rtw::ui {
namespace {

// Client size in pixels: a fixed size, or only the starting size when the look is sizeable.
constexpr int kClientWidth = 332;
constexpr int kClientHeight = 87;
// Cancel's design rectangle (x, y, width, height); fitCancelButton always starts from it, so
// repeated font changes never widen the button more than once.
constexpr QRect kCancelDesign{128, 56, 75, 25};

} // namespace

ProgressDialog::ProgressDialog(const ProgressDialogLook& look, link::DeviceLink& link,
                               protocol::TransferFlags& flags, QWidget& mainWindow,
                               protocol::TransferHost& host)
    : QDialog(nullptr), ProgressView(link, flags, host), m_mainWindow(mainWindow),
      m_sizeable(look.sizeable) {
    useTitleOnlyFrame(*this, m_sizeable);
    // Not a child of the main window, so that it shows as a window of its own (kept above the
    // main window by show()). Modal over every window of the program: while it shows, a
    // transfer runs, and no input may change the configuration or start another.
    setWindowTitle(look.caption);
    setFont(windowFont());
    setWindowModality(Qt::ApplicationModal);

    btnCancel = new QPushButton(tr("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    fitCancelButton();
    // Not auto-default, so focus on Cancel does not make it the button that Enter presses.
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    Label1 = new QLabel(look.label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(look.labelLeft, 16);
    Label1->adjustSize();

    Gauge1 = new Gauge(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(40, 40, 252, 20);
    // The gauge carries the label's text as its accessible name; setLabel keeps the two in step.
    Gauge1->setAccessibleName(look.label);

    if (look.sizeable) {
        resize(kClientWidth, kClientHeight);
    } else {
        setFixedSize(kClientWidth, kClientHeight);
    }
}

void ProgressDialog::show() {
    // Above the main window and out of the task bar, like a dialog of it.
    winId();
    if (QWindow* own = windowHandle()) {
        own->setTransientParent(m_mainWindow.windowHandle());
    }
    announceTitleOnlyFrame(*this, m_sizeable);
    centreOverMainWindow();
    focusShownControl();
    QDialog::show();
    announceTitleOnlyFrame(*this, m_sizeable);
    raise();
    activateWindow();
}

void ProgressDialog::hide() {
    QDialog::hide();
}

void ProgressDialog::setCaption(std::string_view caption) {
    setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void ProgressDialog::setLabel(std::string_view text) {
    Label1->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    Label1->adjustSize();
    Gauge1->setAccessibleName(Label1->text());
}

void ProgressDialog::setGaugeVisible(bool visible) {
    Gauge1->setVisible(visible);
    focusShownControl();
}

void ProgressDialog::setGaugeValue(int value) {
    Gauge1->setProgress(value);
}

void ProgressDialog::setCancelVisible(bool visible) {
    btnCancel->setVisible(visible);
    focusShownControl();
}

void ProgressDialog::focusShownControl() {
    // The focus stays on nothing hidden: Cancel while it shows, else the gauge.
    QWidget* wanted = btnCancel->isVisibleTo(this) ? static_cast<QWidget*>(btnCancel) : Gauge1;
    // Focus moves only when it is somewhere else, so an unchanged choice sends no focus events.
    if (focusWidget() != wanted) {
        wanted->setFocus(Qt::OtherFocusReason);
    }
}

// Escape and any other reject close the dialog only when FormCloseQuery allows it, and then by
// hiding it rather than finishing with a result.
void ProgressDialog::reject() {
    if (FormCloseQuery()) {
        hide();
    }
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void ProgressDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The null check matters: setFont in the constructor raises FontChange before btnCancel has
    // been created.
    if (event->type() == QEvent::FontChange && btnCancel != nullptr) {
        fitCancelButton();
    }
}

// Example: the text needs 70 pixels and the button's text room is 63, so missing is 7; (7 + 1) / 2
// = 4 is taken off the left edge and added to the right, giving x 124 and width 83, with the
// button still centred.
void ProgressDialog::fitCancelButton() {
    btnCancel->setGeometry(kCancelDesign);
    const int needed =
        btnCancel->fontMetrics().size(Qt::TextShowMnemonic, btnCancel->text()).width();
    const int missing = needed - textRoom(*btnCancel).width();
    if (missing > 0) {
        btnCancel->setGeometry(kCancelDesign.adjusted(-(missing + 1) / 2, 0, (missing + 1) / 2, 0));
    }
}

void ProgressDialog::centreOverMainWindow() {
    const QRect main = m_mainWindow.frameGeometry();
    const QSize own = frameGeometry().size();
    // Example: the main frame at (100, 100) sized 800 by 600 has centre (499, 399), so a 340 by
    // 120 frame moves to (329, 339).
    move(main.center() - QPoint(own.width() / 2, own.height() / 2));
}

} // namespace rtw::ui
