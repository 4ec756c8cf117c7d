// The shared routines: WaitMs on the game clock, the colour gradient row by row, and sounds going
// to the one effect channel.
#include "support/fixture.h"

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/picturebox.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

using platform::rgb;

// Checks the shared routines by their effects: how far the virtual clock moved, which pixels
// changed and which sounds were asked for. The waiting tests compare tickCount() before and after
// a call, so they can demand exact milliseconds. The gradient tests draw on a black surface and
// read it back, which makes pixels left untouched stand out.
class SharedRoutinesTest : public testsupport::BrontixTest {
protected:
    // A black surface of w x h pixels in a window the fixture destroys.
    platform::PictureBox* surface(int w, int h)
    {
        // The parent has no owner, so resetProgram() finds it among the top-level widgets and
        // deletes it together with this box. A test must not delete the box's window itself.
        auto* pic = new platform::PictureBox(new QWidget);
        pic->resize(w, h);
        pic->setBackColor(rgb(0, 0, 0));
        return pic;
    }
};

TEST_F(SharedRoutinesTest, WaitMsReturnsOnlyAfterMoreThanItsTime)
{
    for (std::int32_t ms : {1000, 5000, 40, 3, 0}) {
        SCOPED_TRACE(ms);
        const std::int64_t start = platform::tickCount();
        modMain::WaitMs(ms);
        // The wait ends on the first tick past its time: 1000 takes 1001, and even 0 takes 1.
        EXPECT_EQ(platform::tickCount() - start, ms + 1); // never exactly ms
    }
}

TEST_F(SharedRoutinesTest, WaitMsZeroStillPumpsOnce)
{
    bool ran = false;
    // A queued call does not run here but waits for the event loop, so the flag can only turn true
    // if WaitMs(0) processes events.
    QMetaObject::invokeMethod(qApp, [&] { ran = true; }, Qt::QueuedConnection);
    modMain::WaitMs(0);
    EXPECT_TRUE(ran);
}

TEST_F(SharedRoutinesTest, OtherTimersRunInsideAWait)
{
    int ticks = 0;
    platform::Timer trap([&] { ++ticks; }, 20);
    trap.setEnabled(true);
    modMain::WaitMs(1000); // to 1001: ticks at 20 .. 1000
    // 1000 / 20 = 50 ticks; the next would be due at 1020, after the wait has ended at 1001.
    EXPECT_EQ(ticks, 50);
}

TEST_F(SharedRoutinesTest, WaitMsReturnsAtOnceOnceTheProgramHasEnded)
{
    platform::endProgram();
    const std::int64_t start = platform::tickCount();
    modMain::WaitMs(5000);
    // Not even the one millisecond of WaitMs(0) passes.
    EXPECT_EQ(platform::tickCount(), start);
}

TEST_F(SharedRoutinesTest, EqualColoursFillABlockWithoutTheEndColumn)
{
    platform::PictureBox* pic = surface(20, 20);
    // After the two colours come X1, X2, Y1, Y2. X2 = 12 is left out while Y2 = 14 is drawn, and
    // equal colours keep each row the same.
    modMain::DrawGradient(*pic, 200, 100, 50, 200, 100, 50, 4, 12, 5, 14); // Y2 - Y1 = 9
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 4 && x <= 11 && y >= 5 && y <= 14; // 8 columns, 10 rows
            ASSERT_EQ(pic->point(x, y), inside ? rgb(200, 100, 50) : rgb(0, 0, 0)) << x << "," << y;
        }
    }
}

TEST_F(SharedRoutinesTest, SkyGradientStartsAndEndsOnItsColours)
{
    // The day sky over a surface 467 rows high: row 0 the start colour, row 466 the end colour.
    platform::PictureBox* pic = surface(722, 467);
    // Y2 is 466, not 467, because the last row is included; X2 is the full width because the end
    // column is not.
    modMain::DrawGradient(*pic, 3, 61, 155, 80, 167, 254, 0, 722, 0, 466);
    EXPECT_EQ(pic->point(0, 0), rgb(3, 61, 155));
    EXPECT_EQ(pic->point(721, 0), rgb(3, 61, 155));
    EXPECT_EQ(pic->point(0, 466), rgb(80, 167, 254));
    EXPECT_EQ(pic->point(721, 466), rgb(80, 167, 254));
    // Row 100: 3 + 77 * 100 / 466 = 19.52, 61 + 106 * 100 / 466 = 83.75, 155 + 99 * 100 / 466 = 176.24.
    EXPECT_EQ(pic->point(360, 100), rgb(20, 84, 176));
}

TEST_F(SharedRoutinesTest, LastRowBelowTheSurfaceIsInvisible)
{
    platform::PictureBox* tall = surface(50, 467);
    platform::PictureBox* field = surface(50, 466);
    modMain::DrawGradient(*tall, 46, 11, 71, 76, 7, 147, 0, 50, 0, 466);
    modMain::DrawGradient(*field, 46, 11, 71, 76, 7, 147, 0, 50, 0, 466);
    // The colour steps depend on Y1 and Y2 and not on the surface's height, so the shorter surface
    // only loses row 466 and its other rows match exactly.
    EXPECT_EQ(field->image(), tall->image().copy(0, 0, 50, 466));
    EXPECT_EQ(field->point(0, 466), platform::kNoColour);
}

TEST_F(SharedRoutinesTest, GradientComponentsRoundHalvesToEven)
{
    // Steps of 0.5 per row: 0, 0.5, 1.0, 1.5, 2.0 round to 0, 0, 1, 2, 2.
    platform::PictureBox* pic = surface(3, 5);
    // Only red changes, by 2 over 4 rows; green and blue stay fixed, so a wrong value points to
    // the rounding of red.
    modMain::DrawGradient(*pic, 0, 10, 0, 2, 10, 0, 0, 3, 0, 4);
    const int expected[] = {0, 0, 1, 2, 2};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(pic->point(1, y), rgb(expected[y], 10, 0)) << y;
}

TEST_F(SharedRoutinesTest, PlaySoundFileGoesToTheEffectChannel)
{
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/missing.wav")));
    // The request is logged although there is no such file to play, and soundsPlayed() cuts the
    // program directory from the full path.
    EXPECT_EQ(testsupport::soundsPlayed(), QStringList{"sounds/missing.wav"});
    EXPECT_FALSE(platform::soundPlaying());
}

} // namespace
