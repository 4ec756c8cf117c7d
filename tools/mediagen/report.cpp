// The printed table of the pack's sounds and tracks: each measured from the bytes that
// go into the pack, not from the recipes that made them.
#include "sheet.h"

#include "composer.h"
#include "synth.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace mediagen {

namespace {

constexpr double kFullScale = 32767.0;
// Comes to 32.767, so a sample of 32 counts as silence and one of 33 does not.
constexpr double kSilence = 0.001 * kFullScale;
constexpr std::uint32_t kDefaultTempo = 500000; // microseconds per quarter when none is set

// Reads up to four bytes as an unsigned number; the caller makes sure that they exist. The bytes
// 01 F4 give 500 in big-endian order and 62465 in little-endian.
std::uint32_t bytesAt(const QByteArray &b, qsizetype at, int count, bool bigEndian)
{
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
        const int k = bigEndian ? i : count - 1 - i;
        // Without the cast, a byte from 0x80 up could be sign-extended and spoil the higher bits.
        v = (v << 8) | static_cast<unsigned char>(b[at + k]);
    }
    return v;
}

// The 16-bit samples of a pack sound: mediagen's own WAV (44-byte header) or .au layout.
std::vector<std::int16_t> samplesOf(const MediaFile &file)
{
    const bool au = file.path.endsWith(QLatin1String(".au"));
    // An .au header stores the offset of its data at byte 4, so a header of another length is
    // handled as well.
    const qsizetype start = au ? bytesAt(file.bytes, 4, 4, true) : 44;
    std::vector<std::int16_t> out;
    // The condition needs both bytes of a sample, so an odd last byte is dropped.
    for (qsizetype i = start; i + 1 < file.bytes.size(); i += 2)
        out.push_back(static_cast<std::int16_t>(bytesAt(file.bytes, i, 2, au)));
    return out;
}

// A variable-length quantity of a MIDI track; advances `at`.
std::uint32_t readVlq(const QByteArray &b, qsizetype &at, qsizetype end)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4 && at < end; ++i) {
        const auto c = static_cast<unsigned char>(b[at++]);
        // Seven bits per byte, highest first, and a clear top bit marks the last byte: 81 48 gives
        // 1 * 128 + 72 = 200.
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80))
            break;
    }
    return v;
}

// Walks one MTrk body, gathering tempo changes; returns its end-of-track tick or -1.
long long walkTrack(const QByteArray &b, qsizetype at, qsizetype end, std::map<std::uint32_t, std::uint32_t> &tempos)
{
    std::uint32_t tick = 0;
    int status = 0;
    while (at < end) {
        tick += readVlq(b, at, end);
        if (at >= end)
            return -1;
        // Running status: when the top bit is clear, the byte is already data, so the previous
        // status stays in force and the position does not move.
        if (static_cast<unsigned char>(b[at]) & 0x80)
            status = static_cast<unsigned char>(b[at++]);
        if (status == 0xFF) {
            const int type = at < end ? static_cast<unsigned char>(b[at++]) : -1;
            const std::uint32_t length = readVlq(b, at, end);
            if (type == 0x2F)
                return tick;
            // Keyed by absolute tick in a map shared by the tracks, so a tempo at tick 0 replaces
            // the default. The bytes 07 A1 20 mean 500000 microseconds.
            if (type == 0x51 && length == 3 && at + 3 <= end)
                tempos[tick] = bytesAt(b, at, 3, true);
            at += length;
        } else if (status == 0xF0 || status == 0xF7) {
            at += readVlq(b, at, end);
        } else if (status >= 0x80) {
            const int kind = status & 0xF0;
            // Program change and channel pressure carry one data byte, the other channel messages
            // two.
            at += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        } else {
            return -1; // data without a status
        }
    }
    // The data ran out before an end-of-track event, which smfSeconds treats as a broken file.
    return -1;
}

QString fileName(const QString &path) { return path.section(QLatin1Char('/'), -1); }

} // namespace

