// The order of the random draws over whole rounds. A model of the rules, written apart from the
// game, reads the same recorded stream as the game and says what the field, the wind and the
// holdings must show afterwards and how many draws the game must have taken by then. Any change in
// which draws are taken, or in their order, shows as a different city, wind or award.
#include "battle_fixture.h"
#include "battle_state.h"
#include "recorded_stream.h"

#include <QLabel>
#include <QStringList>
#include <cmath>
#include <set>

namespace {

using battlestate::Draws;
using battlestate::RecordedStream;
using battletest::BattleSetup;
using battletest::BattleTest;

int floorOf(double v) { return static_cast<int>(std::floor(v)); }
// Two decimals, halves to even (the default rounding mode): the wind's strength.
double round2(double v) { return std::nearbyint(v * 100) / 100; }

constexpr int kGround = 466;
constexpr int kCityEnd = 720;
constexpr std::int32_t kLit = platform::rgb(229, 244, 182);
constexpr std::int32_t kDark = platform::rgb(50, 50, 50);
constexpr std::int32_t kArrow = platform::rgb(220, 220, 220);
constexpr std::int32_t kDaySkyTop = platform::rgb(3, 61, 155);
constexpr std::int32_t kNightSkyTop = platform::rgb(46, 11, 71);
constexpr int kSpecks = 22;          // per dissolved row of a vaporized building
constexpr int kCrumbleDraws = 8000;  // 4000 pixels of a vaporized sprite, x and y each

struct Building {
    int left = 0;
    int w = 0;
    int h = 0;
    int roofGrey = 0;
    std::vector<bool> lit; // storey by storey from the ground up, left to right in a storey
};

// The match as the rules describe it, fed from the recorded stream.
class Model {
public:
    Model(const RecordedStream& s, const BattleSetup& setup)
        : draws(s)
        , set(setup)
    {
    }

    Draws draws;
    BattleSetup set;
    bool day = false;
    std::vector<Building> city;
    std::array<int, 4> home{}; // the building each player stands on
    int windDir = 0;
    double wind = 0;
    int thrower = 0;
    std::array<int, 4> misses{};
    std::array<int, 4> mark{};
    std::array<std::array<bool, 4>, 4> holds{};
    QString dead;
    std::set<int> missesAtKills; // the d of every award decided so far

    double r() { return draws.r(); }

    void buildRound()
    {
        day = set.timeOfDay == 2 || (set.timeOfDay == 1 && floorOf(2 * r()) == 0);
        const int n = set.players;
        std::array<int, 4> roof{};
        for (int k = 0; k < n; ++k) {
            constexpr int kFirst2[] = {1, 7};
            constexpr int kFirst4[] = {1, 3, 7, 9};
            roof[k] = n == 2 ? kFirst2[k] + floorOf(3 * r()) : kFirst4[k] + floorOf(2 * r());
        }
        constexpr int kTopGrey[] = {98, 85, 75, 150, 170, 125};
        city.clear();
        for (int x = 0; x < kCityEnd;) {
            Building b;
            const int c = floorOf(3 * r()) + (day ? 3 : 0);
            b.h = (floorOf(r() * set.buildingHeight) + 5) * 18;
            b.w = (floorOf(3 * r()) + 4) * 12;
            const std::pair<int, int> fits[] = {{612, 60}, {624, 48}, {636, 84}, {648, 72}, {660, 60}, {672, 48}};
            for (const auto& [at, w] : fits)
                if (x == at)
                    b.w = w;
            b.left = x;
            b.roofGrey = kTopGrey[c];
            for (int dy = 0; dy <= b.h - 18; dy += 18)
                for (int dx = 0; dx <= b.w - 12; dx += 12)
                    b.lit.push_back(floorOf(2 * r()) == 0);
            x += b.w;
            city.push_back(b);
        }
        // A roof number past the end of a short city: the game stands that player on the last building.
        for (int k = 0; k < n; ++k)
            home[k] = std::min(roof[k], static_cast<int>(city.size()) - 1);
        dead.clear();
        mark = misses;
        windDir = floorOf(2 * r()) + 1;
        if (set.windExtremity != 0)
            wind = round2(set.windExtremity * 0.01 * r() + 0.01);
    }

    void gust()
    {
        if (!set.windGusts)
            return;
        wind = round2(set.windExtremity * 0.01 * r() + 0.01);
        windDir = floorOf(2 * r()) + 1;
    }

    bool roundOver() const
    {
        if (set.players == 2)
            return dead.size() > 0;
        const bool left = dead.contains(QLatin1Char('0')) && dead.contains(QLatin1Char('1'));
        const bool right = dead.contains(QLatin1Char('2')) && dead.contains(QLatin1Char('3'));
        return dead.size() >= 3 || left || right;
    }

