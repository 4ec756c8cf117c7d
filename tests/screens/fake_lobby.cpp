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
    openers.join = [this](const online::Place& place, const QString& code, const QString& name,
                          const QString& character) {
        auto lobby = std::make_unique<FakeLobby>(false);
        lobby->code = code;
        m_opened.last = lobby.get();
        m_opened.place = place;
        m_opened.code = code;
        m_opened.name = name;
        m_opened.character = character;
        m_opened.watching = false;
        ++m_opened.opened;
        return lobby;
    };
    openers.watch = [this](const online::Place& place, const QString& code, const QString& name) {
        auto lobby = std::make_unique<FakeLobby>(false);
        lobby->code = code;
        m_opened.last = lobby.get();
        m_opened.place = place;
        m_opened.code = code;
        m_opened.name = name;
        m_opened.character.clear();
        m_opened.watching = true;
        ++m_opened.opened;
        return lobby;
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
