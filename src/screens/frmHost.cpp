// The host's window: after the last player screen of a match with players on other computers, it
// opens the game on the chosen route, shows the invite code and the seats as they are taken, and
// starts the match once every seat is; the battle itself is opened by the game when it starts.
#include "screens/frmHost.h"

#include "net/invite.h"
#include "screens/broker_memory.h"
#include "platform/system.h"
#include "screens/frmPlayer.h"
#include "screens/screen_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <tuple>

using screens::place;

namespace {

const QString kAppTitle = QStringLiteral("Brontix 2");
const char* const kReadOut = QT_TRANSLATE_NOOP("frmHost", "Read this code out to the players who join:");

} // namespace

frmHost* frmHost::s_instance = nullptr;
frmHost* frmHost::get() { return platform::loadForm(s_instance); }
frmHost* frmHost::current() { return s_instance; }

frmHost::frmHost()
{
    setWindowTitle(tr("Host a network game"));
    platform::makeToolWindow(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    setFont(platform::tahoma(8.25));
    screens::setWindowColour(this, QApplication::palette().color(QPalette::Button));
    buildLayout();
    screens::nameControls({{this, "frmHost"}, {lblRoute, "lblRoute"}, {txtRoute, "txtRoute"}, {lblBroker, "lblBroker"},
                           {txtBroker, "txtBroker"}, {cmdHost, "cmdHost"}, {lblGroupKey, "lblGroupKey"},
                           {txtGroupKey, "txtGroupKey"}, {chkOffer, "chkOffer"}, {lblCodeCaption, "lblCodeCaption"},
                           {lblCode, "lblCode"}, {lblStatus, "lblStatus"}, {cmdCancel, "cmdCancel"},
                           {cmdStart, "cmdStart"}});
    platform::centreClientOnScreen(this);
}

void frmHost::buildLayout()
{
    lblRoute = place(new QLabel(tr("Route"), this), 8, 12, 60, 16);
    std::tie(scrRoute, txtRoute) =
        screens::placeChooser(this, 72, 10, screens::kRoutes - 1, screens::routeText(online::Route::Lan));
    lblBroker = place(new QLabel(tr("Broker"), this), 8, 37, 60, 16);
    txtBroker = place(new QLineEdit(this), 72, 35, 145, 20);
    txtBroker->setMaxLength(kAddressLength);
    txtBroker->setEnabled(false); // only the broker's route asks for it
    cmdHost = place(new QPushButton(tr("Host"), this), 224, 35, 57, 20);
    lblGroupKey = place(new QLabel(tr("Group key"), this), 8, 61, 60, 16);
    txtGroupKey = place(new QLineEdit(this), 72, 59, 145, 20);
    txtGroupKey->setMaxLength(kKeyBoxLength);
    txtGroupKey->setEnabled(false);
    chkOffer = place(new QCheckBox(tr("Offer"), this), 224, 61, 57, 16);
    chkOffer->setToolTip(tr("List this game for everyone in the group, so that they can join it without the code"));
    chkOffer->setEnabled(false);
    const screens::BrokerMemory remembered = screens::rememberedBroker();
    txtBroker->setText(remembered.address);
    txtGroupKey->setText(remembered.groupKey);
    chkOffer->setChecked(remembered.listed);

    lblCodeCaption = place(new QLabel(QString(), this), 8, 88, 273, 16);
    lblCode = place(new QLabel(QString(), this), 8, 104, 273, 30);
    lblCode->setTextFormat(Qt::PlainText);
    lblCode->setAlignment(Qt::AlignCenter);
    lblCode->setFont(platform::tahoma(14.25, true)); // as the title's: read across a room
    lblCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_rows = std::make_unique<screens::SeatRows>(this, 8, 140, 273);
    lblStatus = screens::plainLabel(this, QString(), 8, 210, 273, 38);
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdCancel = place(new QPushButton(tr("Cancel"), this), 87, 254, 57, 20);
    cmdStart = place(new QPushButton(tr("Start"), this), 144, 254, 57, 20);
    cmdStart->setEnabled(false);
    m_chat = std::make_unique<screens::ChatBox>(this, 8, kChatTop, 273);
    setTabOrder(scrRoute, txtBroker);
    setTabOrder(txtBroker, txtGroupKey);
    setTabOrder(txtGroupKey, chkOffer);
    setTabOrder(chkOffer, cmdHost);
    setTabOrder(cmdHost, cmdStart);
    setTabOrder(cmdStart, cmdCancel);

    connect(scrRoute, &QScrollBar::valueChanged, this, [this] { scrRoute_Change(); });
    // Queued: the Return goes on to the window, which would click the button that hosting focuses.
    connect(txtBroker, &QLineEdit::returnPressed, this, [this] { cmdHost_Click(); }, Qt::QueuedConnection);
    connect(txtGroupKey, &QLineEdit::returnPressed, this, [this] { cmdHost_Click(); }, Qt::QueuedConnection);
    connect(cmdHost, &QPushButton::clicked, this, [this] { cmdHost_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmHost::Form_Load()
{
    m_rows->show(screens::seatsAsChosen());
    cmdHost->setFocus(); // Enter hosts on the usual route
}

void frmHost::scrRoute_Change()
{
    const online::Route route = screens::routeAt(scrRoute->value());
    txtRoute->setText(screens::routeText(route));
    for (QWidget* box : std::initializer_list<QWidget*>{txtBroker, txtGroupKey, chkOffer})
        box->setEnabled(route == online::Route::Broker);
}

bool frmHost::brokerPlace(online::Place& where)
{
    if (txtBroker->text().trimmed().isEmpty()) {
        platform::messageBox(this, tr("Enter the broker's host name"), kAppTitle);
        txtBroker->setFocus();
        return false;
    }
    screens::BrokerFault fault;
    if (!screens::readBroker(txtBroker->text(), txtGroupKey->text(), where, fault)) {
        platform::messageBox(this, fault.why, kAppTitle);
        (fault.inKey ? txtGroupKey : txtBroker)->setFocus();
        return false;
    }
    where.listed = chkOffer->isChecked();
    screens::rememberBroker({txtBroker->text().trimmed(), txtGroupKey->text().trimmed(), chkOffer->isChecked()});
    return true;
}

void frmHost::cmdHost_Click()
{
    if (m_lobby || !cmdHost->isEnabled())
        return;
    online::Place where;
    where.route = screens::routeAt(scrRoute->value());
    if (where.route == online::Route::Broker && !brokerPlace(where))
        return;
    m_lobby = screens::lobbyOpeners().host(where);
    if (!m_lobby)
        return;
    m_chat->follow(m_lobby.get());
    connect(m_lobby.get(), &online::Lobby::changed, this, [this] { lobby_Changed(); });
    connect(m_lobby.get(), &online::Lobby::started, this, [this] { lobby_Started(); });
    connect(m_lobby.get(), &online::Lobby::ended, this, [this](const QString& why) { lobby_Ended(why); });
    // One game at a time: the route is fixed until it ends.
    for (QWidget* control : std::initializer_list<QWidget*>{scrRoute, txtBroker, txtGroupKey, chkOffer, cmdHost})
        control->setEnabled(false);
    lobby_Changed();
    cmdCancel->setFocus();
}

void frmHost::lobby_Changed()
{
    if (!m_lobby)
        return;
    // Until the broker has answered nobody can join: no code to read out yet.
    const bool connecting = m_lobby->connecting();
    const QString code = connecting ? QString() : m_lobby->inviteCode();
    lblCodeCaption->setText(code.isEmpty() ? QString() : tr(kReadOut));
    lblCode->setText(code);
    m_rows->show(m_lobby->seats());
    m_chat->refresh();
    const bool ready = m_lobby->canStart();
    const bool wasReady = cmdStart->isEnabled();
    cmdStart->setEnabled(ready);
    lblStatus->setText(connecting ? tr("Connecting to the broker at %1").arg(txtBroker->text().trimmed())
                       : ready    ? tr("Everyone is here: Start begins the match")
                                  : tr("Waiting for the players to join"));
    if (ready && !wasReady)
        cmdStart->setFocus(); // Enter starts once everyone is there
}

void frmHost::cmdStart_Click()
{
    if (m_lobby && m_lobby->canStart())
        m_lobby->start();
}

void frmHost::lobby_Started()
{
    m_blnStarted = true;
    // The player screen waited hidden for the game: it goes now, without opening a battle of its own.
    if (frmPlayer* player = frmPlayer::current())
        player->unload();
    unload();
}

void frmHost::lobby_Ended(const QString& why)
{
    m_chat->follow(nullptr);
    screens::dropLobby(m_lobby, this);
    lblStatus->setText(why);
    lblCodeCaption->clear();
    lblCode->clear();
    m_rows->show(screens::seatsAsChosen());
    cmdStart->setEnabled(false);
    // Host again, perhaps on the other route.
    scrRoute->setEnabled(true);
    cmdHost->setEnabled(true);
    scrRoute_Change();
    cmdHost->setFocus();
}

void frmHost::cmdCancel_Click() { unload(); }

void frmHost::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void frmHost::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (m_blnStarted) {
        screens::dropLobby(m_lobby, this);
        return;
    }
    // Cancel, Escape or the close box: the game ends for everyone, and the player screens return.
    screens::leaveLobby(m_lobby, this);
    backToPlayers();
}

void frmHost::backToPlayers()
{
    if (frmPlayer* player = frmPlayer::current())
        player->backFromLobby();
    else
        frmPlayer::get()->show();
}
