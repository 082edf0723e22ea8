/*
 * Shows a transfer's progress in a small modeless top-level dialog: a label, a gauge and a Cancel
 * button at fixed design places in a 332×87 client area. The ProgressView base holds the link, the
 * flags and the main window, and drives the dialog through the set… methods. Closing by Escape or
 * by the title bar goes through FormCloseQuery, so the dialog goes away only when that agrees.
 */
#include "ui/ProgressDialog.h"

#include "ui/DialogFrame.h"
#include "ui/Gauge.h"
#include "ui/QtText.h"
#include "ui/ScaledLayout.h"
#include "ui/WindowLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace rtw::ui {
namespace {

constexpr int kClientWidth = 332;
constexpr int kClientHeight = 87;
// The Cancel button's design place; fitCancelButton starts from it every time and only widens it
// evenly about its centre.
constexpr QRect kCancelDesign{128, 56, 75, 25};

} // namespace

ProgressDialog::ProgressDialog(const ProgressDialogLook& look, link::DeviceLink& link,
                               protocol::TransferFlags& flags, TfMain& mainWindow)
    : QDialog(nullptr), ProgressView(link, flags, mainWindow), m_mainWindow(mainWindow),
      m_sizeable(look.sizeable) {
    useTitleOnlyFrame(*this, m_sizeable);
    // Not a child of the main window: the transfer disables that window, and a child
    // window would be disabled with it.
    setWindowTitle(look.caption);
    setFont(windowFont());
    setModal(false);

    btnCancel = new QPushButton(tr("Abbrechen"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Fitted here with the dialog font already set; changeEvent fits it again whenever the font
    // changes later.
    fitCancelButton();
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    Label1 = new QLabel(look.label, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(look.labelLeft, 16);
    Label1->adjustSize();

    Gauge1 = new Gauge(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(40, 40, 252, 20);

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
}

void ProgressDialog::setGaugeVisible(bool visible) {
    Gauge1->setVisible(visible);
}

void ProgressDialog::setGaugeValue(int value) {
    Gauge1->setProgress(value);
}

void ProgressDialog::setCancelVisible(bool visible) {
    btnCancel->setVisible(visible);
}

// Escape ends up here. The dialog is hidden only if FormCloseQuery allows it; otherwise it stays
// up.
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
    // setFont in the constructor runs before the button exists, so a FontChange arriving then must
    // not reach fitCancelButton.
    if (event->type() == QEvent::FontChange && btnCancel != nullptr) {
        fitCancelButton();
    }
}

void ProgressDialog::fitCancelButton() {
    btnCancel->setGeometry(kCancelDesign);
    const int needed =
        btnCancel->fontMetrics().size(Qt::TextShowMnemonic, btnCancel->text()).width();
    // Example: the text needs 80 pixels and the button leaves room for 70, so missing is 10 and
    // each side moves out by (10+1)/2 = 5. With 7 missing, each side moves out by 4, rounding up
    // so the whole width is covered.
    const int missing = needed - textRoom(*btnCancel).width();
    if (missing > 0) {
        btnCancel->setGeometry(kCancelDesign.adjusted(-(missing + 1) / 2, 0, (missing + 1) / 2, 0));
    }
}

void ProgressDialog::centreOverMainWindow() {
    const QRect main = m_mainWindow.frameGeometry();
    const QSize own = frameGeometry().size();
    // Centres frame on frame. A main window centred at (500, 400) and a dialog frame of 340×120
    // put the dialog's top left at (330, 340).
    move(main.center() - QPoint(own.width() / 2, own.height() / 2));
}

} // namespace rtw::ui
