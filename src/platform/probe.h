// The program's first frame: start-up work deferred until the first window has painted, and the
// benchmarks' probe, which with BRONTIX_PROBE_FIRST_FRAME set prints the wall-clock time (ns since
// the epoch) at which that frame was painted and the program directory it found its media in, and exits.
#pragma once

#include <functional>

namespace platform {

// Runs work once on the user-interface thread, right after the first window of the program has
// painted (or kFirstFrameWaitMs after the call if no window has painted by then, so that work
// deferred this way never waits for a window that stays hidden). Works queued earlier run first;
// once the first frame has passed, work runs at the next turn of the event loop.
void afterFirstFrame(std::function<void()> work);
inline constexpr int kFirstFrameWaitMs = 500; // in ms of real time

// Does nothing unless the variable is set. Install it before any afterFirstFrame work, so that the
// frame is reported before that work runs.
void installFirstFrameProbe();

} // namespace platform
