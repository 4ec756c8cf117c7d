// frmReplays: the replay browser reached from the title: the recorded matches of the replay folder,
// newest first, to play, rename, delete or show in the file manager.
//   frmReplays.cpp         the window, the list, playing, the keys
//   frmReplays_files.cpp   renaming, deleting, the file manager
#pragma once

#include "platform/form.h"
#include "replay/replay_list.h"

#include <QString>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class frmReplays : public platform::Form {
    Q_OBJECT
public:
    frmReplays();
    static frmReplays* get();
    static frmReplays* current();

    static constexpr int kClientWidth = 600;
    // A file name of at most 255 bytes, the extension's included (what Linux file systems take).
    static constexpr int kMaxFileNameBytes = 255;
    static constexpr int kClientHeight = 352;
    // The list's columns, left to right.
    enum Column { colDate, colPlayers, colGame, colResult, colLength, kColumns };

    // The folder listed: the one the game records into, unless a test or a benchmark says another.
    static void setFolder(const QString& folder);
    static QString folder();

    void Form_Load() override;
    void cmdPlay_Click();
    void cmdRename_Click();
    void cmdDelete_Click();
    void cmdFolder_Click();
    void cmdClose_Click();

    // Reads the folder again and lists it, the replay at path chosen when it is still there (else
    // the one at the same row, else the newest).
    void refreshList(const QString& choose = QString());
    // The replays listed, in the list's order.
    const std::vector<replay::ListedReplay>& listed() const { return m_listed; }
    // The row chosen, -1 when none.
    int chosenRow() const;
    void chooseRow(int row);
    // Renames the chosen replay to name (its extension kept, or added); why not, or empty when done.
    QString renameChosen(const QString& name);
    bool renaming() const;

    // The texts a list shows of a replay (plain text: names come from the file).
    static QString playersText(const replay::Header& header, bool withCharacters);
    static QString resultText(const replay::ListedReplay& r);
    static QString lengthText(const replay::ListedReplay& r);
    static QString gameText(const replay::Header& header); // "1 vs 1, frag limit 3"

    QTreeWidget* lstReplays = nullptr;
    QLabel* lblDetails = nullptr;
    QLineEdit* txtName = nullptr;   // shown while a replay is renamed
    QLabel* lblSuffix = nullptr;    // beside it: the extension the name keeps
    QLabel* lblStatus = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdFolder = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void showChosen();
    void endRenaming();
    void applyRename();
    const replay::ListedReplay* chosen() const;
    static QString suffix(); // ".brontix2-replay"
    // A replay's file name as the player reads it (one that does not decode, with stand-ins).
    static QString shownFileName(const QString& path);
    static frmReplays* s_instance;
    std::vector<replay::ListedReplay> m_listed;
    bool m_playing = false; // closing for the battle that plays the chosen replay
    std::map<QString, QString> m_faultsFound; // path: why it did not play, found only when played
};
