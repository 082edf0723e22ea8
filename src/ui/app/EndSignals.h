#pragma once
// SIGTERM and SIGHUP (a desktop session that ends, kill, a closed terminal) turned into a
// call on the event loop, so a running transfer can end cleanly and give the unit back
// instead of the process dying in the middle of it.
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace rtw::ui {

class EndSignals : public QObject {
public:
    // One at a time; the previous handlers come back on destruction.
    explicit EndSignals(std::function<void()> onEnd, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    std::function<void()> m_onEnd;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_fds[2] = {-1, -1};
};

} // namespace rtw::ui
