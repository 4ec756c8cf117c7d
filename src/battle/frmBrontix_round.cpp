// Placeholder for the battle window's round.
#include "battle/frmBrontix.h"

frmBrontix* frmBrontix::s_instance = nullptr;
frmBrontix::frmBrontix() { buildLayout(); connectControls(); }
frmBrontix::~frmBrontix() = default;
frmBrontix* frmBrontix::get() { return platform::loadForm(s_instance); }
frmBrontix* frmBrontix::current() { return s_instance; }
void frmBrontix::Form_Load() {}
void frmBrontix::GameLoad() {}
void frmBrontix::showLoading() {}
void frmBrontix::Form_Unload(bool& cancel) { (void)cancel; }
