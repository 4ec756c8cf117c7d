// Start-up work deferred until the program's first frame.
#include "support/fixture.h"

#include "platform/clock.h"
#include "platform/probe.h"

#include <QWidget>
#include <vector>

namespace {

class FirstFrameTest : public testsupport::BrontixTest {};

// The watcher lives for the whole test program: one case sees the first frame go by.
TEST_F(FirstFrameTest, WorkRunsInOrderOnceTheFirstWindowHasPaintedAndAtOnceAfter)
{
    std::vector<int> ran;
    platform::afterFirstFrame([&ran] { ran.push_back(1); });
    platform::afterFirstFrame([&ran] { ran.push_back(2); });
    platform::runFor(50);
    EXPECT_TRUE(ran.empty()) << "ran before any window painted";

    QWidget window;
    window.resize(64, 48);
    window.show();
    EXPECT_TRUE(platform::runUntil([&ran] { return ran.size() == 2; }, 1000));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    platform::afterFirstFrame([&ran] { ran.push_back(3); });
    EXPECT_EQ(ran.size(), 2u) << "later work waits for the event loop";
    EXPECT_TRUE(platform::runUntil([&ran] { return ran.size() == 3; }, 1000));
    window.update();
    platform::runFor(50);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3})) << "a later paint runs nothing again";
}

} // namespace
