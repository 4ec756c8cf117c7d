// Placeholder for the calibration window.
#include "battle/frmSynchronization.h"

frmSynchronization* frmSynchronization::s_instance = nullptr;
frmSynchronization::frmSynchronization() {}
frmSynchronization* frmSynchronization::get() { return platform::loadForm(s_instance); }
frmSynchronization* frmSynchronization::current() { return s_instance; }
void frmSynchronization::Form_Load() {}
void frmSynchronization::tmrMain_Timer() {}
void frmSynchronization::tmrCollision_Timer() {}
int calibratedInterval(int intervalMs, int testMs) { (void)testMs; return intervalMs; }
