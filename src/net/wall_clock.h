// The carriers' own clock: real milliseconds, whatever clock the game runs on, because heartbeats
// and drops are about other computers, which do not wait for this one's virtual time.
#pragma once

#include <QtGlobal>

namespace net {

// Milliseconds of the monotonic clock since its first reading in this program.
qint64 wallClockMs();

} // namespace net
