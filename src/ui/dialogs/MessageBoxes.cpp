#include "ui/dialogs/MessageBoxes.h"

#include "ui/widgets/QtText.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

namespace rtw::ui {
namespace {

// A box belongs to the main window unless that is disabled (during a transfer), where a
// child box would be disabled too and could never be dismissed.
QWidget* boxParent(QWidget& owner) {
    return owner.isEnabled() && owner.isVisible() ? &owner : nullptr;
}

void runBox(QWidget& owner, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    boxParent(owner));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void MessageBoxSink::showMessage(std::string_view text) {
    runBox(m_owner, QMessageBox::NoIcon,
           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

QString errorBoxText(std::string_view utf8Message) {
    QString text =
        QString::fromUtf8(utf8Message.data(), static_cast<qsizetype>(utf8Message.size()));
    if (!utf8Message.empty() && static_cast<unsigned char>(utf8Message.back()) > '.') {
        text += QLatin1Char('.');
    }
    return text;
}

void showErrorBox(QWidget& owner, std::string_view utf8Message) {
    runBox(owner, QMessageBox::Critical, errorBoxText(utf8Message));
}

} // namespace rtw::ui
