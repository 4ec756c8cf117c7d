// Start-up probe for the benchmarks: with BRONTIX_PROBE_FIRST_FRAME set, the program prints the
// wall-clock time (ns since the epoch) at which its first window finished painting and the program
// directory it found its media in, and exits.
#pragma once

namespace platform {
// Does nothing unless the variable is set.
void installFirstFrameProbe();
} // namespace platform
