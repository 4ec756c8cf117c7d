// A throw's step record as a short string, and the check that a record is one a real machine could
// have made. Each step is a token: "F" a flight step, "C" a collision test, "W2" a type button, "A1"
// an arrow key, "K3" a typed code; "@n" follows when the step ran inside the battle's pause n; "*k"
// repeats a token k times and "(...)*k" a group of tokens, so "(F*2C)*7" is 21 steps.
#pragma once

#include "battle/model/step_tape.h"
#include "net/protocol.h"

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

namespace net {

// At most this many flight steps at the same level of the event loop between two collision tests.
//
// The collision timer ticks every 60 ms. The flight timer ticks every 32 ms or slower: the
// calibration (frmSynchronization) sets it to 24 + (960 - 24 n) / 30 ms, rounded, where n is the
// number of test steps, and the test ends after its 30th step, so n <= 30 gives at least 32 ms
// (56 ms when the test never stepped). The scheduler keeps each timer on its schedule and fires an
// overdue timer once, ordered by deadline. So after a collision test, one flight step that was
// already due may run, and then at most two more deadlines of a 32 ms timer fall within the 60 ms
// before the next test falls due: three. Freezing the flight (Escape) and resuming it restarts the
// flight timer 32 ms and the collision timer 60 ms from then, which adds one more; a person cannot
// freeze it again within the 60 ms before that next test. Flight steps that run inside a collision
// test's own pauses (a war projectile flying on while its points rise) are not between two tests:
// no test can run there.
constexpr int kMaxFlightStepsBetweenTests = 4;

// The compact text of a step list: identical tokens are run-length encoded and short repeating
// patterns (the flight and collision timers' rhythm) become groups.
QString encodeSteps(std::span<const model::Step> steps);

// Reads a step list. False, with why in one line, for text outside the grammar, an argument out of
// range (type and arrow 0..3, code 1..3, pause 1 .. 2^32 - 1, repeat 2 .. maxSteps), or more than
// maxSteps steps in all (checked before anything is expanded).
bool decodeSteps(QStringView text, std::vector<model::Step>& steps, QString& why, int maxSteps = kMaxStepsPerThrow);

// A throw's steps as a real machine could have made them: at most flight::kMaxFlightSteps flight steps and
// at most kMaxFlightStepsBetweenTests flight steps between two collision tests. False, with why.
bool plausibleSchedule(std::span<const model::Step> steps, QString& why);

} // namespace net