Levels measureLevels(const std::vector<std::int16_t> &samples, int sampleRate)
{
    Levels out;
    // Returns the defaults (0 s, -200 dB), which also avoids a division by a zero rate.
    if (samples.empty() || sampleRate <= 0)
        return out;
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    const auto silent = [](std::int16_t s) { return std::abs(static_cast<int>(s)) < kSilence; };
    // When all samples are silent, the lead and the trail both come to the whole length.
    const auto lead = std::find_if_not(samples.begin(), samples.end(), silent) - samples.begin();
    const auto trail = std::find_if_not(samples.rbegin(), samples.rend(), silent) - samples.rbegin();
    out.seconds = static_cast<double>(samples.size()) / sampleRate;
    // The logarithm of 0 has no finite value, hence the fixed floor. A peak of 23197 gives 20 *
    // log10(0.708), about -3 dB.
    out.peakDb = peak > 0 ? 20.0 * std::log10(peak / kFullScale) : -200.0;
    out.leadMs = 1000.0 * static_cast<double>(lead) / sampleRate;
    out.trailMs = 1000.0 * static_cast<double>(trail) / sampleRate;
    return out;
}

double smfSeconds(const QByteArray &b)
{
    if (b.size() < 14 || !b.startsWith("MThd"))
        return -1.0;
    const int tracks = static_cast<int>(bytesAt(b, 10, 2, true));
    const int division = static_cast<int>(bytesAt(b, 12, 2, true));
    if (division <= 0 || division >= 0x8000)
        return -1.0; // SMPTE time is not used by the pack
    // The entry at tick 0 makes sure that the time before the first tempo event is counted.
    std::map<std::uint32_t, std::uint32_t> tempos{{0, kDefaultTempo}};
    long long last = 0;
    // The header's own length field, normally 6, leads to the first track at byte 14.
    qsizetype at = 8 + bytesAt(b, 4, 4, true);
    for (int t = 0; t < tracks; ++t) {
        if (at + 8 > b.size() || b.mid(at, 4) != "MTrk")
            return -1.0;
        const qsizetype end = at + 8 + bytesAt(b, at + 4, 4, true);
        // Keeps walkTrack within the buffer, since it checks its reads only against end.
        if (end > b.size())
            return -1.0;
        const long long tick = walkTrack(b, at + 8, end, tempos);
        if (tick < 0)
            return -1.0;
        last = std::max(last, tick);
        at = end;
    }
    double seconds = 0.0;
    // Timed only after the tracks are walked, because a tempo in one track governs all of them. At
    // 480 ticks per quarter, 500000 up to tick 960 and 250000 up to tick 1920 give 1.0 + 0.5 = 1.5
    // s.
    for (auto it = tempos.begin(); it != tempos.end() && it->first < last; ++it) {
        const auto next = std::next(it);
        const long long until = next == tempos.end() ? last : std::min<long long>(last, next->first);
        seconds += static_cast<double>(until - it->first) / division * it->second / 1e6;
    }
    return seconds;
}

QString mediaReport(const QList<MediaFile> &pack)
{
    // A negative field width aligns left and a positive one right; the widths must match those of
    // the rows below.
    QString out = QStringLiteral("%1 %2 %3 %4 %5\n")
                      .arg(QStringLiteral("sound"), -20)
                      .arg(QStringLiteral("seconds"), 8)
                      .arg(QStringLiteral("peak dBFS"), 10)
                      .arg(QStringLiteral("lead ms"), 8)
                      .arg(QStringLiteral("trail ms"), 9);
    for (const MediaFile &file : pack) {
        if (!file.path.endsWith(QLatin1String(".wav")) && !file.path.endsWith(QLatin1String(".au")))
            continue;
        // The rate is taken from kSampleRate, not from the file's header, so the seconds hold only
        // for sounds written at that rate.
        const Levels l = measureLevels(samplesOf(file), kSampleRate);
        out += QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(fileName(file.path), -20)
                   .arg(l.seconds, 8, 'f', 3)
                   .arg(l.peakDb, 10, 'f', 2)
                   .arg(l.leadMs, 8, 'f', 1)
                   .arg(l.trailMs, 9, 'f', 1);
    }
    out += QStringLiteral("\n%1 %2 %3\n").arg(QStringLiteral("track"), -20).arg(QStringLiteral("seconds"), 8).arg(QStringLiteral("table s"), 8);
    // The captured number picks the game's own time for the track: "midi/7.mid" asks trackSeconds
    // for 7.
    static const QRegularExpression track(QStringLiteral("^midi/(\\d+)\\.mid$"));
    for (const MediaFile &file : pack) {
        const auto match = track.match(file.path);
        if (!match.hasMatch())
            continue;
        // A file that smfSeconds cannot read shows as -1.00 in the seconds column and does not
        // stop the report.
        out += QStringLiteral("%1 %2 %3\n")
                   .arg(fileName(file.path), -20)
                   .arg(smfSeconds(file.bytes), 8, 'f', 2)
                   .arg(trackSeconds(match.captured(1).toInt()), 8);
    }
    return out;
}

} // namespace mediagen
