// The computer players hooked to the battle's listeners: their hands choose, type and throw through
// the battle's door, and the battle window shows what they type.
#include "players/computer_seats.h"

#include "battle/frmBrontix.h"
#include "players/battle_situation.h"
#include "players/hands.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QPointer>
#include <array>
#include <memory>

namespace players {

namespace {

constexpr int kPauseWatchMs = 100;                   // how soon the typing stops under the pause dialog
constexpr std::uint64_t kSeatSalt = 0x9E3779B97F4A7C15ull; // keeps the four players' streams apart

// The turn's inputs, as the battle takes them from a person.
struct BattleControls final : TurnControls {
    QPointer<frmBrontix> battle;
    void chooseType(model::Weapon weapon) override
    {
        if (battle)
            battle->battle.step({model::StepKind::Weapon, static_cast<std::int16_t>(model::indexOf(weapon))});
    }
    void typeAngle(const QString& digits) override
    {
        if (battle)
            battle->battle.typeAngle(digits);
    }
    void typeVelocity(const QString& digits) override
    {
        if (battle)
            battle->battle.typeVelocity(digits);
    }
    bool pressThrow(const model::Throw& command) override { return battle && battle->Throw(command); }
};

struct Seats {
    std::array<std::unique_ptr<ComputerPlayer>, model::kMaxPlayers> computers;
    BattleControls controls;
    Hands hands{controls};
    platform::Timer pauseWatch;
    bool listening = false;
};

Seats& seats()
{
    static Seats s;
    return s;
}

void watchPause()
{
    Seats& s = seats();
    if (!s.controls.battle || s.hands.phase() == Hands::Phase::Idle) {
        s.pauseWatch.setEnabled(false);
        return;
    }
    const bool paused = frmBrontix::pauseShown();
    if (paused && !s.hands.paused())
        s.hands.pause();
    else if (!paused && s.hands.paused())
        s.hands.resume();
}

void seat(int player, int level)
{
    auto& seat = seats().computers[static_cast<std::size_t>(player)];
    seat.reset();
    if (level >= 1 && level <= kLevels) {
        // Its own stream, never the match's: what it draws must not shift the match.
        const std::uint64_t seed = platform::clockSeed() ^ (kSeatSalt * static_cast<std::uint64_t>(player + 1));
        seat = std::make_unique<ComputerPlayer>(static_cast<Level>(level - 1), seed);
    }
}

void startMatch(const frmBrontix& b)
{
    const int n = std::min<int>(modMain::intPlayers, model::kMaxPlayers);
    for (int i = 0; i < model::kMaxPlayers; ++i)
        seat(i, i < n ? modMain::intPlayerLevel[static_cast<std::size_t>(i)] : 0);
    (void)b;
}

void startTurn(frmBrontix& b)
{
    Seats& s = seats();
    const auto p = static_cast<std::size_t>(b.intPlayer);
    // Another computer's turn: nothing here types for it, and its boxes show what it sends.
    ComputerPlayer* computer = p < s.computers.size() && !b.blnRemoteTurn ? s.computers[p].get() : nullptr;
    if (!computer) {
        s.hands.cancel();
        return;
    }
    s.controls.battle = &b;
    s.hands.start(computer->think(std::make_shared<const Situation>(situationOf(b))));
    s.pauseWatch.setEnabled(true);
}

void endMatch()
{
    Seats& s = seats();
    s.hands.cancel();
    s.pauseWatch.setEnabled(false);
    s.controls.battle = nullptr;
    for (auto& seat : s.computers)
        seat.reset();
}

} // namespace

void seatComputers()
{
    Seats& s = seats();
    if (s.listening)
        return;
    s.listening = true;
    s.pauseWatch.setHandler(watchPause);
    s.pauseWatch.setInterval(kPauseWatchMs);
    frmBrontix::Listeners heard;
    heard.matchStarted = startMatch;
    heard.turnReady = startTurn;
    heard.matchEnded = [](const frmBrontix&) { endMatch(); };
    heard.closing = [](const frmBrontix&) { endMatch(); };
    frmBrontix::addListeners(std::move(heard));
}

void seatComputerNow(frmBrontix& battle, int player, int level)
{
    if (player < 0 || player >= model::kMaxPlayers)
        return;
    modMain::intPlayerLevel[static_cast<std::size_t>(player)] = static_cast<std::int16_t>(level);
    seat(player, level);
    const bool waiting = !battle.isDriven() && !battle.tmrMain.isEnabled() && !battle.tmrCollision.isEnabled()
                         && !battle.blnMatchOver;
    if (battle.intPlayer == player && waiting && !computerTurnUnderWay())
        startTurn(battle);
}

bool computerTurnUnderWay()
{
    const Hands::Phase phase = seats().hands.phase();
    return phase == Hands::Phase::Thinking || phase == Hands::Phase::Typing;
}

} // namespace players
