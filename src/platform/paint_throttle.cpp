// Repaints on the virtual clock. A test plays minutes in a second there; repainting the 722 x 466
// field at every 32 ms step would cost more than the game itself.
#include "platform/paint_throttle.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

namespace {

// Windows repaint at most once per kVirtualPaintMs of clock time: an update request that comes
// sooner is held back (Qt posts no other for that window until it is delivered) and posted again
// once the interval has passed.
constexpr std::int64_t kVirtualPaintMs = 250;

class PaintThrottle : public QObject {
public:
    using QObject::QObject;

    void release(std::int64_t now, bool force)
    {
        if (m_held.empty() || (!force && now - m_lastPaint < kVirtualPaintMs))
            return;
        if (force)
            m_lastPaint = now - kVirtualPaintMs;
        std::vector<QPointer<QObject>> held;
        held.swap(m_held);
        for (const auto& w : held)
            if (w)
                QCoreApplication::postEvent(w.data(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType()
            || clockMode() != ClockMode::Virtual)
            return false;
        const std::int64_t now = tickCount();
        if (now == m_lastPaint || now - m_lastPaint >= kVirtualPaintMs) {
            m_lastPaint = now;
            return false;
        }
        for (const auto& w : m_held)
            if (w.data() == watched)
                return true;
        m_held.emplace_back(watched);
        return true;
    }

private:
    std::int64_t m_lastPaint = std::numeric_limits<std::int64_t>::min() / 2;
    std::vector<QPointer<QObject>> m_held;
};

PaintThrottle* paintThrottle()
{
    static QPointer<PaintThrottle> throttle;
    if (!throttle && QCoreApplication::instance()) {
        throttle = new PaintThrottle(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(throttle);
    }
    return throttle;
}

} // namespace

void releaseHeldPaints(bool force)
{
    if (PaintThrottle* throttle = paintThrottle())
        throttle->release(tickCount(), force);
}

} // namespace platform
