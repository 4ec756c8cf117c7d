// Where the battle's own windows open over a battle window that the player has moved: the loading
// window and the pause dialog centred on it.
#include "battle_fixture.h"
#include "impact_fixture.h"

#include "battle/frmLoading.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "screens/frmEndgame.h"

#include <QApplication>
#include <QEvent>

namespace {

// Away from the middle of the 800 x 800 offscreen screen, the battle window still wholly on it.
const QPoint kMovedTo(70, 260);

class PlacementTest : public battletest::BattleTest {
protected:
    frmBrontix* startMovedBattle(std::int16_t players)
    {
        battletest::BattleSetup setup;
        setup.players = players;
        frmBrontix* b = startBattle(setup);
        if (b)
            b->move(kMovedTo);
        return b;
    }
};

// The frame of the loading window each time it is shown.
class ShowWatch : public QObject {
public:
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    QRect seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == frmLoading::current())
            seen = frmLoading::current()->frameGeometry();
        return false;
    }
};

void pressEscape()
{
    platform::keyDown(platform::vk::Escape);
    platform::runFor(20);
    platform::keyUp(platform::vk::Escape);
}

// The middle of one window's frame lies on the middle of the other's (to the pixel the halving
// of an odd difference leaves).
void expectCentredOn(const QWidget* window, const QWidget* other)
{
    const QRect w = window->frameGeometry();
    const QRect o = other->frameGeometry();
    EXPECT_NEAR(w.x() + w.width() / 2.0, o.x() + o.width() / 2.0, 1.0) << "across";
    EXPECT_NEAR(w.y() + w.height() / 2.0, o.y() + o.height() / 2.0, 1.0) << "down";
}

} // namespace

TEST_F(PlacementTest, ThePauseDialogOpensCentredOnTheMovedBattle)
{
    frmBrontix* b = startMovedBattle(2);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->frameGeometry().topLeft(), kMovedTo);
    pressEscape();
    ASSERT_NE(frmEndgame::current(), nullptr);
    expectCentredOn(frmEndgame::current(), b);
    // Moved again while the dialog is open: the next Escape brings it back over the battle.
    b->move(kMovedTo - QPoint(60, 200));
    pressEscape();
    expectCentredOn(frmEndgame::current(), b);
}

TEST_F(PlacementTest, TheLoadingWindowOfTheNextRoundOpensCentredOnTheMovedBattle)
{
    frmBrontix* b = startMovedBattle(2);
    ASSERT_NE(b, nullptr);
    // Where the loading window is when it shows (the round's pumps run no clock, so no timer does).
    ShowWatch loading;
    b->GameLoad();
    const QRect seen = loading.seen;
    ASSERT_FALSE(seen.isNull()) << "the loading window showed during the round's construction";
    const QRect battle = b->frameGeometry();
    EXPECT_NEAR(seen.center().x(), battle.center().x(), 1);
    EXPECT_NEAR(seen.center().y(), battle.center().y(), 1);
}
