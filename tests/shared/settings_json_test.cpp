// The match settings' JSON object: written and read back unchanged in both gravity forms, the
// objects release 2.1 wrote read as before and written again to the byte, and each bad field
// refused with its reason.
#include "shared/settings_json.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

using settingsjson::Gravity;

// As the network's welcome and start messages and the replay files' header lines of release 2.1
// carry them.
constexpr const char* kMessageSettings21 =
    R"({"buildingHeight":4,"fragLimit":7,"gameType":2,"gravity":125,"music":false,"timeOfDay":3,"windExtremity":35,"windGusts":true})";
constexpr const char* kFileSettings21 =
    R"({"buildingHeight":8,"fragLimit":2,"gameType":1,"gravity":9.8,"music":false,"timeOfDay":2,"windExtremity":25,"windGusts":true})";

// Text that does not parse gives an empty object and no error, so a slip in one of the literals
// would surface as a missing field.
QJsonObject objectOf(const char* json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }
std::string textOf(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); }

// Every setting alike, gravity to the last bit; a difference shows both as file settings.
void expectSame(const modMain::MatchSettings& a, const modMain::MatchSettings& b)
{
    // Both sides are printed in the Value form because tenths would show 19.700000000000003 and
    // 19.7 alike as 197, hiding the very difference being reported.
    EXPECT_TRUE(a == b) << textOf(settingsjson::write(a, Gravity::Value)) << " is not "
                        << textOf(settingsjson::write(b, Gravity::Value));
}

TEST(SettingsJson, SettingsComeBackAsTheyWentInEitherGravityForm)
{
    modMain::MatchSettings s;
    s.dblGravity = 0.1 * 197; // 19.700000000000003, which a file keeps to the last bit
    s.intGameType = 2;
    s.intTimeOfDay = modMain::kNight;
    // The limit itself, here and for the building height, so the reader must accept the upper end
    // of a range.
    s.intFragLimit = modMain::kFragLimitMax;
    // Zero is a valid wind, the low end of 0 to 35; a reader that took 0 for a missing field would
    // fail here.
    s.intWindExtremity = 0;
    s.intBuildingHeight = modMain::kBuildingHeightMax;
    s.blnWindGusts = false;
    s.blnMusic = true;

    const settingsjson::Read file = settingsjson::read(settingsjson::write(s, Gravity::Value), Gravity::Value);
    // Stops the test on a refusal, since a refused read returns default settings and comparing
    // those would only bury the reason.
    ASSERT_FALSE(file.fault) << file.fault->reason().toStdString();
    expectSame(file.settings, s);

    // A message carries tenths: 197, which reads back as the nearest double to 19.7.
    const QJsonObject written = settingsjson::write(s, Gravity::Tenths);
    // The comparison is exact: the written number must be whole, not merely close to 197.
    EXPECT_EQ(written.value(QStringLiteral("gravity")).toDouble(), 197);
    const settingsjson::Read message = settingsjson::read(written, Gravity::Tenths);
    ASSERT_FALSE(message.fault) << message.fault->reason().toStdString();
    // Tenths drop the last bit of 0.1 * 197, so the expected value changes, and only after both
    // writes have used the unrounded one.
    s.dblGravity = 19.7;
    expectSame(message.settings, s);
}

