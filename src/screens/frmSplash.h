// frmSplash: the title screen: intro sound, six dancing characters, Start and Exit.
#pragma once

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/picturebox.h"

#include <QColor>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

// The top of a dance frame of the given height, so that every frame's bottom edge lies at y = 110.
int splashFrameTop(double frameHeight);

class frmSplash : public platform::Form {
    Q_OBJECT
public:
    frmSplash();
    static frmSplash* get();
    static frmSplash* current();

    static constexpr int kClientWidth = 323;
    static constexpr int kClientHeight = 180;
    static constexpr int kDanceIntervalMs = 150;
    static constexpr int kCharacters = 6; // boxes 0 .. 5 hold frame 1, boxes 6 .. 11 frame 2

    void Form_Load() override;
    void Form_Activate() override;
    void tmrDance_Timer();
    void cmdStart_Click();
    void cmdExit_Click();
    void MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY);

    // The window's background colour, in which the frames' white pixels are painted.
    QColor backgroundColour() const { return m_background; }

    QLabel* lblTitle = nullptr;
    std::array<platform::PictureBox*, 2 * kCharacters> imgSplash{};
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdStart = nullptr;
    platform::Timer tmrDance;
    std::int16_t intDanceFrame = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static frmSplash* s_instance;
    QColor m_background;
};
