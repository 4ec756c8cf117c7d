// The battle window's and the loading window's layout: sizes, the places the other code relies on,
// and the end-of-match table's fonts and colours.
#include "battle_fixture.h"

#include "battle/frmLoading.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

using battletest::BattleTest;

TEST_F(BattleTest, ControlsSitAtTheirPixelPositions)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->size(), QSize(722, 510));
    struct Case { const char* name; const QWidget* w; QRect rect; };
    // The rectangles are x, y, width and height in the parent widget's coordinates, since
    // QWidget::geometry is relative to the parent: picSelect 0 lies at 9, 14 inside its holder,
    // not in the window. The field's 466 rows and the strip's 44 make up the window's 510. The
    // lblPind row takes x and y from the label itself, so only its 147 x 15 size is tested.
    const Case cases[] = {
        {"picBg", b->picBg, {0, 0, 722, 466}},
        {"picBld", b->picBld, {0, 0, 722, 466}},
        {"picArrow", b->picArrow, {634, 5, 84, 30}},
        {"lblWind", b->lblWind, {16, 14, 56, 15}},
        {"picPlayerpoints", b->picPlayerpoints, {6, 3, 181, 73}},
        {"lblPlayerPoints 3", b->lblPlayerPoints[3], {4, 51, 175, 15}},
        {"lblPind", b->lblPind, {b->lblPind->x(), b->lblPind->y(), 147, 15}},
        {"lblPoint", b->lblPoint, {378, 256, 56, 18}},
        {"picUI", b->picUI, {0, 466, 722, 44}},
        {"picSelect 0", b->picSelect[0], {9, 14, 14, 14}},
        {"boxSelect", b->boxSelect, {8, 13, 16, 16}},
        {"txtAngle", b->txtAngle, {408, 14, 74, 18}},
        {"txtVel", b->txtVel, {540, 13, 75, 18}},
        {"cmdThrow", b->cmdThrow, {645, 11, 65, 21}},
        {"Shape3", b->Shape3, {103, 14, 71, 18}},
        {"Shape1", b->Shape1, {190, 14, 55, 18}},
        {"Shape2", b->Shape2, {261, 14, 84, 18}},
        {"lbl1", b->lbl1, {272, 40, 65, 25}},
        {"lblName 2", b->lblName[2], {520, 176, 193, 25}},
        {"lblAccuracy 3", b->lblAccuracy[3], {360, 208, 121, 25}},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports each
    // control that is out of place, named by the trace.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.w->geometry(), c.rect);
    }
    // Three characters let a player type 0 to 999 in either box; a fourth keystroke is refused by
    // the line edit itself.
    EXPECT_EQ(b->txtAngle->maxLength(), 3);
    EXPECT_EQ(b->txtVel->maxLength(), 3);
    // With autoFillBackground off, Qt does not paint the palette's background behind the label, so
    // the picture underneath shows through around the letters.
    for (const QLabel* l : {b->lblWind, b->lblPind, b->lblPlayerPoints[0], b->lblPoint})
        EXPECT_FALSE(l->autoFillBackground()) << "transparent over the field";
}

TEST_F(BattleTest, TheEndOfMatchTableIsHiddenInBoldTahomaGreyWordsWhiteValues)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    // The word flag picks the expected colour: true for captions in grey, false for values in
    // white.
    struct Case { const QLabel* l; bool word; Qt::Alignment align; };
    const Case cases[] = {{b->lbl1, true, Qt::AlignLeft}, {b->lbl2, false, Qt::AlignHCenter},
                          {b->lbl3, true, Qt::AlignHCenter}, {b->lbl8, true, Qt::AlignHCenter},
                          {b->lblFrags[0], false, Qt::AlignHCenter}, {b->lblName[0], false, Qt::AlignLeft}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l->text().toStdString());
        // isVisibleTo(b) asks whether the label would show if the battle window were shown. The
        // answer therefore depends on the label's own hiding, not on whether the window is on the
        // screen.
        EXPECT_FALSE(c.l->isVisibleTo(b));
        EXPECT_TRUE(c.l->font().bold());
        // pointSizeF keeps the quarter point that pointSize would round off. It is -1 for a font
        // sized in pixels, so such a font fails here too.
        EXPECT_DOUBLE_EQ(c.l->font().pointSizeF(), 14.25);
        // The grey is spelled out because Qt::gray is a lighter shade; 128, 128, 128 equals
        // Qt::darkGray.
        EXPECT_EQ(c.l->palette().color(QPalette::WindowText), c.word ? QColor(128, 128, 128) : QColor(Qt::white));
        // The mask looks at the one horizontal flag, so a vertical flag set beside it does not
        // matter.
        EXPECT_TRUE(c.l->alignment() & c.align);
    }
    // The texts are filled in while the table is still hidden.
    EXPECT_EQ(b->lbl2->text(), QStringLiteral("99"));
    EXPECT_EQ(b->lblName[0]->text(), QStringLiteral("Anna"));
}

TEST_F(BattleTest, TheStripAndTheWindSayWhatTheyAreWhenThePointerRestsOnThem)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    struct Case { const char* name; const QWidget* w; const char* tip; };
    // A caption and the value it belongs to carry the same tip, so the pointer may rest on either;
    // the four parts of the score share one sentence. A reworded tip has to be changed in each of
    // its rows.
    const Case cases[] = {
        {"Angle", b->Label3, "Angle of the throw, in degrees"},
        {"txtAngle", b->txtAngle, "Angle of the throw, in degrees"},
        {"Velocity", b->Label4, "Speed of the throw"},
        {"txtVel", b->txtVel, "Speed of the throw"},
        {"cmdThrow", b->cmdThrow, "Throw with this angle and velocity"},
        {"the wind's arrow", b->picArrow, "Which way the wind blows"},
        {"the wind's pps", b->lblWind, "Strength of the wind"},
        {"Frag Limit", b->Label2, "Rounds a side must win to take the match"},
        {"lblFlimit", b->lblFlimit, "Rounds a side must win to take the match"},
        {"Round", b->Label6, "The round being played"},
        {"lblcRound", b->lblcRound, "The round being played"},
        {"Score:", b->lblScore1, "Rounds won by the left side and by the right side"},
        {"lblLeft", b->lblLeft, "Rounds won by the left side and by the right side"},
        {"to", b->Label7, "Rounds won by the left side and by the right side"},
        {"lblRight", b->lblRight, "Rounds won by the left side and by the right side"},
        {"the banana's icon", b->picSelect[0], "Banana"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.w->toolTip(), QLatin1String(c.tip));
    }
}

TEST_F(BattleTest, TheLoadingWindowIsABorderlessStrip)
{
    frmLoading* f = frmLoading::get();
    EXPECT_EQ(f->size(), QSize(281, 58));
    // Without a frame, the 281 x 58 checked above is the whole window.
    EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f->lblStatus->geometry(), QRect(17, 6, 248, 17));
    EXPECT_EQ(f->lblStatus->text(), QStringLiteral("Loading"));
    // The text ends at 6 + 17 = 23, three pixels above the bar's top, and the bar ends at 26 + 20
    // = 46, inside the strip's height of 58.
    EXPECT_EQ(f->ProgressBar->geometry(), QRect(16, 26, 251, 20));
    EXPECT_EQ(f->ProgressBar->maximum(), 100);
    f->unload();
}

} // namespace
