// Placeholder for frmCredits.
#include "screens/frmCredits.h"

frmCredits* frmCredits::s_instance = nullptr;
frmCredits::frmCredits() {}
frmCredits* frmCredits::get() { return platform::loadForm(s_instance); }
frmCredits* frmCredits::current() { return s_instance; }
