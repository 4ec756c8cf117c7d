// Sample messages and turns for the network tests: one well-formed message of every type, with the
// values of a small real match.
#pragma once

#include "net/invite.h"
#include "net/messages.h"

#include <QString>

namespace nettest {

// The code is parsed on the first call and the same object is handed out afterwards. The parse
// result is dereferenced unchecked, so the literal must stay one that InviteCode::parse accepts.
inline const net::InviteCode& sampleCode()
{
    static const net::InviteCode code = *net::InviteCode::parse(u"K7M2-QX9P");
    return code;
}

// A throw of seat `player`: a war projectile digging through its own building, its points rising
// while it flies on, after the player picked it.
inline net::Turn sampleTurn(int player, std::uint64_t hash = 0x0123456789abcdefu)
{
    using model::Step;
    using model::StepKind;
    net::Turn t;
    t.before = {{StepKind::Weapon, 2}, {StepKind::Arrow, 1}};
    t.record.player = static_cast<std::int16_t>(player);
    t.record.command = {model::Weapon::War, QStringLiteral("270"), QStringLiteral("30")};
    // Five rounds of three steps add 15; the rising points add 6 and the closing pair 2, so 23
    // steps in all.
    for (int i = 0; i < 5; ++i)
        t.record.steps.insert(t.record.steps.end(), {{StepKind::Flight}, {StepKind::Flight}, {StepKind::Collision}});
    // Only these flights set the third field, climbing from 1 to 6.
    for (std::uint32_t p = 1; p <= 6; ++p)
        t.record.steps.push_back({StepKind::Flight, 0, p});
    t.record.steps.insert(t.record.steps.end(), {{StepKind::Flight}, {StepKind::Collision}});
    t.record.ended = true;
    // The hash is the caller's number, not computed from the steps, so turns of one player can be
    // told apart by it alone.
    t.record.hash = hash;
    return t;
}

// Common fields are filled first, then each case overwrites what its type needs. The seat argument
// survives only for Throw, Desync, Chat, Heartbeat and Leave; the other types replace it with the
// host seat or kNoSeat.
inline net::Message sample(net::MessageType type, int seat = 1, qint64 seq = 7)
{
    using net::MessageType;
    net::Message m;
    m.type = type;
    m.match = sampleCode().matchId();
    m.seat = seat;
    m.seq = seq;
    switch (type) {
    case MessageType::Hello:
        m.seat = net::kNoSeat;
        m.name = QStringLiteral("Ben");
        m.character = QStringLiteral("Robo Brontix");
        break;
    case MessageType::Welcome:
        m.seat = net::kHostSeat;
        m.to = QStringLiteral("tcp-127.0.0.1-40001");
        m.assigned = 1;
        // Both the top and the lowest bit are set, so neither a signed 64-bit integer nor a double
        // can hold this value exactly.
        m.seed = 0xfeedfacecafebeefu;
        m.settings.intGameType = 2;
        m.settings.dblGravity = 12.5;
        m.settings.intFragLimit = 7;
        // Ben's entry repeats the seat in assigned and the address in to; change them together.
        m.roster = {{0, QStringLiteral("Anna"), QStringLiteral("Classic Brontix"), QStringLiteral("host"), 3, true},
                    {1, QStringLiteral("Ben"), QStringLiteral("Robo Brontix"), QStringLiteral("tcp-127.0.0.1-40001"), 1, true}};
        break;
    case MessageType::Refuse:
        m.seat = net::kHostSeat;
        m.to = QStringLiteral("tcp-127.0.0.1-40002");
        m.reason = QStringLiteral("The match is full");
        break;
    case MessageType::Throw:
        m.index = 4;
        // The same seat goes into the turn, so sender and thrower agree: seat 0 gives player 0.
        m.turn = sampleTurn(seat);
        break;
    case MessageType::Dropped:
        m.seat = net::kHostSeat;
        m.lost = 2;
        m.reason = QStringLiteral("Cleo was lost: no word from it for 3 s");
        break;
    case MessageType::CatchUp:
        m.seat = net::kHostSeat;
        m.to = QStringLiteral("tcp-127.0.0.1-40003");
        m.first = 2;
        // Different players and hashes 1 and 2 make a swapped order visible.
        m.throws = {sampleTurn(2, 1), sampleTurn(1, 2)};
        m.last = false;
        break;
    case MessageType::Desync:
        m.index = 3;
        m.hash = 0xdeadbeef00000001u;
        break;
    case MessageType::End:
        m.seat = net::kHostSeat;
        m.reason = QStringLiteral("Dan did not come back within 60 s");
        break;
    case MessageType::Watch:
        m.seat = net::kNoSeat;
        m.name = QStringLiteral("Eve");
        break;
    case MessageType::Chat: m.text = QStringLiteral("Nice throw, Anna"); break;
    case MessageType::Start: m.seat = net::kHostSeat; break;
    case MessageType::Heartbeat:
    case MessageType::Leave: break;
    }
    return m;
}

} // namespace nettest
