// frmEndgame: the small borderless dialog that ends a match (Play Again, View Credits, Quit) and,
// re-captioned by the keyboard trap, pauses the battle (Resume, Start Over, Quit).
#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

class frmEndgame : public platform::Form {
    Q_OBJECT
public:
    frmEndgame();
    static frmEndgame* get();     // loading it disables the battle's control strip
    static frmEndgame* current();

    void Form_Load() override;
    void cmdPlay_Click();
    void cmdCredits_Click();
    void cmdQuit_Click();

    QLabel* lblCaption = nullptr;  // "Thanks for Playing" / "Game Paused"
    QPushButton* cmdPlay = nullptr;    // "Play Again" / "Resume"
    QPushButton* cmdCredits = nullptr; // "View Credits" / "Start Over"
    QPushButton* cmdQuit = nullptr;    // "Quit"

private:
    static frmEndgame* s_instance;
};
