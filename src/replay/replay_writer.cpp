// The replay writer: a new file per match in the replay folder, whole lines in single writes, and
// the folder kept to the newest replays.
#include "replay/replay_file.h"

#include "platform/clock.h"
#include "replay/replay_lines.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>
#include <vector>

namespace replay {

namespace {

// The start time at the head of a writer's file name.
constexpr QStringView kNameTime = u"yyyyMMdd'T'HHmmss'Z'";

constexpr int kUniqueDigits = 6;          // hex digits of a name's unique part
constexpr std::uint32_t kUniqueMask = 0xFFFFFF;
constexpr int kNameTries = 16;            // names tried when a match began in the same second as another

// The unique part comes from the match's seed: two matches begun in the same second differ in it.
std::uint32_t uniqueOf(std::uint64_t seed)
{
    return static_cast<std::uint32_t>((seed ^ (seed >> 24) ^ (seed >> 48)) & kUniqueMask);
}

} // namespace

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/replays");
}

QString replayFileName(const QDateTime& startedUtc, std::uint32_t unique)
{
    return startedUtc.toUTC().toString(kNameTime) + QLatin1Char('-')
           + QStringLiteral("%1").arg(unique & kUniqueMask, kUniqueDigits, 16, QLatin1Char('0'))
           + QLatin1StringView(kFileSuffix);
}

