// The lobby windows' shared pieces: texts of the routes and seat states, the seat rows, letting a
// lobby go, and the openers of a game.
#include "screens/lobby_widgets.h"

#include "net/host_port.h"
#include "net/invite.h"
#include "net/protocol.h"
#include "platform/clock.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace screens {

// The choice is Broker or not: a route other than Broker reads as the local network.
QString routeText(online::Route route)
{
    return route == online::Route::Broker ? QCoreApplication::translate("lobby", "Internet (broker)")
                                          : QCoreApplication::translate("lobby", "Local network");
}

// Index 1 is the broker; 0 and any index out of range, such as the -1 of an empty selection, fall
// back to the local network. The order has to match the entries of the route chooser.
online::Route routeAt(int index) { return index == 1 ? online::Route::Broker : online::Route::Lan; }

QString seatStateText(online::SeatView::State state)
{
    switch (state) {
    case online::SeatView::State::Open:
        return QCoreApplication::translate("lobby", "open", "a seat's state");
    case online::SeatView::State::Here:
        return QCoreApplication::translate("lobby", "here", "a seat's state");
    case online::SeatView::State::Joined:
        return QCoreApplication::translate("lobby", "joined", "a seat's state");
    case online::SeatView::State::Dropped:
        return QCoreApplication::translate("lobby", "dropped", "a seat's state");
    }
    // Reached only by a value outside the four states; such a seat shows an empty text.
    return {};
}

// Game type 2 has four seats, every other type two. The seat number k also indexes the player
// arrays of modMain, so row k of the result describes player k.
std::vector<online::SeatView> seatsAsChosen()
{
    const int count = modMain::intGameType == 2 ? 4 : 2;
    std::vector<online::SeatView> seats;
    for (int k = 0; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool remote = modMain::intPlayerLevel[i] == modMain::kRemotePlayer;
        // An open seat's name is its joiner's to choose: the placeholder would only mislead.
        if (remote)
            seats.push_back({k, QString(), QString(), online::SeatView::State::Open});
        else
            seats.push_back(
                {k, modMain::strPlayerName[i], modMain::strPlayerCharacter[i], online::SeatView::State::Here});
    }
    return seats;
}

// The lines take 84 - 20 - 4 = 60 pixels, and the input starts 64 below top, leaving a gap of 4.
// The Return handler captures this, so the ChatBox must stay at the same address for as long as
// its input lives.
ChatBox::ChatBox(QWidget* parent, int left, int top, int width)
{
    constexpr int kInputHeight = 20;
    lines = place(new QPlainTextEdit(parent), left, top, width, kHeight - kInputHeight - 4);
    lines->setReadOnly(true);
    lines->setMaximumBlockCount(kLinesKept);
    lines->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines->setFocusPolicy(Qt::NoFocus);
    input = place(new QLineEdit(parent), left, top + kHeight - kInputHeight, width, kInputHeight);
    input->setMaxLength(net::kMaxChatLength);
    input->setPlaceholderText(QCoreApplication::translate("screens::ChatBox", "Say something to the others"));
    // Closed until follow() or refresh() finds a lobby that allows chat.
    input->setEnabled(false);
    QObject::connect(input, &QLineEdit::returnPressed, input, [this] {
        // The text is cleared only when say() accepts it; a refused line stays in the box to be
        // sent again.
        if (m_lobby && m_lobby->say(input->text()))
            input->clear();
    });
}

void ChatBox::follow(online::Lobby* lobby)
{
    // Cutting the old connection first keeps a former lobby from writing here, and keeps a second
    // follow() of the same lobby from printing each line twice.
    QObject::disconnect(m_heard);
    m_lobby = lobby;
    if (lobby)
        m_heard = QObject::connect(lobby, &online::Lobby::chatted, lines, [this](const QString& name, const QString& text) {
            lines->appendPlainText(name + QStringLiteral(": ") + text); // plain text, whatever it holds
        });
    refresh();
}

void ChatBox::refresh()
{
    // m_lobby is a QPointer and turns null once the lobby is destroyed, so a refresh after that
    // closes the box. Closing also discards a half-typed line.
    const bool open = m_lobby && m_lobby->canChat();
    input->setEnabled(open);
    if (!open)
        input->clear();
}

