// Parts of the game kept in modules of their own in the program's folder, loaded the first time a
// player needs one: the libraries such a module links cost nothing to a player who never opens it.
#pragma once

#include <QString>

namespace platform {

// The folder the program's modules sit in: "modules" in the executable's own folder, symbolic links
// resolved (the installed command is a link to the executable). Not under programDirectory(), which
// tests point at media of their own.
QString moduleDirectory();

// The function named entry in the module at path, the module loaded on the first call for that path
// and kept until the program ends (its windows and timers live as long as the program does). Null,
// with a reason for the player in why, when the file is missing, cannot be loaded (one of the
// libraries it needs is missing or lacks a symbol), is damaged ("the network module is damaged
// (reinstall the game)" for brontix2-network.so: cut short or overwritten, so that loading it would
// fault) or has no such function. A damaged module is never mapped into the program: its headers
// are checked first, then it is loaded once in a child process.
void* moduleEntry(const QString& path, const char* entry, QString& why);

} // namespace platform
