// Between the battle's match record and the turns that travel: the step tape files a turn's keys and
// type buttons under the throw before it, a throw message carries them with the throw they lead to.
#pragma once

#include "net/messages.h"

#include <cstddef>
#include <span>

namespace net {

// The record a battle drives (frmBrontix::driveNextMatch): the first turn's steps before its throw
// are the match's prelude, and every later turn's follow the steps of the throw before it.
model::MatchRecord joinTurns(std::uint64_t seed, std::span<const Turn> turns);

// A recorded match as turns. flightEnds[k] is how many steps throw k had when its flight ended (the
// size of the steps of the record that frmBrontix::Listeners::throwEnded hands over); a throw
// without one keeps all its steps. Steps after the last throw's flight belong to no turn yet.
std::vector<Turn> splitRecord(const model::MatchRecord& record, std::span<const std::size_t> flightEnds);

} // namespace net
