// Joining a network game: the title's Join, the games the local network offers (one chosen fills
// the code and the address), typed codes checked as they are typed, the seats until the host
// starts, the reason a game ended, and the way back to the title.
#include "fake_lobby.h"

#include "net/lan_discovery.h"
#include "net/offer.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "screens/broker_memory.h"
#include "screens/frmJoin.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QUdpSocket>
#include <optional>

using online::SeatView;
using screentest::FakeLobby;

// Types and clicks its way through the join window while a fake lobby takes the place of the host
// and the network. Most cases call openJoin(), fill the boxes with fill() and click Join or Watch;
// opened() then tells whether a lobby was asked for, and with which route, address, port, code and
// name. After that the case speaks for the host through seat(), hear(), end() and begin() and
// reads the window. The cases on offered games use real sockets on this computer instead, which is
// why they wait with listed().
class JoinTest : public screentest::LobbyTest {
protected:
    frmJoin* openJoin()
    {
        // A new folder on each call: emplace() first destroys the one before. Cases that go
        // through a table so start each row with the same two characters.
        m_media.emplace();
        m_media->addCharacter(QStringLiteral("Alpha"));
        m_media->addCharacter(QStringLiteral("Beta"), 40, 60);
        // The characters are in the folder before the window is made, since its chooser offers
        // what it finds there.
        frmJoin* j = frmJoin::get();
        j->show();
        return j;
    }
    // Typed into the window's boxes: code, address, name.
    static void fill(frmJoin* j, const QString& code, const QString& address, const QString& name)
    {
        // Emptied first, because keyClicks() adds to what is there and the address box may open
        // with a remembered broker. The group key is left alone, so cases on the broker's route
        // set it themselves.
        for (QLineEdit* box : {j->txtCode, j->txtAddress, j->txtPname})
            box->clear();
        QTest::keyClicks(j->txtCode, code);
        QTest::keyClicks(j->txtAddress, address);
        QTest::keyClicks(j->txtPname, name);
    }

    std::optional<screentest::MediaFolder> m_media; // made once the case has begun: it sets the program's folder
};

namespace {

// The datagram reaches the browser through the real event loop, however the game clock stands.
bool listed(frmJoin* j, std::size_t count)
{
    // Ten seconds of real time, so a datagram that never comes fails the case instead of hanging
    // it.
    QDeadlineTimer limit(10000);
    while (j->listedGames().size() < count && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Counted again after the loop, so an offer that came in during the last turn still counts.
    return j->listedGames().size() >= count;
}

} // namespace

TEST_F(JoinTest, TheTitlesJoinSitsBetweenExitAndStartAndOpensTheJoinWindowByClickOrKey)
{
    struct Case {
        const char* name;
        void (*press)(frmSplash*);
    };
    const Case cases[] = {
        {"click", [](frmSplash* s) { screentest::click(s->cmdJoin); }},
        {"J", [](frmSplash* s) { QTest::keyClick(s, Qt::Key_J); }},
        {"Alt+J", [](frmSplash* s) { QTest::keyClick(s, Qt::Key_J, Qt::AltModifier); }},
    };
    // Each row opens a title of its own, since the join window takes its place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmSplash* splash = frmSplash::get();
        splash->show();
        platform::runFor(1);
        EXPECT_EQ(splash->size(), QSize(323, 180));
        // The button covers x 133 to 189 and y 152 to 172, which lies inside the title's 323 by
        // 180. The next two checks keep it from sharing a single pixel with its neighbours.
        EXPECT_EQ(splash->cmdJoin->geometry(), QRect(133, 152, 57, 21));
        EXPECT_FALSE(splash->cmdJoin->geometry().intersects(splash->cmdStart->geometry()));
        EXPECT_FALSE(splash->cmdJoin->geometry().intersects(splash->cmdExit->geometry()));
        // The new button must not take the focus from Start. The keys J and Alt+J are sent to the
        // title itself, so they work without Join having the focus.
        EXPECT_EQ(splash->focusWidget(), splash->cmdStart) << "Enter still starts";
        c.press(splash);
        EXPECT_EQ(frmSplash::current(), nullptr);
        EXPECT_TRUE(screentest::shown(frmJoin::current()));
        // The title has closed by now. The program must go on because the join window is open in
        // its place.
        platform::runFor(1);
        EXPECT_FALSE(platform::programEnded());
        testsupport::resetProgram();
    }
}

