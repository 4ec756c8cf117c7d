// frmLoading: the small borderless window that shows a status line and a progress bar while the
// timers are calibrated and a round is built. Its callers write both; while it is closed their
// writes do nothing.
#pragma once

#include "platform/form.h"

class QLabel;
class QString;
class QProgressBar;

class frmLoading : public platform::Form {
    Q_OBJECT
public:
    frmLoading();
    static frmLoading* get();
    static frmLoading* current();
    // Write to the open window; nothing happens while none is open.
    static void setStatus(const QString& text);
    static void setProgress(int value);

    QLabel* lblStatus = nullptr;        // 17, 6, 248 x 17, centred, initially "Loading"
    QProgressBar* ProgressBar = nullptr; // 16, 26, 251 x 20, 0 .. 100

protected:
    void paintEvent(QPaintEvent* event) override; // the raised frame along the edges

private:
    static frmLoading* s_instance;
};
