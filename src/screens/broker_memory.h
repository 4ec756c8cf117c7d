// The group's broker as this computer last used it: its address ("host" or "host:port") and the
// group key, typed once into the host's or the joiner's window and offered again in both. Kept in
// network.ini in the program's configuration folder.
#pragma once

#include <QString>

namespace screens {

struct BrokerMemory {
    QString address;  // as typed
    QString groupKey; // as typed
    bool listed = false; // the host last offered his game to the group
};

BrokerMemory rememberedBroker();
void rememberBroker(const BrokerMemory& broker);
// A test keeps the memory in a file of its own (empty: the program's own again). Returns the one
// used before.
QString useBrokerMemoryFile(const QString& path);

} // namespace screens