TEST(SettingsJson, WhatRelease21WroteIsReadAsBeforeAndWrittenAgainToTheByte)
{
    // The expected settings are filled by position: gravity, game type, time of day, frag limit,
    // wind, building height, gusts, music. A reordered member would silently shift the integers.
    const struct {
        const char* name;
        const char* json;
        Gravity gravity;
        modMain::MatchSettings expected;
    } kCases[] = {
        {"a message", kMessageSettings21, Gravity::Tenths, {12.5, 2, 3, 7, 35, 4, true, false}},
        {"a file", kFileSettings21, Gravity::Value, {9.8, 1, 2, 2, 25, 8, true, false}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const settingsjson::Read r = settingsjson::read(objectOf(c.json), c.gravity);
        ASSERT_FALSE(r.fault) << r.fault->reason().toStdString();
        expectSame(r.settings, c.expected);
        // Writes what was just read, so the message's gravity goes from 125 to 12.5 and back to
        // 125, and 9.8 must print as 9.8 without stray digits.
        EXPECT_EQ(textOf(settingsjson::write(r.settings, c.gravity)), c.json);
    }
    // A file's fields of no setting are the reader's to judge: the settings read past them.
    QJsonObject later = objectOf(kFileSettings21);
    later.insert(QStringLiteral("tides"), true);
    EXPECT_FALSE(settingsjson::read(later, Gravity::Value).fault);
}

TEST(SettingsJson, EachBadFieldIsRefusedWithItsReason)
{
    // Parses the good text anew for each row and spoils one field, so rows cannot affect each
    // other; an undefined value stands for removing the key.
    const auto with = [](const char* json, const char* key, const QJsonValue& v) {
        QJsonObject o = objectOf(json);
        if (v.isUndefined())
            o.remove(QLatin1StringView(key));
        else
            o.insert(QLatin1StringView(key), v);
        return o;
    };
    // Range limits in a reason follow the gravity form: 0.5 to 20 as a value, 5 to 200 in tenths.
    // A message gravity of 9.8 lies within 5 to 200, so only the whole-number check catches it.
    // Kind and wording are checked apart: a frag limit of true is NotANumber, yet its reason asks
    // for a whole number.
    const struct {
        const char* name;
        QJsonObject object;
        Gravity gravity;
        settingsjson::Fault::Kind kind;
        const char* key;
        const char* reason;
    } kCases[] = {
        {"gravity too strong", with(kFileSettings21, "gravity", 1e300), Gravity::Value,
         settingsjson::Fault::Kind::OutOfRange, "gravity", "the gravity must be 0.5 to 20, not 1e+300"},
        {"gravity too weak in tenths", with(kMessageSettings21, "gravity", 4), Gravity::Tenths,
         settingsjson::Fault::Kind::OutOfRange, "gravity", "the gravity must be 5 to 200, not 4"},
        {"gravity in units where tenths are due", with(kMessageSettings21, "gravity", 9.8), Gravity::Tenths,
         settingsjson::Fault::Kind::NotWhole, "gravity", "the gravity must be a whole number"},
        {"gravity as text", with(kFileSettings21, "gravity", QStringLiteral("9.8")), Gravity::Value,
         settingsjson::Fault::Kind::NotANumber, "gravity", "the gravity must be a number"},
        {"no gravity", with(kFileSettings21, "gravity", QJsonValue::Undefined), Gravity::Value,
         settingsjson::Fault::Kind::Missing, "gravity", "the gravity is missing"},
        {"three sides", with(kFileSettings21, "gameType", 3), Gravity::Value,
         settingsjson::Fault::Kind::OutOfRange, "gameType", "the game type must be 1 to 2, not 3"},
        {"a fractional frag limit", with(kMessageSettings21, "fragLimit", 2.5), Gravity::Tenths,
         settingsjson::Fault::Kind::NotWhole, "fragLimit", "the frag limit must be a whole number"},
        {"a frag limit as true", with(kFileSettings21, "fragLimit", true), Gravity::Value,
         settingsjson::Fault::Kind::NotANumber, "fragLimit", "the frag limit must be a whole number"},
        {"wind too wild", with(kFileSettings21, "windExtremity", 36), Gravity::Value,
         settingsjson::Fault::Kind::OutOfRange, "windExtremity", "the wind must be 0 to 35, not 36"},
        {"buildings too low", with(kMessageSettings21, "buildingHeight", 3), Gravity::Tenths,
         settingsjson::Fault::Kind::OutOfRange, "buildingHeight", "the building height must be 4 to 12, not 3"},
        {"night as a word", with(kFileSettings21, "timeOfDay", QStringLiteral("night")), Gravity::Value,
         settingsjson::Fault::Kind::NotANumber, "timeOfDay", "the time of day must be a whole number"},
        {"gusts as a number", with(kMessageSettings21, "windGusts", 1), Gravity::Tenths,
         settingsjson::Fault::Kind::NotBoolean, "windGusts", "the wind gusts setting must be true or false"},
        {"no music", with(kFileSettings21, "music", QJsonValue::Undefined), Gravity::Value,
         settingsjson::Fault::Kind::Missing, "music", "the music setting is missing"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const settingsjson::Read r = settingsjson::read(c.object, c.gravity);
        // Must hold before the lines below look into the fault; a row wrongly accepted ends the
        // whole test here.
        ASSERT_TRUE(r.fault);
        EXPECT_EQ(r.fault->kind, c.kind);
        EXPECT_EQ(r.fault->key.toStdString(), c.key);
        EXPECT_EQ(r.fault->reason().toStdString(), c.reason);
        // A caller that overlooks the fault gets plain defaults, never the good fields mixed with
        // a gap for the bad one.
        expectSame(r.settings, modMain::MatchSettings{}); // nothing half read
    }
}

} // namespace
