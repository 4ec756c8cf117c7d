// The texts the options screen shows for its control values, in the player's language (the
// options screen's own translations).
#pragma once

#include <QString>

namespace setup {

// Gravity spinner value (tenths) as the shortest decimal text with a "." point: 98 "9.8", 5 "0.5",
// 200 "20".
QString gravityText(int tenths);
// Game type 1 "1 vs 1", 2 "2 vs 2"; empty for any other value.
QString gameTypeText(int gameType);
// Time of day 1 "Random", 2 "Day", 3 "Night"; empty for any other value.
QString timeOfDayText(int timeOfDay);

} // namespace setup
