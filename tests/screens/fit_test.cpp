// Windows on small screens: a window that would not fit the screen's available area is shown
// scaled down in a window of its own, whole and still taking its clicks and keys.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "screens/frmEndgame.h"
#include "screens/frmSplash.h"
#include "shared/modMain.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Pretends the screen has a given size, opens a window and checks whether it appears as it is or
// inside a scaled view, and that clicks, title, closing and dialog placement still work through
// that view. The pretended area has to be set before the window is shown, because the choice is
// made then. The last case checks the scale calculation by itself, with plain numbers and no
// window.
class FitTest : public screentest::ScreenTest {
protected:
    void TearDown() override
    {
        // The pretended area outlives a single window, so it is lifted here or later cases would
        // open on the small screen.
        platform::overrideAvailableArea(std::nullopt);
        screentest::ScreenTest::TearDown();
    }
};

TEST_F(FitTest, TheBattleOnA640By480ScreenIsScaledDownWhole)
{
    const QRect area(0, 0, 640, 480);
    platform::overrideAvailableArea(area);
    // Capturing starts before the battle because the message is written while its window opens.
    // Reading it back below also ends the capture.
    testing::internal::CaptureStderr();
    screentest::startBattle();
    frmBrontix* b = frmBrontix::current();
    ASSERT_NE(b, nullptr);
    // The cast gives null both when there is no scaled window and when it is not a graphics view,
    // so one check covers both.
    auto* shown = qobject_cast<QGraphicsView*>(b->scaledWindow());
    ASSERT_NE(shown, nullptr) << "722 x 510 does not fit 640 x 480";
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("(640 x 480) is too small for the 722 x 510 window"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->windowTitle(), b->windowTitle());
    EXPECT_TRUE(area.contains(shown->geometry())) << "the whole window on the screen";
    EXPECT_EQ(b->size(), QSize(722, 510)) << "the battle keeps its own pixels inside";

    // A control is reached where it is drawn: the Throw button, at its scaled place.
    b->txtAngle->setText(QStringLiteral("45"));
    b->txtVel->setText(QStringLiteral("50"));
    // One factor serves both directions, as the window keeps its proportions. At a scale of 0.8, a
    // button centre at (100, 50) in the battle would be clicked at (80, 40) in the view.
    const double s = shown->transform().m11();
    const QPoint onThrow((b->cmdThrow->mapTo(b, b->cmdThrow->rect().center()) * s));
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, onThrow);
    EXPECT_TRUE(b->tmrMain.isEnabled()) << "the click threw";

    // The window follows the battle's title, and closing it closes the battle.
    b->setWindowTitle(QStringLiteral("Ann - 0 pts"));
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Ann - 0 pts"));
    QPointer<QGraphicsView> window(shown);
    shown->close();
    platform::runFor(1);
    EXPECT_EQ(frmBrontix::current(), nullptr);
    EXPECT_TRUE(window.isNull()) << "the scaled window goes with the battle";
    EXPECT_TRUE(platform::programEnded()) << "as the battle's own close box would";
}

TEST_F(FitTest, TheEndDialogKeepsClearOfTheTableScaledOrNot)
{
    // Four rows end at 233; the dialog (78 high) goes to the middle of the field below: 310.
    for (const bool small : {false, true}) {
        // The unscaled round comes first, so the area set for the second never has to be undone
        // inside the loop.
        SCOPED_TRACE(small ? "scaled" : "as it is");
        if (small)
            platform::overrideAvailableArea(QRect(0, 0, 640, 480));
        screentest::startBattle(2);
        frmBrontix* b = frmBrontix::current();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->scaledWindow() != nullptr, small);
        // The table has to be up before the dialog opens, since the dialog is placed below it.
        b->EndGame();
        const frmEndgame* d = frmEndgame::openForMatchEnd(b);
        // Going through screen coordinates and back gives the corner in the battle's own pixels,
        // so both rounds expect the same numbers. The tolerance of 1 in height allows for
        // rounding.
        const QPoint topLeft = b->mapFromGlobal(d->mapToGlobal(QPoint(0, 0)));
        // This 233 is (722 - 256) / 2, and only happens to equal the height at which the table
        // ends.
        EXPECT_EQ(topLeft.x(), 233) << "still centred across";
        EXPECT_NEAR(topLeft.y(), 310, 1) << "below the table";
        testsupport::resetProgram();
    }
}

TEST_F(FitTest, AWindowThatFitsIsShownAsItIs)
{
    struct Case {
        const char* name;
        QRect area;
    };
    const Case cases[] = {{"the battle on 800 x 600", {0, 0, 800, 600}}, {"the title on 640 x 480", {0, 0, 640, 480}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::overrideAvailableArea(c.area);
        platform::Form* window = nullptr;
        // The row's name picks the window, so a new row for the battle must have "battle" in its
        // name; other rows show the title.
        if (QLatin1String(c.name).contains(QLatin1String("battle"))) {
            screentest::startBattle();
            window = frmBrontix::current();
        } else {
            window = frmSplash::get();
            window->show();
        }
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->scaledWindow(), nullptr);
        EXPECT_TRUE(c.area.contains(window->frameGeometry()));
        testsupport::resetProgram();
    }
}

TEST_F(FitTest, TheScaleFitsTheWindowAndItsFrameIntoTheArea)
{
    struct Case {
        const char* name;
        QSize area;
        QSize client;
        QMargins frame;
        double scale;
    };
    // Left, top, right, bottom: the frame takes 10 pixels across and 34 down from the area.
    const QMargins titled(5, 29, 5, 5);
    // The smaller ratio wins and is capped at 1. For 640 x 480, (640 - 10) / 722 is about 0.873
    // and (480 - 34) / 510 about 0.875, so the width decides; at height 400, 366 / 510 is about
    // 0.718 and the height does. In the last row 8 - 10 is negative, and the minimum scale is
    // used.
    const Case cases[] = {
        {"the battle on 1280 x 1024", {1280, 1024}, {722, 510}, titled, 1},
        {"the battle on 800 x 600", {800, 600}, {722, 510}, titled, 1},
        {"the battle on 640 x 480: the width decides", {640, 480}, {722, 510}, titled, 630.0 / 722},
        {"the battle on 640 x 400: the height decides", {640, 400}, {722, 510}, titled, 366.0 / 510},
        {"exactly fitting", {732, 544}, {722, 510}, titled, 1},
        {"one pixel short", {731, 544}, {722, 510}, titled, 721.0 / 722},
        {"no frame", {640, 480}, {722, 510}, {}, 640.0 / 722},
        {"the title on 640 x 480", {640, 480}, {323, 180}, titled, 1},
        {"an area smaller than the frame", {8, 20}, {722, 510}, titled, platform::kMinimumScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(platform::fitScale(c.area, c.client, c.frame), c.scale);
    }
}

} // namespace
