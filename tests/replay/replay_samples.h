// Replays to test with: a "2 vs 2" match shaped like a played one (flights of collision tests
// between flight ticks, steps inside an impact's pauses, keys and codes, two rounds), with values at
// the edges of their ranges.
#pragma once

#include "replay/replay_file.h"

#include <QByteArray>
#include <QList>

namespace replaytest {

replay::Replay sampleReplay();

// The lines of a file, each with its line end.
QList<QByteArray> linesOf(const QByteArray& bytes);
QByteArray joined(const QList<QByteArray>& lines);

// Field-by-field comparisons with a message naming the first difference (empty when equal).
std::string difference(const replay::Replay& a, const replay::Replay& b);

} // namespace replaytest
