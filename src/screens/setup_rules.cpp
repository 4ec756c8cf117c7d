// The options screen's value texts.
#include "screens/setup_rules.h"

#include <cstdlib>

namespace setup {

// Stateless conversions from control values to display text. Gravity uses whole-number division
// and remainder, so no floating-point rounding can show: 125 gives "12" and ".5". The sign is set
// aside first because -5 / 10 is 0 and would lose it.
QString gravityText(int tenths)
{
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(tenths);
    QString text = sign + QString::number(magnitude / 10);
    if (magnitude % 10 != 0)
        text += QLatin1Char('.') + QString::number(magnitude % 10);
    return text;
}

QString gameTypeText(int gameType)
{
    switch (gameType) {
    case 1: return QStringLiteral("1 vs 1");
    case 2: return QStringLiteral("2 vs 2");
    default: return QString();
    }
}

QString timeOfDayText(int timeOfDay)
{
    switch (timeOfDay) {
    case 1: return QStringLiteral("Random");
    case 2: return QStringLiteral("Day");
    case 3: return QStringLiteral("Night");
    default: return QString();
    }
}

} // namespace setup
