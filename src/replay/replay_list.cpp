// A replay folder listed from each file's header and tail: the header line checked as the reader
// checks it, the last whole lines read back from the end for the result and the last throw's number.
#include "replay/replay_list.h"

#include "platform/system_names.h"
#include "replay/replay_check.h"
#include "replay/replay_lines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace replay {

namespace {

// The object of one line, or an empty one when it is none.
QJsonObject objectOf(QByteArrayView line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toByteArray(), &error);
    return error.error == QJsonParseError::NoError && doc.isObject() ? doc.object() : QJsonObject();
}

QString kindOf(const QJsonObject& object) { return object.value(QLatin1StringView("kind")).toString(); }

// The whole lines of the tail, without their line ends; the first is left out when the tail
// starts inside a line, the last when the file ends inside one (a line cut off).
QList<QByteArrayView> wholeLines(QByteArrayView tail, bool startsInsideALine)
{
    QList<QByteArrayView> lines;
    qsizetype from = 0;
    if (startsInsideALine) {
        const qsizetype end = tail.indexOf('\n');
        from = end < 0 ? tail.size() : end + 1;
    }
    while (from < tail.size()) {
        const qsizetype end = tail.indexOf('\n', from);
        if (end < 0)
            break;
        QByteArrayView line = tail.sliced(from, end - from);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        from = end + 1;
    }
    return lines;
}

// What the last whole lines tell: the result (the last line only) and the last throw's number.
void readTail(QFile& file, qint64 headerEnd, ListedReplay& listed)
{
    const qint64 size = file.size();
    const qint64 start = std::max(headerEnd, size - kListedTailBytes);
    if (start >= size || !file.seek(start)) {
        listed.throws = 0;
        return;
    }
    const QByteArray tail = file.read(size - start);
    const QList<QByteArrayView> lines = wholeLines(tail, start > headerEnd);
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QJsonObject object = objectOf(lines[i]);
        const QString kind = kindOf(object);
        if (kind == QLatin1StringView("result") && i == lines.size() - 1) {
            Result result;
            if (lines::readResult(object, *listed.header, result)) {
                listed.unplayable = QCoreApplication::translate("replay", "The replay is damaged at its end: its result does not read.");
                return;
            }
            listed.result = std::move(result);
            listed.seconds = lines::secondsOf(object);
        } else if (kind == QLatin1StringView("throw")) {
            const QJsonValue number = object.value(QLatin1StringView("number"));
            if (number.isDouble() && number.toDouble() >= 1 && number.toDouble() <= kMaxThrows)
                listed.throws = static_cast<int>(number.toDouble());
            return;
        } else if (kind == QLatin1StringView("prelude")) {
            listed.throws = 0;
            return;
        } else if (kind != QLatin1StringView("round") && kind != QLatin1StringView("steps")) {
            listed.unplayable = QCoreApplication::translate("replay", "The replay is damaged at its end.");
            return;
        }
    }
    if (start == headerEnd) // the whole file after its header, and no throw in it
        listed.throws = 0;
}

} // namespace

ListedReplay listReplay(const QString& path)
{
    ListedReplay listed;
    listed.path = path;
    const QFileInfo info(path);
    listed.began = replayNameTime(QFileInfo(shownName(path)).fileName()); // a handle's name is a number
    if (!listed.began.isValid())
        listed.began = info.lastModified().toUTC();
    // As the reader refuses them, without reading: what is no regular file, or too large.
    if (!info.isFile()) {
        listed.unplayable = QCoreApplication::translate("replay", "This is not a replay file.");
        return listed;
    }
    if (info.size() > kMaxFileBytes) {
        listed.unplayable = QCoreApplication::translate("replay", "The file is too large to be a Brontix 2 replay.");
        return listed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        listed.unplayable = QCoreApplication::translate("replay", "The file could not be opened (%1).").arg(file.errorString());
        return listed;
    }
    const QByteArray head = file.read(kListedHeaderBytes);
    const qsizetype headerEnd = head.indexOf('\n');
    if (headerEnd < 0) {
        listed.unplayable = head.startsWith('{') && head.size() < kListedHeaderBytes
                                ? QCoreApplication::translate("replay", "The replay file is cut off inside its first line.")
                                : QCoreApplication::translate("replay", "This file is not a Brontix 2 replay.");
        return listed;
    }
    QByteArrayView first = QByteArrayView(head).first(headerEnd);
    if (first.endsWith('\r'))
        first.chop(1);
    lines::Sequence sequence;
    if (const std::optional<lines::Fault> fault = sequence.take(first)) {
        listed.unplayable = fault->sentence ? fault->text : QCoreApplication::translate("replay", "The replay is damaged at line 1: %1.").arg(fault->text);
        return listed;
    }
    listed.header = sequence.replay().header;
    if (listed.header->began.isValid())
        listed.began = listed.header->began;
    readTail(file, headerEnd + 1, listed);
    if (listed.playable())
        if (std::optional<QString> missing = missingCharactersFault(*listed.header))
            listed.unplayable = *missing;
    return listed;
}

std::vector<ListedReplay> listFolder(const QString& folder)
{
    // The system's own names: a replay whose name does not decode is listed and played as well.
    const QStringList found = platform::listSystemNames(folder, QByteArray(kFileSuffix));
    std::vector<ListedReplay> listed;
    listed.reserve(static_cast<std::size_t>(found.size()));
    for (const QString& path : found)
        listed.push_back(listReplay(path));
    std::sort(listed.begin(), listed.end(), [](const ListedReplay& a, const ListedReplay& b) {
        return a.began != b.began ? a.began > b.began : a.path > b.path;
    });
    return listed;
}

} // namespace replay
