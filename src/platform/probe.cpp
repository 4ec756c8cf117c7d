// Start-up probe for the benchmarks.
#include "platform/probe.h"

#include "platform/system.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                m_seen = true;
                // Reported once the paint has been delivered and flushed to the screen.
                QTimer::singleShot(0, [] {
                    const auto now = std::chrono::system_clock::now().time_since_epoch();
                    std::printf("%lld %s\n",
                                static_cast<long long>(
                                    std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                                programDirectory().toLocal8Bit().constData());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

void installFirstFrameProbe()
{
    if (qEnvironmentVariableIsEmpty("BRONTIX_PROBE_FIRST_FRAME"))
        return;
    qApp->installEventFilter(new FirstFrameProbe(qApp));
}

} // namespace platform
