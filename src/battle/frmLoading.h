// frmLoading: the small borderless window that shows a status line and a progress bar while the
// timers are calibrated and a round is built. It has no code of its own.
#pragma once

#include "platform/form.h"

class QLabel;
class QProgressBar;

class frmLoading : public platform::Form {
    Q_OBJECT
public:
    frmLoading();
    static frmLoading* get();
    static frmLoading* current();

    QLabel* lblStatus = nullptr;        // 17, 6, 248 x 17, centred, initially "Loading"
    QProgressBar* ProgressBar = nullptr; // 16, 26, 251 x 20, 0 .. 100

protected:
    void paintEvent(QPaintEvent* event) override; // the raised frame along the edges

private:
    static frmLoading* s_instance;
};
