// A replay checked headless: read as hostile input, its characters looked for, the match driven
// again from its record with nothing shown, and a report in plain words.
#include "replay/replay_check.h"

#include "battle/battle_pictures.h"
#include "shared/modMain.h"

#include <QFileInfo>
#include <QTextStream>

namespace replay {

namespace {

// Indexed by level minus 1, so it needs one name for each level from 1 to kMaxComputerLevel;
// raising that bound without adding a name would let who() read past the end.
constexpr const char* kLevelNames[] = {"Rookie", "Gunner", "Regular", "Veteran", "Ace"};

// A text from a file as plain text on a terminal: control characters (which could move the cursor
// or recolour the terminal) become a visible stand-in.
QString plain(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Format characters go as well as control characters, since invisible direction marks could
    // reorder the text shown. Each is replaced one for one, so the length stays the same.
    for (const QChar c : text)
        out += (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) ? QChar(0xFFFD) : c;
    return out;
}

QString who(const PlayerEntry& p)
{
    // Level 0 is a person. The range test also keeps the index inside kLevelNames: level 5 reads
    // entry 4, and a level outside 1 to 5 is shown as a person.
    const QString played = p.computerLevel >= 1 && p.computerLevel <= kMaxComputerLevel
                               ? QStringLiteral("the computer (%1)").arg(QLatin1String(kLevelNames[p.computerLevel - 1]))
                               : QStringLiteral("a person");
    // One arg() call with all three texts fills the places in a single pass, so a player name that
    // contains "%2" stays as typed.
    return QStringLiteral("%1, %2, %3").arg(plain(p.name), plain(p.character), played);
}

QString matchLine(const modMain::MatchSettings& s)
{
    static const char* const kTimes[] = {"random time of day", "by day", "by night"};
    // Values 1 to 3 become indexes 0 to 2, so 2 reads "by day"; any other value falls back to the
    // random entry.
    const int time = s.intTimeOfDay >= 1 && s.intTimeOfDay <= 3 ? s.intTimeOfDay - 1 : 0;
    return QStringLiteral("Match: %1, frag limit %2, gravity %3, wind extremity %4%5, %6")
        .arg(s.intGameType == 2 ? QStringLiteral("2 vs 2") : QStringLiteral("1 vs 1"))
        .arg(s.intFragLimit)
        .arg(s.dblGravity)
        .arg(s.intWindExtremity)
        .arg(s.blnWindGusts ? QStringLiteral(" with gusts") : QString())
        .arg(QLatin1String(kTimes[time]));
}

QString listOf(const std::vector<std::int32_t>& values)
{
    QStringList parts;
    for (const std::int32_t v : values)
        parts << QString::number(v);
    return parts.join(QStringLiteral(", "));
}

} // namespace

QStringList missingCharacters(const Header& header)
{
    QStringList missing;
    for (const PlayerEntry& p : header.players) {
        // Players may share a character, and a missing one is listed only once.
        if (missing.contains(p.character))
            continue;
        for (const QString& suffix : {QString(), QStringLiteral("1"), QStringLiteral("2")}) {
            if (!QFileInfo(battlepics::characterFile(p.character, suffix)).isFile()) {
                missing << p.character;
                // One absent picture is enough. Leaving the suffix loop here keeps the same name
                // from being added again for the next suffix.
                break;
            }
        }
    }
    return missing;
}

std::optional<QString> missingCharactersFault(const Header& header)
{
    const QStringList missing = missingCharacters(header);
    if (missing.isEmpty())
        return std::nullopt;
    QStringList names;
    for (const QString& m : missing)
        names << QStringLiteral("\"%1\"").arg(plain(m));
    if (names.size() == 1)
        return QStringLiteral("This replay needs the character %1, which this computer lacks.").arg(names[0]);
    return QStringLiteral("This replay needs the characters %1, which this computer lacks.").arg(names.join(QStringLiteral(", ")));
}

model::Lineup lineupOf(const Header& header)
{
    model::Lineup l;
    l.settings = header.settings;
    // The count comes from the game type, not from the player list: type 1 gives 2 and type 2
    // gives 4, capped at the size of the lineup's arrays.
    l.players = std::min<int>(2 * header.settings.intGameType, model::kMaxPlayers);
    for (std::size_t k = 0; k < header.players.size() && k < model::kMaxPlayers; ++k) {
        l.names[k] = header.players[k].name;
        l.characters[k] = header.players[k].character;
    }
    return l;
}

Check checkReplay(const Replay& replay)
{
    Check c;
    // The match and its players are reported before anything can fail, so a replay that cannot be
    // driven still says what it is.
    c.report << matchLine(replay.header.settings);
    for (std::size_t k = 0; k < replay.header.players.size(); ++k)
        c.report << QStringLiteral("Player %1: %2").arg(k + 1).arg(who(replay.header.players[k]));
    // Tested before castOf is asked for these characters.
    if (std::optional<QString> missing = missingCharactersFault(replay.header)) {
        c.status = kUnreadable;
        c.fault = *std::move(missing);
        return c;
    }

    const model::Lineup lineup = lineupOf(replay.header);
    model::HeadlessBattle headless;
    const model::HeadlessBattle::Outcome out =
        headless.drive(lineup, battlepics::castOf(lineup.characters, lineup.players), replay.record);
    // Each round starts one throw after the previous round's end: ends of 7 and 12 give "throws 1
    // to 7" and "throws 8 to 12". Throws after the last round end get no line.
    int first = 1;
    for (std::size_t r = 0; r < out.roundEnds.size(); ++r) {
        c.report << QStringLiteral("Round %1: throws %2 to %3").arg(r + 1).arg(first).arg(out.roundEnds[r]);
        first = out.roundEnds[r] + 1;
    }
    // A failed drive stops here with the battle's own fault, so no result line follows the rounds
    // it reached.
    if (out.end == model::Battle::Drive::Failed) {
        c.status = kDeparted;
        c.fault = headless.battle.driveFault();
        return c;
    }
    const model::Match& m = headless.battle.match;
    // Only the entries of players in this match are taken, because the file's lists hold one value
    // per player and vectors of different lengths never compare equal.
    std::vector<std::int32_t> points(m.lngPoints.begin(), m.lngPoints.begin() + lineup.players);
    std::vector<std::int32_t> frags(m.intFrags.begin(), m.intFrags.begin() + lineup.players);
    // What the file says of the rounds and the result must be what the match came to.
    const auto departs = [&c](const QString& why) {
        c.status = kDeparted;
        c.fault = QStringLiteral("The recorded match departs from this game: %1.").arg(why);
    };
    // A replay without a result, left unfinished or cut off, skips the comparison of round ends
    // too; it can still be verified by its throws alone.
    if (const std::optional<Result>& r = replay.result) {
        // Widened from 16 to 32 bits, as vectors compare only when their element types match.
        const std::vector<std::int32_t> filed(r->frags.begin(), r->frags.end());
        if (out.roundEnds != replay.roundEnds)
            departs(QStringLiteral("its rounds end at other throws than the file says"));
        else if (r->roundsWon != m.intRoundsWon || r->points != points || filed != frags || r->complete != m.blnMatchOver)
            departs(QStringLiteral("it ends with another result than the file says"));
    }
    // These numbers come from the match just driven, not from the file, and are reported even when
    // the two differ.
    c.report << QStringLiteral("Result: %1 to %2 after %3 throws%4; points %5; frags %6")
                    .arg(m.intRoundsWon[0])
                    .arg(m.intRoundsWon[1])
                    .arg(out.throws)
                    .arg(m.blnMatchOver ? QString() : QStringLiteral(" (the match was left before its end)"))
                    .arg(listOf(points), listOf(frags));
    // The comparison above may have changed the status without returning.
    if (c.status == kVerified)
        c.report << QStringLiteral("Verified: each of the %1 throws ended in the state recorded.").arg(out.throws);
    return c;
}

Check checkReplayFile(const QString& path)
{
    std::variant<Replay, QString> read = readReplay(path);
    // A string in the variant means that reading failed; its sentence becomes the fault and the
    // report stays empty.
    if (const QString* fault = std::get_if<QString>(&read)) {
        Check c;
        c.status = kUnreadable;
        c.fault = *fault;
        return c;
    }
    return checkReplay(std::get<Replay>(read));
}

int checkFromCommandLine(const QString& path)
{
    const Check c = checkReplayFile(path);
    QTextStream out(stdout);
    out << QStringLiteral("Checking %1").arg(plain(shownName(path))) << Qt::endl;
    for (const QString& line : c.report)
        out << line << Qt::endl;
    // The report is already flushed line by line, so on a shared terminal the fault appears after
    // it.
    if (!c.fault.isEmpty()) {
        QTextStream err(stderr);
        err << QStringLiteral("brontix2: %1").arg(c.fault) << Qt::endl;
    }
    return c.status;
}

} // namespace replay
