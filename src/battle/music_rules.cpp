// The music's fixed rules: track lengths, the track draw and the media command texts.
#include "battle/music_rules.h"

#include "shared/modMain.h"
#include "shared/numeric.h"

#include <array>

namespace music {

namespace {
// Length in seconds of tracks 1 .. 22 (index 0 is track 1).
constexpr std::array<int, kTrackCount> kTrackSeconds = {233, 177, 297, 225, 371, 162, 270, 416,
                                                        112, 62,  272, 211, 345, 179, 88,  193,
                                                        97,  50,  156, 44,  24,  126};
} // namespace

int midiTrackLength(int track)
{
    if (track < 1 || track > kTrackCount)
        return 0;
    return kTrackSeconds[static_cast<std::size_t>(track - 1)];
}

std::int16_t trackForDraw(double u)
{
    const double pick = num::Int(kTrackCount * u) + 1;
    if (!(pick >= 1))
        return 1;
    if (pick > kTrackCount)
        return kTrackCount;
    return static_cast<std::int16_t>(pick);
}

QString midiTrackPath(int track)
{
    return modMain::MediaPath(QStringLiteral("midi/") + QString::number(track) + QStringLiteral(".mid"));
}

QString playCommand(int track) { return QStringLiteral("play ") + midiTrackPath(track); }

QString closeCommand(int track) { return QStringLiteral("close ") + midiTrackPath(track); }

} // namespace music
