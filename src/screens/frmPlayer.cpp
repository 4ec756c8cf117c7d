// Placeholder for frmPlayer.
#include "screens/frmPlayer.h"

frmPlayer* frmPlayer::s_instance = nullptr;
frmPlayer::frmPlayer() {}
frmPlayer* frmPlayer::get() { return platform::loadForm(s_instance); }
frmPlayer* frmPlayer::current() { return s_instance; }
