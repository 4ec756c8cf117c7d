// The broker's address and group key in an INI file, read and written whole.
#include "screens/broker_memory.h"

#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace screens {

namespace {

QString g_file;
constexpr int kMaxKept = 253; // what the boxes take, and no more from a hand-edited file

QString memoryFile()
{
    return g_file.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/network.ini")
                            : g_file;
}

} // namespace

BrokerMemory rememberedBroker()
{
    QSettings s(memoryFile(), QSettings::IniFormat);
    BrokerMemory b;
    b.address = s.value(QStringLiteral("broker/address")).toString().left(kMaxKept);
    b.groupKey = s.value(QStringLiteral("broker/groupKey")).toString().left(kMaxKept);
    b.listed = s.value(QStringLiteral("broker/listed"), false).toBool();
    return b;
}

void rememberBroker(const BrokerMemory& broker)
{
    QSettings s(memoryFile(), QSettings::IniFormat);
    s.setValue(QStringLiteral("broker/address"), broker.address);
    s.setValue(QStringLiteral("broker/groupKey"), broker.groupKey);
    s.setValue(QStringLiteral("broker/listed"), broker.listed);
}

QString useBrokerMemoryFile(const QString& path) { return std::exchange(g_file, path); }

} // namespace screens
