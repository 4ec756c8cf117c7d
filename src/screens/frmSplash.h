// frmSplash: the title screen: intro sound, six dancing characters, Start, Join, Replays and Exit.
#pragma once

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/picturebox.h"

#include <QColor>
#include <array>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

// The top of a dance frame of the given height, so that every frame's bottom edge lies at y = 110.
int splashFrameTop(double frameHeight);

// A frame of the dance, shown or hidden without hiding its widget: showing a widget while the
// mouse is over its window makes Qt ask the display server where the pointer is, a round trip for
// each of six frames every 150 ms. A hidden frame paints nothing and lets the mouse through, so the
// window shows exactly what it would with the widget hidden, whatever the sizes of the two frames.
// On the title the dance row above the frames shows them (see DanceRow): showing or hiding a frame
// leaves the repainting to it.
class DanceFrame : public platform::PictureBox {
public:
    explicit DanceFrame(QWidget* parent);
    void setShown(bool shown);
    bool isShown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_shown = true;
};

// The title's dance frames painted as one widget lying over them all: a dance tick repaints one
// rectangle in one paint event, where the frames by themselves would take a paint event for each
// of twelve boxes and the window's background behind them. It shows what the frames would: the
// window colour, then every shown frame in the frames' stacking order (the last on top). Where
// another control of the window (the title, when a frame is taller than 75 pixels) lies under the
// row, the row paints the frames only and lets the window paint what lies behind. The mouse passes
// through to the frames.
class DanceRow : public QWidget {
public:
    DanceRow(QWidget* parent, std::vector<const DanceFrame*> frames, QColor background);
    // Covers the frames where they now stand; call after moving or loading them, and repaint with
    // update() after showing or hiding them.
    void followFrames();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool coversOtherControls() const;

    std::vector<const DanceFrame*> m_frames; // bottom first
    QColor m_background;
};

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
    void cmdJoin_Click();
    void cmdReplays_Click();
    void MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY);

    // The window's background colour, in which the frames' white pixels are painted.
    QColor backgroundColour() const { return m_background; }

    QLabel* lblTitle = nullptr;
    std::array<DanceFrame*, 2 * kCharacters> imgSplash{}; // all shown at first
    DanceRow* picDance = nullptr;                            // shows imgSplash
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdJoin = nullptr; // a network game hosted on another computer
    QPushButton* cmdReplays = nullptr; // the recorded matches (frmReplays)
    platform::Timer tmrDance;
    std::int16_t intDanceFrame = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static frmSplash* s_instance;
    QColor m_background;
};
