// Fuzzes the replay reader: arbitrary bytes as a replay file, from memory and from a file. A file
// is refused in one sentence or read as a replay that the writer writes again and that reads back
// the same; the bytes as a step record read back the same from their own writing.
#include "fuzz_check.h"

#include "replay/replay_file.h"

namespace {

QString replayPath() { return fuzzsupport::scratchFolder() + QStringLiteral("/match.brontix2-replay"); }

bool sameSettings(const modMain::MatchSettings& a, const modMain::MatchSettings& b)
{
    return a.dblGravity == b.dblGravity && a.intGameType == b.intGameType && a.intTimeOfDay == b.intTimeOfDay
           && a.intFragLimit == b.intFragLimit && a.intWindExtremity == b.intWindExtremity
           && a.intBuildingHeight == b.intBuildingHeight && a.blnWindGusts == b.blnWindGusts && a.blnMusic == b.blnMusic;
}

bool sameThrows(const std::vector<model::ThrowRecord>& a, const std::vector<model::ThrowRecord>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].player != b[i].player || !(a[i].command == b[i].command) || a[i].steps != b[i].steps
            || a[i].ended != b[i].ended || a[i].hash != b[i].hash)
            return false;
    return true;
}

bool same(const replay::Replay& a, const replay::Replay& b)
{
    const replay::Header& x = a.header;
    const replay::Header& y = b.header;
    return x.format == y.format && x.gameVersion == y.gameVersion && x.simulation == y.simulation && x.seed == y.seed
           && sameSettings(x.settings, y.settings) && x.players == y.players && a.record.seed == b.record.seed
           && a.record.prelude == b.record.prelude && sameThrows(a.record.throws, b.record.throws)
           && a.roundEnds == b.roundEnds && a.result == b.result;
}

// A refusal is one sentence for the player.
void checkRefusal(const QString& message)
{
    FUZZ_CHECK(!message.isEmpty() && message.front().isUpper() && message.endsWith(QLatin1Char('.')));
    FUZZ_CHECK(!message.contains(QLatin1Char('\n')));
}

void checkReplay(const replay::Replay& r)
{
    FUZZ_CHECK(r.header.format == replay::kFormatVersion && r.header.simulation >= replay::kOldestSimulationVersion
               && r.header.simulation <= replay::kSimulationVersion && r.record.simulation == r.header.simulation);
    FUZZ_CHECK(r.header.players.size() == static_cast<std::size_t>(2 * r.header.settings.intGameType));
    FUZZ_CHECK(r.record.throws.size() <= static_cast<std::size_t>(replay::kMaxThrows));
    std::int64_t steps = static_cast<std::int64_t>(r.record.prelude.size());
    for (const model::ThrowRecord& t : r.record.throws) {
        FUZZ_CHECK(t.player >= 0 && static_cast<std::size_t>(t.player) < r.header.players.size());
        FUZZ_CHECK(static_cast<std::int64_t>(t.steps.size()) <= replay::kMaxStepsPerThrow);
        steps += static_cast<std::int64_t>(t.steps.size());
    }
    FUZZ_CHECK(steps <= replay::kMaxStepsPerMatch);
    // What the reader takes, the writer writes, and it reads back the same and whole.
    const QByteArray again = replay::encodeReplay(r);
    FUZZ_CHECK(!again.isEmpty());
    const std::variant<replay::Replay, QString> back = replay::parseReplay(again);
    FUZZ_CHECK(std::holds_alternative<replay::Replay>(back));
    FUZZ_CHECK(same(std::get<replay::Replay>(back), r));
    FUZZ_CHECK(std::get<replay::Replay>(back).note.isEmpty());
}

void checkSteps(const QByteArray& bytes)
{
    std::vector<model::Step> steps;
    std::int64_t budget = replay::kMaxStepsPerMatch;
    if (replay::decodeSteps(bytes, steps, budget))
        return;
    FUZZ_CHECK(budget == replay::kMaxStepsPerMatch - static_cast<std::int64_t>(steps.size()));
    const QByteArray written = replay::encodeSteps(steps);
    std::vector<model::Step> back;
    budget = replay::kMaxStepsPerMatch;
    FUZZ_CHECK(!replay::decodeSteps(written, back, budget));
    FUZZ_CHECK(back == steps);
    FUZZ_CHECK(written.size() <= bytes.size()); // its own writing is never longer
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const std::variant<replay::Replay, QString> fromBytes = replay::parseReplay(bytes);
    if (const QString* message = std::get_if<QString>(&fromBytes))
        checkRefusal(*message);
    else
        checkReplay(std::get<replay::Replay>(fromBytes));

    // The file reader gives the same answer as the one from memory.
    fuzzsupport::writeFile(replayPath(), bytes);
    const std::variant<replay::Replay, QString> fromFile = replay::readReplay(replayPath());
    FUZZ_CHECK(fromFile.index() == fromBytes.index());
    if (const QString* message = std::get_if<QString>(&fromFile))
        FUZZ_CHECK(*message == std::get<QString>(fromBytes));
    else
        FUZZ_CHECK(same(std::get<replay::Replay>(fromFile), std::get<replay::Replay>(fromBytes)));

    checkSteps(bytes);
    return 0;
}