QLabel* plainLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* label = place(new QLabel(parent), left, top, width, height);
    // Set before the text: a QLabel's default format guesses, and would render text that looks
    // like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

SeatRows::SeatRows(QWidget* parent, int left, int top, int width)
{
    // Name and character take what their longest values need; the state the rest.
    const int name = width * 38 / 100;
    // For a width of 300 the columns are 114, 120 and 66 wide, starting at 0, 114 and 234 from
    // left. The first two labels are 4 narrower, 110 and 116, as a gap; the state column also
    // takes what the integer divisions round off.
    const int character = width * 40 / 100;
    const int lefts[3] = {left, left + name, left + name + character};
    const int widths[3] = {name - 4, character - 4, width - name - character};
    for (std::size_t row = 0; row < m_cells.size(); ++row)
        for (std::size_t column = 0; column < 3; ++column)
            m_cells[row][column] = plainLabel(parent, QString(), lefts[column],
                                              top + kRowHeight * static_cast<int>(row), widths[column], kRowHeight);
}

// Every row is written on each call, so a shorter list wipes the rows left from a longer one.
// Seats past the fourth are ignored.
void SeatRows::show(const std::vector<online::SeatView>& seats)
{
    for (std::size_t row = 0; row < m_cells.size(); ++row) {
        const bool filled = row < seats.size();
        m_cells[row][0]->setText(filled ? seats[row].name : QString());
        m_cells[row][1]->setText(filled ? seats[row].character : QString());
        m_cells[row][2]->setText(filled ? seatStateText(seats[row].state) : QString());
    }
}

QString SeatRows::text(int row, int column) const
{
    if (row < 0 || row >= 4 || column < 0 || column >= 3)
        return {};
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->text();
}

void dropLobby(std::unique_ptr<online::Lobby>& lobby, QObject* window)
{
    if (!lobby)
        return;
    // Cuts only connections whose receiver is the window. A ChatBox listens through its own lines
    // widget, so its follow() ends that one.
    QObject::disconnect(lobby.get(), nullptr, window, nullptr);
    // release() hands over ownership and leaves the caller's pointer null, so a second call does
    // nothing.
    platform::destroyLater(lobby.release());
}

void leaveLobby(std::unique_ptr<online::Lobby>& lobby, QObject* window)
{
    if (!lobby)
        return;
    // Must come before cancel(): a signal emitted while cancelling would otherwise run the
    // window's handlers in the middle of leaving.
    QObject::disconnect(lobby.get(), nullptr, window, nullptr);
    lobby->cancel();
    dropLobby(lobby, window);
}

namespace {

// The real network games: what the windows open unless a test put its own in place.
LobbyOpeners realOpeners() { return {online::hostGame, online::joinGame, online::watchGame}; }

} // namespace

LobbyOpeners& lobbyOpeners()
{
    // One set for the whole process, filled on the first call. Callers get a reference, so
    // assigning to it changes what every later caller opens.
    static LobbyOpeners openers = realOpeners();
    return openers;
}

void resetLobbyOpeners() { lobbyOpeners() = realOpeners(); }

// The address is checked first, so when both entries are bad the fault names the address. On
// failure where is left untouched, on success fault is.
bool readBroker(const QString& address, const QString& groupKey, online::Place& where, BrokerFault& fault)
{
    const std::optional<net::HostPort> at = net::parseHostPort(address, net::kBrokerPort);
    if (!at) {
        fault = {QCoreApplication::translate("lobby", "That is not a broker's address. Type its host name or IP address, "
                                                      "and its port after a colon when it is not 8883, such as "
                                                      "broker.example.org:8883."),
                 false};
        return false;
    }
    // The parsed key is used only as a check; where receives the text as typed.
    if (!net::GroupKey::parse(groupKey)) {
        fault = {QCoreApplication::translate("lobby", "Enter the group key your group's keeper gave, such as "
                                                      "K7M2-QX9P-AB3D-EF4G."),
                 true};
        return false;
    }
    where.address = at->host;
    where.port = at->port;
    where.groupKey = groupKey;
    return true;
}

} // namespace screens
