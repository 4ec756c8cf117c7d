// A network game as the windows see it: where it meets, its seats as they fill, and the moment it
// starts. The host's lobby window and the joiner's window show a Lobby; the game behind it (the
// match session, the battle it drives, drops and desyncs) lives in network_game.cpp.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace online {

enum class Route {
    Lan,    // direct TCP to the host; games on offer are announced on the LAN
    Broker, // every seat a client of one MQTT broker, over TLS
};

// Where a game meets.
struct Place {
    Route route = Route::Lan;
    QString address;  // the host's address (a LAN joiner), or the broker's host name
    quint16 port = 0; // 0: the route's usual port
    // The host: the match's invite code. Empty: a fresh code.
    QString code;
    // The broker's route: the group's key (its account's password), as typed.
    QString groupKey;
    // The host over a broker: the game is listed for the whole group (its code with it).
    bool listed = false;
    // A LAN host listens on a port the system gives instead (tests beside other runs); the game's
    // announcements and NetworkGame::lanPort() say which.
    bool anyPort = false;
};

struct SeatView {
    enum class State {
        Open,    // a seat played from another computer, not taken yet
        Here,    // played on this computer (a person or the computer)
        Joined,  // taken by a player on another computer
        Dropped, // its player's computer went silent; the seat waits for it
    };
    int seat = 0;      // the player's index, 0 .. 3
    QString name;      // as its player typed it: show it as plain text
    QString character; // a character's base name
    State state = State::Open;
};

class Lobby : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Lobby() override = default;

    virtual bool isHost() const = 0;
    // "K7M2-QX9P": the code the host reads out and a joiner typed.
    virtual QString inviteCode() const = 0;
    virtual std::vector<SeatView> seats() const = 0;
    // The game's connection is still being made (the broker has not answered yet): nobody can
    // join until it stands.
    virtual bool connecting() const { return false; }
    // The host: every seat is taken, the match can begin.
    virtual bool canStart() const = 0;
    // The host: the match begins for every seat (started() follows).
    virtual void start() = 0;
    // Leaves the game before it starts (the host's leaving ends it for everyone).
    virtual void cancel() = 0;
    // The lobby's chat: this computer may say something (seated; a spectator only reads), and a
    // line to everyone (false when it did not go: not seated, empty, or faster than the chat's pace).
    virtual bool canChat() const { return false; }
    virtual bool say(const QString& text)
    {
        (void)text;
        return false;
    }

Q_SIGNALS:
    void changed();                 // the seats or canStart() changed
    void started();                 // the battle opens: the lobby's window closes
    void ended(const QString& why); // the game ended before it started (refused, host gone, ...)
    // A line of the chat, ours included, and the name of its seat's player: both plain text.
    void chatted(const QString& name, const QString& text);
};

// Shows the title screen a network battle returns to when its match stops, and gives it as the window
// the stop's message shows over. The network windows set it (the module's entry): until then the
// message shows with no window.
void setTitleScreen(std::function<QWidget*()> showTitle);

// The host's game, from the settings, names, characters and who plays each player (modMain, as the
// options and player screens left them; modMain::kRemotePlayer marks a seat played from another
// computer). Never null: a game that could not open reports ended() from the event loop.
std::unique_ptr<Lobby> hostGame(const Place& place);
// A seat in the host's game named by the typed code.
std::unique_ptr<Lobby> joinGame(const Place& place, const QString& code, const QString& name, const QString& character);
// A spectator of the host's game: no seat, nothing it does counts; the battle opens once the match
// has started and shows it as it stands, then live.
std::unique_ptr<Lobby> watchGame(const Place& place, const QString& code, const QString& name);

} // namespace online
