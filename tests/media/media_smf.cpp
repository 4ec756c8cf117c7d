// Standard MIDI File reader of the media tests: checks every chunk and event and works
// out the playing time from the tempo map.
#include "media_files.h"

#include <map>

namespace mediatest {

namespace {

constexpr std::uint32_t kDefaultTempo = 500000; // microseconds per quarter, 120 bpm

// A read position limited to one track's bytes. Reading at the end clears ok and yields 0 instead
// of touching the next chunk, so callers can read several bytes and test ok once per event.
struct Cursor {
    const QByteArray &b;
    qsizetype at;
    qsizetype end;
    bool ok = true;

    int byte()
    {
        if (at >= end) {
            ok = false;
            return 0;
        }
        return static_cast<unsigned char>(b[at++]);
    }
    // Seven bits per byte, highest first, with the top bit meaning that more follow: 83 00 gives 3
    // * 128 + 0 = 384. Four bytes hold at most 28 bits.
    std::uint32_t varLen()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = byte();
            v = (v << 7) | static_cast<std::uint32_t>(c & 0x7F);
            if ((c & 0x80) == 0)
                return v;
        }
        ok = false; // more than four bytes
        return v;
    }
};

std::uint32_t be(const QByteArray &b, qsizetype at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Reads one MTrk body; tempo changes go into the shared map. Returns the end tick, or
// nothing with *why set.
std::optional<std::uint32_t> readTrack(Cursor c, Smf &smf, std::map<std::uint32_t, std::uint32_t> &tempos, QString *why)
{
    // Events store the distance from the previous one; the sum is the absolute tick, which tempos
    // and notes are filed under.
    std::uint32_t tick = 0;
    int running = 0;
    while (c.ok && c.at < c.end) {
        tick += c.varLen();
        int status = c.byte();
        // Status bytes have the top bit set, so a smaller value is the first data byte of a
        // message that reuses the last channel status.
        if (status < 0x80) {
            if (running == 0) {
                *why = QStringLiteral("data byte without running status");
                return std::nullopt;
            }
            --c.at; // the byte belongs to the running message
            status = running;
        }
        if (status == 0xFF) {
            // Meta and system exclusive events cancel running status, so the next event must bring
            // its own status byte.
            running = 0;
            const int type = c.byte();
            const std::uint32_t length = c.varLen();
            const qsizetype data = c.at;
            c.at += length;
            // Checked before the payload is used, so the tempo read below stays inside the track.
            // The break leads to the missing end-of-track fault.
            if (c.at > c.end)
                break;
            // Three big-endian bytes of microseconds per quarter: 09 27 C0 is 600000. A later
            // change at the same tick, even from another track, replaces the earlier one.
            if (type == 0x51 && length == 3)
                tempos[tick] = be(c.b, data, 3);
            if (type == 0x2F) {
                if (c.at != c.end) {
                    *why = QStringLiteral("events after the end of track");
                    return std::nullopt;
                }
                // The tick includes the delta before the end event, so silence after the last note
                // counts towards the playing time.
                return tick;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            running = 0;
            // The length is read first, which moves the cursor past it, so the skip starts at the
            // payload.
            c.at += c.varLen();
        } else if (status >= 0x80 && status < 0xF0) {
            running = status;
            const int kind = status & 0xF0;
            const int a = c.byte();
            // Program change and channel pressure carry one data byte; reading a second would
            // swallow the next event's delta time.
            const int v = (kind == 0xC0 || kind == 0xD0) ? 0 : c.byte();
            if (a > 127 || v > 127) {
                *why = QStringLiteral("data byte above 127");
                return std::nullopt;
            }
            // A note-on with velocity 0 is a note-off by the MIDI convention and is not counted.
            if (kind == 0x90 && v > 0) {
                ++smf.noteOns;
                smf.noteChannels.insert(status & 0x0F);
                smf.notes.push_back({tick, status & 0x0F, a});
            }
            if (kind == 0xC0)
                smf.programs.insert(a);
        } else {
            *why = QStringLiteral("system message inside a file");
            return std::nullopt;
        }
    }
    *why = QStringLiteral("track ends without an end-of-track event");
    return std::nullopt;
}

// Adds up the stretches between tempo changes. With 96 ticks per quarter, the default tempo up to
// tick 96 and 600000 up to tick 480, that is 0.5 + 2.4 = 2.9 s.
double secondsAt(std::uint32_t endTick, const std::map<std::uint32_t, std::uint32_t> &tempos, int division)
{
    double seconds = 0.0;
    std::uint32_t tick = 0;
    std::uint32_t tempo = kDefaultTempo;
    for (const auto &[at, value] : tempos) {
        // Changes at or after the end do not matter, and stopping here keeps the unsigned endTick
        // - tick from wrapping.
        if (at >= endTick)
            break;
        seconds += static_cast<double>(at - tick) * tempo / division / 1e6;
        tick = at;
        tempo = value;
    }
    return seconds + static_cast<double>(endTick - tick) * tempo / division / 1e6;
}

} // namespace

std::optional<Smf> parseSmf(const QByteArray &b, QString *why)
{
    QString reason;
    // readTrack writes through why without a null test, so it must point at something from here
    // on.
    if (why == nullptr)
        why = &reason;
    if (b.size() < 14 || !b.startsWith("MThd") || be(b, 4, 4) != 6) {
        *why = QStringLiteral("no MThd header of length 6");
        return std::nullopt;
    }
    Smf smf;
    smf.format = static_cast<int>(be(b, 8, 2));
    smf.trackCount = static_cast<int>(be(b, 10, 2));
    smf.ticksPerQuarter = static_cast<int>(be(b, 12, 2));
    // A division with the top bit set counts SMPTE frames instead of ticks per quarter, which
    // secondsAt cannot use. Rejecting 0 also protects its divisions.
    if (smf.format > 1 || smf.ticksPerQuarter <= 0 || smf.ticksPerQuarter >= 0x8000 ||
        (smf.format == 0 && smf.trackCount != 1)) {
        *why = QStringLiteral("format, track count or division not usable");
        return std::nullopt;
    }
    // One map for all tracks, since format 1 tracks play together and a tempo change in one
    // governs the others.
    std::map<std::uint32_t, std::uint32_t> tempos;
    std::uint32_t endTick = 0;
    qsizetype at = 14;
    for (int t = 0; t < smf.trackCount; ++t) {
        if (at + 8 > b.size() || b.mid(at, 4) != "MTrk") {
            *why = QStringLiteral("track %1 has no MTrk chunk").arg(t);
            return std::nullopt;
        }
        const qsizetype end = at + 8 + be(b, at + 4, 4);
        if (end > b.size()) {
            *why = QStringLiteral("track %1 runs past the end of the file").arg(t);
            return std::nullopt;
        }
        const auto trackEnd = readTrack(Cursor{b, at + 8, end}, smf, tempos, why);
        if (!trackEnd)
            return std::nullopt;
        // The tracks run side by side, so the piece lasts as long as its longest track, not their
        // sum.
        endTick = std::max(endTick, *trackEnd);
        at = end;
    }
    if (at != b.size()) {
        *why = QStringLiteral("bytes after the last track");
        return std::nullopt;
    }
    // Worked out only after the last track, because any track may have added tempo changes.
    smf.seconds = secondsAt(endTick, tempos, smf.ticksPerQuarter);
    smf.firstTempo = tempos.count(0) != 0 ? tempos.at(0) : kDefaultTempo;
    return smf;
}

} // namespace mediatest
