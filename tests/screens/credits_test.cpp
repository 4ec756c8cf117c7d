// The credits: the surface sized by the count line, the centred lines with their shadow, the
// scroll and its end, the keys that close the window, and credits files that lie or are missing.
#include "screens/screen_helpers.h"

#include "platform/clock.h"
#include "platform/system.h"
#include "screens/credits_reader.h"
#include "screens/frmCredits.h"
#include "screens/frmSplash.h"
#include "shared/numeric.h"

#include <QTest>
#include <cmath>

using screentest::MediaFolder;
// Opens the credits window on small credits files and checks its pixels, its counters and the
// window that follows it. Where a test needs its own text, openCredits writes Credits.txt and
// shows the window; platform::runFor and runUntil then move the clock, so scroll positions and
// times can be compared exactly. Text is found by its first pixels that are not black and compared
// with the same text drawn alone on a probe picture. Two tests give the height and clipping rules
// plain numbers instead. Loops that open windows reset the program after each turn, because the
// next turn reaches its window through the same get().
class CreditsTest : public screentest::ScreenTest {};

namespace {

// Both members are set together or stay -1 together, so testing top alone is enough to tell
// whether there is any ink.
struct Ink {
    int top = -1;  // first row holding a pixel that is not black, -1 when none
    int left = -1; // first column holding one
};

// Scans the rows from fromRow up to but not including toRow, cut to the picture's height. Colour 0
// counts as background, so this only works on a black surface.
Ink inkWithin(const platform::PictureBox& pic, int fromRow, int toRow)
{
    Ink ink;
    for (int y = std::max(fromRow, 0); y < std::min(toRow, pic.scaleHeight()); ++y)
        for (int x = 0; x < pic.scaleWidth(); ++x)
            if (pic.point(x, y) != 0) {
                if (ink.top < 0)
                    ink.top = y;
                // The leftmost ink may lie in a lower row than the topmost, so the scan cannot
                // stop at the first pixel it finds.
                if (ink.left < 0 || x < ink.left)
                    ink.left = x;
            }
    return ink;
}

// Where the ink of a text begins, relative to the point it is drawn at, in the credits font.
Ink inkOfText(const QFont& font, const QString& text)
{
    // The text must leave some ink: for an empty one the -1 would come back as -11. It must also
    // start within the 400 by 80 probe.
    constexpr int kMargin = 10; // room for glyphs that reach left of or above their point
    platform::PictureBox probe;
    probe.resize(400, 80);
    probe.setBackColor(0);
    probe.setTextFont(font);
    probe.drawText(kMargin, kMargin, text, platform::rgb(224, 224, 224));
    Ink ink = inkWithin(probe, 0, 80);
    ink.top -= kMargin;
    ink.left -= kMargin;
    return ink;
}

// The file is in place before the window is asked for and shown, so whichever of the two steps
// reads it finds it there.
frmCredits* openCredits(MediaFolder& media, const QByteArray& file)
{
    media.addText(QStringLiteral("Credits.txt"), file);
    frmCredits* credits = frmCredits::get();
    credits->show();
    return credits;
}

} // namespace

