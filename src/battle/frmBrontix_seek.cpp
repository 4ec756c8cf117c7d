// Seeking in a recorded match played back: the battle is driven again from the record's start to
// the chosen throw at once, with nothing shown and no wait paced, and then the window shows the
// field, the scores and the turn as they stand there.
#include "battle/frmBrontix.h"

#include "battle/battle_pictures.h"
#include "battle/model/headless.h"
#include "battle/scoring_rules.h"
#include "battle/turn_rules.h"
#include "shared/modMain.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>

namespace {
constexpr int kSeekSteps = 1 << 24; // bound of the steps one seek drives (a whole match takes far fewer)
} // namespace

void frmBrontix::learnPlayback()
{
    // A driven battle's record is the one played back, whole, whatever of it has been driven.
    model::HeadlessBattle headless;
    m_roundEnds = headless.drive(battle.lineup(), battle.cast(), battle.record()).roundEnds;
}

int frmBrontix::playbackThrows() const { return static_cast<int>(battle.record().throws.size()); }

int frmBrontix::playbackPosition() const
{
    const model::StepTape& tape = battle.tape();
    return tape.fedThrowIndex() + (tape.throwOpen() ? 0 : 1);
}

int frmBrontix::roundStartBefore(int position) const
{
    int start = 0;
    for (const int end : m_roundEnds)
        if (end < position)
            start = end;
    return start;
}

int frmBrontix::roundStartAfter(int position) const
{
    for (const int end : m_roundEnds)
        if (end > position)
            return end;
    return playbackThrows();
}

bool frmBrontix::seekTo(int throwsEnded)
{
    const int target = std::clamp(throwsEnded, 0, playbackThrows());
    // The end of the match's choices belong to its end: a seek away from it closes them, and a seek
    // to the end opens them again at once.
    if (dialogs().close)
        dialogs().close();
    m_seeking = true;
    battle.begin(battle.lineup(), battle.cast(), model::Start{0, 0, battle.record()}); // a copy, taken first
    battle.buildRound();
    Drive d = Drive::Stepped;
    for (int n = 0; n < kSeekSteps && (d == Drive::Stepped || d == Drive::ThrowEnded); ++n) {
        const model::StepTape& tape = battle.tape();
        if (tape.fedThrowIndex() == target - 1 && !tape.throwOpen() && tape.stepsUsedUp())
            break;
        d = battle.driveStep();
    }
    m_seeking = false;
    m_summaryDue = m_endChoicesDue = false; // the whole battle is shown below
    showWholeBattle();
    m_playbackPhase = PlaybackPhase::BetweenThrows;
    showPlaybackTitle();
    if (blnMatchOver && d != Drive::Failed && dialogs().showMatchEnd)
        dialogs().showMatchEnd(this);
    return d != Drive::Failed;
}

int frmBrontix::catchUp(std::vector<FedTurn> turns)
{
    m_seeking = true;
    int done = 0;
    for (FedTurn& t : turns) {
        const std::uint64_t hash = t.record.hash;
        if (isUnloaded() || !battle.feedTurn(std::move(t.before), std::move(t.record)))
            break;
        Drive d = Drive::Stepped;
        for (int n = 0; n < kSeekSteps && d == Drive::Stepped; ++n)
            d = battle.driveStep();
        if (d != Drive::ThrowEnded || battle.record().throws.empty() || battle.record().throws.back().hash != hash)
            break;
        ++done;
    }
    m_seeking = false;
    if (isUnloaded())
        return done;
    m_summaryDue = m_endChoicesDue = false; // the whole battle is shown below
    showWholeBattle();
    shown(model::Battle::Shown::Title); // whose turn it is, and his points
    return done;
}

// Everything the battle shows, as it stands (after a seek, which showed nothing on its way).
void frmBrontix::showWholeBattle()
{
    m_flightTimed = m_collisionTimed = false;
    tmrMain.setEnabled(false);
    tmrCollision.setEnabled(false);
    showSprites();
    showProjectile();
    RedrawWind();
    shown(model::Battle::Shown::Panels);
    // A player's line on the board appears with the end of his first throw, as in play.
    const std::vector<model::ThrowRecord>& throws = battle.record().throws;
    const std::size_t thrown = battle.tape().driving() ? static_cast<std::size_t>(playbackPosition()) : throws.size();
    std::array<bool, model::kMaxPlayers> hasThrown{};
    for (std::size_t t = 0; t < thrown && t < throws.size(); ++t)
        if (throws[t].player >= 0 && throws[t].player < model::kMaxPlayers)
            hasThrown[static_cast<std::size_t>(throws[t].player)] = true;
    const int n = std::min<int>(modMain::intPlayers, model::kMaxPlayers);
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        lblPlayerPoints[i]->setText(hasThrown[i] ? turns::pointsLine(modMain::strPlayerName[i], lngPoints[i]) : QString());
    }
    ShowRounds();
    showChoices();
    showPointsLabel();
    showEntry(true);
    const bool over = blnMatchOver;
    picUI->setEnabled(!over);
    if (over) {
        showSummary();
    } else {
        for (QLabel* l : {lbl1, lbl2, lbl3, lbl4, lbl5, lbl6, lbl7, lbl8})
            l->hide();
        for (std::size_t i = 0; i < lblFrags.size(); ++i)
            for (QLabel* cell : {lblFrags[i], lblPoints[i], lblAccuracy[i], lblName[i]})
                cell->hide();
        pIndication();
    }
}
