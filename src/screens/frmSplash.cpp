// Placeholder for frmSplash.
#include "screens/frmSplash.h"

frmSplash* frmSplash::s_instance = nullptr;
frmSplash::frmSplash() {}
frmSplash* frmSplash::get() { return platform::loadForm(s_instance); }
frmSplash* frmSplash::current() { return s_instance; }
