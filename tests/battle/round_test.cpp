// Round start: the battle window opens, calibrates, and builds a city with the players on it.
#include "battle_fixture.h"

#include "battle/frmLoading.h"
#include "shared/modMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using battletest::BattleTest;

TEST_F(BattleTest, OpensWithTheFirstPlayersTitleAndThrowDisabled)
{
    frmBrontix* b = startBattle();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Anna - 0 pts"));
    EXPECT_FALSE(b->cmdThrow->isEnabled());
    EXPECT_TRUE(modMain::blnInGame);
    EXPECT_EQ(frmLoading::current(), nullptr);
}

} // namespace
