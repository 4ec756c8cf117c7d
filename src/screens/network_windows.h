// The windows of network play (the host's lobby and the join window) and the game behind them live
// in a module the program loads the first time a player hosts or joins a network game: Qt Network,
// libmosquitto and the TLS libraries under it then cost nothing to a player who never does.
#pragma once

#include <QString>

namespace screens {

struct NetworkWindows {
    void (*showHost)(); // the host's lobby, after the last player screen
    void (*showJoin)(); // the join window, from the title
};

// The module's file name, in the program's modules folder (platform::moduleDirectory()).
inline constexpr const char* kNetworkModule = "brontix2-network.so";

// The network windows: those handed over by useNetworkWindows, else the module's, loaded on the
// first call. Null, with a message for the player in why, when the module cannot be loaded.
const NetworkWindows* networkWindows(QString& why);
// A program that links the network code itself (the tests) hands over its windows here; null goes
// back to the module.
void useNetworkWindows(const NetworkWindows* windows);

} // namespace screens

// The module's one entry, looked up by this name.
extern "C" const screens::NetworkWindows* brontix2_network_windows();
