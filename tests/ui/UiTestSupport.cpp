/*
 * Builds the test window and the helpers that act for the user. Window puts the real programmer
 * over an emulated backend, and fillFullConfiguration writes a value into each field. The box and
 * dialog helpers arm zero-interval timers that fire on every event-loop pass, including those of a
 * modal loop, so they can answer a dialog that is waiting in exec(). A file-dialog helper must be
 * called before the code that opens the dialog, because it polls for the next modal QFileDialog.
 */
#include "UiTestSupport.h"

#include "ui/app/WindowLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace rtw::ui::test {

// The language is set first so the window's texts, made when the programmer is built, come out in
// it.
Window::Window(text::Language language) {
    useLanguage(language);
    auto emulated = std::make_unique<sim::EmulatedBackend>(unit, clock, sim::Pacing::Instant);
    // Taken before the move empties the unique_ptr; the Programmer owns the backend from then on.
    backend = emulated.get();
    programmer = std::make_unique<Programmer>(std::move(emulated));
    programmer->start();
    main().activateWindow();
    (void)QTest::qWaitForWindowActive(&main());
}

void fillFullConfiguration(rtw::config::DeviceConfig& config) {
    int serial = 0;
    for (const rtw::config::FieldInfo& f : rtw::config::allFields()) {
        switch (f.kind) {
        case rtw::config::FieldKind::PhoneEntry:
        case rtw::config::FieldKind::DtmfCode: {
            // Each entry gets its own number: the first is "+4900000000001", 14 characters, so
            // substr keeps it whole.
            std::string number = "+" + std::to_string(4900000000000 + ++serial);
            config.setText(f.id, number.substr(0, 14));
            break;
        }
        case rtw::config::FieldKind::SmsText: {
            std::string text = f.name + " Gr\xFC\xDF"
                                        "e ";
            // Pads to 127 characters, choosing each added letter by the current length: at length
            // 30 it adds 'e' (30 % 26 = 4).
            while (text.size() < 127) {
                text += static_cast<char>('a' + text.size() % 26);
            }
            config.setText(f.id, text);
            break;
        }
        case rtw::config::FieldKind::Number:
            // One below the field's maximum, so a field with maximum 100 gets "99".
            config.setText(f.id, std::to_string(f.maximum - 1));
            break;
        case rtw::config::FieldKind::Choice:
            break;
        }
    }
    config.setSelected("rbVST1_2", true);
}

// Samples the widget's own rendering five pixels in from the right edge on the middle row; a 120 x
// 22 widget is read at (115, 11).
QColor shownBackground(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    return image.pixelColor(image.width() - 5, image.height() / 2);
}

QString owningControlName(QWidget* focus) {
    // Unnamed widgets and Qt's internal "qt_" ones are passed over; an empty string comes back
    // when no ancestor has a name.
    for (QWidget* w = focus; w != nullptr; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            return w->objectName();
        }
    }
    return {};
}

BoxAnswerer::BoxAnswerer() {
    m_timer.setInterval(0);
    // A box's own modal loop also runs this timer, so each box is answered while its exec() waits.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr || !box->isVisible()) {
                continue;
            }
            // Recorded before the click closes the box; Yes is preferred over Ok when both exist.
            seen.push_back({box->icon(), box->text()});
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            (yes != nullptr ? yes : ok)->click();
        }
    });
    m_timer.start();
}

OnEveryPass::OnEveryPass(std::function<bool()> act) {
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this, act = std::move(act)] {
        if (act()) {
            m_timer.stop();
        }
    });
    m_timer.start();
}

namespace {

// Runs `act` on the next file dialog once it has come up.
void onNextFileDialog(std::function<void(QFileDialog&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(0);
    // The parentless timer stops and schedules its own deletion before act runs, so only one
    // dialog is handled.
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start();
}

} // namespace

void answerNextFileDialog(const QString& typedName, QString* shownName) {
    onNextFileDialog([typedName, shownName](QFileDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (shownName != nullptr) {
            *shownName = edit->text();
        }
        edit->setText(typedName);
        static_cast<QDialog&>(dialog).accept(); // as the dialog's own button does
    });
}

void cancelNextFileDialog(const QString& typedName) {
    onNextFileDialog([typedName](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typedName);
        dialog.reject();
    });
}

void readNextFileDialog(FileDialogTexts& texts) {
    // texts is held by reference, so the caller's object must still exist when the dialog comes
    // up.
    onNextFileDialog([&texts](QFileDialog& dialog) {
        for (QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons()) {
            // Mnemonic markers are stripped, so "&Open" is stored as "Open".
            texts.buttons << b->text().remove(QLatin1Char('&'));
        }
        for (QLabel* l : dialog.findChildren<QLabel*>()) {
            texts.labels << l->text().remove(QLatin1Char('&'));
        }
        dialog.reject();
    });
}

} // namespace rtw::ui::test
