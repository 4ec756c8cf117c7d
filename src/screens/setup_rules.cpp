// The options screen's value texts.
#include "screens/setup_rules.h"

#include <QCoreApplication>

#include <cstdlib>

namespace setup {

// Turns numeric option values into display text and keeps no state. gravityText works in whole
// tenths, so no floating-point digits can appear, while the other two look up translations in the
// frmSetup context.
QString gravityText(int tenths)
{
    // The sign is split off first because -5 / 10 is 0 and would lose it: -5 gives "-0.5".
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
    case 1: return QCoreApplication::translate("frmSetup", "1 vs 1");
    case 2: return QCoreApplication::translate("frmSetup", "2 vs 2");
    default: return QString();
    }
}

QString timeOfDayText(int timeOfDay)
{
    switch (timeOfDay) {
    case 1: return QCoreApplication::translate("frmSetup", "Random");
    case 2: return QCoreApplication::translate("frmSetup", "Day");
    case 3: return QCoreApplication::translate("frmSetup", "Night");
    default: return QString();
    }
}

} // namespace setup
