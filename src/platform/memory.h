// How the program's own memory is kept lean: settings for the allocator and the libraries, made
// once at start.
#pragma once

namespace platform {

// Call first thing in main, before any thread starts and before QApplication. Every thread then
// allocates from the one heap (a sound thread's own arena would keep the peak of the temporaries
// it decoded a sound with for the rest of the game), and Qt's regular expressions are matched
// interpreted rather than compiled to machine code (the game's few short patterns match as
// quickly, without the compiler's pages and a code area of their own). An explicit
// QT_ENABLE_REGEXP_JIT in the environment is left as it is.
void keepMemoryLean();

} // namespace platform
