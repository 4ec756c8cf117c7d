// Every match played is recorded as a replay while it is played, and a replay file is played back
// in the battle window.
#pragma once

#include "replay/replay_file.h"

#include <QString>

class frmBrontix;

namespace replay {

// From now on each match played by its players is written to a new replay in folder (the newest
// kKeptReplays are kept). A folder that cannot be written costs only the replays.
void recordEveryMatch(const QString& folder = defaultFolder());
// The folder the replays go to (the one recordEveryMatch was given, or the default).
QString recordingFolder();
// A replay's header and result for the match in the battle window as it stands: its seed, the
// settings and players (modMain), the rounds, points and frags so far.
Header battleHeader(const frmBrontix& b);
Result battleResult(const frmBrontix& b);
// Stops recording (tests); a match being recorded ends its file as left.
void stopRecording();

// Opens the battle window playing the replay at path: the match's settings and players as they
// were, its throws as they were made. A file that cannot be played gives one sentence saying why
// (and nothing opens).
std::optional<QString> playReplayFile(const QString& path);
// The same for a replay already read.
void playReplay(const Replay& replay);

} // namespace replay
