// The replay writer hooked to the battle's listeners, and a replay file opened in the battle window.
#include "replay/match_recorder.h"

#include "battle/frmBrontix.h"
#include "replay/replay_check.h"
#include "shared/modMain.h"

#include <memory>
#include <variant>

namespace replay {

namespace {

struct Recording {
    QString folder;
    std::unique_ptr<ReplayWriter> writer;
    bool installed = false; // the listeners are there (once: a second set would write twice)
    bool listening = false; // ... and record
};

Recording& recording()
{
    static Recording r;
    return r;
}

} // namespace

QString recordingFolder() { return recording().folder.isEmpty() ? defaultFolder() : recording().folder; }

Header battleHeader(const frmBrontix& b)
{
    std::vector<PlayerEntry> players;
    const int n = std::min<int>(modMain::intPlayers, model::kMaxPlayers);
    // A network game: every computer of the match writes the same header, and none knows who plays
    // the others' seats, so each seat is written as a person's (its throws are in the file).
    bool network = false;
    for (int i = 0; i < n; ++i)
        network = network || modMain::intPlayerLevel[static_cast<std::size_t>(i)] == modMain::kRemotePlayer;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int level = network ? 0 : modMain::intPlayerLevel[k];
        players.push_back({modMain::strPlayerName[k], modMain::strPlayerCharacter[k], level});
    }
    Header h = makeHeader(b.matchRecord().seed, modMain::CurrentSettings(), std::move(players));
    h.startWind = b.matchRecord().startWind;
    return h;
}

Result battleResult(const frmBrontix& b)
{
    Result r;
    r.complete = b.blnMatchOver;
    r.roundsWon = b.intRoundsWon;
    const int n = std::min<int>(modMain::intPlayers, model::kMaxPlayers);
    for (int i = 0; i < n; ++i) {
        r.points.push_back(b.lngPoints[static_cast<std::size_t>(i)]);
        r.frags.push_back(b.intFrags[static_cast<std::size_t>(i)]);
    }
    return r;
}

namespace {

void finishMatch(const frmBrontix& b)
{
    if (const std::unique_ptr<ReplayWriter> writer = std::move(recording().writer))
        writer->finish(battleResult(b), b.matchRecord());
}

} // namespace

void recordEveryMatch(const QString& folder)
{
    Recording& r = recording();
    r.folder = folder;
    r.listening = true;
    if (r.installed)
        return;
    r.installed = true;
    frmBrontix::Listeners heard;
    heard.matchStarted = [](const frmBrontix& b) {
        Recording& now = recording();
        if (!now.listening)
            return;
        now.writer = std::make_unique<ReplayWriter>(battleHeader(b), now.folder);
    };
    heard.throwEnded = [](const frmBrontix& b, const model::ThrowRecord&, bool roundEnded) {
        if (ReplayWriter* w = recording().writer.get()) {
            w->appendThrow(b.matchRecord());
            if (roundEnded)
                w->appendRoundEnd();
        }
    };
    heard.matchEnded = [](const frmBrontix& b) { finishMatch(b); };
    heard.closing = [](const frmBrontix& b) { finishMatch(b); }; // left before its end
    frmBrontix::addListeners(std::move(heard));
}

void stopRecording()
{
    Recording& r = recording();
    r.listening = false;
    r.writer.reset();
}

void playReplay(const Replay& replay)
{
    modMain::ApplySettings(replay.header.settings);
    for (std::size_t i = 0; i < replay.header.players.size() && i < model::kMaxPlayers; ++i) {
        modMain::strPlayerName[i] = replay.header.players[i].name;
        modMain::strPlayerCharacter[i] = replay.header.players[i].character;
        // Its throws are in the file: nobody, person or computer, plays them again.
        modMain::intPlayerLevel[i] = static_cast<std::int16_t>(replay.header.players[i].computerLevel);
    }
    frmBrontix::driveNextMatch(replay.record);
    if (frmBrontix* battle = frmBrontix::get())
        battle->show();
}

std::optional<QString> playReplayFile(const QString& path)
{
    std::variant<Replay, QString> read = readReplay(path);
    if (const QString* fault = std::get_if<QString>(&read))
        return *fault;
    // Before the battle opens: without its pictures the match would depart at the first throw.
    if (std::optional<QString> missing = missingCharactersFault(std::get<Replay>(read).header))
        return missing;
    playReplay(std::get<Replay>(read));
    return std::nullopt;
}

} // namespace replay
