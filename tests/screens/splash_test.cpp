// The title screen: its window, the dance frames on one baseline, the dance, Start and Exit.
#include "screens/screen_helpers.h"

#include "platform/clock.h"
#include "platform/system.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QBackingStore>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using screentest::MediaFolder;
// Runs the title window on the virtual clock and checks what a player would see and hear. A test
// takes the window from frmSplash::get(), shows it, and then reads geometry, pixels or the twelve
// imgSplash frames: indexes 0 to 5 hold the first pose of six columns, 6 to 11 the second pose of
// the same columns. Tests that need known art fill a MediaFolder before they ask for the window.
// Time moves through platform::runFor, which drives the dance and also lets a closed window finish
// closing.
class SplashTest : public screentest::ScreenTest {};

namespace {

// The order is the column order: index k % 6 picks the character and k < 6 the pose, so k = 8
// gives "Robo Brontix" with "2.bmp".
const char* const kNames[] = {"Classic Brontix", "Rapper Brontix", "Robo Brontix",
                              "Sorcerer Brontix", "Space Brontix", "Suit Brontix"};

// The window as it looks with the widgets of the hidden frames really hidden and the shown ones
// painting themselves, without the dance row over them.
QImage asIfHidden(frmSplash& splash)
{
    std::array<bool, 12> shown{};
    for (std::size_t k = 0; k < 12; ++k) {
        shown[k] = splash.imgSplash[k]->isShown();
        splash.imgSplash[k]->setShown(true);
        splash.imgSplash[k]->setVisible(shown[k]);
    }
    splash.picDance->setVisible(false);
    const QImage image = splash.grab().toImage();
    splash.picDance->setVisible(true);
    for (std::size_t k = 0; k < 12; ++k) {
        splash.imgSplash[k]->setVisible(true);
        splash.imgSplash[k]->setShown(shown[k]);
    }
    return image;
}

// What the window shows on its screen: the pixels its repaints so far left in its backing store.
QImage onScreen(QWidget& window)
{
    // The repaint the last tick asked for: the virtual clock holds it back (the last paint was less
    // than a quarter second of clock time ago) until a driver returns; the next pump then paints.
    platform::runFor(0);
    platform::pump();
    const QPaintDevice* device = window.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    return image->copy(QRect(QPoint(0, 0), window.size() * image->devicePixelRatio()))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(SplashTest, TitleWindowLooksAsDesigned)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("Brontix 2 - The Return"));
    EXPECT_EQ(splash->size(), QSize(323, 180));
    EXPECT_EQ(splash->lblTitle->text(), QStringLiteral("Brontix 2 - The Return"));
    EXPECT_TRUE(splash->lblTitle->font().bold());
    EXPECT_DOUBLE_EQ(splash->lblTitle->font().pointSizeF(), 14.25);
    EXPECT_EQ(splash->cmdStart->geometry(), QRect(258, 152, 57, 21));
    EXPECT_EQ(splash->cmdExit->geometry(), QRect(9, 152, 57, 21));
    EXPECT_EQ(splash->palette().color(QPalette::Window), splash->backgroundColour());
    // The intro sound has been asked for by the time show() returns; no clock time has to pass.
    EXPECT_TRUE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/brontix2intro.wav")));
}

TEST_F(SplashTest, EveryFrameStandsOnTheBaselineOfItsColumn)
{
    // Frame heights chosen per box; the tops follow 70 - (height - 40): 45 -> 65, 60 -> 50.
    const int heights[12] = {45, 60, 40, 31, 146, 52, 60, 45, 41, 39, 100, 50};
    // The bitmaps are written before the window is made, because its boxes take their heights from
    // them.
    MediaFolder media;
    for (int k = 0; k < 12; ++k)
        media.addBitmap(QLatin1String(kNames[k % 6]) + (k < 6 ? "1.bmp" : "2.bmp"), 30, heights[k]);
    frmSplash* splash = frmSplash::get();
    splash->show();
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const platform::PictureBox* box = splash->imgSplash[static_cast<std::size_t>(k)];
        EXPECT_EQ(box->height(), heights[k]);
        // A top of 70 - (height - 40) is 110 - height, so the sum is 110 for any height. The 146
        // high frame starts at -36, above the window's edge.
        EXPECT_EQ(box->top() + box->height(), 110);
        // Both poses of a character share a column: k = 2 and k = 8 both stand at 24 + 48 * 2 =
        // 120.
        EXPECT_EQ(box->left(), 24 + 48 * (k % 6));
    }
    EXPECT_EQ(splash->imgSplash[0]->top(), 65);
    EXPECT_EQ(splash->imgSplash[1]->top(), 50);
}

TEST_F(SplashTest, FramesTakeTheWindowColourWhereTheyAreWhite)
{
    MediaFolder media;
    for (int k = 0; k < 12; ++k)
        media.addBitmap(QLatin1String(kNames[k % 6]) + (k < 6 ? "1.bmp" : "2.bmp"), 32, 40);
    frmSplash* splash = frmSplash::get();
    splash->show();
    const std::int32_t window = screens::colourValue(splash->backgroundColour());
    // If the window were white itself, the corner checks below would pass without any colour being
    // replaced.
    ASSERT_NE(window, platform::kWhite);
    for (const platform::PictureBox* box : splash->imgSplash) {
        EXPECT_EQ(box->point(0, 0), window);     // white corner
        // The opposite corner, the last pixel of a 32 x 40 bitmap.
        EXPECT_EQ(box->point(31, 39), window);
        EXPECT_EQ(box->point(16, 20), platform::rgb(200, 40, 40)); // the block stays
    }
}

