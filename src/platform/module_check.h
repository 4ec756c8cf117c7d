// Checks a module before the game's own loader maps it: a file cut short or overwritten (a disk
// that filled during an update) must not fault inside the loader and take the game with it.
#pragma once

#include <QByteArray>
#include <chrono>

namespace platform::module_detail {

enum class ImageCheck {
    NotElf,  // not an ELF file of this machine's kind at all: the loader refuses it with its reason
    Damaged, // an ELF file whose headers, section table or loadable segments do not lie within it
    Whole    // its ELF header, program headers, section table and loadable segments lie within it
};

// Reads only the headers of the file at path (a regular file; anything else is NotElf, for the
// loader to refuse).
ImageCheck checkImage(const QByteArray& path);

enum class TrialLoad {
    Loads,   // the loader maps it and runs its initialisers
    Refused, // the loader refuses it with a reason (a library or a symbol missing)
    Faulted  // the loading crashed, or did not finish within the limit
};

// Loads the file at path, binding every symbol, in a child process that ends right after: a fault
// inside the loader ends the child, not the game. Waits for it up to limit.
TrialLoad loadInChild(const QByteArray& path, std::chrono::milliseconds limit);

} // namespace platform::module_detail
