// frmSetup: the options screen: gravity, game type, time of day, frag limit, wind, gusts, building height, music.
#pragma once

#include "platform/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace screens {
class SpinnerBar;
}

class frmSetup : public platform::Form {
    Q_OBJECT
public:
    frmSetup();
    static frmSetup* get();
    static frmSetup* current();

    static constexpr int kClientWidth = 323;
    static constexpr int kClientHeight = 180;

    void Form_Load() override;
    void FlatScroll_Change();
    void FlatScroll1_Change();
    void FlatScroll2_Change();
    void FlatScroll3_Change();
    void Slider1_Scroll();
    void Slider1_Change();
    void Slider2_Scroll();
    void cmdStart_Click();

    QLabel* Label2 = nullptr;
    QLineEdit* txtGrav = nullptr;
    screens::SpinnerBar* FlatScroll = nullptr;  // gravity in tenths, 5 .. 200
    QLabel* Label3 = nullptr;
    QLineEdit* txtGametype = nullptr;
    screens::SpinnerBar* FlatScroll1 = nullptr; // game type 1 .. 2
    QLabel* Label1 = nullptr;
    QLineEdit* txtTime = nullptr;
    screens::SpinnerBar* FlatScroll2 = nullptr; // time of day 1 .. 3
    QLabel* Label5 = nullptr;
    QLineEdit* txtNmatch = nullptr;
    screens::SpinnerBar* FlatScroll3 = nullptr; // frag limit 1 .. 50
    QLabel* Label4 = nullptr;
    QSlider* Slider1 = nullptr;                 // wind extremity 0 .. 35
    QLineEdit* txtWind = nullptr;
    QLabel* Label6 = nullptr;
    QSlider* Slider2 = nullptr;                 // building height 4 .. 12
    QLineEdit* txtBuilding = nullptr;
    QCheckBox* chkWind = nullptr;
    QCheckBox* chkMusic = nullptr;
    QPushButton* cmdStart = nullptr;

    bool blnNextClicked = false; // Next is closing the window (not the close box)

protected:
    void Form_Unload(bool& cancel) override;

private:
    void buildLayout();
    void connectControls();
    static frmSetup* s_instance;
};
