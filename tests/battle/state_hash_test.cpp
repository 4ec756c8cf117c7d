// The match's fingerprint: the same match gives the same one after every throw, and any change to
// what it covers gives another.
#include "battle/battle_fixture.h"
#include "battle/battle_state.h"

#include "battle/model/state_hash.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <functional>
#include <vector>

using battletest::BattleTest;

// The class hashes incrementally: a fresh object already holds the FNV offset basis, and each byte
// is then folded into that running value.
TEST(StateHash, IsFnv1aOverLittleEndianBytes)
{
    // Worked values of 64-bit FNV-1a: the empty input and the single byte "a".
    EXPECT_EQ(model::StateHash().value(), 0xcbf29ce484222325ull);
    model::StateHash a;
    const unsigned char byte[] = {'a'};
    // One byte is one step: 0x61 is XORed into the basis, then the result is multiplied by the
    // 64-bit FNV prime, with overflow wrapping modulo 2^64.
    a.addBytes(byte);
    EXPECT_EQ(a.value(), 0xaf63dc4c8601ec8cull);
    // A whole number goes in as its eight little-endian bytes.
    model::StateHash n;
    // The explicit 64-bit type fixes the width at eight bytes. The value is the same 0x61 as the
    // letter above, but the seven zero bytes still multiply the hash, so the result is not that of
    // the single byte.
    n.add(std::int64_t{0x61});
    model::StateHash bytes;
    const unsigned char le[] = {0x61, 0, 0, 0, 0, 0, 0, 0};
    bytes.addBytes(le);
    EXPECT_EQ(n.value(), bytes.value());
}

// An image's pixels go in as red, green, blue: a 2 x 1 image of (1, 2, 3) and (4, 5, 6) adds its
// width and height as whole numbers, then the bytes 1 .. 6.
TEST(StateHash, AnImageIsItsSizeThenEachPixelsColours)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    model::StateHash h;
    h.add(image);
    model::StateHash expected;
    expected.add(std::int64_t{2});
    expected.add(std::int64_t{1});
    const unsigned char bytes[] = {1, 2, 3, 4, 5, 6};
    expected.addBytes(bytes);
    EXPECT_EQ(h.value(), expected.value());
}

// The cache of an image's rows gives the value a plain hash gives, whatever changed since its last use.
TEST(StateHash, TheImageCacheGivesThePlainHashAfterAnyChange)
{
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) % 256));
    struct Case {
        const char* what;
        std::function<void(QImage&)> change;
        std::int64_t before; // what the hash holds before the image
    };
    const Case cases[] = {
        {"the first time", [](QImage&) {}, 0},
        {"the same image again", [](QImage&) {}, 0},
        {"a pixel of the last row", [](QImage& i) { i.setPixel(39, 29, qRgb(9, 9, 9)); }, 0},
        {"a pixel of a middle row", [](QImage& i) { i.setPixel(3, 12, qRgb(1, 1, 1)); }, 0},
        {"a pixel of the first row", [](QImage& i) { i.setPixel(0, 0, qRgb(200, 0, 0)); }, 0},
        {"another hash before it", [](QImage&) {}, 7},
        {"another size", [](QImage& i) { i = i.copy(0, 0, 40, 29); }, 7},
    };
    model::ImageHashCache cache;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(image);
        model::StateHash plain;
        plain.add(c.before);
        plain.add(image);
        model::StateHash cached;
        cached.add(c.before);
        cache.add(cached, image);
        EXPECT_EQ(cached.value(), plain.value());
    }
}

TEST_F(BattleTest, TheSameMatchHasTheSameFingerprintAfterEveryThrow)
{
    // Restarts the battle from the seed and returns four fingerprints: one of the fresh round,
    // then one after each of the three throws.
    const auto play = [this](std::uint64_t seed) {
        battletest::BattleSetup setup;
        setup.seed = seed;
        setup.windExtremity = 20;
        setup.windGusts = true;
        frmBrontix* b = restartBattle(setup);
        std::vector<std::uint64_t> hashes{b->stateHash()};
        for (const auto& [angle, velocity] : {std::pair{45, 60}, std::pair{60, 70}, std::pair{30, 90}}) {
            // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
            // lambda has to return the list.
            EXPECT_TRUE(throwAndWait(angle, velocity));
            hashes.push_back(b->stateHash());
        }
        return hashes;
    };
    const std::vector<std::uint64_t> first = play(7);
    // Compares all four entries, so a replay that drifts apart only after a later throw fails too.
    EXPECT_EQ(play(7), first);
    const std::vector<std::uint64_t> other = play(8);
    EXPECT_NE(other.front(), first.front()) << "another seed builds another round";
    // Each throw changes the match (points, misses, craters, the turn, the gusts' draws).
    for (std::size_t i = 1; i < first.size(); ++i)
        EXPECT_NE(first[i], first[i - 1]) << "throw " << i;
}

TEST_F(BattleTest, AnyChangeToWhatTheFingerprintCoversChangesIt)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    const struct {
        const char* name;
        std::function<void(frmBrontix&)> change;
    } cases[] = {
        {"a skyline pixel", [](frmBrontix& f) { f.picBld->pset(300, 400, f.picBld->point(300, 400) ^ 1); }},
        {"a sky pixel", [](frmBrontix& f) { f.picBg->pset(5, 5, f.picBg->point(5, 5) ^ 0x100); }},
        {"a player's place", [](frmBrontix& f) { f.movePlayer(1, f.Player[1]->left() + 1, f.Player[1]->top()); }},
        {"a sprite pixel", [](frmBrontix& f) { f.Player[0]->pset(0, 0, platform::rgb(1, 2, 3)); }},
        {"points", [](frmBrontix& f) { f.lngPoints[1] += 1; }},
        {"a frag", [](frmBrontix& f) { f.intFrags[0] += 1; }},
        {"a miss", [](frmBrontix& f) { f.intMisses[1] += 1; }},
        {"a miss mark", [](frmBrontix& f) { f.intMissMark[1] += 1; }},
        {"the players hit", [](frmBrontix& f) { f.strDead += QLatin1Char('1'); }},
        {"a holding", [](frmBrontix& f) { battlestate::setHolding(f, 0, 2, true); }},
        {"the turn", [](frmBrontix& f) { battlestate::setTurn(f, 1); }},
        {"the rounds won", [](frmBrontix& f) { battlestate::setRounds(f, 1, 0, 2); }},
        {"the wind", [](frmBrontix& f) { f.dblWind += 0.01; }},
        {"the wind's direction", [](frmBrontix& f) { f.intWindDir = static_cast<std::int16_t>(f.intWindDir == 1 ? 2 : 1); }},
        {"one draw of the match stream", [](frmBrontix& b) { b.battle.rnd(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = b->stateHash();
        EXPECT_EQ(b->stateHash(), before) << "reading it changed it";
        c.change(*b);
        EXPECT_NE(b->stateHash(), before);
    }
}
