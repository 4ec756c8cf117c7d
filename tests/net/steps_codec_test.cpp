// The step record's text: worked encodings that read back to the same steps, text outside the
// grammar or its bounds refused with a reason, and the schedule check's bound between collision
// tests, with the steps a collision test runs in its own pauses left out of it.
#include "net/steps_codec.h"
#include "battle/step_spelling.h"
#include "replay/replay_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using model::Step;
using model::StepKind;

namespace {

const Step F{StepKind::Flight};
const Step C{StepKind::Collision};

Step at(Step s, std::uint32_t within)
{
    s.within = within;
    return s;
}

std::vector<Step> repeat(const std::vector<Step>& unit, int times)
{
    std::vector<Step> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), unit.begin(), unit.end());
    return out;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Step> decoded(const char* text)
{
    std::vector<Step> steps;
    QString why;
    EXPECT_TRUE(net::decodeSteps(QString::fromLatin1(text), steps, why)) << text << ": " << why.toStdString();
    return steps;
}

} // namespace

TEST(StepsCodec, WritesRunsAndTheTimersRhythmShortAndReadsThemBack)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* text;
    };
    const Case cases[] = {
        {"nothing", {}, ""},
        {"one flight step", {F}, "F"},
        {"a run", repeat({F}, 12), "F*12"},
        {"the 32 ms rhythm", repeat({F, F, C}, 7), "(F*2C)*7"},
        {"a pair is shorter written out", repeat({F, C}, 2), "FCFC"},
        {"pairs are a group once it pays", repeat({F, C}, 5), "(FC)*5"},
        {"every kind with arguments", {{StepKind::Weapon, 2}, {StepKind::Arrow, 1}, {StepKind::Code, 3}, C}, "W2A1K3C"},
        {"inside pauses", {F, at(F, 5), at(F, 5), at({StepKind::Weapon, 2}, 3)}, "FF@5*2W2@3"},
        {"a large pause number", {at(F, 4294967295u)}, "F@4294967295"},
        {"a flight with a strike", repeat({F, F, C}, 3) + repeat({at(F, 1)}, 4) + repeat({F, C}, 2),
         "(F*2C)*3F@1*4FCFC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(net::encodeSteps(c.steps).toStdString(), c.text);
        EXPECT_EQ(decoded(c.text), c.steps);
    }
    // Text written by hand need not be the shortest: it reads all the same.
    EXPECT_EQ(decoded("FFC(F)*2C"), (std::vector<Step>{F, F, C, F, F, C}));
}

TEST(StepsCodec, RefusesTextOutsideTheGrammarOrItsBounds)
{
    struct Case {
        const char* text;
        const char* why; // a part of the reason
    };
    const Case cases[] = {
        {"X", "no step is written 'X'"},
        {"f", "no step is written"},
        {"F C", "no step is written ' '"},
        {"W", "an argument out of range"},
        {"W4", "an argument out of range"},
        {"A7", "an argument out of range"},
        {"K0", "an argument out of range"},
        {"K4", "an argument out of range"},
        {"W\xd9\xa2", "an argument out of range"}, // an Arabic-Indic two is no digit of ours
        {"F@0", "a pause number out of range"},
        {"F@01", "a pause number with a leading zero"},
        {"F@", "a pause number missing"},
        {"F@4294967296", "a pause number out of range"},
        {"F@12345678901", "a pause number too long"},
        {"F*1", "a repeat count out of range"},
        {"F*0", "a repeat count out of range"},
        {"F*", "a repeat count missing"},
        {"(F", "a group left open"},
        {"(FC)", "a group without its repeat count"},
        {"()*2", "an empty group"},
        {"((F)*2)*2", "a group inside a group"},
        {"F*262145", "a repeat count out of range"},
        {"F*262144F", "more than 262144 steps"},
        {"(F*2C)*100000", "more than 262144 steps"},
        // Expanded, this would be 2^36 steps: it is refused from its counts alone.
        {"(F*262144)*262144", "more than 262144 steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Step> steps{F};
        QString why;
        EXPECT_FALSE(net::decodeSteps(QString::fromUtf8(c.text), steps, why));
        EXPECT_NE(why.indexOf(QLatin1String(c.why)), -1) << why.toStdString();
        EXPECT_TRUE(steps.empty());
    }
    EXPECT_EQ(decoded("F*262144").size(), 262144u) << "the bound itself is allowed";
}

TEST(StepsCodec, AllowsAHandfulOfFlightStepsBetweenCollisionTestsAndNoMore)
{
    struct Case {
        const char* name;
        const char* steps;
        bool plausible;
    };
    const Case cases[] = {
        {"the 32 ms rhythm", "(F*2C)*20", true},
        {"three before the first test", "F*3C", true},
        {"the bound", "CF*4C", true},
        {"one past the bound", "CF*5C", false},
        {"one past the bound at the end", "CF*2CF*5", false},
        // A war projectile flies on while the points of its strike rise inside the test's waits.
        {"inside a test's own pauses", "CF@1*30F*2C", true},
        {"after a test's own pauses the count goes on", "CF@1*30F*5", false},
        // An arrow key pumps events during a flight: what runs in that pump counts with the rest ...
        {"in an arrow's pump", "F*2A0F@1F*2C", false},
        {"a test in an arrow's pump", "F*3A0C@1F*4", true},
        // ... and a test run inside that pump has pauses of its own, numbered after it.
        {"inside a test inside a pump", "A0C@1F@2*9F@1*4C@1", true},
        {"after a test inside a pump", "A0C@1F@2*9F@1*5", false},
        {"the longest flight", "(F*4C)*8192", true},
        {"longer than the flight counter allows", "(F*4C)*8192F", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        EXPECT_EQ(net::plausibleSchedule(decoded(c.steps), why), c.plausible) << c.steps;
        EXPECT_EQ(why.isEmpty(), c.plausible) << why.toStdString();
    }
}

// The replay file and the network spell steps differently, but from one table: both readers take
// the same arguments of each kind, and a record with one step of every kind at every argument reads
// back from both texts.
TEST(StepsCodec, ReadsEveryKindAndArgumentAsTheReplayFileDoes)
{
    struct Case {
        const char* text; // one token, the same in both spellings
        bool taken;
    };
    const Case cases[] = {{"W0", true},  {"W3", true}, {"W4", false}, {"A0", true}, {"A3", true},
                          {"A4", false}, {"K0", false}, {"K1", true},  {"K3", true}, {"K4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Step> net;
        std::vector<Step> file;
        QString why;
        std::int64_t budget = 100;
        EXPECT_EQ(net::decodeSteps(QString::fromLatin1(c.text), net, why), c.taken);
        EXPECT_EQ(!replay::decodeSteps(c.text, file, budget).has_value(), c.taken);
        EXPECT_EQ(net, file);
    }

    std::vector<Step> all = {F, C, at(F, 2)};
    for (const auto& s : steps::kSpellings)
        for (int arg = s.argMin; s.hasArg && arg <= s.argMax; ++arg)
            all.push_back({s.kind, static_cast<std::int16_t>(arg)});
    ASSERT_EQ(all.size(), 3u + 4u + 4u + 3u);
    std::vector<Step> file;
    std::int64_t budget = 100;
    ASSERT_FALSE(replay::decodeSteps(replay::encodeSteps(all), file, budget).has_value());
    EXPECT_EQ(file, all);
    EXPECT_EQ(decoded(net::encodeSteps(all).toLatin1().constData()), all);
}