TEST_F(JoinTest, AGameOfferedOnTheNetworkIsListedAsPlainTextAndChoosingItFillsTheCodeAndAddress)
{
    frmJoin* j = openJoin();
    // Port 0 lets the system pick a free port, so the case does not collide with another program.
    // browserPort() tells which one it was.
    ASSERT_TRUE(j->browseOn(QHostAddress::LocalHost, 0));
    net::Offer offer;
    // An offer carries the code without its hyphen. The list and the code box show K7M2-QX9P, and
    // the lobby is given K7M2QX9P again.
    offer.code = QStringLiteral("K7M2QX9P");
    offer.hostName = QStringLiteral("<b>Anna</b>");
    // This port appears neither in the list's line nor in the address box, so the window has to
    // keep it with the chosen game and pass it on when joining.
    offer.port = 47100;
    offer.players = 1;
    offer.seats = 4;
    QUdpSocket sender;
    // writeDatagram() returns the number of bytes sent, or -1 when it fails.
    ASSERT_GT(sender.writeDatagram(net::encodeOffer(offer), QHostAddress::LocalHost, j->browserPort()), 0);
    ASSERT_TRUE(listed(j, 1));
    // Asserted, because item(0) of an empty list is null and is used below.
    ASSERT_EQ(j->lstGames->count(), 1);
    // The line holds the host's name, one player of four seats, the code and the address. The
    // offer was given no address, so that one is the sender's.
    EXPECT_EQ(j->lstGames->item(0)->text(), QStringLiteral("<b>Anna</b>  1/4  K7M2-QX9P  127.0.0.1"));

    QListWidgetItem* item = j->lstGames->item(0);
    // An item view takes its clicks on the viewport, and visualItemRect() is measured there too. A
    // click sent to the list itself would not choose the row.
    QTest::mouseClick(j->lstGames->viewport(), Qt::LeftButton, {}, j->lstGames->visualItemRect(item).center());
    EXPECT_EQ(j->txtCode->text(), QStringLiteral("K7M2-QX9P"));
    EXPECT_EQ(j->txtAddress->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(j->txtRoute->text(), QStringLiteral("Local network"));
    EXPECT_EQ(j->focusWidget(), j->txtPname) << "the name is what is left to type";
    QTest::keyClicks(j->txtPname, QStringLiteral("Ben"));
    QApplication::setActiveWindow(j); // focus moves as on a desktop: joining focuses Cancel
    QTest::keyClick(j->txtPname, Qt::Key_Return);
    // Gives anything the Return left behind its turn, so that a cancel set off by it would show in
    // the checks below.
    platform::runFor(1);
    ASSERT_EQ(opened().opened, 1);
    EXPECT_FALSE(opened().last->cancelled) << "the Return that joined did not cancel";
    EXPECT_EQ(opened().place.route, online::Route::Lan);
    EXPECT_EQ(opened().place.address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(opened().place.port, 47100) << "the game's own port, from its offer";
    EXPECT_EQ(opened().code, QStringLiteral("K7M2QX9P"));
    EXPECT_EQ(opened().name, QStringLiteral("Ben"));
    // No character was chosen, so the first in the chooser is played.
    EXPECT_EQ(opened().character, QStringLiteral("Alpha"));
}

TEST_F(JoinTest, WhatIsTypedIsCheckedBeforeJoiningAndEachFaultIsSaidPlainly)
{
    struct Case {
        const char* name;
        const char* code;
        const char* address;
        const char* player;
        const char* message; // nothing: the game is joined with code K7M2QX9P
        // A pointer to a member names the box that should get the focus. Each row has a window of
        // its own, so the box itself does not exist yet when the table is written.
        QLineEdit* frmJoin::*box;
        const char* host = "10.0.0.7"; // the address and port joined
        quint16 port = 0;
    };
    const char* const noPort =
        "Type the host's address, and its port after a colon if it has one, such as 192.168.1.20:47018";
    const char* const notACode = "That is not an invite code. A code has eight letters and digits, such as K7M2-QX9P.";
    const Case cases[] = {
        {"no code", "", "10.0.0.7", "Ben", notACode, &frmJoin::txtCode},
        {"seven characters", "K7M2-QX9", "10.0.0.7", "Ben", notACode, &frmJoin::txtCode},
        {"nine characters", "K7M2-QX9PP", "10.0.0.7", "Ben", notACode, &frmJoin::txtCode},
        {"a U, which no code holds", "K7M2-QX9U", "10.0.0.7", "Ben", notACode, &frmJoin::txtCode},
        {"no name", "K7M2-QX9P", "10.0.0.7", "", "Enter a player name", &frmJoin::txtPname},
        {"no address", "K7M2-QX9P", "  ", "Ben", "Enter the host's address, or choose a game from the list",
         &frmJoin::txtAddress},
        {"lower case and a blank", "k7m2 qx9p", "10.0.0.7", "Ben", nullptr, nullptr},
        {"a port typed", "K7M2-QX9P", " 10.0.0.7:47999 ", "Ben", nullptr, nullptr, "10.0.0.7", 47999},
        {"a name and a port", "K7M2-QX9P", "anna.local:1", "Ben", nullptr, nullptr, "anna.local", 1},
        {"IPv6 with a port", "K7M2-QX9P", "[fe80::1]:47999", "Ben", nullptr, nullptr, "fe80::1", 47999},
        {"IPv6 alone", "K7M2-QX9P", "fe80::1", "Ben", nullptr, nullptr, "fe80::1", 0},
        {"a port too large", "K7M2-QX9P", "10.0.0.7:65536", "Ben", noPort, &frmJoin::txtAddress},
        {"no port after the colon", "K7M2-QX9P", "10.0.0.7:", "Ben", noPort, &frmJoin::txtAddress},
        {"a port that is no number", "K7M2-QX9P", "10.0.0.7:+80", "Ben", noPort, &frmJoin::txtAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmJoin* j = openJoin();
        fill(j, QLatin1String(c.code), QLatin1String(c.address), QLatin1String(c.player));
        screentest::click(j->cmdJoin);
        if (c.message) {
            // The whole list is compared, so a fault brings up one box and no second message.
            EXPECT_EQ(testsupport::messageBoxes(),
                      QStringList{QStringLiteral("Brontix 2: ") + QLatin1String(c.message)});
            EXPECT_EQ(opened().opened, 0);
            // The member pointer is applied to this row's window. The focus lands on the box at
            // fault, ready for the correction.
            EXPECT_EQ(j->focusWidget(), j->*c.box);
            EXPECT_TRUE(j->cmdJoin->isEnabled());
        } else {
            EXPECT_TRUE(testsupport::messageBoxes().isEmpty());
            ASSERT_EQ(opened().opened, 1);
            // All accepted rows give this one form: k7m2 qx9p loses its blank and is put in
            // capitals, and K7M2-QX9P loses its hyphen.
            EXPECT_EQ(opened().code, QStringLiteral("K7M2QX9P"));
            EXPECT_EQ(opened().place.address, QLatin1String(c.host));
            EXPECT_EQ(opened().place.port, c.port) << "0: a typed address without a port takes the route's usual one";
        }
        // Closes this row's program, and the line after sets the counts back, so the next row
        // again expects 0 or 1 lobby.
        testsupport::resetProgram();
        opened() = {};
    }
}

TEST_F(JoinTest, TheBrokersRouteTakesHostPortAndTheGroupKeyAndRemembersThem)
{
    // On this route the address is the broker's and not the host's, so a row has a key as well,
    // and port 8883 is filled in when none is typed.
    struct Case {
        const char* name;
        const char* address;
        const char* key;
        const char* message; // nothing: joined at host and port
        const char* host;
        int port;
    };
    const char* const notAnAddress = "That is not a broker's address. Type its host name or IP address, and its port "
                                     "after a colon when it is not 8883, such as broker.example.org:8883.";
    const char* const noKey = "Enter the group key your group's keeper gave, such as K7M2-QX9P-AB3D-EF4G.";
    const char* const key = "K7M2-QX9P-AB3D-EF4G";
    // Ports run from 1 to 65535 here, so 0 and 65536 are both refused. The row with two ports has
    // two colons but no brackets and is no IPv6 address, so it cannot be split. The last two rows
    // have a good address, which leaves the key as their only fault.
    const Case cases[] = {
        {"a name, the usual port", "broker.example.org", key, nullptr, "broker.example.org", 8883},
        {"a name and a port", " broker.example.org:18883 ", key, nullptr, "broker.example.org", 18883},
        {"an IPv6 address and a port", "[::1]:9000", key, nullptr, "::1", 9000},
        {"two ports", "127.0.0.1:47999:47018", key, notAnAddress, nullptr, 0},
        {"port 0", "127.0.0.1:0", key, notAnAddress, nullptr, 0},
        {"a port past 65535", "127.0.0.1:65536", key, notAnAddress, nullptr, 0},
        {"a blank in the name", "broker example.org", key, notAnAddress, nullptr, 0},
        {"no key", "broker.example.org", "", noKey, nullptr, 0},
        {"an invite code for a key", "broker.example.org", "K7M2-QX9P", noKey, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmJoin* j = openJoin();
        // The route is set on each row. The remembered broker outlives resetProgram(), as the
        // window opened after the loop shows, so a row cannot count on the route it opens with.
        j->scrRoute->setValue(1);
        fill(j, QStringLiteral("K7M2-QX9P"), QLatin1String(c.address), QStringLiteral("Ben"));
        // setText() replaces a key remembered from an earlier row. Without that the row with no
        // key would find one in the box.
        j->txtGroupKey->setText(QLatin1String(c.key));
        screentest::click(j->cmdJoin);
        if (c.message) {
            EXPECT_EQ(testsupport::messageBoxes(), QStringList{QStringLiteral("Brontix 2: ") + QLatin1String(c.message)});
            EXPECT_EQ(opened().opened, 0);
        } else {
            EXPECT_TRUE(testsupport::messageBoxes().isEmpty());
            ASSERT_EQ(opened().opened, 1);
            EXPECT_EQ(opened().place.address, QLatin1String(c.host));
            EXPECT_EQ(opened().place.port, c.port);
            EXPECT_EQ(opened().place.groupKey, QLatin1String(key));
            // Kept as it was typed, port included and only the blanks around it dropped: "
            // broker.example.org:18883 " is remembered as broker.example.org:18883, not as the
            // host and port the lobby got.
            EXPECT_EQ(screens::rememberedBroker().address, QString::fromLatin1(c.address).trimmed());
        }
        testsupport::resetProgram();
        opened() = {};
    }
    // The window opens on the broker it last joined through, key and all.
    frmJoin* j = openJoin();
    EXPECT_EQ(j->txtRoute->text(), QStringLiteral("Internet (broker)"));
    // The third row was the last to join. The six refused rows after it did not change what is
    // remembered.
    EXPECT_EQ(j->txtAddress->text(), QStringLiteral("[::1]:9000"));
    EXPECT_EQ(j->txtGroupKey->text(), QLatin1String(key));
    EXPECT_TRUE(j->txtGroupKey->isEnabled());
    EXPECT_NE(j->brokerBrowser(), nullptr) << "its games on offer are listed";
    // Going back to the local network closes the key box and drops the broker's browser, since
    // neither has a use on that route.
    j->scrRoute->setValue(0);
    EXPECT_FALSE(j->txtGroupKey->isEnabled());
    EXPECT_EQ(j->brokerBrowser(), nullptr);
}

// Opens three lobbies from one window: the first ends after seats were shown, the second before
// any were, and the third starts.
TEST_F(JoinTest, AfterJoinTheSeatsShowUntilTheHostStartsAndAnEndedGameCanBeJoinedAgain)
{
    frmJoin* j = openJoin();
    EXPECT_EQ(j->characters(), (QStringList{"Alpha", "Beta"}));
    // One step to the right goes from Alpha to Beta. Beta's picture was made 40 by 60 so that the
    // preview's size tells which character it shows.
    QTest::keyClick(j->FlatScroll, Qt::Key_Right);
    EXPECT_EQ(j->txtName->text(), QStringLiteral("Beta"));
    EXPECT_EQ(j->imgPlayer->size(), QSize(40, 60)) << "the preview follows the chooser";
    QTest::keyClick(j->scrRoute, Qt::Key_Right);
    EXPECT_EQ(j->txtRoute->text(), QStringLiteral("Internet (broker)"));
    fill(j, QStringLiteral("K7M2-QX9P"), QStringLiteral("broker.example.org"), QStringLiteral("Ben"));
    // Typed keys get in only because the step to the broker's route has enabled this box.
    QTest::keyClicks(j->txtGroupKey, QStringLiteral("K7M2-QX9P-AB3D-EF4G"));
    screentest::click(j->cmdJoin);
    ASSERT_EQ(opened().opened, 1);
    EXPECT_EQ(opened().place.route, online::Route::Broker);
    EXPECT_EQ(opened().place.address, QStringLiteral("broker.example.org"));
    EXPECT_EQ(opened().character, QStringLiteral("Beta"));
    // One game at a time: while a lobby is open, Join and the boxes stay closed, so what is on the
    // screen is what was asked for.
    EXPECT_FALSE(j->cmdJoin->isEnabled());
    EXPECT_FALSE(j->txtCode->isEnabled());

    opened().last->seat({{0, "<b>x</b>", "Alpha", SeatView::State::Here}, {1, "Ben", "Beta", SeatView::State::Joined}},
                        false);
    EXPECT_EQ(j->lblStatus->text(), QStringLiteral("Waiting for the host to start"));
    EXPECT_EQ(j->seatRows().text(0, 0), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(j->seatRows().text(1, 2), QStringLiteral("joined"));
    const QString why = QStringLiteral("<b>The host</b> stopped answering");
    opened().last->end(why);
    // The status gives back the reason unchanged, tags and all. The loop below checks that no
    // label holding such text would draw it as markup.
    EXPECT_EQ(j->lblStatus->text(), why);
    for (const QLabel* label : j->findChildren<QLabel*>())
        if (label->text().contains(QLatin1Char('<'))) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    // The seats belonged to the ended game, so their rows are emptied, which also makes room for a
    // long reason.
    EXPECT_EQ(j->seatRows().text(0, 0), QString());
    // A reason that says what to do takes three lines and more: with no seats shown it is read whole.
    const QString longWhy = QStringLiteral("Could not reach the host at 192.168.100.200:47018: nobody hosts a game there. "
                                           "Check the address and port, and that the host's game is open");
    // A click is enough to join again because the boxes kept what was typed.
    screentest::click(j->cmdJoin);
    opened().last->end(longWhy);
    // heightForWidth() is the height the wrapped text needs at the label's present width. If it
    // were more than the label's height, the end of the reason would be cut off, and that is the
    // part that says what to do.
    EXPECT_LE(j->lblStatus->heightForWidth(j->lblStatus->width()), j->lblStatus->height());
    EXPECT_LE(j->lblStatus->geometry().bottom(), j->cmdCancel->geometry().top());
    EXPECT_TRUE(j->cmdJoin->isEnabled()) << "try again";
    EXPECT_EQ(j->txtCode->text(), QStringLiteral("K7M2-QX9P")) << "what was typed stays";

    screentest::click(j->cmdJoin);
    // The lobby that showed seats, the one that ended with the long reason, and this one.
    ASSERT_EQ(opened().opened, 3);
    QPointer<FakeLobby> lobby = opened().last;
    lobby->begin();
    EXPECT_EQ(frmJoin::current(), nullptr);
    EXPECT_EQ(frmSplash::current(), nullptr) << "the game opens the battle";
    // The window closes here because the match began. That close must not be taken for leaving the
    // game, as Cancel or the close box is.
    EXPECT_FALSE(lobby->cancelled);
}

// Watch stands beside Join, under the seats, inside the window; it asks for what Join asks but the
// character, opens a spectator's lobby with the code and address typed, and closes as the match
// (under way or not) begins.
TEST_F(JoinTest, WatchBesideJoinOpensASpectatorsGameWithTheTypedCodeAndAddress)
{
    frmJoin* j = openJoin();
    EXPECT_EQ(j->cmdWatch->text(), QStringLiteral("Watch"));
    EXPECT_EQ(j->cmdWatch->geometry().top(), j->cmdJoin->geometry().top());
    EXPECT_EQ(j->cmdWatch->size(), j->cmdJoin->size());
    // QRect::right() is the last column inside the button, left + width - 1, so one more is the
    // first column beside it: the two buttons touch without overlapping.
    EXPECT_EQ(j->cmdWatch->geometry().left(), j->cmdJoin->geometry().right() + 1);
    EXPECT_LE(j->cmdWatch->geometry().right(), frmJoin::kClientWidth - 1);
    // Everything but the name is filled in, so the missing name is the only thing that can stop
    // the first click on Watch.
    fill(j, QStringLiteral("K7M2-QX9P"), QStringLiteral("127.0.0.1:47999"), QString());
    screentest::click(j->cmdWatch);
    EXPECT_EQ(opened().opened, 0) << "a spectator has a name too";
    QTest::keyClicks(j->txtPname, QStringLiteral("Eve"));
    screentest::click(j->cmdWatch);
    ASSERT_EQ(opened().opened, 1);
    // This flag is what sets a spectator's lobby apart from a player's. Code, name, address and
    // port are taken from the boxes as for Join.
    EXPECT_TRUE(opened().watching);
    EXPECT_EQ(opened().code, QStringLiteral("K7M2QX9P"));
    EXPECT_EQ(opened().name, QStringLiteral("Eve"));
    EXPECT_EQ(opened().place.address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(opened().place.port, 47999);
    EXPECT_EQ(j->lblStatus->text(), QStringLiteral("Asking the host to let us watch"));
    EXPECT_FALSE(j->cmdWatch->isEnabled());
    EXPECT_FALSE(j->cmdJoin->isEnabled());
    // A refusal by the host comes as an end with a reason, like any other end, and both the code
    // and the name stay for the next try.
    opened().last->end(QStringLiteral("The match has as many spectators as it takes (16)"));
    EXPECT_TRUE(j->cmdWatch->isEnabled()) << "try again";
    screentest::click(j->cmdWatch);
    ASSERT_EQ(opened().opened, 2);
    // A spectator's window closes on the same report that closes a player's.
    opened().last->begin();
    EXPECT_EQ(frmJoin::current(), nullptr);
}

// The lobby's chat under the buttons: closed until the joiner is seated, a line of at most 200
// characters sent with Return, and every line shown as the plain text it is, the oldest going.
TEST_F(JoinTest, TheLobbysChatOpensOnceSeatedSendsWithReturnAndShowsPlainText)
{
    frmJoin* j = openJoin();
    screens::ChatBox& chat = j->chat();
    // Both boxes of the chat are measured against the window: the lines start below the buttons,
    // and the input ends no lower than the last row of pixels, the client height less one.
    EXPECT_GE(chat.lines->geometry().top(), j->cmdJoin->geometry().bottom());
    EXPECT_LE(chat.input->geometry().bottom(), frmJoin::kClientHeight - 1);
    EXPECT_FALSE(chat.input->isEnabled());
    EXPECT_EQ(chat.input->maxLength(), 200);
    fill(j, QStringLiteral("K7M2-QX9P"), QStringLiteral("10.0.0.7"), QStringLiteral("Ben"));
    screentest::click(j->cmdJoin);
    ASSERT_EQ(opened().opened, 1);
    FakeLobby* lobby = opened().last;
    EXPECT_FALSE(chat.input->isEnabled()) << "not seated yet";
    // Joining alone did not open the chat. The flag is set first and the report follows, because
    // the window looks at the lobby again when seat() speaks.
    lobby->chatOpen = true;
    lobby->seat({{0, "Anna", "Alpha", SeatView::State::Joined}, {1, "Ben", "Beta", SeatView::State::Here}}, false);
    ASSERT_TRUE(chat.input->isEnabled());
    chat.input->setFocus(); // as a click into it does
    QTest::keyClicks(chat.input, QStringLiteral("ready when you are"));
    QTest::keyClick(chat.input, Qt::Key_Return);
    EXPECT_EQ(lobby->said, QStringList{QStringLiteral("ready when you are")});
    // The box is emptied after sending, so the next line starts fresh and a second Return does not
    // send this one again.
    EXPECT_TRUE(chat.input->text().isEmpty());
    EXPECT_NE(frmJoin::current(), nullptr) << "the Return went to the chat, not to Cancel";
    EXPECT_FALSE(lobby->cancelled);

    lobby->hear(QStringLiteral("<b>Anna</b>"), QStringLiteral("<img src=x> hi"));
    EXPECT_EQ(chat.lines->toPlainText(), QStringLiteral("<b>Anna</b>: <img src=x> hi"));
    // With the line above, this makes kLinesKept + 6 lines in all, so the six oldest have to go.
    // The numbers start at 0, which makes the last one kLinesKept + 4.
    for (int i = 0; i < screens::ChatBox::kLinesKept + 5; ++i)
        lobby->hear(QStringLiteral("Anna"), QString::number(i));
    // The text box counts one block for each paragraph, and here each line heard is one.
    EXPECT_EQ(chat.lines->blockCount(), screens::ChatBox::kLinesKept);
    EXPECT_TRUE(chat.lines->toPlainText().endsWith(QString::number(screens::ChatBox::kLinesKept + 4)));
    lobby->end(QStringLiteral("The host left the match"));
    // With no lobby left there is nobody to send to, so the input closes while the lines stay to
    // be read.
    EXPECT_FALSE(chat.input->isEnabled());
    EXPECT_TRUE(chat.lines->toPlainText().endsWith(QString::number(screens::ChatBox::kLinesKept + 4))) << "what was said stays";
}

// Each way out is tried on a new window, and one row leaves before any game was joined, where
// there is no lobby to cancel.
TEST_F(JoinTest, CancelEscapeAndTheCloseBoxLeaveTheGameAndGoBackToTheTitle)
{
    struct Case {
        const char* name;
        bool joined;
        void (*leave)(frmJoin*);
    };
    const Case cases[] = {
        {"Cancel before Join", false, [](frmJoin* j) { screentest::click(j->cmdCancel); }},
        {"Cancel", true, [](frmJoin* j) { screentest::click(j->cmdCancel); }},
        {"Escape", true, [](frmJoin* j) { QTest::keyClick(j->cmdCancel, Qt::Key_Escape); }},
        {"the close box", true, [](frmJoin* j) { j->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmJoin* j = openJoin();
        if (c.joined) {
            fill(j, QStringLiteral("K7M2-QX9P"), QStringLiteral("10.0.0.7"), QStringLiteral("Ben"));
            screentest::click(j->cmdJoin);
            ASSERT_EQ(opened().opened, 1);
        }
        // Taken before leaving, as the window lets go of its lobby on the way out. Read before the
        // clock runs on, it can still say that it was cancelled.
        QPointer<FakeLobby> lobby = opened().last;
        c.leave(j);
        EXPECT_EQ(frmJoin::current(), nullptr);
        EXPECT_TRUE(screentest::shown(frmSplash::current()));
        if (c.joined) {
            ASSERT_FALSE(lobby.isNull());
            EXPECT_TRUE(lobby->cancelled);
        }
        // The title is open again, so closing the join window must not have ended the program.
        // That is known only after a step of the clock.
        platform::runFor(1);
        EXPECT_FALSE(platform::programEnded());
        testsupport::resetProgram();
        opened() = {};
    }
}

// Where the games on offer cannot be heard (another program holds the port alone), the window says
// so plainly and what to do instead; joining by a typed address still works.
TEST_F(JoinTest, ADeafBrowserSaysToTypeTheAddress)
{
    QUdpSocket holder;
    // Bound without sharing, this socket keeps its port to itself, so the browser cannot bind it
    // as well. It has to live until the end of the case, since destroying it would free the port.
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, 0, QUdpSocket::DontShareAddress));
    frmJoin* j = openJoin();
    // The failure is told to the caller and also shown in the window, whose status then points to
    // the way that needs no list.
    EXPECT_FALSE(j->browseOn(QHostAddress::LocalHost, holder.localPort()));
    EXPECT_EQ(j->lblStatus->text().toStdString(),
              "Cannot hear the games on the local network. Type the host's address and the code instead");
    fill(j, QStringLiteral("K7M2-QX9P"), QStringLiteral("10.0.0.7"), QStringLiteral("Ben"));
    screentest::click(j->cmdJoin);
    // A typed address does not need the browser, so one lobby is opened as usual.
    EXPECT_EQ(opened().opened, 1);
}
