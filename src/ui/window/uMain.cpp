/*
 * Builds the main window's parts into m_body, wires Timer1, and subscribes to the model before
 * arranging and placing the window. An edit goes through takeEdit into the model as cp1252; the
 * model's observer then calls mirror, which updates that field's control. Save and Open are left
 * to the hooks, while Clear announces the replacement and then clears the model. Font, style and
 * screen changes re-arrange the window only once m_built is set. Closing is refused while
 * takesInput() is false.
 */
#include "ui/window/uMain.h"

#include "config/Clear.h"
#include "ui/widgets/FieldControl.h"
#include "ui/widgets/QtText.h"
#include "ui/window/MainMenu.h"
#include "ui/window/StatusLine.h"
#include "ui/window/WindowLook.h"
#include "wire/ProtocolConstants.h"

#include <QCloseEvent>
#include <QTimer>

namespace rtw::ui {
namespace {

// The window's wanted top-left, handed to placeOnScreen.
constexpr QPoint kPosition{341, 147};

} // namespace

TfMain::TfMain(config::DeviceConfig& config, link::DeviceLink& link, protocol::TransferFlags& flags)
    : QWidget(nullptr), m_config(config), m_link(link), m_flags(flags), m_messages(*this),
      m_controls(config::allFields().size(), nullptr) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(tr("Programmer für RTW 53  zem - USB"));
    // Set before the parts are built, so they inherit the window's font.
    setFont(windowFont());

    m_body = new QWidget(this);
    buildMenuAndStatus();
    buildInputsGroup();
    buildStatusGroup();
    buildOutputSmsGroup();
    buildOutputNumbersGroup();
    buildButtons();
    buildFocusOrder();
    // From here on, font, style and screen events may run arrange(). Before this point the window
    // is only partly built, and setFont above already sends a font change.
    m_built = true;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // startTimer1 and stopTimer1 run it during a transfer; each timeout calls Timer1Timer.
    Timer1->setInterval(wire::kGreetingWaitMs);
    connect(Timer1, &QTimer::timeout, this, &TfMain::Timer1Timer);

    // The id is kept so the destructor can remove the observer, whose lambda holds this.
    m_observer =
        m_config.addObserver([this](const config::FieldChange& change) { mirror(change); });
    m_undo.setListener([this] { Q_EMIT configurationChanged(); });

    // The window is arranged first so its scaled size is known when it is placed on the screen.
    arrange();
    placeOnScreen(kPosition);
    // Marks the link as not connected.
    FormCreate();
}

TfMain::~TfMain() {
    m_config.removeObserver(m_observer);
}

void TfMain::buildMenuAndStatus() {
    Menu = new MainMenu(*this);
    StatusBar = new StatusLine(this);
    setLinkDescription(tr("automatisch"));
}

void TfMain::setProgressDialogs(ProgressDialog& send, ProgressDialog& read) {
    m_send = &send;
    m_read = &read;
}

QWidget* TfMain::control(config::FieldId id) const {
    // at() throws std::out_of_range for an id past the last field. A field without a control gives
    // null.
    FieldControl* c = m_controls.at(id);
    return c != nullptr ? c->widget() : nullptr;
}

QWidget* TfMain::control(std::string_view name) const {
    return control(config::fieldId(name));
}

void TfMain::mirror(const config::FieldChange& change) {
    // A change to a field without a control is ignored.
    if (FieldControl* c = m_controls.at(change.field)) {
        c->mirror(change.kind);
    }
}

void TfMain::takeEdit(config::FieldId id, const QString& text) {
    // The model's observer mirrors the result back into the control.
    m_config.setText(id, cp1252FromQString(text));
}

void TfMain::editTCV1_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editPOV1_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editPZS1_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editPOO1_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editPOO2_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}
void TfMain::editTCZSSMS_1Change(config::FieldId entry, const QString& text) {
    takeEdit(entry, text);
}

void TfMain::btnClearClick() {
    // Listeners hear of the replacement before the model is cleared.
    replacingConfiguration();
    clearConfiguration(m_config);
}

void TfMain::btnSaveClick() {
    // Without a hook the button does nothing.
    if (m_hooks.save) {
        m_hooks.save();
    }
}

void TfMain::btnOpenClick() {
    if (m_hooks.open) {
        m_hooks.open();
    }
}

void TfMain::FormCreate() {
    m_link.connected = false;
}

void TfMain::setLinkDescription(const QString& description) {
    StatusBar->setLink(tr("Verbindung: %1").arg(description));
}

void TfMain::changeEvent(QEvent* event) {
    // Another font, or another screen's rendering of it, measures anew.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && m_built) {
        arrange();
    }
    QWidget::changeEvent(event);
}

bool TfMain::event(QEvent* event) {
    // ScreenChangeInternal arrives when the window moves to another screen, whose rendering of the
    // font may measure differently.
    if (event->type() == QEvent::ScreenChangeInternal && m_built) {
        arrange();
    }
    return QWidget::event(event);
}

void TfMain::closeEvent(QCloseEvent* event) {
    // While a transfer runs the window cannot be closed; otherwise it closes without a
    // question.
    if (takesInput()) {
        Q_EMIT leaving(); // closing asks nothing, and loses nothing
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace rtw::ui
