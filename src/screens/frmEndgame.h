// frmEndgame: the small borderless dialog that ends a match (Play Again, View Credits, Quit) and,
// opened by the pause key, pauses the battle (Resume, Start Over, Quit).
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

    // The dialog's uses. Its captions show the use; its buttons act on it. A recorded match played
    // back pauses with Resume and Leave, and ends with Watch Again, Leave and Quit: the same three
    // buttons in their places, as the pause re-captions them.
    enum class Use { MatchEnd, Pause, ReplayPause, ReplayEnd };
    // Opens the dialog for a use over the battle, or turns the open dialog to that use.
    static frmEndgame* openForMatchEnd(frmBrontix* battle);
    static frmEndgame* openForPause(frmBrontix* battle);
    static frmEndgame* openForReplayPause(frmBrontix* battle);
    static frmEndgame* openForReplayEnd(frmBrontix* battle);
    // Makes the battle open this dialog for its pauses and match ends.
    static void serveBattles();
    Use use() const { return m_use; }

    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kClientWidth = 3840 / kTwipsPerPixel;  // 256
    static constexpr int kClientHeight = 1170 / kTwipsPerPixel; // 78

    void Form_Load() override;
    // Shows a use's captions: "Thanks for Playing", "Play Again", "View Credits" (the window's own) or
    // "Game Paused", "Resume", "Start Over", or for a playback "Replay Paused", "Resume", "Leave" and
    // "Replay Ended", "Watch Again", "Leave".
    void setUse(Use use);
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
    static frmEndgame* openFor(Use use, frmBrontix* battle);
    void buildLayout();
    void keepClearOfTable(const frmBrontix& battle);
    void closeDialog();
    static frmEndgame* s_instance;
    bool m_buttonClosing = false; // only the buttons close the dialog
    Use m_use = Use::MatchEnd;
};
