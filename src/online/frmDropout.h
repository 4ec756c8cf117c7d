// frmDropout: the small window over a network battle while a seat's player has dropped out: who
// went, the seconds the seat is still kept for him, and on the host a button that lets the computer
// play the seat at once.
#pragma once

#include "platform/clock.h"
#include "platform/form.h"

#include <QString>
#include <functional>

class QLabel;
class QPushButton;

class frmDropout : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 256;
    static constexpr int kClientHeight = 96;

    // msLeft tells the milliseconds the seat is still kept; takeOver is empty on a joiner's computer
    // (only the host decides).
    frmDropout(const QString& strName, std::function<qint64()> msLeft, std::function<void()> takeOver);

    QLabel* lblCaption = nullptr;
    QLabel* lblCountdown = nullptr;
    QPushButton* cmdComputer = nullptr;
    platform::Timer tmrCountdown; // 250 ms: the countdown's seconds

    void tmrCountdown_Timer();
    void cmdComputer_Click();

private:
    std::function<qint64()> m_msLeft;
    std::function<void()> m_takeOver;
};

// "Kept for 42 s": the whole seconds left, rounded up so that 0 shows only when the time is out.
QString keptText(qint64 msLeft);
