// The numbers of network play that every machine of a match must agree on: the protocol's version,
// the size of a message, the seats, and the pace of heartbeats, drops and rejoins.
#pragma once

#include "battle/flight_rules.h"
#include "battle/model/flight_sim.h"
#include "battle/model/step_tape.h"

#include <QtGlobal>
#include <cstdint>

namespace net {

// Raised whenever a message's fields or meaning change: lockstep needs the same game on every seat.
//   1  release 2.1
//   2  the throws' fingerprints are simulation 2's (model::kSimulation): a release 2.1 seat would go
//      out of step at the first throw, so it is turned away at its hello instead
//   3  spectators: watch, and a welcome without a seat; the lobby's chat
constexpr int kProtocolVersion = 3;
static_assert(model::kSimulation == 2, "a new simulation changes the throws' fingerprints: raise the protocol too");

// A match has at most four seats; seat n plays player n. The host always sits at seat 0.
constexpr int kMaxSeats = model::kMaxPlayers;
constexpr int kHostSeat = 0;
constexpr int kNoSeat = -1; // a joiner before the host has given it a seat, and a spectator

// Spectators a host lets watch one match at once, and how many it welcomes a second (a burst of
// twice that): each costs the host a welcome and the throws so far, and on the LAN a connection.
constexpr int kMaxWatchers = 16;
constexpr int kWatchersPerSecond = 4;

// The lobby's chat: a line of at most this many characters, and at most one a second from each
// seat (a burst of five) shown; a line over the pace is dropped where it is read.
constexpr int kMaxChatLength = 200;
constexpr int kChatsPerSecond = 1;
constexpr int kChatBurst = 5;

// The largest message, in bytes, on every carrier (the LAN's line, the broker's payload). The
// longest throw the game can make bounds it: the flight counter is 16-bit, so a flight has at most
// 32,768 flight steps and, at one collision test per 60 ms against a flight step per 32 ms or more,
// about 17,500 tests; at one byte a step that is about 50 KB before run-length encoding shortens it.
// 128 KiB carries that with room for the keys of a long turn, and keeps what a hostile peer can make
// us buffer per message small.
constexpr qsizetype kMaxMessageBytes = 128 * 1024;
// A throw must leave room for the header of the catch-up message that carries it to a rejoiner.
constexpr qsizetype kMaxThrowBytes = kMaxMessageBytes - 1024;

// Steps one throw record may hold once decoded. Its flight has at most 32,768 flight steps and
// fewer collision tests; the rest are the keys of the turn that follows (an arrow held down is one
// step per 20 ms keyboard tick: this leaves over an hour of it). It bounds the memory a message can
// make us spend however it is run-length encoded.
constexpr int kMaxStepsPerThrow = 262'144;

// Throws of one match kept for a rejoiner. Ten rounds a side of a 50-frag "2 vs 2" match stay far
// below it; it bounds the catch-up store against a peer that throws without end.
constexpr int kMaxThrows = 20'000;

// Liveness, in milliseconds of wall time: every seat sends a heartbeat each second; a seat heard
// from for 3 s (three missed heartbeats) is announced dropped, within 5 s of its last message even
// when the check runs late. A dropped seat is kept 60 s for its player to come back.
constexpr qint64 kHeartbeatMs = 1000;
constexpr qint64 kDropAfterMs = 3000;
constexpr qint64 kLivenessCheckMs = 250;
constexpr qint64 kStoodStillMs = 4 * kLivenessCheckMs; // a poll this late: our own computer stood still
constexpr qint64 kRejoinWindowMs = 60'000;
// A joiner that has no welcome after this long gives up: the host is not there.
constexpr qint64 kWelcomeWaitMs = 10'000;

// What a host answers a flood of joiners with, and how much it logs of what it drops: a refusal
// beyond the first few a second goes unsent (the connection is closed all the same), a log line
// beyond the first few a second is counted into the next one.
constexpr int kRefusalsPerSecond = 4;
constexpr int kLogLinesPerSecond = 10;

// The UDP port on which a LAN host announces its game every second, and the default TCP port of
// the game itself (the announcement says which port the host really listens on).
constexpr quint16 kDiscoveryPort = 47017;
constexpr quint16 kLanPort = 47018;
constexpr qint64 kAnnounceMs = 1000;
constexpr qint64 kOfferExpiresMs = 3500; // an offer not heard again for three announcements is gone
constexpr qsizetype kMaxOfferBytes = 512;

// The broker's TLS port, and the keep-alive after one and a half of which it gives up on a silent
// client and publishes its last will (libmosquitto takes no less than 5 s). A client that dies
// closes its connection at once, and the broker publishes the will then; one that falls silent
// with its connection open is announced by the host after three missed heartbeats, sooner.
constexpr quint16 kBrokerPort = 8883;
constexpr int kMqttKeepAliveS = 5;

} // namespace net
