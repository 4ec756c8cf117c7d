// Placeholder for the battle window's throw input.
#include "battle/frmBrontix.h"

void frmBrontix::connectControls() {}
void frmBrontix::txtAngle_KeyPress(int& KeyAscii) { (void)KeyAscii; }
void frmBrontix::txtVel_KeyPress(int& KeyAscii) { (void)KeyAscii; }
void frmBrontix::txtAngle_Change() {}
void frmBrontix::txtVel_Change() {}
void frmBrontix::picSelect_Click(int Index) { (void)Index; }
void frmBrontix::cmdThrow_Click() {}
bool frmBrontix::eventFilter(QObject* watched, QEvent* event) { return platform::Form::eventFilter(watched, event); }
