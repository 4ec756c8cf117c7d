// The carriers' monotonic clock.
#include "net/wall_clock.h"

#include <QElapsedTimer>

namespace net {

qint64 wallClockMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace net