    int next(int p) const
    {
        if (set.players == 2)
            return 1 - p;
        constexpr int kCycle[] = {2, 3, 1, 0}; // 0 -> 2 -> 1 -> 3 -> 0
        for (int i = 0; i < 4; ++i) {
            p = kCycle[p];
            if (roundOver() || !dead.contains(QString::number(p)))
                return p;
        }
        return p;
    }

    int firstOpponent() const
    {
        for (int i = 0; i < set.players; ++i)
            if (set.players == 2 ? i != thrower : i / 2 != thrower / 2)
                if (!dead.contains(QString::number(i)))
                    return i;
        return -1;
    }

    void miss()
    {
        ++misses[thrower];
        const int p = next(thrower);
        gust();
        thrower = p;
    }

    // A kill of `victim`; a nuke on the thrower's own roof dissolves his building first.
    void kill(int victim, bool nuke)
    {
        const int t = thrower;
        if (nuke) {
            const int rows = city[home[t]].h + 2; // from the ground row 466 up to the row above the roof
            for (int i = 0; i < rows * kSpecks + kCrumbleDraws; ++i)
                r();
            holds[t][1] = false; // used up by the throw
        }
        dead += QString::number(victim);
        const int p = next(t);
        gust();
        const int j = floorOf(3 * r()) + 1;
        const int d = misses[t] - mark[t];
        const int rr = d >= 1 && d <= 3 ? floorOf(9 * r()) + 1 : 0;
        missesAtKills.insert(d);
        if ((d == 0 || (d >= 1 && d <= 3 && rr > d + 1)) && !holds[p][j])
            holds[t][j] = true;
        if (set.players == 4)
            mark[t] = misses[t];
        thrower = p;
        if (roundOver())
            buildRound();
    }
};

struct Case {
    const char* name;
    std::int16_t players;
    std::int16_t buildingHeight;
    std::int16_t timeOfDay;
    std::int16_t windExtremity;
    bool windGusts;
    const char* script; // M a miss, K a kill of the first opponent standing, N a nuke on the own roof
    std::vector<int> awardsAfter; // the killers' misses since their mark at the script's kills
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DrawOrderTest : public BattleTest, public testing::WithParamInterface<Case> {
protected:
    void expectField(const Model& m)
    {
        frmBrontix* b = battle();
        QStringList wrong;
        if (bg(0, 0) != (m.day ? kDaySkyTop : kNightSkyTop))
            wrong << QStringLiteral("sky");
        for (std::size_t i = 0; i < m.city.size(); ++i) {
            const Building& k = m.city[i];
            const QString at = QStringLiteral("building %1 at %2: ").arg(i).arg(k.left);
            if (solid(k.left, kGround - 1))
                wrong << at + QStringLiteral("no sky column on its left");
            if (bld(k.left + 1, kGround - k.h) != platform::rgb(k.roofGrey, k.roofGrey, k.roofGrey))
                wrong << at + QStringLiteral("roof grey or height");
            if (solid(k.left + 1, kGround - k.h - 1))
                wrong << at + QStringLiteral("taller than drawn");
            const int columns = k.w / 12;
            for (std::size_t n = 0; n < k.lit.size(); ++n) {
                const int dy = static_cast<int>(n) / columns * 18;
                const int dx = static_cast<int>(n) % columns * 12;
                if (bld(k.left + dx + 5, 456 - dy) != (k.lit[n] ? kLit : kDark))
                    wrong << at + QStringLiteral("window %1").arg(n);
            }
        }
        if (solid(kCityEnd, kGround - 1))
            wrong << QStringLiteral("the city runs past 720");
        for (int i = 0; i < m.set.players; ++i) {
            const Building& k = m.city[m.home[i]];
            const platform::PictureBox* p = b->Player[i];
            if (p->left() != floorOf(k.left + k.w / 2.0 - battletest::kSpriteWidth / 2.0)
                || p->top() != kGround - k.h - battletest::kSpriteHeight)
                wrong << QStringLiteral("player %1 not on building %2").arg(i).arg(m.home[i]);
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 6).join(QStringLiteral("; ")).toStdString();
    }

    void expectWindShown(const Model& m)
    {
        frmBrontix* b = battle();
        const int w = static_cast<int>(std::nearbyint(m.wind * 100));
        EXPECT_EQ(b->lblWind->text(), QString::number(w) + QStringLiteral(" pps"));
        const int L = 2 * (w / 2) + 2;
        const int tip = m.windDir == 1 ? 40 - L : 44 + L;
        const int otherTip = m.windDir == 1 ? 44 + L : 40 - L;
        EXPECT_EQ(b->picArrow->point(tip, 6), kArrow) << "the arrow points the model's way";
        EXPECT_NE(b->picArrow->point(otherTip, 6), kArrow);
    }

    void expectState(const Model& m, const RecordedStream& stream, const char* after)
    {
        SCOPED_TRACE(after);
        frmBrontix* b = battle();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(stream.taken(), std::optional<std::size_t>(m.draws.taken())) << "draws taken";
        EXPECT_TRUE(b->windowTitle().startsWith(m.set.names[m.thrower] + QStringLiteral(" - ")))
            << b->windowTitle().toStdString() << ", expected player " << m.thrower;
        for (int p = 0; p < m.set.players; ++p)
            for (int j = 1; j <= 3; ++j)
                EXPECT_EQ(battlestate::holds(*b, p, j), m.holds[p][j]) << "player " << p << " type " << j;
        expectWindShown(m);
    }

    // The opponent steps into the air above the thrower's hand; a throw straight up meets him.
    bool killFirstOpponent(const Model& m)
    {
        frmBrontix* b = battle();
        const int victim = m.firstOpponent();
        if (victim < 0)
            return false;
        b->movePlayer(victim, b->imgProjectile->left() - 12, b->imgProjectile->top() - 60);
        return throwAndWait(90, 60);
    }

    // A nuke dropped from the hand falls onto the thrower's own roof.
    bool nukeOwnRoof()
    {
        // The thrower is given the nuke he throws (the throw uses it up, as an award would be).
        battlestate::setHolding(*battle(), battle()->intPlayer, 1, true);
        battle()->picSelect_Click(1);
        return throwAndWait(90, 0);
    }
};

TEST_P(DrawOrderTest, WholeRoundsDrawInTheRulesOrder)
{
    const Case& c = GetParam();
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        BattleSetup setup;
        setup.players = c.players;
        setup.buildingHeight = c.buildingHeight;
        setup.timeOfDay = c.timeOfDay;
        setup.windExtremity = c.windExtremity;
        setup.windGusts = c.windGusts;
        setup.fragLimit = 50;
        setup.seed = seed;
        frmBrontix* b = restartBattle(setup);
        ASSERT_NE(b, nullptr);

        const RecordedStream stream(b->battle.stream(), seed * 7919 + static_cast<std::uint64_t>(c.players), 60000);
        Model m(stream, setup);
        m.buildRound();
        b->GameLoad();
        expectField(m);
        expectState(m, stream, "the round's construction");
        if (HasFailure())
            return;

        int step = 0;
        for (const char* s = c.script; *s; ++s, ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << " " << *s);
            switch (*s) {
            case 'M':
                ASSERT_TRUE(throwAndWait(90, 999));
                m.miss();
                break;
            case 'K': {
                const int victim = m.firstOpponent();
                ASSERT_TRUE(killFirstOpponent(m));
                m.kill(victim, false);
                break;
            }
            case 'N':
                ASSERT_TRUE(nukeOwnRoof());
                m.kill(m.thrower, true);
                break;
            default:
                continue;
            }
            expectState(m, stream, "the throw");
            if (*s != 'M' && m.dead.isEmpty())
                expectField(m); // the kill ended the round: the next one was built
            if (HasFailure())
                return; // one wrong draw shifts everything after it
        }
        EXPECT_EQ(m.missesAtKills, std::set<int>(c.awardsAfter.begin(), c.awardsAfter.end()))
            << "the script no longer reaches the awards it was written for";
    }
}

