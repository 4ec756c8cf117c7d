// The two records of a match gone out of step, as replay files.
#include "online/out_of_step.h"

#include "battle/frmBrontix.h"
#include "net/session.h"
#include "net/turns.h"
#include "replay/match_recorder.h"

namespace online {

namespace {

bool writeReplay(const replay::Header& header, const replay::Result& result, const model::MatchRecord& record,
                 const QString& folder)
{
    replay::ReplayWriter writer(header, folder);
    writer.appendThrow(record);
    const bool written = writer.active(); // a write that failed has closed it
    writer.finish(result, record);
    return written;
}

} // namespace

QString saveOutOfStepLogs(const frmBrontix& battle, const net::MatchSession& session)
{
    const QString folder = replay::recordingFolder();
    const replay::Header header = replay::battleHeader(battle);
    // The records hold no round ends, so the result claims none: its points and frags are ours.
    replay::Result result = replay::battleResult(battle);
    result.roundsWon = {};
    const model::MatchRecord theirs = net::joinTurns(session.seed(), session.turns());
    const bool ours = writeReplay(header, result, battle.matchRecord(), folder);
    const bool other = writeReplay(header, result, theirs, folder);
    return ours && other ? folder : QString();
}

} // namespace online
