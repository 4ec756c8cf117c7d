// Placeholder for frmEndgame.
#include "screens/frmEndgame.h"

frmEndgame* frmEndgame::s_instance = nullptr;
frmEndgame::frmEndgame() {}
frmEndgame* frmEndgame::get() { return platform::loadForm(s_instance); }
frmEndgame* frmEndgame::current() { return s_instance; }
void frmEndgame::Form_Load() {}
void frmEndgame::cmdPlay_Click() {}
void frmEndgame::cmdCredits_Click() {}
void frmEndgame::cmdQuit_Click() {}