// 1 vs 1 turns alternate 0, 1, 0 ...; 2 vs 2 go 0, 2, 1, 3 round the living. The scripts reach
// awards after 0 to 4 misses and nukes that take the thrower with his building.
const Case kCases[] = {
    {"OneVsOneCalmDayLow", 2, 4, 2, 0, false, "K MMK MMMMK N", {0, 1, 2}},
    {"OneVsOneStormNightHigh", 2, 12, 3, 35, true, "MMK MMMMK MMMMMMK", {1, 2, 3}},
    {"OneVsOneRandomSkyGusts", 2, 8, 1, 20, true, "MMMMMMMMK MK K", {0, 4}},
    {"OneVsOneCalmGustsRandomSky", 2, 12, 1, 0, true, "MN MMMK N", {0, 1}},
    {"OneVsOneWindNoGusts", 2, 6, 2, 35, false, "MMMK MMMMMMMK", {1, 3}},
    {"TwoVsTwoCalmDay", 4, 8, 2, 0, false, "MKMMK MMK N", {0, 1}},
    {"TwoVsTwoStormRandomSky", 4, 12, 1, 35, true, "K MMMMK MMK", {0, 1, 3}},
    {"TwoVsTwoNightGusts", 4, 4, 3, 10, true, "MMMMMMMMKK MKMK", {0, 1, 2}},
    {"TwoVsTwoCalmGustsNukes", 4, 10, 1, 0, true, "N MMN K", {0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Settings, DrawOrderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