TEST_F(CreditsTest, LinesAreCentredOnASurfaceSizedByTheCountLine)
{
    struct Case {
        const char* name;
        QByteArray file;
        QStringList lines;
    };
    const Case cases[] = {
        {"three lines", "3\r\nAlpha\r\nBeta line\r\nGamma\r\n", {"Alpha", "Beta line", "Gamma"}},
        {"an empty line keeps its height", "3\r\nAlpha\r\n\r\nGamma\r\n", {"Alpha", "", "Gamma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaFolder media;
        frmCredits* credits = openCredits(media, c.file);
        const int h = credits->intLineHeight;
        ASSERT_GT(h, 10);
        EXPECT_EQ(credits->picCredits->height(), 3 * h + 150);
        EXPECT_EQ(credits->lngCreditsHeight, 3 * h + 146); // inside the 2-pixel frame
        EXPECT_EQ(credits->lngCreditsWidth, 503);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Each line takes h + 3 rows. The empty second line must leave its band black while
            // the third still starts at 2h + 6.
            const int lineTop = i * (h + 3); // 0, h + 3, 2h + 6
            const Ink ink = inkWithin(*credits->picCredits, lineTop, lineTop + h + 3);
            if (c.lines[i].isEmpty()) {
                EXPECT_EQ(ink.top, -1);
                continue;
            }
            const Ink glyph = inkOfText(credits->picCredits->textFont(), c.lines[i]);
            const int width = credits->picCredits->textWidth(c.lines[i]);
            // The surface is 503 wide, so an even text width leaves a half: a width of 100 gives
            // 251.5 - 50 = 201.5. The test has to round that half as the window does, or the
            // column is off by one.
            const int left = static_cast<int>(num::roundEven(503 / 2.0 - width / 2.0));
            // The band's first ink has to be the grey text's, so the shadow may not add ink above
            // it or to its left.
            EXPECT_EQ(ink.top, lineTop + 3 + glyph.top) << "grey text 3 pixels below the line's top";
            EXPECT_EQ(ink.left, left + 3 + glyph.left);
        }
        testsupport::resetProgram();
    }
}

TEST_F(CreditsTest, TheTextRisesOnePixelPerTickUntilCreditsCompleted)
{
    MediaFolder media;
    frmCredits* credits = openCredits(media, "1\r\nAlpha\r\n");
    const std::int64_t start = platform::tickCount();
    const int H = credits->lngCreditsHeight;
    // At 351 the surface lies just below the 351 visible rows, which is why the screen is still
    // black.
    EXPECT_EQ(credits->lngScrollY, 351);
    EXPECT_EQ(inkWithin(*credits->picScreen, 0, 351).top, -1);
    // A tick copies first and then steps up: 100 ticks of 25 ms copy at y = 351 down to 252 and
    // leave lngScrollY at 251.
    platform::runFor(100 * 25);
    EXPECT_EQ(credits->lngScrollY, 251);
    // The 100th copy was made at y = 252; the grey text lies 3 pixels into it.
    const Ink glyph = inkOfText(credits->picCredits->textFont(), QStringLiteral("Alpha"));
    EXPECT_EQ(inkWithin(*credits->picScreen, 0, 351).top, 252 + 3 + glyph.top);
    EXPECT_FALSE(credits->blnCompleted);
    ASSERT_TRUE(platform::runUntil([&] { return credits->blnCompleted; }, 60000));
    // The copies run from y = 351 to y = -H, both included, which makes 351 + H + 1 ticks. With a
    // line height of 23, H is 169 and the scroll ends after 521 ticks, or 13025 ms.
    EXPECT_EQ(platform::tickCount() - start, 25 * (351 + H + 1));
    EXPECT_FALSE(credits->tmrCredits.isEnabled());
    const Ink message = inkWithin(*credits->picScreen, 0, 351);
    // The surface has left the screen by now, so this ink is the closing message. Its top row lies
    // at most one line height below 175, the middle of 351.
    EXPECT_GE(message.top, 175);
    EXPECT_LE(message.top, 175 + credits->intLineHeight);
    EXPECT_TRUE(screentest::shown(credits)) << "the window stays until closed";
}

TEST_F(CreditsTest, SpaceEscapeAndEnterCloseTheCreditsForAFreshTitle)
{
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        MediaFolder media;
        frmCredits* credits = openCredits(media, "1\r\nAlpha\r\n");
        platform::runFor(500);
        // A key that does not close the window is tried first, so that the closing below can only
        // come from the key under test.
        QTest::keyClick(credits, Qt::Key_A);
        EXPECT_EQ(frmCredits::current(), credits) << "another key does nothing";
        EXPECT_EQ(frmSplash::current(), nullptr);
        QTest::keyClick(credits, key);
        EXPECT_EQ(frmCredits::current(), nullptr);
        EXPECT_TRUE(screentest::shown(frmSplash::current()));
        platform::runFor(1);
        EXPECT_FALSE(platform::programEnded());
        // Without the reset the title opened in this turn would still be current, and the next
        // turn's check that there is none would fail.
        testsupport::resetProgram();
    }
}

TEST_F(CreditsTest, TheCloseBoxAlsoOpensTheTitle)
{
    MediaFolder media;
    openCredits(media, "0\r\n")->unload();
    EXPECT_TRUE(screentest::shown(frmSplash::current()));
}

