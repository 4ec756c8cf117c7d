// Checks a replay with no window and no display: the match is driven again headless from its
// record, every throw's state compared as it ends, and the file's rounds and result against what the
// match came to.
#pragma once

#include "battle/model/headless.h"
#include "replay/replay_file.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace replay {

// The exit statuses of a check.
constexpr int kVerified = 0;
constexpr int kUnreadable = 1; // not a replay this version can play (damaged, another version)
constexpr int kDeparted = 2;   // the match played again departs from its record

struct Check {
    int status = kVerified;
    QStringList report; // what a player reads: the match, its players, rounds and result
    QString fault;      // why it is not verified; empty when it is
};

// The characters of the replay's players that this computer lacks (their three pictures).
QStringList missingCharacters(const Header& header);
// One sentence naming them, for a player; none when this computer has every character.
std::optional<QString> missingCharactersFault(const Header& header);

// The match's players and settings as the battle plays them.
model::Lineup lineupOf(const Header& header);

// Drives the replay headless to its end and says what it found.
Check checkReplay(const Replay& replay);
// Reads a replay file and checks it.
Check checkReplayFile(const QString& path);
// brontix2 --check FILE: the report on standard output, the fault on standard error; the status.
int checkFromCommandLine(const QString& path);

} // namespace replay
