// The two roundings, the 16- and 32-bit conversions, Round2, Val and Str.
#include "shared/numeric.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Checks the number helpers against inputs with known results, most of them in tables whose loop
// names the current input through SCOPED_TRACE. The cases sit where similar rules part: negative
// values, exact halves, range limits and text that is only partly a number.
TEST(Numeric, IntIsTheFloor)
{
    // Negative fractions tell a floor from a truncation: -2.1 gives -3, where cutting off the
    // decimals would give -2.
    const struct { double v, expected; } cases[] = {
        {2.7, 2}, {2.0, 2}, {-0.5, -1}, {-2.0, -2}, {-2.1, -3}, {0.999, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(num::Int(c.v), c.expected);
    }
}

TEST(Numeric, RoundEvenSendsHalvesToTheEvenNeighbour)
{
    // 89.5 and 90.5 both give 90, while 2.4999 and 2.5001 show that only an exact half goes to the
    // even side.
    const struct { double v, expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {89.5, 90}, {90.5, 90}, {-3.7, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(num::roundEven(c.v), c.expected);
    }
}

TEST(Numeric, ConversionsClampIntoTheirRange)
{
    EXPECT_EQ(num::toInt16(32767.4), 32767);
    // Values out of range stop at the nearest limit instead of wrapping round.
    EXPECT_EQ(num::toInt16(40000), 32767);
    EXPECT_EQ(num::toInt16(-40000), -32768);
    EXPECT_EQ(num::toInt16(-32768.5), -32768); // halves to even: -32768
    // NaN has no nearest limit; it gives the lowest value.
    EXPECT_EQ(num::toInt16(std::numeric_limits<double>::quiet_NaN()), -32768);
    EXPECT_EQ(num::toInt16(12.5), 12);
    EXPECT_EQ(num::toInt32(3e10), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(num::toInt32(-3e10), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(num::toInt32(-7.5), -8);
}

TEST(Numeric, Round2KeepsTwoDecimalsHalvesToEven)
{
    // 0.125 and 0.375 are exact in binary, so they are true halves: 12.5 goes to 12 and 37.5 to
    // 38.
    const struct { double v, expected; } cases[] = {
        {0.125, 0.12}, {0.375, 0.38}, {0.3456, 0.35}, {0.01, 0.01}, {0.36, 0.36}, {-0.125, -0.12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_DOUBLE_EQ(num::Round2(c.v), c.expected);
    }
}

TEST(Numeric, ValReadsTheNumberAtTheStartOfTheText)
{
    // Leading spaces are skipped and reading stops at the first character that does not fit, so
    // "12 34" gives 12. Text without a digit gives 0.
    const struct { const char* text; double expected; } cases[] = {
        {"45", 45}, {"  12.5abc", 12.5}, {"-3", -3}, {"+7", 7}, {".5", 0.5}, {"3.", 3},
        {"abc", 0}, {"", 0}, {"-", 0}, {"  ", 0}, {"007", 7}, {"12 34", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(num::Val(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(Numeric, StrIsPlainDecimalText)
{
    // Zero and positive numbers get no leading space in place of a sign.
    EXPECT_EQ(num::Str(0), QStringLiteral("0"));
    EXPECT_EQ(num::Str(1250), QStringLiteral("1250"));
    EXPECT_EQ(num::Str(-40), QStringLiteral("-40"));
}

} // namespace