// YYYYMMDDTHHMMSSZ-xxxxxx and the suffix, checked character by character: a pattern matcher here
// would be the only one a battle runs, its code kept in memory for the whole match.
bool isReplayFileName(const QString& fileName)
{
    static const QString form = QStringLiteral("99999999T999999Z-ffffff");
    const QLatin1StringView suffix(kFileSuffix);
    if (fileName.size() != form.size() + suffix.size() || !fileName.endsWith(suffix))
        return false;
    for (qsizetype i = 0; i < form.size(); ++i) {
        const QChar c = fileName.at(i);
        const QChar f = form.at(i);
        const bool ok = f == QLatin1Char('9')   ? c >= QLatin1Char('0') && c <= QLatin1Char('9')
                        : f == QLatin1Char('f') ? (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                                      || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                                                : c == f;
        if (!ok)
            return false;
    }
    return true;
}

QDateTime replayNameTime(const QString& fileName)
{
    if (!isReplayFileName(fileName))
        return {};
    const QDateTime t = QDateTime::fromString(fileName.left(16), kNameTime);
    return t.isValid() ? QDateTime(t.date(), t.time(), Qt::UTC) : QDateTime();
}

namespace {

// When a replay in the folder began, for its place among those kept: the time in its name, unless
// that lies after now (written while the clock was wrong, or copied from a computer whose clock
// was). Such a file was made before now at the latest; its modification time tells when, if that is
// not in the future too, else nothing does and it goes first. A name's time is never later than
// now, so a file cannot keep its place for ever.
QDateTime beganAt(const QFileInfo& file, const QDateTime& now)
{
    const QDateTime began = replayNameTime(file.fileName());
    if (began.isValid() && began <= now)
        return began;
    const QDateTime modified = file.lastModified().toUTC();
    return modified.isValid() && modified <= now ? modified : QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

QStringList keepNewest(const QString& folder, int keep, const QString& own)
{
    // Only what the writer itself makes is its to delete: regular files by names it gives. A link
    // (even to a replay), a folder, and a file the player made read-only are the player's, and are
    // neither deleted nor counted.
    const QFileInfoList found = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<std::pair<QDateTime, QString>> replays;
    for (const QFileInfo& f : found) {
        const QString name = f.fileName();
        if (name == own || !isReplayFileName(name) || f.isSymLink() || !f.isFile()
            || !f.permission(QFileDevice::WriteOwner))
            continue;
        replays.emplace_back(beganAt(f, now), name);
    }
    // Oldest first; the names break ties (matches begun in the same second).
    std::sort(replays.begin(), replays.end());
    const bool ownThere = !own.isEmpty() && QFileInfo::exists(folder + QLatin1Char('/') + own);
    const qsizetype excess = static_cast<qsizetype>(replays.size()) + (ownThere ? 1 : 0) - keep;
    QStringList deleted;
    for (qsizetype i = 0; i < excess && i < static_cast<qsizetype>(replays.size()); ++i) {
        const QString& name = replays[static_cast<std::size_t>(i)].second;
        if (QFile::remove(folder + QLatin1Char('/') + name))
            deleted.append(name);
    }
    return deleted;
}

ReplayWriter::ReplayWriter(const Header& header, const QString& folder, const QDateTime& startedUtc)
    : m_startMs(platform::tickCount())
    , m_check(std::make_unique<lines::Sequence>())
{
    Header named = header;
    if (!named.began.isValid())
        named.began = startedUtc.toUTC().addMSecs(-startedUtc.time().msec()); // whole seconds, as the name
    const QByteArray first = lines::headerLine(named);
    if (const std::optional<lines::Fault> fault = m_check->take(QByteArrayView(first).chopped(1))) {
        fail(QStringLiteral("its header would not read back (%1)").arg(fault->text));
        return;
    }
    if (folder.isEmpty()) { // QStandardPaths found no place for the program's data
        fail(QStringLiteral("there is no folder to keep it in"));
        return;
    }
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    const std::uint32_t unique = uniqueOf(header.seed);
    for (std::uint32_t i = 0; i < kNameTries && !m_active; ++i) {
        m_file.setFileName(folder + QLatin1Char('/') + replayFileName(startedUtc, unique + i));
        // Unbuffered: each write() is one system call, so a line is in the file whole or not at all
        // as far as the program knows, and nothing waits in a buffer when it is killed.
        m_active = m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        if (!m_active && !m_file.exists()) {
            fail(QStringLiteral("%1 cannot be made (%2)").arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString()));
            return;
        }
    }
    if (!m_active) {
        fail(QStringLiteral("every name tried in %1 is taken").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    writeLine(first);
    if (m_active)
        keepNewest(folder, kKeptReplays, QFileInfo(m_file).fileName());
}

// A writer dropped before its match's end (another match began, recording stopped) leaves no file
// that holds no throw.
ReplayWriter::~ReplayWriter() { dropUnplayed(); }

void ReplayWriter::dropUnplayed()
{
    if (!m_active || m_throwsWritten > 0)
        return;
    m_file.close();
    m_file.remove();
    m_active = false;
}

void ReplayWriter::appendThrow(const model::MatchRecord& record)
{
    writeGained(record, false);
}

void ReplayWriter::appendRoundEnd()
{
    if (m_active)
        writeLine(lines::roundLine(static_cast<int>(m_throwsWritten)));
}

void ReplayWriter::finish(const Result& result, const model::MatchRecord& record)
{
    writeGained(record, true);
    if (!m_active)
        return;
    if (m_throwsWritten == 0) { // the match ended before its first throw: nothing to play back
        dropUnplayed();
        return;
    }
    // How long the match took on the game's clock: the time its players saw it take.
    writeLine(lines::resultLine(result, (platform::tickCount() - m_startMs) / 1000));
    m_file.close();
    m_active = false;
}

// The steps the last throw written took after its end go out only with the next throw (or the
// result), so that each throw gets one line of them at most.
void ReplayWriter::writeGained(const model::MatchRecord& record, bool last)
{
    const std::vector<model::ThrowRecord>& throws = record.throws;
    std::size_t end = m_throwsWritten;
    while (end < throws.size() && (throws[end].ended || last))
        ++end;
    if (!m_active || (end == m_throwsWritten && !last))
        return;
    if (m_throwsWritten == 0 && end > 0 && !record.prelude.empty())
        writeLine(lines::preludeLine(record.prelude));
    if (m_throwsWritten > 0 && m_throwsWritten <= throws.size()) {
        const std::vector<model::Step>& steps = throws[m_throwsWritten - 1].steps;
        if (steps.size() > m_stepsWritten && m_active)
            writeLine(lines::stepsLine(std::span(steps).subspan(m_stepsWritten)));
    }
    for (; m_throwsWritten < end && m_active; ++m_throwsWritten) {
        writeLine(lines::throwLine(static_cast<int>(m_throwsWritten) + 1, throws[m_throwsWritten]));
        m_stepsWritten = throws[m_throwsWritten].steps.size();
    }
}

void ReplayWriter::writeLine(const QByteArray& line)
{
    if (m_file.isOpen() && m_written > 0) {
        // Lines after the header are checked as the reader will take them; the header was checked
        // before the file was made.
        if (const std::optional<lines::Fault> fault = m_check->take(QByteArrayView(line).chopped(1))) {
            fail(QStringLiteral("its next line would not read back (%1)").arg(fault->text));
            return;
        }
        m_check->dropSteps();
    }
    // A disk that fills up within the line takes part of it and sets no error; writing the rest then
    // fails with the system's reason ("No space left on device").
    qint64 done = 0;
    while (done < line.size()) {
        const qint64 n = m_file.write(line.constData() + done, line.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != line.size()) {
        const QString error = m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                                     : QStringLiteral("the disk took only part of a line");
        m_file.resize(m_written); // what of the line went out; the file ends with a whole line again
        fail(QStringLiteral("writing %1 failed (%2)").arg(QDir::toNativeSeparators(m_file.fileName()), error));
        return;
    }
    m_written += line.size();
}

void ReplayWriter::fail(const QString& why)
{
    qWarning("Brontix 2 keeps no more of this match's replay: %s", qPrintable(why));
    m_active = false;
    if (!m_file.isOpen()) // nothing made, or the file was already finished
        return;
    m_file.close();
    if (m_throwsWritten == 0)
        m_file.remove(); // made here, with no throw of the match to play back
}

} // namespace replay
