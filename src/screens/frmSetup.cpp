// Placeholder for frmSetup.
#include "screens/frmSetup.h"

frmSetup* frmSetup::s_instance = nullptr;
frmSetup::frmSetup() {}
frmSetup* frmSetup::get() { return platform::loadForm(s_instance); }
frmSetup* frmSetup::current() { return s_instance; }
