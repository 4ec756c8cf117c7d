// A LAN game on offer: what a host announces in one UDP datagram, and the reading of such a
// datagram (plain values: the fuzz targets read datagrams through it).
#pragma once

#include "net/protocol.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace net {

struct Offer {
    QString code;      // the invite code (InviteCode::text)
    QString hostName;  // the host player's name: show it as plain text
    quint16 port = kLanPort; // the game's TCP port
    int players = 1;   // seats taken
    int seats = 2;     // seats of the match (2 or 4)
    bool started = false;
    // Filled in by the browser: the address it came from, and when it was last heard (ms of its clock).
    QString address;
    qint64 heardAt = 0;
    bool operator==(const Offer&) const = default;
};

// One datagram: {"game":"brontix2","v":1,"code":...,"host":...,"port":...,"players":...,"seats":...,
// "started":...}, at most kMaxOfferBytes.
QByteArray encodeOffer(const Offer& offer);
// Reads a datagram; nothing (and why) for anything that is not a well-formed offer of this protocol.
std::optional<Offer> decodeOffer(const QByteArray& datagram, QString* why = nullptr);

} // namespace net