TEST_F(SplashTest, TheDanceSwapsBothFramesOfEveryCharacterEvery150Ms)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    // The frames of one pose shown, the others hidden, and the mouse meeting the shown one.
    auto framesShown = [&](bool first) {
        // Compares each flag with the pose asked for: with first false, k = 7 gives (false ==
        // false), so that frame must be shown, while k = 1 must not be.
        for (std::size_t k = 0; k < 12; ++k)
            if (splash->imgSplash[k]->isShown() != ((k < 6) == first))
                return false;
        for (std::size_t k = 0; k < 6; ++k) {
            const DanceFrame* frame = splash->imgSplash[first ? k : k + 6];
            // isShown() is the frame's own flag, so the widget is checked separately: it must not
            // be hidden, and childAt() must find it at its centre rather than the other pose of
            // the same column.
            if (frame->isHidden() || splash->childAt(frame->geometry().center()) != frame)
                return false;
        }
        return true;
    };
    for (const DanceFrame* frame : splash->imgSplash)
        EXPECT_TRUE(frame->isShown()) << "until the first tick both frames show";
    // Stops one millisecond short of the interval, so that the next runFor(1) lands exactly on the
    // first tick at 150.
    platform::runFor(149);
    EXPECT_TRUE(splash->imgSplash[0]->isShown());
    EXPECT_TRUE(splash->imgSplash[6]->isShown());
    platform::runFor(1);
    EXPECT_TRUE(framesShown(true)) << "the first tick shows the six 1 frames";
    platform::runFor(150);
    EXPECT_TRUE(framesShown(false));
    platform::runFor(150);
    EXPECT_TRUE(framesShown(true));
}

// Frame sizes a player's own art may have (26..76 x 31..146), the two frames of a character
// differing: the window must look exactly as it would with the other frame's widget hidden. Frames
// wider than 48 pixels overlap the next column; frames taller than 75 reach up into the title.
TEST_F(SplashTest, TheDanceLooksAsHidingTheOtherFrameWouldForAnyFrameSizes)
{
    struct Case {
        QSize first, second;
        bool secondCoversMiddle; // frame 2's block covers the middle of frame 1, or frame 2 misses it
    };
    const Case cases[] = {{{26, 146}, {76, 31}, false},
                          {{76, 31}, {26, 146}, false},
                          {{40, 60}, {50, 40}, true},
                          {{35, 45}, {35, 45}, true},
                          {{76, 75}, {60, 31}, false},
                          {{40, 40}, {76, 76}, true}};
    const QColor firstBlock(20, 90, 200);
    const QColor secondBlock(200, 40, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.width() << "x" << c.first.height() << " then "
                                        << c.second.width() << "x" << c.second.height());
        MediaFolder media;
        for (const char* name : kNames) {
            const QString base = media.file(QStringLiteral("characters/") + QLatin1String(name));
            screentest::writeBitmap(base + QStringLiteral("1.bmp"), c.first.width(), c.first.height(), firstBlock);
            screentest::writeBitmap(base + QStringLiteral("2.bmp"), c.second.width(), c.second.height(), secondBlock);
        }
        frmSplash* splash = frmSplash::get();
        splash->show();
        // The middle of column 0's frame 1, in the window.
        const QPoint middle(24 + c.first.width() / 2, 110 - c.first.height() + c.first.height() / 2);
        const QColor window = splash->backgroundColour();
        // Both frames first (frame 2 on top), then frame 1, frame 2, frame 1.
        const QColor expected[] = {c.secondCoversMiddle ? secondBlock : firstBlock, firstBlock,
                                   c.secondCoversMiddle ? secondBlock : window, firstBlock};
        for (int tick = 0; tick < 4; ++tick) {
            SCOPED_TRACE(tick);
            const QImage screen = onScreen(*splash);
            const QImage danced = splash->grab().toImage();
            const QImage hidden = asIfHidden(*splash);
            EXPECT_EQ(screen, hidden.convertToFormat(QImage::Format_RGB32)) << "as the screen shows it";
            EXPECT_EQ(danced, hidden);
            EXPECT_EQ(danced.pixelColor(middle), expected[tick]);
            platform::runFor(150);
        }
        testsupport::resetProgram();
    }
}

TEST_F(SplashTest, TheRealCharactersDanceOnOneLine)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    for (const platform::PictureBox* box : splash->imgSplash) {
        // The baseline sum alone would not prove that a bitmap was loaded into the box.
        EXPECT_FALSE(box->picture().isNull());
        EXPECT_EQ(box->top() + box->height(), 110);
    }
}

TEST_F(SplashTest, StartOpensTheOptionsAndDestroysTheTitle)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    // A QPointer turns null when its object is destroyed, which lets the test tell a window that
    // was let go from one that is really gone.
    QPointer<frmSplash> watch(splash);
    screentest::click(splash->cmdStart);
    EXPECT_TRUE(screentest::shown(frmSetup::current()));
    EXPECT_EQ(frmSplash::current(), nullptr);
    // The window is no longer current but still exists here, since it is destroyed only when the
    // loop runs. This read has to stay before runFor(1).
    EXPECT_FALSE(splash->tmrDance.isEnabled());
    platform::runFor(1);
    EXPECT_TRUE(watch.isNull());
    // Leaving by Start must not count as closing the title, which does end the program.
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(SplashTest, ExitEndsTheProgramWhileTheDanceRuns)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    // Two full intervals, so the dance has already swapped poses when Exit is clicked.
    platform::runFor(300);
    screentest::click(splash->cmdExit);
    EXPECT_TRUE(platform::programEnded());
}

TEST_F(SplashTest, ClosingTheTitleEndsTheProgram)
{
    frmSplash::get()->show();
    frmSplash::current()->unload();
    // Gives the loop a turn to complete the closing before the result is read.
    platform::runFor(1);
    EXPECT_TRUE(platform::programEnded());
}
