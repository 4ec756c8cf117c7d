// The replays of a folder as a list shows them, read cheaply and as hostile input: of each file
// only its first line (the header) and its last lines (the result, the last throw), within bounds,
// so that a folder of a hundred replays lists in a few milliseconds whatever their sizes.
#pragma once

#include "replay/replay_file.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace replay {

// The header line is read within its first kListedHeaderBytes (a header of four players with the
// longest names and characters is under 8 KB), the end of the file within its last kListedTailBytes
// (a throw's line rarely reaches 10 KB; a longer last throw leaves the count of throws unknown).
constexpr qint64 kListedHeaderBytes = 64 * 1024;
constexpr qint64 kListedTailBytes = 256 * 1024;

struct ListedReplay {
    QString path;
    QDateTime began;              // UTC: the header's time, else the name's, else the file's
    std::optional<Header> header; // none when the first line does not read
    std::optional<Result> result; // none when the match has no result (cut off) or it does not read
    int throws = -1;              // -1: unknown
    std::int64_t seconds = -1;    // how long the match took; -1: unknown
    QString unplayable;           // why it cannot be played (a sentence); empty when it reads

    bool playable() const { return unplayable.isEmpty(); }
};

// One file, read as above. A file that cannot be played (not a replay, another version, damaged at
// its start or its end, a character this computer lacks) says why.
ListedReplay listReplay(const QString& path);
// Every "*.brontix2-replay" entry of the folder (links to one too), newest first (by began, then by
// path), each path as platform::fromSystemName gives it; empty when the folder is missing or
// unreadable.
std::vector<ListedReplay> listFolder(const QString& folder);

} // namespace replay
