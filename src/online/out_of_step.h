// When a network battle goes out of step: both records of the match kept as replays, ours as our
// battle played it and the other computers' as their throws came in, so that they can be compared.
#pragma once

#include <QString>

class frmBrontix;
namespace net {
class MatchSession;
}

namespace online {

// Writes the two replays into the replay recorder's folder; the folder, or empty when they could not
// be written.
QString saveOutOfStepLogs(const frmBrontix& battle, const net::MatchSession& session);

} // namespace online
