// Pieces the two lobby windows share: the route chooser's texts, the rows that list a network
// game's seats, plain-text labels for what comes from the network, letting a lobby go, and the way
// the windows open a lobby (a test puts a lobby of its own there).
#pragma once

#include "online/lobby.h"

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QObject;
class QWidget;

namespace screens {

// "Local network", "Internet (broker)": the route chooser's values, in its order.
constexpr int kRoutes = 2;
QString routeText(online::Route route);
online::Route routeAt(int index);

// "open", "here", "joined", "dropped".
QString seatStateText(online::SeatView::State state);

// The seats as the player screens left them, before the game is open: those played from another
// computer are open, the others here.
std::vector<online::SeatView> seatsAsChosen();

// A label that shows its text as it is: names and reasons come from other computers, and rich text
// would let them draw whatever they like in the window.
QLabel* plainLabel(QWidget* parent, const QString& text, int left, int top, int width, int height);

// Four rows of name, character and state, one a seat, from the given top; rows beyond the seats
// shown stay empty.
class SeatRows {
public:
    static constexpr int kRowHeight = 16;
    SeatRows(QWidget* parent, int left, int top, int width);
    void show(const std::vector<online::SeatView>& seats);
    // The texts of row k: name, character, state.
    QString text(int row, int column) const;

private:
    std::array<std::array<QLabel*, 3>, 4> m_cells{};
};

// The lobby's chat under a window's buttons: the lines heard ("Name: text", plain text, the last
// kLinesKept) and a box to type one into, which Return sends. It follows one lobby at a time; the
// box is open only while that lobby lets this computer speak (seated, not a spectator).
class ChatBox {
public:
    static constexpr int kHeight = 84;
    static constexpr int kLinesKept = 50;
    ChatBox(QWidget* parent, int left, int top, int width);
    // Null: no lobby; the lines stay, the box closes.
    void follow(online::Lobby* lobby);
    // The lobby's seats changed: a joiner may speak once it is seated.
    void refresh();
    QPlainTextEdit* lines = nullptr;
    QLineEdit* input = nullptr;

private:
    QPointer<online::Lobby> m_lobby;
    QMetaObject::Connection m_heard;
};

// Lets a window's lobby go: the window hears it no more, and it is destroyed once the signal that
// may be calling (ended, started) has returned. Nothing when lobby is null.
void dropLobby(std::unique_ptr<online::Lobby>& lobby, QObject* window);
// Leaves the game (Lobby::cancel, unheard by the window) and lets the lobby go.
void leaveLobby(std::unique_ptr<online::Lobby>& lobby, QObject* window);

// The broker as typed into a lobby window: the address ("host" or "host:port") and the group key.
// Sets where's address, port and group key and returns true when both are good; otherwise the
// message for the player, and whether the key (not the address) is at fault.
struct BrokerFault {
    QString why;
    bool inKey = false;
};
bool readBroker(const QString& address, const QString& groupKey, online::Place& where, BrokerFault& fault);

// How the windows open a game: online::hostGame and online::joinGame unless a test says otherwise.
struct LobbyOpeners {
    std::function<std::unique_ptr<online::Lobby>(const online::Place&)> host;
    std::function<std::unique_ptr<online::Lobby>(const online::Place&, const QString& code, const QString& name,
                                                 const QString& character)>
        join;
    std::function<std::unique_ptr<online::Lobby>(const online::Place&, const QString& code, const QString& name)> watch;
};
LobbyOpeners& lobbyOpeners();
// Back to online::hostGame, online::joinGame and online::watchGame.
void resetLobbyOpeners();

} // namespace screens
