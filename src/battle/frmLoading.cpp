// Placeholder for the loading window.
#include "battle/frmLoading.h"

#include <QLabel>
#include <QProgressBar>

frmLoading* frmLoading::s_instance = nullptr;
frmLoading::frmLoading() : lblStatus(new QLabel(this)), ProgressBar(new QProgressBar(this)) {}
frmLoading* frmLoading::get() { return platform::loadForm(s_instance); }
frmLoading* frmLoading::current() { return s_instance; }
void frmLoading::paintEvent(QPaintEvent* event) { platform::Form::paintEvent(event); }
