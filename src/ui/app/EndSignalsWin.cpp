#include "ui/app/EndSignals.h"

#include <QSocketNotifier>

namespace rtw::ui {

// Windows sends no such signals; the end of its session arrives through the session
// manager, which the shell connects separately.
EndSignals::EndSignals(std::function<void()> onEnd, QObject* parent)
    : QObject(parent), m_onEnd(std::move(onEnd)) {}

EndSignals::~EndSignals() = default;

} // namespace rtw::ui
