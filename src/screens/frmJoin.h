// frmJoin: a player's window for joining a network game: the games on offer on the local network,
// or a typed invite code and address; the player's name and character; then the seats until the
// host starts.
#pragma once

#include "net/offer.h"
#include "online/lobby.h"
#include "platform/form.h"
#include "platform/picturebox.h"
#include "screens/lobby_widgets.h"

#include <QColor>
#include <QHostAddress>
#include <QStringList>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace net {
class BrokerBrowser;
class LanBrowser;
}

class frmJoin : public platform::Form {
    Q_OBJECT
public:
    frmJoin();
    ~frmJoin() override;
    static frmJoin* get();
    static frmJoin* current();

    static constexpr int kClientWidth = 289;
    // The lobby's chat under the buttons (lobby_widgets.h).
    static constexpr int kChatTop = 444;
    static constexpr int kClientHeight = kChatTop + screens::ChatBox::kHeight + 6;

    void Form_Load() override;
    void lstGames_Click();
    void scrRoute_Change();
    void FlatScroll_Change();
    void cmdJoin_Click();
    // Watches the game the boxes name instead: no seat and no character needed.
    void cmdWatch_Click();
    void cmdCancel_Click();
    void MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY);

    // Listens for the games on offer there (the discovery port on every interface when the window
    // loads); false, saying why in lblStatus, when it cannot.
    bool browseOn(const QHostAddress& address, quint16 port);
    // The port browseOn listens on (0 while it listens nowhere).
    quint16 browserPort() const;
    // The offers listed in lstGames, in its order: the local network's, then the broker's.
    const std::vector<net::Offer>& listedGames() const { return m_listed; }
    // Follows the group's games on offer on the broker the boxes name (when they name one and it
    // is not followed already); stops following when they name none.
    void browseBroker();
    const net::BrokerBrowser* brokerBrowser() const { return m_brokerBrowser.get(); }
    // The characters the chooser runs over.
    const QStringList& characters() const { return m_characters; }
    online::Lobby* lobby() const { return m_lobby.get(); }
    const screens::SeatRows& seatRows() const { return *m_rows; }
    screens::ChatBox& chat() { return *m_chat; }

    QLabel* lblGames = nullptr;
    QListWidget* lstGames = nullptr;
    QLabel* lblCode = nullptr;
    QLineEdit* txtCode = nullptr;
    QLabel* lblAddress = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLabel* lblGroupKey = nullptr;
    QLineEdit* txtGroupKey = nullptr; // the broker's route: the group key its keeper gave
    QLabel* lblRoute = nullptr;
    QScrollBar* scrRoute = nullptr;
    QLineEdit* txtRoute = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtPname = nullptr;
    platform::PictureBox* imgPlayer = nullptr;
    QScrollBar* FlatScroll = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdJoin = nullptr;
    QPushButton* cmdWatch = nullptr;

protected:
    void Form_Unload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    void buildPlayerControls();
    void scanCharacters();
    void showPreview(int index);
    void listGames();
    void openLobby(bool watch);
    void lobby_Changed();
    void lobby_Ended(const QString& why);
    void setEntryEnabled(bool enabled);
    static frmJoin* s_instance;
    QColor m_background;
    QString m_folder;
    QStringList m_characters;
    bool brokerPlace(online::Place& where); // false, having said why, when the boxes hold no broker
    std::unique_ptr<net::LanBrowser> m_browser;
    std::unique_ptr<net::BrokerBrowser> m_brokerBrowser;
    QString m_brokerFollowed; // the address and key m_brokerBrowser follows
    std::vector<net::Offer> m_listed;
    std::size_t m_lanListed = 0; // the first m_lanListed of m_listed are the local network's
    quint16 m_chosenPort = 0; // the chosen game's port, until the address is typed over
    std::unique_ptr<online::Lobby> m_lobby;
    std::unique_ptr<screens::SeatRows> m_rows;
    std::unique_ptr<screens::ChatBox> m_chat;
    bool m_blnStarted = false;
};
