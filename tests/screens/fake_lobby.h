// A lobby the test drives: it holds the code and seats the test gives it, says what the window
// asked of it, and sends its signals when told.
#pragma once

#include "online/lobby.h"
#include "screens/screen_helpers.h"

#include <QPointer>
#include <QTemporaryDir>
#include <optional>

namespace screentest {

class FakeLobby : public online::Lobby {
    Q_OBJECT
public:
    explicit FakeLobby(bool host) : m_host(host) {}
    bool isHost() const override { return m_host; }
    QString inviteCode() const override { return code; }
    std::vector<online::SeatView> seats() const override { return seatList; }
    bool canStart() const override { return ready; }
    bool connecting() const override { return connectingNow; }
    void start() override { ++starts; }
    void cancel() override { cancelled = true; }
    bool canChat() const override { return chatOpen; }
    bool say(const QString& text) override
    {
        said << text;
        return chatOpen;
    }
    void hear(const QString& name, const QString& text) { Q_EMIT chatted(name, text); }

    // Sets the seats (and whether the match can begin) and says so.
    void seat(std::vector<online::SeatView> seats, bool canBegin);
    void begin() { Q_EMIT started(); }
    void end(const QString& why) { Q_EMIT ended(why); }

    QString code;
    std::vector<online::SeatView> seatList;
    bool ready = false;
    bool connectingNow = false;
    int starts = 0;
    bool cancelled = false;
    bool chatOpen = false;
    QStringList said;

private:
    bool m_host;
};

// The lobbies the windows open in a test: fakes, the last one and where it was asked to meet.
struct OpenedLobbies {
    QPointer<FakeLobby> last;
    online::Place place;
    QString code, name, character; // what a joiner typed
    int opened = 0;
    bool watching = false; // the last one was opened with Watch
};

// Every case starts with the windows opening fakes (kept in opened()), and ends with the real openers back.
class LobbyTest : public ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;
    OpenedLobbies& opened() { return m_opened; }

private:
    OpenedLobbies m_opened;
    std::optional<QTemporaryDir> m_memory;
    QString m_sharedMemory; // where the other cases keep it (test_main's file)
};

} // namespace screentest
