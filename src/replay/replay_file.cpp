// Reading a replay file line by line, every line checked in order, within the size bounds; and the
// bytes of a whole replay.
#include "replay/replay_file.h"

#include "platform/system_names.h"
#include "replay/replay_lines.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace replay {

namespace {

constexpr double kBytesPerMB = 1024.0 * 1024.0;
constexpr qint64 kReadPiece = 64 * 1024; // a line is read in pieces: readLine(n) reserves n bytes


QString tooLarge(qint64 size)
{
    return QCoreApplication::translate("replay", "The file is too large to be a Brontix 2 replay (%1 MB; a replay is at most %2 MB).")
        .arg(static_cast<qint64>(size / kBytesPerMB))
        .arg(static_cast<qint64>(kMaxFileBytes / kBytesPerMB));
}

QString damaged(int line, const QString& what)
{
    return QCoreApplication::translate("replay", "The replay is damaged at line %1: %2.").arg(line).arg(what);
}

QString cutOff(int line, std::size_t throws)
{
    if (throws == 0)
        return QCoreApplication::translate("replay", "The replay file is cut off in line %1, before its first throw.").arg(line);
    return QCoreApplication::translate("replay", "The replay file is cut off in line %1; the match is kept up to throw %2.").arg(line).arg(throws);
}

// The next line with its line end (none at the end of the input), or the first kMaxLineBytes + 1
// bytes of a longer one.
QByteArray readLine(QIODevice& in)
{
    QByteArray line;
    while (!in.atEnd() && !line.endsWith('\n') && line.size() <= kMaxLineBytes) {
        const QByteArray piece = in.readLine(std::min(kReadPiece, kMaxLineBytes + 1 - line.size()) + 1);
        if (piece.isEmpty())
            break; // a read error
        line += piece;
    }
    return line;
}

// Reads lines of at most kMaxLineBytes, and no more than kMaxFileBytes in all (a file may still
// grow while it is read).
std::variant<Replay, QString> readFrom(QIODevice& in)
{
    lines::Sequence sequence;
    int lineNumber = 0;
    qint64 total = 0;
    QString note;
    while (!in.atEnd()) {
        QByteArray line = readLine(in);
        ++lineNumber;
        if (line.isEmpty())
            return QCoreApplication::translate("replay", "The replay file could not be read to its end.");
        total += line.size();
        if (total > kMaxFileBytes)
            return tooLarge(total);
        if (line.size() > kMaxLineBytes)
            return damaged(lineNumber, QCoreApplication::translate("replay", "the line is longer than any replay line (%1 MB)")
                                           .arg(static_cast<qint64>(kMaxLineBytes / kBytesPerMB)));
        if (!line.endsWith('\n')) {
            // The writer ends every line in the same write as its text: this one was cut off.
            if (!sequence.started())
                return line.startsWith('{') ? QCoreApplication::translate("replay", "The replay file is cut off inside its first line.")
                                            : QCoreApplication::translate("replay", "This file is not a Brontix 2 replay.");
            note = cutOff(lineNumber, sequence.replay().record.throws.size());
            break;
        }
        line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (const std::optional<lines::Fault> fault = sequence.take(line))
            return fault->sentence ? fault->text : damaged(lineNumber, fault->text);
    }
    if (lineNumber == 0)
        return QCoreApplication::translate("replay", "The replay file is empty.");
    Replay replay = sequence.takeReplay();
    replay.note = note;
    return replay;
}

} // namespace

QString shownName(const QString& path)
{
    return QDir::toNativeSeparators(QFile::decodeName(platform::toSystemName(path)));
}

QString gameVersion() { return QStringLiteral(BRONTIX_VERSION); }

Header makeHeader(std::uint64_t seed, const modMain::MatchSettings& settings, std::vector<PlayerEntry> players)
{
    Header h;
    h.gameVersion = gameVersion();
    h.seed = seed;
    h.settings = settings;
    h.players = std::move(players);
    return h;
}

std::variant<Replay, QString> readReplay(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("replay", "There is no replay file at %1.").arg(shownName(path));
    // Only a regular file: a pipe would wait for a writer, a device never end.
    if (!info.isFile())
        return QCoreApplication::translate("replay", "%1 is not a replay file.").arg(shownName(path));
    if (info.size() > kMaxFileBytes)
        return tooLarge(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("replay", "The replay file %1 could not be opened (%2).").arg(shownName(path), file.errorString());
    return readFrom(file);
}

std::variant<Replay, QString> parseReplay(const QByteArray& bytes)
{
    if (bytes.size() > kMaxFileBytes)
        return tooLarge(bytes.size());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(buffer);
}

QByteArray encodeReplay(const Replay& replay)
{
    QList<QByteArray> out{lines::headerLine(replay.header)};
    if (!replay.record.prelude.empty())
        out.append(lines::preludeLine(replay.record.prelude));
    std::size_t nextRound = 0;
    for (std::size_t i = 0; i < replay.record.throws.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        out.append(lines::throwLine(number, replay.record.throws[i]));
        for (; nextRound < replay.roundEnds.size() && replay.roundEnds[nextRound] == number; ++nextRound)
            out.append(lines::roundLine(number));
    }
    for (; nextRound < replay.roundEnds.size(); ++nextRound) // round ends the throws do not reach
        out.append(lines::roundLine(replay.roundEnds[nextRound]));
    if (replay.result)
        out.append(lines::resultLine(*replay.result));

    // Whatever the reader would refuse is not written.
    lines::Sequence check;
    QByteArray bytes;
    for (const QByteArray& line : out) {
        if (check.take(QByteArrayView(line).chopped(1)))
            return {};
        check.dropSteps();
        bytes += line;
    }
    return bytes;
}

} // namespace replay
