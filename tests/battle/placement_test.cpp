// Where the battle's own windows open over a battle window that the player has moved: the loading
// window, the pause dialog and the end-of-match dialog centred on it, the end dialog clear of the
// summary table.
#include "battle_fixture.h"
#include "battle_state.h"
#include "impact_fixture.h"

#include "battle/frmLoading.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "screens/frmEndgame.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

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

// Every label of the summary table shown, in screen coordinates.
std::vector<QRect> tableCells(const frmBrontix& b)
{
    std::vector<QRect> cells;
    std::vector<const QLabel*> labels{b.lbl5, b.lbl6, b.lbl7, b.lbl8};
    for (std::size_t i = 0; i < 4; ++i)
        labels.insert(labels.end(), {b.lblFrags[i], b.lblPoints[i], b.lblAccuracy[i], b.lblName[i]});
    for (const QLabel* label : labels)
        if (!label->isHidden())
            cells.emplace_back(label->mapToGlobal(QPoint(0, 0)), label->size());
    return cells;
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

// "1 vs 1": the middle of the window lies below the table's two rows, so the dialog stays there;
// "2 vs 2": the middle would hide rows 2 and 3, so the dialog sits in the middle of the field below
// the last row (its bottom at 208 + 25 = 233, then (466 - 233 - 78) / 2 = 77 pixels lower: 310).
TEST_F(PlacementTest, TheEndDialogCoversNoRowOfTheSummaryTable)
{
    struct Case {
        const char* name;
        std::int16_t players, thrower, hit;
        const char* deadBefore;
        const char* left;
        const char* right;
        int top; // in the battle window's client area; -1: centred on the window
    };
    const Case cases[] = {{"1 vs 1", 2, 0, 1, "", "2", "0", -1}, {"2 vs 2", 4, 2, 0, "1", "1", "2", 310}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::resetProgram();
        frmBrontix* b = startMovedBattle(c.players);
        ASSERT_NE(b, nullptr);
        b->intPlayer = c.thrower;
        b->strDead = QString::fromLatin1(c.deadBefore);
        for (const QChar d : b->strDead)
            b->takeOutPlayer(d.digitValue());
        battlestate::setRounds(*b, QByteArray(c.left).toInt(), QByteArray(c.right).toInt());
        b->PlayerCollision(c.hit);
        frmEndgame* d = frmEndgame::current();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(tableCells(*b).size(), 4u + 4u * static_cast<std::size_t>(c.players));

        // Also as the pause dialog over the summary, and back at the end choices after Resume.
        for (const char* use : {"end", "paused", "resumed"}) {
            SCOPED_TRACE(use);
            if (use[0] == 'p')
                pressEscape();
            if (use[0] == 'r')
                QTest::mouseClick(d->cmdPlay, Qt::LeftButton);
            ASSERT_EQ(frmEndgame::current(), d);
            const QRect dialog = d->frameGeometry();
            for (const QRect& cell : tableCells(*b))
                EXPECT_FALSE(dialog.intersects(cell)) << "a cell at " << cell.y() << " is hidden";
            const QRect field(b->picBld->mapToGlobal(QPoint(0, 0)), b->picBld->size());
            EXPECT_TRUE(field.contains(dialog)) << "the dialog lies over the battlefield";
            EXPECT_NEAR(dialog.center().x(), b->frameGeometry().center().x(), 1);
            if (c.top < 0)
                expectCentredOn(d, b);
            else
                EXPECT_EQ(dialog.top() - b->mapToGlobal(QPoint(0, 0)).y(), c.top);
        }
    }
}
