// frmEndgame: the small borderless dialog that ends a match (Play Again, View Credits, Quit) and,
// re-captioned by the keyboard trap, pauses the battle (Resume, Start Over, Quit).
#pragma once

#include "platform/form.h"

class frmBrontix;
class QLabel;
class QPushButton;
class QWidget;

class frmEndgame : public platform::Form {
    Q_OBJECT
public:
    frmEndgame();
    static frmEndgame* get();     // loading it disables the battle's control strip
    static frmEndgame* current();

    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kClientWidth = 3840 / kTwipsPerPixel;  // 256
    static constexpr int kClientHeight = 1170 / kTwipsPerPixel; // 78

    void Form_Load() override;
    // The end-of-match captions (the window's own): "Thanks for Playing", "Play Again", "View Credits".
    void setEndCaptions();
    // Shows the dialog modeless, owned by the battle window and centred on it. Over the summary of a
    // finished match it sits lower where the middle would hide a row of the table: centred in the
    // field below the table.
    void showOver(frmBrontix* battle);
    void cmdPlay_Click();
    void cmdCredits_Click();
    void cmdQuit_Click();

    QLabel* lblCaption = nullptr;  // "Thanks for Playing" / "Game Paused"
    QPushButton* cmdPlay = nullptr;    // "Play Again" / "Resume"
    QPushButton* cmdCredits = nullptr; // "View Credits" / "Start Over"
    QPushButton* cmdQuit = nullptr;    // "Quit"
    // The raised frame: light top and left edges, shadowed bottom and right edges.
    QWidget* Line1 = nullptr;
    QWidget* Line2 = nullptr;
    QWidget* Line3 = nullptr;
    QWidget* Line4 = nullptr;

protected:
    void Form_Unload(bool& cancel) override;

private:
    void buildLayout();
    void keepClearOfTable(const frmBrontix& battle);
    void closeDialog();
    static frmEndgame* s_instance;
    bool m_buttonClosing = false; // only the buttons close the dialog
};
