// Tables of the battle's pure arithmetic: skyline, wind, flight, turns and the calibration.
#include "battle/flight_rules.h"
#include "battle/frmSynchronization.h"
#include "battle/skyline_rules.h"
#include "battle/turn_rules.h"
#include "battle/wind_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(CalibrationRule, IntervalFollowsTheTestDuration)
{
    struct Case { int testMs; int expected; };
    const Case cases[] = {{912, 26}, {1020, 22}, {960, 24}, {945, 24}, {975, 24}, {720, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.testMs);
        EXPECT_EQ(calibratedInterval(24, c.testMs), c.expected);
    }
}

} // namespace
