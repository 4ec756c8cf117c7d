// The fake lobby and the fixture that makes the windows open it.
#include "fake_lobby.h"

#include "screens/broker_memory.h"

#include "screens/lobby_widgets.h"

namespace screentest {

void FakeLobby::seat(std::vector<online::SeatView> seats, bool canBegin)
{
    seatList = std::move(seats);
    ready = canBegin;
    Q_EMIT changed();
}

void LobbyTest::SetUp()
{
    ScreenTest::SetUp();
    // Each case starts with no broker remembered, and what it remembers is gone after it.
    m_memory.emplace();
    m_sharedMemory = screens::useBrokerMemoryFile(m_memory->filePath(QStringLiteral("network.ini")));
    screens::LobbyOpeners& openers = screens::lobbyOpeners();
    openers.host = [this](const online::Place& place) {
        auto lobby = std::make_unique<FakeLobby>(true);
        lobby->code = QStringLiteral("K7M2-QX9P");
        m_opened.last = lobby.get();
        m_opened.place = place;
        ++m_opened.opened;
        return lobby;
    };
    // A joiner's lobby, or a spectator's (no character).
    const auto joined = [this](const online::Place& place, const QString& code, const QString& name, const QString& character,
                               bool watching) {
        auto lobby = std::make_unique<FakeLobby>(false);
        lobby->code = code;
        m_opened.last = lobby.get();
        m_opened.place = place;
        m_opened.code = code;
        m_opened.name = name;
        m_opened.character = character;
        m_opened.watching = watching;
        ++m_opened.opened;
        return lobby;
    };
    openers.join = [joined](const online::Place& place, const QString& code, const QString& name, const QString& character) {
        return joined(place, code, name, character, false);
    };
    openers.watch = [joined](const online::Place& place, const QString& code, const QString& name) {
        return joined(place, code, name, QString(), true);
    };
}

void LobbyTest::TearDown()
{
    screens::resetLobbyOpeners();
    screens::useBrokerMemoryFile(m_sharedMemory);
    m_memory.reset();
    ScreenTest::TearDown();
}

} // namespace screentest
