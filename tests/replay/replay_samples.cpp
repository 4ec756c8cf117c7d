// The sample replay and the comparison of two replays.
#include "replay/replay_samples.h"

#include <limits>
#include <sstream>

namespace replaytest {

namespace {

using model::Step;
using model::StepKind;

// A flight of ticks with a collision test after every second one, ended by a last collision test.
std::vector<Step> flight(int ticks, std::uint32_t within = 0)
{
    // Five ticks give F F C F F C F C, 8 steps in all. An even count ends in two collision tests
    // running, as the last tick's own test is followed by the closing one.
    std::vector<Step> s;
    for (int i = 1; i <= ticks; ++i) {
        s.push_back({StepKind::Flight, 0, within});
        if (i % 2 == 0)
            s.push_back({StepKind::Collision, 0, within});
    }
    s.push_back({StepKind::Collision, 0, within});
    return s;
}

// The two must be different vectors, since insert may not take iterators into the vector it grows.
void append(std::vector<Step>& to, const std::vector<Step>& steps) { to.insert(to.end(), steps.begin(), steps.end()); }

// Angle and velocity stay text, so that "045" keeps its leading zero. The throw comes out ended; a
// test that wants one in flight clears the flag itself.
model::ThrowRecord throwOf(std::int16_t player, model::Weapon w, const char* angle, const char* velocity,
                           std::vector<Step> steps, std::uint64_t hash)
{
    model::ThrowRecord t;
    t.player = player;
    t.command = {w, QString::fromLatin1(angle), QString::fromLatin1(velocity)};
    t.steps = std::move(steps);
    t.ended = true;
    t.hash = hash;
    return t;
}

} // namespace

replay::Replay sampleReplay()
{
    modMain::MatchSettings settings;
    settings.intGameType = 2;
    // It takes 17 significant digits to bring this value back; with 16 it would read back as 19.7.
    settings.dblGravity = 0.1 * 197; // 19.700000000000003: not the nearest double to 19.7
    settings.intFragLimit = 2;
    settings.intWindExtremity = modMain::kWindExtremityMax;
    settings.intBuildingHeight = modMain::kBuildingHeightMin;
    settings.intTimeOfDay = modMain::kNight;
    settings.blnWindGusts = false;
    replay::Replay r;
    // The seed has its top bit set, so it does not fit a signed 64-bit number. The names cover one
    // letter, the longest length accepted (15) and characters outside ASCII, one of them a
    // surrogate pair in UTF-16.
    r.header = replay::makeHeader(0xFEDCBA9876543210ull, settings,
                                  {{QStringLiteral("Anna"), QStringLiteral("Classic Brontix"), 0},
                                   {QString::fromUtf8("Zo\u00eb \U0001F34C"), QStringLiteral("Robo Brontix"), 3},
                                   {QStringLiteral("Fifteen letters"), QStringLiteral("Suit Brontix"), 5},
                                   {QStringLiteral("D"), QString::fromUtf8("K\u00f6nig"), 1}});
    r.record.seed = r.header.seed;
    r.record.prelude = {{StepKind::Code, 2}, {StepKind::Weapon, 1}, {StepKind::Weapon, 0}};

    // With the two parts appended below, this makes 46 + 19 + 13 = 78 steps.
    std::vector<Step> war = flight(30);
    append(war, flight(12, 1)); // it digs through low enough to pay: the flight goes on in the points' wait
    append(war, flight(8, 3));
    std::vector<Step> switched = flight(5);
    switched.push_back({StepKind::Weapon, 3});
    append(switched, flight(40));
    std::vector<Step> flown = flight(20);
    // All four arrow values once, then the same arrow twice running, so that repeated equal steps
    // must survive too, and one step at the longest pause.
    for (std::int16_t arrow = 0; arrow < 4; ++arrow)
        flown.push_back({StepKind::Arrow, arrow});
    append(flown, {{StepKind::Arrow, 1, 0}, {StepKind::Arrow, 1, 0}, {StepKind::Arrow, 3, replay::kMaxPause}});
    append(flown, flight(15));

    // The hashes sit at the edges of 64 bits: all ones, one, the top bit alone, a leading zero
    // digit, zero and the largest signed value. The writer test's expected line count depends on
    // how many throws and round ends stand here.
    r.record.throws = {
        throwOf(0, model::Weapon::War, "270", "30", war, 0xFFFFFFFFFFFFFFFFull),
        throwOf(2, model::Weapon::Banana, "045", "60", flight(55), 0x0000000000000001ull),
        throwOf(1, model::Weapon::Magnetic, "0", "999", switched, 0x8000000000000000ull),
        throwOf(3, model::Weapon::Nuke, "90", "0", flight(2), 0x0123456789ABCDEFull),
        throwOf(0, model::Weapon::Banana, "80", "65", flown, 0),
        throwOf(2, model::Weapon::Banana, "1", "100", flight(61), 0x7FFFFFFFFFFFFFFFull),
    };
    // Counted in throws from 1: the rounds end after the fourth and the sixth. The result must
    // count as many rounds as there are entries here, or it is refused.
    r.roundEnds = {4, 6};
    r.result = replay::Result{true, {2, 0}, {31234, -5000, std::numeric_limits<std::int32_t>::min(), 25000}, {2, 0, 1, 0}};
    return r;
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', from);
        // A last line without a line end is kept as it is: "a\nb" gives "a\n" and "b", while "a\n"
        // gives one line and empty input none.
        const qsizetype to = end < 0 ? bytes.size() : end + 1;
        lines.append(bytes.sliced(from, to - from));
        from = to;
    }
    return lines;
}

// Undoes linesOf exactly, because each line kept its own end.
QByteArray joined(const QList<QByteArray>& lines) { return lines.join(); }

// Gathers every part that differs, in file order, such as "seed; throw 2; ". The note is not
// compared.
std::string difference(const replay::Replay& a, const replay::Replay& b)
{
    std::ostringstream d;
    const replay::Header& x = a.header;
    const replay::Header& y = b.header;
    if (x.format != y.format || x.gameVersion != y.gameVersion || x.simulation != y.simulation)
        d << "versions; ";
    if (x.seed != y.seed || a.record.seed != b.record.seed)
        d << "seed; ";
    if (x.settings != y.settings)
        d << "settings; ";
    if (x.players != y.players)
        d << "players; ";
    if (a.record.prelude != b.record.prelude)
        d << "prelude; ";
    if (a.record.throws.size() != b.record.throws.size())
        d << "throw count " << a.record.throws.size() << " vs " << b.record.throws.size() << "; ";
    // Only the throws both have are compared; with 6 against 5, the sixth shows in the count
    // alone.
    for (std::size_t i = 0; i < std::min(a.record.throws.size(), b.record.throws.size()); ++i) {
        const model::ThrowRecord& p = a.record.throws[i];
        const model::ThrowRecord& q = b.record.throws[i];
        if (p.player != q.player || !(p.command == q.command) || p.steps != q.steps || p.ended != q.ended
            || p.hash != q.hash)
            d << "throw " << i + 1 << "; ";
    }
    if (a.roundEnds != b.roundEnds)
        d << "round ends; ";
    if (a.result != b.result)
        d << "result; ";
    return d.str();
}

} // namespace replaytest
