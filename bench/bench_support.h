// What the benchmarks and probes share: a battle set up with default options and fixed names.
#pragma once

#include <vector>

class frmBrontix;

namespace benchsupport {

// After the application is made: the game's services as the game starts them (fonts, keyboard,
// the end dialog, silent audio, the media pack, computer players), on the given clock, with
// message boxes answered at once.
void startServices(bool realClock);

// Match settings as the options screen leaves them by default, with two players (or four).
void setDefaultMatch(int players, bool music);
// CPU time of the calling thread, in ms.
double threadCpuMs();
// The value at the given share (0 .. 1) of the sorted values, nearest rank; NaN for none.
double percentile(std::vector<double> values, double share);

// Opens a battle window (its load builds the first round) and shows it.
frmBrontix* openBattle(int players, bool music);

} // namespace benchsupport
