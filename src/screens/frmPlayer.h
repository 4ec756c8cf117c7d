// frmPlayer: the player screen: a name and a character for each player in turn.
#pragma once

#include "platform/form.h"
#include "platform/picturebox.h"

#include <QColor>
#include <cstdint>

class QLineEdit;
class QPushButton;
class QScrollBar;

// The offset that centres a box of the given size in a client of the given size: the exact halves
// subtracted, then rounded half to even.
int centredOffset(int clientSize, int boxSize);

class frmPlayer : public platform::Form {
    Q_OBJECT
public:
    frmPlayer();
    static frmPlayer* get();
    static frmPlayer* current();

    static constexpr int kClientWidth = 240;
    static constexpr int kClientHeight = 229;

    void Form_Load() override;
    void FlatScroll_Change();
    void txtName_Change();
    void txtPname_KeyPress(int KeyAscii);
    void cmdOk_Click();
    void cmdBack_Click();
    void MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY);
    // The host's window cancelled: the screens start again from the first player.
    void backFromLobby();

    // The window's background colour, in which the preview's white pixels are painted.
    QColor backgroundColour() const { return m_background; }
    // Entries of strCharacters on offer (the chooser runs over 0 .. this - 1).
    int offeredCount() const { return m_offered; }
    // The seat being chosen for, 0 .. 3 ("Player 1" .. "Player 4" in the window's title).
    int seat() const { return m_seat; }

    QLineEdit* txtPname = nullptr;
    platform::PictureBox* imgPlayer = nullptr;
    QScrollBar* FlatScroll = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdOk = nullptr;
    platform::PictureBox* picPreload = nullptr;
    // Who plays this player: a person, the computer at one of its levels, or a player on another
    // computer (shown in txtPlayedBy).
    QScrollBar* scrPlayedBy = nullptr;
    QLineEdit* txtPlayedBy = nullptr;

    // The chooser's texts: "Person", then "Computer: " and each level's name, weakest first, then
    // "Another computer".
    static QString playedByText(int level);

    std::int16_t intCharacterCount = 0; // characters found by the scan
    bool blnInLobby = false;            // hidden while the host's window gathers the players
    bool blnLastStored = false;         // the last player's Next is closing the window

protected:
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void scanCharacters();
    void showPreview(int index);
    void unlockHidden(const QString& character);
    void selectCharacter(int index);
    void storePlayer(int index);
    void showSeat(int index); // the seat chosen for next, and the title that names it
    void scrPlayedBy_Change();
    void resetPlayedBy();
    void restartFromFirst();
    void openLobby();
    static frmPlayer* s_instance;
    QColor m_background;
    QString m_folder; // the characters folder the file list points at
    int m_offered = 0;
    int m_seat = 0;
    QString m_defaultName; // the name the box was given for a computer player, while unchanged
    QString m_typedName;   // the name typed here, kept while the player is on another computer
};
