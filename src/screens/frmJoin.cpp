// The joiner's window: lists the games the local network offers (a chosen one fills the code and
// the address), takes a typed invite code, address and route, the player's name and character,
// then joins and shows the seats until the host starts; the battle is opened by the game.
#include "screens/frmJoin.h"

#include "net/broker_offers.h"
#include "net/host_port.h"
#include "net/invite.h"
#include "net/lan_discovery.h"
#include "online/network_game.h"
#include "screens/broker_memory.h"
#include "platform/system.h"
#include "screens/frmPlayer.h"
#include "screens/frmSplash.h"
#include "screens/player_scan.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <tuple>

using screens::place;

namespace {

const QString kAppTitle = QStringLiteral("Brontix 2");
constexpr int kMaxCodeTyped = 20;     // eight characters with the dashes and blanks people type
constexpr int kMaxAddressLength = 253 + 6; // the longest host name and ":65535"
constexpr int kMaxKeyTyped = 24;      // sixteen characters with the dashes and blanks people type
constexpr int kKeyRow = 24;           // the group key's row moves everything under it down
constexpr int kPreviewTop = 188 + kKeyRow; // the preview is centred in a band of 80 under the name
constexpr int kPreviewHeight = 80;
// The status line above the seats; with no seats shown it takes their room too, for a reason that
// says what to do.
constexpr int kStatusTop = 298 + kKeyRow;
// The status line starts at 322. With 26 pixels it ends at 348, just above the seat rows at 350;
// with 92 it ends at 414, still clear of the buttons at 418. Moving any of these means checking
// both heights.
constexpr int kStatusHeight = 26;
constexpr int kStatusHeightAlone = 92;

// An offer's code as players read it ("K7M2-QX9P"), or as it came when it is none.
QString offerCode(const net::Offer& offer)
{
    // The code arrives from another computer, so parsing can fail; the raw text is then shown, and
    // picking the row copies that same text into the code box, where openLobby refuses it.
    const auto code = net::InviteCode::parse(offer.code);
    return code ? code->display() : offer.code;
}

// "Anna  2/4  K7M2-QX9P  192.168.1.20": the host's name, the seats taken of the match's, the code, and
// where it came from (two hosts may well share a name).
QString offerText(const net::Offer& offer)
{
    QString text = offer.hostName + QStringLiteral("  ") + QString::number(offer.players) + QLatin1Char('/')
        + QString::number(offer.seats) + QStringLiteral("  ") + offerCode(offer) + QStringLiteral("  ")
        + offer.address;
    // A started game keeps its row and is only marked. The tr of frmJoin is named outright because
    // this free function has no class context of its own for the translation.
    if (offer.started)
        text += frmJoin::tr("  (started)");
    return text;
}

} // namespace

// The window's single instance. get hands it to loadForm, while current only reads it and so can
// return null.
frmJoin* frmJoin::s_instance = nullptr;
frmJoin* frmJoin::get() { return platform::loadForm(s_instance); }
frmJoin* frmJoin::current() { return s_instance; }

