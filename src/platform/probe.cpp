// The first frame: deferred start-up work, and the start-up probe for the benchmarks.
#include "platform/probe.h"

#include "platform/system.h"
#include "platform/system_names.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// Watches the application's events for the first paint of a window, then runs the queued work.
class FirstFrame : public QObject {
public:
    using QObject::QObject;

    // Before the first frame, work is queued. Afterwards it is posted to the event loop, so it
    // never runs inside the caller's own call.
    void add(std::function<void()> work)
    {
        if (m_passed) {
            QTimer::singleShot(0, this, std::move(work));
            return;
        }
        m_work.push_back(std::move(work));
        // Only the first queued work starts the fallback timer, and later work shares it: work
        // added 300 ms in falls due at 500 ms, not 800.
        if (!m_installed) {
            m_installed = true;
            qApp->installEventFilter(this);
            QTimer::singleShot(kFirstFrameWaitMs, this, [this] { pass(); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                m_seen = true;
                // Once the paint has been delivered and flushed to the screen.
                QTimer::singleShot(0, this, [this] { pass(); });
            }
        }
        // False lets the paint go on to its widget; true would swallow it.
        return false;
    }

private:
    void pass()
    {
        // Both the paint and the fallback timer lead here; whichever comes second finds the work
        // done.
        if (m_passed)
            return;
        // Set before the work runs, so that work queued from within it is posted instead of
        // landing in a list nobody drains again.
        m_passed = true;
        qApp->removeEventFilter(this);
        std::vector<std::function<void()>> work = std::move(m_work);
        m_work.clear();
        for (std::function<void()>& w : work)
            w();
    }

    std::vector<std::function<void()>> m_work;
    bool m_installed = false;
    bool m_seen = false;
    bool m_passed = false;
};

FirstFrame& firstFrame()
{
    // Becomes null when the application deletes its child, so a later application gets a fresh
    // watcher.
    static QPointer<FirstFrame> watcher;
    if (!watcher)
        watcher = new FirstFrame(qApp);
    return *watcher;
}

void reportFirstFrame()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%lld %s\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                toSystemName(programDirectory()).constData());
    // _Exit flushes no stdio buffers, so without this a piped line would be lost.
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

void afterFirstFrame(std::function<void()> work) { firstFrame().add(std::move(work)); }

void installFirstFrameProbe()
{
    if (qEnvironmentVariableIsEmpty("BRONTIX_PROBE_FIRST_FRAME"))
        return;
    afterFirstFrame(reportFirstFrame);
}

} // namespace platform
