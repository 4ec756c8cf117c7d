// The title screen: its window, the dance frames on one baseline, the dance, Start and Exit.
#include "screens/screen_helpers.h"

#include "platform/clock.h"
#include "platform/system.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using screentest::MediaFolder;
class SplashTest : public screentest::ScreenTest {};

namespace {

const char* const kNames[] = {"Classic Brontix", "Rapper Brontix", "Robo Brontix",
                              "Sorcerer Brontix", "Space Brontix", "Suit Brontix"};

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
    EXPECT_TRUE(testsupport::soundsPlayed().contains(QStringLiteral("sounds/brontix2intro.wav")));
}

TEST_F(SplashTest, EveryFrameStandsOnTheBaselineOfItsColumn)
{
    // Frame heights chosen per box; the tops follow 70 - (height - 40): 45 -> 65, 60 -> 50.
    const int heights[12] = {45, 60, 40, 31, 146, 52, 60, 45, 41, 39, 100, 50};
    MediaFolder media;
    for (int k = 0; k < 12; ++k)
        media.addBitmap(QLatin1String(kNames[k % 6]) + (k < 6 ? "1.bmp" : "2.bmp"), 30, heights[k]);
    frmSplash* splash = frmSplash::get();
    splash->show();
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const platform::PictureBox* box = splash->imgSplash[static_cast<std::size_t>(k)];
        EXPECT_EQ(box->height(), heights[k]);
        EXPECT_EQ(box->top() + box->height(), 110);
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
    ASSERT_NE(window, platform::kWhite);
    for (const platform::PictureBox* box : splash->imgSplash) {
        EXPECT_EQ(box->point(0, 0), window);     // white corner
        EXPECT_EQ(box->point(31, 39), window);
        EXPECT_EQ(box->point(16, 20), platform::rgb(200, 40, 40)); // the block stays
    }
}

TEST_F(SplashTest, TheDanceSwapsBothFramesOfEveryCharacterEvery150Ms)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    // What the title shows at each of the six places: the frame on top there.
    auto framesShown = [&](bool first) {
        for (std::size_t k = 0; k < 6; ++k) {
            const platform::PictureBox* frame = splash->imgSplash[first ? k : k + 6];
            if (frame->isHidden() || splash->childAt(frame->geometry().center()) != frame)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(framesShown(false)) << "until the first tick the 2 frames, loaded last, show";
    platform::runFor(149);
    EXPECT_TRUE(framesShown(false));
    platform::runFor(1);
    EXPECT_TRUE(framesShown(true)) << "the first tick shows the six 1 frames";
    platform::runFor(150);
    EXPECT_TRUE(framesShown(false));
    platform::runFor(150);
    EXPECT_TRUE(framesShown(true));
}

TEST_F(SplashTest, TheRealCharactersDanceOnOneLine)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    for (const platform::PictureBox* box : splash->imgSplash) {
        EXPECT_FALSE(box->picture().isNull());
        EXPECT_EQ(box->top() + box->height(), 110);
    }
}

TEST_F(SplashTest, StartOpensTheOptionsAndDestroysTheTitle)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    QPointer<frmSplash> watch(splash);
    screentest::click(splash->cmdStart);
    EXPECT_TRUE(screentest::shown(frmSetup::current()));
    EXPECT_EQ(frmSplash::current(), nullptr);
    EXPECT_FALSE(splash->tmrDance.isEnabled());
    platform::runFor(1);
    EXPECT_TRUE(watch.isNull());
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(SplashTest, ExitEndsTheProgramWhileTheDanceRuns)
{
    frmSplash* splash = frmSplash::get();
    splash->show();
    platform::runFor(300);
    screentest::click(splash->cmdExit);
    EXPECT_TRUE(platform::programEnded());
}

TEST_F(SplashTest, ClosingTheTitleEndsTheProgram)
{
    frmSplash::get()->show();
    frmSplash::current()->unload();
    platform::runFor(1);
    EXPECT_TRUE(platform::programEnded());
}