frmJoin::frmJoin()
{
    setWindowTitle(tr("Join a network game"));
    platform::makeToolWindow(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    setFont(platform::tahoma(8.25));
    // Set before buildLayout, which gives the preview picture this same colour; MakeTransparent
    // uses it again later.
    m_background = QApplication::palette().color(QPalette::Button);
    screens::setWindowColour(this, m_background);
    buildLayout();
    // Runs after buildLayout, because the control pointers are read here and must already point at
    // their widgets.
    screens::nameControls({{this, "frmJoin"}, {lblGames, "lblGames"}, {lstGames, "lstGames"}, {lblCode, "lblCode"},
                           {txtCode, "txtCode"}, {lblAddress, "lblAddress"}, {txtAddress, "txtAddress"},
                           {lblGroupKey, "lblGroupKey"}, {txtGroupKey, "txtGroupKey"}, {lblRoute, "lblRoute"},
                           {txtRoute, "txtRoute"}, {lblName, "lblName"}, {txtPname, "txtPname"}, {txtName, "txtName"},
                           {lblStatus, "lblStatus"}, {cmdCancel, "cmdCancel"}, {cmdJoin, "cmdJoin"},
                           {cmdWatch, "cmdWatch"}});
    platform::centreClientOnScreen(this);
}

frmJoin::~frmJoin() = default;

void frmJoin::buildLayout()
{
    lblGames = place(new QLabel(tr("Games on the local network"), this), 8, 6, 273, 16);
    lstGames = place(new QListWidget(this), 8, 23, 273, 62);
    lblCode = place(new QLabel(tr("Invite code"), this), 8, 94, 76, 16);
    txtCode = place(new QLineEdit(this), 88, 92, 113, 20);
    txtCode->setMaxLength(kMaxCodeTyped);
    lblAddress = place(new QLabel(tr("Address"), this), 8, 118, 76, 16);
    txtAddress = place(new QLineEdit(this), 88, 116, 193, 20);
    txtAddress->setMaxLength(kMaxAddressLength);
    lblGroupKey = place(new QLabel(tr("Group key"), this), 8, 142, 76, 16);
    txtGroupKey = place(new QLineEdit(this), 88, 140, 193, 20);
    txtGroupKey->setMaxLength(kMaxKeyTyped);
    txtGroupKey->setEnabled(false); // only the broker's route asks for it
    lblRoute = place(new QLabel(tr("Route"), this), 8, 142 + kKeyRow, 76, 16);
    // The scroll bar's value is the route's index, turned into a route by routeAt: 0 is the local
    // network and 1 the broker, the values that Form_Load and lstGames_Click set directly.
    std::tie(scrRoute, txtRoute) =
        screens::placeChooser(this, 88, 140 + kKeyRow, screens::kRoutes - 1, screens::routeText(online::Route::Lan));
    // Has to come before the tab order and the Return connections below, which use the name box
    // and the character scroll bar it creates.
    buildPlayerControls();

    lblStatus = screens::plainLabel(this, QString(), 8, kStatusTop, 273, kStatusHeightAlone);
    lblStatus->setWordWrap(true);
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_rows = std::make_unique<screens::SeatRows>(this, 8, 326 + kKeyRow, 273);
    cmdCancel = place(new QPushButton(tr("Cancel"), this), 87, 394 + kKeyRow, 57, 20);
    cmdJoin = place(new QPushButton(tr("Join"), this), 144, 394 + kKeyRow, 57, 20);
    cmdWatch = place(new QPushButton(tr("Watch"), this), 201, 394 + kKeyRow, 57, 20);
    cmdWatch->setToolTip(tr("Watch the game without a seat"));
    m_chat = std::make_unique<screens::ChatBox>(this, 8, kChatTop, 273);
    setTabOrder(lstGames, txtCode);
    setTabOrder(txtCode, txtAddress);
    setTabOrder(txtAddress, txtGroupKey);
    setTabOrder(txtGroupKey, scrRoute);
    setTabOrder(scrRoute, txtPname);
    setTabOrder(txtPname, FlatScroll);
    setTabOrder(FlatScroll, cmdJoin);
    setTabOrder(cmdJoin, cmdWatch);
    setTabOrder(cmdWatch, cmdCancel);

    connect(lstGames, &QListWidget::itemClicked, this, [this] { lstGames_Click(); });
    connect(lstGames, &QListWidget::itemActivated, this, [this] { lstGames_Click(); });
    // textEdited fires for typing but not for setText, so a row picked from the list keeps its
    // port, while the first change by hand drops it. Without this, an address typed over a picked
    // one would be joined on the old game's port.
    connect(txtAddress, &QLineEdit::textEdited, this, [this] { m_chosenPort = 0; });
    connect(scrRoute, &QScrollBar::valueChanged, this, [this] { scrRoute_Change(); });
    // editingFinished comes on Return or when the box loses focus, so the broker is looked up for
    // a finished address or key and not at each keystroke.
    connect(txtAddress, &QLineEdit::editingFinished, this, [this] { browseBroker(); });
    connect(txtGroupKey, &QLineEdit::editingFinished, this, [this] { browseBroker(); });
    for (QLineEdit* box : {txtCode, txtAddress, txtGroupKey, txtPname})
        // Queued: the Return goes on to the window, which would click the button that joining focuses.
        connect(box, &QLineEdit::returnPressed, this, [this] { cmdJoin_Click(); }, Qt::QueuedConnection);
    connect(cmdJoin, &QPushButton::clicked, this, [this] { cmdJoin_Click(); });
    connect(cmdWatch, &QPushButton::clicked, this, [this] { cmdWatch_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// The name box and the character chooser with its preview, as on the player screen.
void frmJoin::buildPlayerControls()
{
    lblName = place(new QLabel(tr("Your name"), this), 8, 166 + kKeyRow, 76, 16);
    txtPname = place(new QLineEdit(this), 88, 164 + kKeyRow, 113, 18);
    txtPname->setAlignment(Qt::AlignCenter);
    txtPname->setMaxLength(modMain::kMaxNameLength);
    txtPname->setFont(platform::msSansSerif(8.25));
    imgPlayer = new platform::PictureBox(this);
    imgPlayer->setGeometry(117, 200 + kKeyRow, 55, 57);
    imgPlayer->setAutoSize(true);
    imgPlayer->setBackColor(screens::colourValue(m_background));
    // The range is only 0 to 0 here; Form_Load widens it once the characters have been scanned.
    std::tie(FlatScroll, txtName) = screens::placeChooser(this, 72, 272 + kKeyRow, 0, QString());
    connect(FlatScroll, &QScrollBar::valueChanged, this, [this] { FlatScroll_Change(); });
}

void frmJoin::Form_Load()
{
    m_folder = modMain::MediaPath(QStringLiteral("characters"));
    scanCharacters();
    // Five characters give the range 0 to 4. An empty list would give -1, so it is held at 0. The
    // value stays at 0 either way and no change is signalled, which is why the first name and
    // preview are set by hand below.
    FlatScroll->setMaximum(std::max<int>(m_characters.size() - 1, 0));
    if (m_characters.isEmpty()) {
        txtName->setText(tr("No characters found"));
        // Only Join is turned off: a watcher sends no character, so Watch still works with an
        // empty folder.
        cmdJoin->setEnabled(false);
    } else {
        txtName->setText(m_characters.first());
        showPreview(0);
    }
    browseOn(QHostAddress::AnyIPv4, net::kDiscoveryPort);
    // The broker this computer used last: its games on offer show beside the local network's.
    const screens::BrokerMemory remembered = screens::rememberedBroker();
    txtGroupKey->setText(remembered.groupKey);
    // The address is filled in only together with a readable key. Otherwise the route stays on the
    // local network, where a broker's name in the box would be taken for a host's address.
    if (!remembered.address.isEmpty() && net::GroupKey::parse(remembered.groupKey)) {
        txtAddress->setText(remembered.address);
        // Both boxes must be filled before this: changing the value runs scrRoute_Change at once,
        // and that reads them through browseBroker.
        scrRoute->setValue(1);
    }
    // If the route change above has already started the broker's list, this call finds the same
    // broker followed and does nothing.
    browseBroker();
    txtCode->setFocus();
}

void frmJoin::scanCharacters()
{
    m_characters = playerscan::scanCharacterFolder(m_folder, modMain::kMaxCharacters);
}

// Loads the character's picture, centres it and blends its background into the window. An index
// outside the list leaves the present picture alone.
void frmJoin::showPreview(int index)
{
    if (index < 0 || index >= m_characters.size())
        return;
    imgPlayer->loadPictureFile(m_folder + QLatin1Char('/') + m_characters[index] + QStringLiteral(".bmp"));
    // Follows the load because the box sizes itself to the picture, and both offsets need the new
    // size. Vertically the picture is centred in the band from 212 to 292, above the chooser at
    // 296.
    imgPlayer->move(centredOffset(kClientWidth, imgPlayer->width()),
                    kPreviewTop + centredOffset(kPreviewHeight, imgPlayer->height()));
    MakeTransparent(*imgPlayer, 0, 0, imgPlayer->width(), imgPlayer->height());
}

void frmJoin::FlatScroll_Change()
{
    const int index = FlatScroll->value();
    // With no characters the scroll bar still has the value 0, which this turns away, so the "No
    // characters found" text stays.
    if (index < 0 || index >= m_characters.size())
        return;
    showPreview(index);
    txtName->setText(m_characters[index]);
}

// Starts listening for local games, replacing any earlier browser. A false result is not fatal:
// the reason is shown and joining by typed address goes on working.
bool frmJoin::browseOn(const QHostAddress& address, quint16 port)
{
    m_browser = std::make_unique<net::LanBrowser>();
    connect(m_browser.get(), &net::LanBrowser::offersChanged, this, [this] { listGames(); });
    // Empties the list of what a former browser had found before the new one has heard anything.
    listGames();
    if (m_browser->listen(address, port))
        return true;
    // Typing the address still works: only the list stays empty.
    lblStatus->setText(tr("Cannot hear the games on the local network. Type the host's address and the code instead"));
    return false;
}

// Gives 0 while there is no browser, that is before browseOn has run and after the window has
// unloaded.
quint16 frmJoin::browserPort() const { return m_browser ? m_browser->port() : 0; }

// Brings the broker's list into line with the boxes. It runs after each change of route, address
// or key, and follows a broker only while that route is chosen and both boxes parse; in any other
// state it drops the one being followed.
void frmJoin::browseBroker()
{
    const bool broker = screens::routeAt(scrRoute->value()) == online::Route::Broker;
    const std::optional<net::HostPort> at = net::parseHostPort(txtAddress->text(), net::kBrokerPort);
    const std::optional<net::GroupKey> key = net::GroupKey::parse(txtGroupKey->text());
    if (!broker || !at || !key) {
        // The list is rebuilt only if a broker was being followed, to take its rows out and put
        // the local caption back.
        if (m_brokerBrowser) {
            m_brokerBrowser.reset();
            m_brokerFollowed.clear();
            listGames();
        }
        return;
    }
    // Built from the parsed values rather than the typed text, so an address without a port and
    // the same one with the default port spelled out count as one broker.
    const QString followed = net::joinHostPort(at->host, at->port) + QLatin1Char(' ') + key->text();
    // Merely leaving a box gets here too. Without this check each such visit would replace the
    // browser and lose the offers it had collected.
    if (m_brokerBrowser && followed == m_brokerFollowed)
        return;
    m_brokerFollowed = followed;
    m_brokerBrowser = std::make_unique<net::BrokerBrowser>(
        net::offersCarrier(*key, at->host, at->port, online::brokerCaFile()));
    connect(m_brokerBrowser.get(), &net::BrokerBrowser::offersChanged, this, [this] { listGames(); });
    connect(m_brokerBrowser.get(), &net::BrokerBrowser::failed, this, [this](const QString& why) {
        // While a lobby is open the status line tells of the game being joined, so a failed
        // listing must not overwrite it.
        if (!m_lobby)
            lblStatus->setText(tr("Cannot list the group's games: %1").arg(why));
    });
    lblGames->setText(tr("Games on the local network and the broker"));
    listGames();
}

// Rebuilds the list from both browsers. Rows of lstGames and entries of m_listed share one index,
// so they must be changed together.
void frmJoin::listGames()
{
    m_listed = m_browser ? m_browser->offers() : std::vector<net::Offer>{};
    // Marks where the broker's offers begin. With two local games and three from the broker it is
    // 2: rows 0 and 1 are local, rows 2 to 4 the broker's.
    m_lanListed = m_listed.size();
    if (m_brokerBrowser)
        m_listed.insert(m_listed.end(), m_brokerBrowser->offers().begin(), m_brokerBrowser->offers().end());
    else
        lblGames->setText(tr("Games on the local network"));
    lstGames->clear();
    for (const net::Offer& offer : m_listed)
        lstGames->addItem(offerText(offer)); // an item shows its text as it is, never as rich text
}

// Copies the chosen offer into the entry boxes; nothing is joined until Join or Watch is pressed.
void frmJoin::lstGames_Click()
{
    const int row = lstGames->currentRow();
    if (row < 0 || row >= static_cast<int>(m_listed.size()) || !lstGames->isEnabled())
        return;
    const net::Offer& offer = m_listed[static_cast<std::size_t>(row)];
    txtCode->setText(offerCode(offer));
    txtAddress->setText(offer.address);
    const bool lan = static_cast<std::size_t>(row) < m_lanListed;
    m_chosenPort = lan ? offer.port : 0; // the broker's port is in its address
    // Must come after the last use of offer. Changing the route runs browseBroker, which can call
    // listGames and replace m_listed, leaving the reference dangling. The address is already in
    // its box by then, so the lookup reads the new one.
    scrRoute->setValue(lan ? 0 : 1);
    txtPname->setFocus();
}

void frmJoin::scrRoute_Change()
{
    const online::Route route = screens::routeAt(scrRoute->value());
    txtRoute->setText(screens::routeText(route));
    // setEntryEnabled turns the route chooser off while a lobby is open, and the key box has to
    // stay off with it.
    txtGroupKey->setEnabled(route == online::Route::Broker && scrRoute->isEnabled());
    browseBroker();
}

// Reads the broker from the boxes into where and remembers it for next time. On a fault it says
// why, puts the focus in the box to blame and returns false, remembering nothing.
bool frmJoin::brokerPlace(online::Place& where)
{
    screens::BrokerFault fault;
    if (!screens::readBroker(txtAddress->text(), txtGroupKey->text(), where, fault)) {
        platform::messageBox(this, fault.why, kAppTitle);
        (fault.inKey ? txtGroupKey : txtAddress)->setFocus();
        return false;
    }
    // Starts from what is stored, so that the choice to list a hosted game, which this window does
    // not show, survives the save.
    screens::BrokerMemory kept = screens::rememberedBroker();
    kept.address = txtAddress->text().trimmed();
    kept.groupKey = txtGroupKey->text().trimmed();
    screens::rememberBroker(kept);
    return true;
}

void frmJoin::cmdJoin_Click()
{
    // Return in one of the text boxes calls this directly, so the button's state has to be tested
    // here, for instance when no characters were found.
    if (!cmdJoin->isEnabled())
        return;
    openLobby(false);
}

void frmJoin::cmdWatch_Click()
{
    if (!cmdWatch->isEnabled())
        return;
    openLobby(true);
}

// Checks the entries in turn, code, name, address and then broker, stopping at the first fault
// with a message and the focus in its box. Only when all pass is a lobby opened, as a player or as
// a watcher.
void frmJoin::openLobby(bool watch)
{
    if (m_lobby)
        return;
    // Returns nothing, so that "return refuse(...)" can report the fault and leave this function
    // in one statement.
    const auto refuse = [this](const QString& text, QWidget* box) {
        platform::messageBox(this, text, kAppTitle);
        box->setFocus();
    };
    const auto code = net::InviteCode::parse(txtCode->text());
    if (!code)
        return refuse(tr("That is not an invite code. A code has eight letters and digits, "
                         "such as K7M2-QX9P."),
                      txtCode);
    if (txtPname->text().isEmpty())
        return refuse(tr("Enter a player name"), txtPname);
    online::Place where;
    where.route = screens::routeAt(scrRoute->value());
    where.address = txtAddress->text().trimmed();
    where.port = where.route == online::Route::Lan ? m_chosenPort : 0;
    if (where.address.isEmpty())
        return refuse(where.route == online::Route::Lan
                          ? tr("Enter the host's address, or choose a game from the list")
                          : tr("Enter the broker's host name"),
                      txtAddress);
    if (where.route == online::Route::Lan && m_chosenPort == 0) {
        // A typed address may name the host's port (0: the usual one).
        const std::optional<net::HostPort> typed = net::parseHostPort(where.address, 0);
        if (!typed)
            return refuse(tr("Type the host's address, and its port after a colon if it has one, such as "
                             "192.168.1.20:47018"),
                          txtAddress);
        where.address = typed->host;
        where.port = typed->port;
    }
    // Left until last because it also stores the broker, which should happen only once the code
    // and the name have passed.
    if (where.route == online::Route::Broker && !brokerPlace(where))
        return;
    m_lobby = watch ? screens::lobbyOpeners().watch(where, code->text(), txtPname->text())
                    : screens::lobbyOpeners().join(where, code->text(), txtPname->text(), txtName->text());
    // No lobby was opened: the entry boxes are still enabled, so the player can try again.
    if (!m_lobby)
        return;
    m_chat->follow(m_lobby.get());
    connect(m_lobby.get(), &online::Lobby::changed, this, [this] { lobby_Changed(); });
    connect(m_lobby.get(), &online::Lobby::started, this, [this] {
        // Set before unload, since Form_Unload reads it to choose between letting go of the lobby
        // and leaving the game for the title screen.
        m_blnStarted = true;
        unload();
    });
    connect(m_lobby.get(), &online::Lobby::ended, this, [this](const QString& why) { lobby_Ended(why); });
    // One attempt at a time: the boxes stay off until lobby_Ended turns them on again.
    setEntryEnabled(false);
    lblStatus->setText(watch ? tr("Asking the host to let us watch") : tr("Joining the game"));
    // Join has just been disabled, so the focus moves to a button that still works.
    cmdCancel->setFocus();
}

void frmJoin::lobby_Changed()
{
    if (!m_lobby)
        return;
    m_rows->show(m_lobby->seats());
    m_chat->refresh();
    // Shrinks the status line to 26 pixels, because at its full height it would lie over the seat
    // rows now being shown.
    lblStatus->resize(lblStatus->width(), kStatusHeight);
    lblStatus->setText(tr("Waiting for the host to start"));
}

void frmJoin::lobby_Ended(const QString& why)
{
    // The chat holds a plain pointer to the lobby, so it has to let go before the lobby is
    // dropped.
    m_chat->follow(nullptr);
    screens::dropLobby(m_lobby, this);
    lblStatus->setText(why);
    m_rows->show({});
    // With the seats gone, the reason may use their room and wrap over several lines.
    lblStatus->resize(lblStatus->width(), kStatusHeightAlone);
    setEntryEnabled(true); // try again, perhaps with another code or route
    cmdJoin->setFocus();
}

// Turns the entry controls on or off together. Cancel is not among them, so the player can leave
// at any time.
void frmJoin::setEntryEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lstGames, txtCode, txtAddress, scrRoute, txtPname,
                                                            FlatScroll, cmdJoin, cmdWatch})
        control->setEnabled(enabled);
    // Kept out of the loop because the route has a say as well: on the local network the key box
    // stays off even when entry is allowed.
    txtGroupKey->setEnabled(enabled && screens::routeAt(scrRoute->value()) == online::Route::Broker);
    // The loop has just enabled Join, so the rule from Form_Load that joining needs a character is
    // applied again.
    if (enabled && m_characters.isEmpty())
        cmdJoin->setEnabled(false);
}

void frmJoin::cmdCancel_Click() { unload(); }

void frmJoin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape ends here and is not passed on to the base form.
        cmdCancel_Click();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void frmJoin::Form_Unload(bool& cancel)
{
    (void)cancel;
    // Both browsers go first, whichever way the window closes, so no late offer can refill the
    // list during the unload.
    m_browser.reset();
    m_brokerBrowser.reset();
    // The match has begun: the window only lets go of its lobby, and the title screen is not
    // brought up.
    if (m_blnStarted) {
        screens::dropLobby(m_lobby, this);
        return;
    }
    // Cancel, Escape or the close box: this seat leaves the game, and the title returns.
    screens::leaveLobby(m_lobby, this);
    frmSplash::get()->show();
}

// No real transparency: the window's background colour is painted into the picture itself, so it
// blends in only over that plain colour.
void frmJoin::MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY)
{
    screens::paintWhite(pic, StartX, StartY, EndX, EndY, screens::colourValue(m_background));
}
