// frmHost: the host's window of a network game: where it meets, the invite code to read out, the
// seats as they fill, and Start.
#pragma once

#include "online/lobby.h"
#include "platform/form.h"
#include "screens/lobby_widgets.h"

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmHost : public platform::Form {
    Q_OBJECT
public:
    frmHost();
    static frmHost* get();
    static frmHost* current();

    static constexpr int kClientWidth = 289;
    // The lobby's chat under the buttons (lobby_widgets.h).
    static constexpr int kChatTop = 281;
    static constexpr int kClientHeight = kChatTop + screens::ChatBox::kHeight + 6;
    static constexpr int kKeyBoxLength = 24; // "K7M2-QX9P-AB3D-EF4G" with room for blanks
    static constexpr int kAddressLength = 253 + 6; // the longest host name and ":65535"

    void Form_Load() override;
    void scrRoute_Change();
    void cmdHost_Click();
    void cmdStart_Click();
    void cmdCancel_Click();

    // The game being hosted; null before Host and after it ended.
    online::Lobby* lobby() const { return m_lobby.get(); }
    const screens::SeatRows& seatRows() const { return *m_rows; }
    screens::ChatBox& chat() { return *m_chat; }

    QLabel* lblRoute = nullptr;
    QScrollBar* scrRoute = nullptr;
    QLineEdit* txtRoute = nullptr;
    QLabel* lblBroker = nullptr;
    QLineEdit* txtBroker = nullptr;
    QLabel* lblGroupKey = nullptr;
    QLineEdit* txtGroupKey = nullptr; // the broker's route: the group key its keeper gave
    QCheckBox* chkOffer = nullptr;    // the broker's route: the game is listed for the group
    QPushButton* cmdHost = nullptr;
    QLabel* lblCodeCaption = nullptr;
    QLabel* lblCode = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdStart = nullptr;

protected:
    void Form_Unload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    bool brokerPlace(online::Place& where); // false, having said why, when the boxes hold no broker
    void lobby_Changed();
    void lobby_Started();
    void lobby_Ended(const QString& why);
    void backToPlayers();
    static frmHost* s_instance;
    std::unique_ptr<online::Lobby> m_lobby;
    std::unique_ptr<screens::SeatRows> m_rows;
    std::unique_ptr<screens::ChatBox> m_chat;
    bool m_blnStarted = false;
};
