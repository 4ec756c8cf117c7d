// Repaints on the virtual clock: held back to a few per second of clock time (used by the scheduler).
#pragma once

namespace platform {

// Posts again the update requests held back since the last repaint once their interval has passed,
// or at once when force is set (a test driver returning, so that windows show the final state).
void releaseHeldPaints(bool force);

} // namespace platform
