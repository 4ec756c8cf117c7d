// The match settings as a JSON object, for the network's messages and the replay files alike: one
// field per setting under one name, each read back checked for its type and its range.
//   {"gravity":9.8,"gameType":1,"timeOfDay":1,"fragLimit":3,"windExtremity":20,"buildingHeight":8,
//    "windGusts":true,"music":true}
#pragma once

#include "shared/modMain.h"

#include <QJsonObject>
#include <QString>
#include <array>
#include <optional>

namespace settingsjson {

// How gravity is written. The network carries it in tenths, the options screen's own unit, so that it
// is a whole number (98); a replay file holds the value itself (9.8).
enum class Gravity { Tenths, Value };

// The settings' field names, in the order they are read.
inline constexpr std::array<const char*, 8> kKeys{"gravity",       "gameType",       "timeOfDay", "fragLimit",
                                                  "windExtremity", "buildingHeight", "windGusts", "music"};

QJsonObject write(const modMain::MatchSettings& settings, Gravity gravity);

// Why a settings object was refused: the first field found wrong, in the order of kKeys.
struct Fault {
    enum class Kind {
        Missing,    // the field is not there
        NotANumber, // a number field holds something else
        NotWhole,   // a whole-number field holds a fraction
        OutOfRange, // below min or above max
        NotBoolean, // a true-or-false field holds something else
    };
    Kind kind = Kind::Missing;
    QString key;          // the field's name: "gameType"
    const char* what = ""; // the setting in words: "game type"
    bool whole = false;   // the field holds a whole number
    double min = 0;       // its range, in the form written (tenths for Gravity::Tenths)
    double max = 0;
    double value = 0;     // what it held, for OutOfRange

    // One clear sentence, in the player's language: "the gravity must be 0.5 to 20, not 1e+300".
    QString reason() const;
};

struct Read {
    modMain::MatchSettings settings; // the defaults when refused
    std::optional<Fault> fault;
};
// Reads the settings of kKeys; fields of no setting are left for the caller to judge (a replay lets
// them be, a network message refuses them).
Read read(const QJsonObject& object, Gravity gravity);

// A number as a player reads it in a fault: whole numbers in full, others in up to six significant
// digits ("1e+300", "0.5").
QString shownNumber(double value);

// Gravity in the options screen's tenths, to the nearest (9.8 -> 98), and back.
int gravityTenths(double gravity);
double gravityOfTenths(int tenths);

} // namespace settingsjson