// The height follows the count line, not the lines present: a count of 5 over two lines still
// gives 5h + 150. The timer must run in each case, even for the empty file, whereas a file that is
// missing completes at once.
TEST_F(CreditsTest, ABadCountLineNeverMakesAGiantSurface)
{
    struct Case {
        const char* name;
        QByteArray file;
        int lines; // the surface is lines x h + 150 high; -1: the tallest surface, 32767
    };
    const Case cases[] = {{"not a number", "abc\r\nAlpha\r\n", 0},
                          {"negative", "-5\r\nAlpha\r\n", 0},
                          {"a few more than the file holds", "5\r\nAlpha\r\nBeta\r\n", 5},
                          {"millions more than the file holds", "99999999\r\nAlpha\r\nBeta\r\n", -1},
                          {"an exponent is not read", "1e300\r\nAlpha\r\n", 1},
                          {"empty file", "", 0},
                          {"no line end", "2", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaFolder media;
        frmCredits* credits = openCredits(media, c.file);
        EXPECT_EQ(credits->picCredits->height(), c.lines < 0 ? 32767 : c.lines * credits->intLineHeight + 150);
        EXPECT_TRUE(credits->tmrCredits.isEnabled());
        testsupport::resetProgram();
    }
}

// The rule is count x line height + 150, held between 150 and 32767. 1418 lines of 23 give 32614 +
// 150 = 32764 and just fit; one more would give 32787 and is clamped. A count that is infinite or
// not a number falls to 150, while the huge but finite 1e300 goes to the upper limit.
TEST_F(CreditsTest, TheSurfaceHeightRuleClampsToSaneSizes)
{
    struct Case {
        double count;
        int lineHeight;
        int height;
    };
    const Case cases[] = {{3, 23, 219},          {2.5, 20, 200},   {1418, 23, 32764}, {1419, 23, 32767},
                          {5000, 23, 32767},     {1e300, 23, 32767}, {-1e9, 23, 150},  {std::nan(""), 23, 150},
                          {INFINITY, 23, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(credits::surfaceHeight(c.count, c.lineHeight), c.height);
    }
}

// Every character 10 pixels wide, a surface 500 wide: a line of 1000 characters (10000 pixels) starts
// at 250 - 5000 = -4750. Character 468 is the first to end beyond -64 (at -60), character 531 the
// last to start before 564 (at 560).
TEST_F(CreditsTest, OnlyTheVisiblePartOfALongLineIsDrawn)
{
    const auto tenPixels = [](QChar) { return 10.0; };
    const credits::LinePart cut = credits::visiblePart(QString(1000, QLatin1Char('x')), 500, tenPixels);
    EXPECT_EQ(cut.from, 468);
    EXPECT_EQ(cut.count, 64);
    EXPECT_DOUBLE_EQ(cut.left, -70);
    // At 5120 pixels this line is far wider than the surface, yet its 512 characters come back
    // uncut, starting at -2310.
    const credits::LinePart whole = credits::visiblePart(QString(512, QLatin1Char('x')), 500, tenPixels);
    EXPECT_EQ(whole.from, 0);
    EXPECT_EQ(whole.count, 512);
    EXPECT_DOUBLE_EQ(whole.left, 250 - 2560);
    // Here the length is beyond 512, but 6000 pixels fit in 7000, so there is nothing to cut.
    const credits::LinePart narrow = credits::visiblePart(QString(600, QLatin1Char('x')), 7000, tenPixels);
    EXPECT_EQ(narrow.from, 0) << "a long line that fits is drawn whole";
    EXPECT_EQ(narrow.count, 600);
}

TEST_F(CreditsTest, MissingCreditsSayTheyAreCompletedAtOnce)
{
    MediaFolder media; // no Credits.txt
    frmCredits* credits = frmCredits::get();
    credits->show();
    // The clock has not run since show(), so completion cannot depend on a tick.
    EXPECT_TRUE(credits->blnCompleted);
    EXPECT_FALSE(credits->tmrCredits.isEnabled());
    EXPECT_NE(inkWithin(*credits->picScreen, 0, 351).top, -1);
    QTest::keyClick(credits, Qt::Key_Escape);
    EXPECT_TRUE(screentest::shown(frmSplash::current()));
}

TEST_F(CreditsTest, TheRealCreditsScrollAndEnd)
{
    frmCredits* credits = frmCredits::get();
    credits->show();
    EXPECT_EQ(credits->windowTitle(), QStringLiteral("Brontix Credits"));
    EXPECT_EQ(credits->size(), QSize(530, 351));
    EXPECT_GT(credits->lngCreditsHeight, 150);
    // At 25 ms a tick the limit allows 4800 ticks, enough for a surface height of 4448. Longer
    // credits need a longer limit here.
    EXPECT_TRUE(platform::runUntil([&] { return credits->blnCompleted; }, 120000));
}
