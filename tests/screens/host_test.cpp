// The host's window: reached from the last player screen when a player is on another computer, it
// hosts on the chosen route, shows the code and the seats as they fill, starts, shows why a game
// ended, and goes back to the player screens when cancelled.
#include "fake_lobby.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "screens/broker_memory.h"
#include "screens/frmHost.h"
#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using online::SeatView;
using screentest::FakeLobby;

// Plays a host's evening from the setup window on, with a fake lobby in place of the network. A
// case reaches the window through openHost(), clicks Host, and then speaks for the lobby itself:
// seat() reports the seats, end() gives a reason, begin() starts the match. opened() counts the
// lobbies the window asked for and keeps the last place and the last lobby, so its lobby is of use
// only after a Host click that was accepted. The cases then read the window's labels, seat rows,
// focus and current() pointers.
class HostTest : public screentest::LobbyTest {
protected:
    // Ann plays here with Alpha; player 2 is on another computer.
    frmHost* openHost()
    {
        // The cancel case calls this once for each row of its table, so the folder is made on the
        // first call and kept; another emplace() would destroy it and set up a new one.
        if (!m_media)
            m_media.emplace().addCharacter(QStringLiteral("Alpha"));
        // The window is reached by the player's own path and not built directly, so that the seats
        // it shows, Ann with Alpha and an open one, come from the choices made on these screens.
        frmSetup* setup = frmSetup::get();
        setup->show();
        screentest::click(setup->cmdStart);
        frmPlayer* p = frmPlayer::current();
        QTest::keyClicks(p->txtPname, QStringLiteral("Ann"));
        screentest::click(p->cmdOk);
        // The same player screen serves both players, and by now it asks for player 2. This choice
        // has to stand before the second OK: with two persons playing here that OK opens the
        // battle instead of the host's window.
        p->scrPlayedBy->setValue(modMain::kRemotePlayer);
        screentest::click(p->cmdOk);
        // Null when the last OK did not open the window, so callers assert on it before they use
        // it.
        return frmHost::current();
    }
    // One seat as the window shows it: name, character and state. Rows count from 0, so player 2
    // is row 1.
    static QStringList row(const frmHost* h, int k)
    {
        return {h->seatRows().text(k, 0), h->seatRows().text(k, 1), h->seatRows().text(k, 2)};
    }

    std::optional<screentest::MediaFolder> m_media; // made once the case has begun: it sets the program's folder
};

TEST_F(HostTest, HostShowsTheCodeAndTheSeatsFillUntilStartAndTheStartClosesTheWindows)
{
    frmHost* h = openHost();
    ASSERT_TRUE(screentest::shown(h));
    frmPlayer* p = frmPlayer::current();
    ASSERT_NE(p, nullptr);
    // Hidden and not closed, because cancelling the host's window goes back to it.
    EXPECT_FALSE(screentest::shown(p)) << "the player screen waits hidden";
    EXPECT_EQ(frmBrontix::current(), nullptr) << "no battle before the game starts";
    EXPECT_EQ(row(h, 0), (QStringList{"Ann", "Alpha", "here"}));
    EXPECT_EQ(row(h, 1), (QStringList{"", "", "open"}));
    EXPECT_EQ(h->lblCode->text(), QString());

    screentest::click(h->cmdHost);
    // Asserted, because the lobby taken from opened() below would be null if nothing had been
    // opened.
    ASSERT_EQ(opened().opened, 1);
    EXPECT_EQ(opened().place.route, online::Route::Lan);
    EXPECT_EQ(h->lblCode->text(), QStringLiteral("K7M2-QX9P"));
    EXPECT_FALSE(h->lblCodeCaption->text().isEmpty()) << "the line that says to read it out";
    EXPECT_FALSE(h->cmdHost->isEnabled());
    EXPECT_FALSE(h->cmdStart->isEnabled());

    FakeLobby* lobby = opened().last;
    const SeatView ann{0, "Ann", "Alpha", SeatView::State::Here};
    // Each report carries the whole table, so Ann is in it again. The second argument says whether
    // the match can start: Bob joined with false leaves Start off, and the same seats with true
    // turn it on. The window follows that flag and does not work it out from the seats.
    lobby->seat({ann, {1, "Bob", "Robo Brontix", SeatView::State::Joined}}, false);
    EXPECT_EQ(row(h, 1), (QStringList{"Bob", "Robo Brontix", "joined"}));
    EXPECT_FALSE(h->cmdStart->isEnabled());
    EXPECT_EQ(h->lblStatus->text(), QStringLiteral("Waiting for the players to join"));
    lobby->seat({ann, {1, "Bob", "Robo Brontix", SeatView::State::Dropped}}, false);
    EXPECT_EQ(row(h, 1).last(), QStringLiteral("dropped"));
    lobby->seat({ann, {1, "Bob", "Robo Brontix", SeatView::State::Joined}}, true);
    EXPECT_TRUE(h->cmdStart->isEnabled());
    EXPECT_EQ(h->lblStatus->text(), QStringLiteral("Everyone is here: Start begins the match"));
    EXPECT_EQ(h->focusWidget(), h->cmdStart) << "Enter starts";

    // Start only passes the wish on, which the lobby counts. The window closes later, when the
    // lobby reports the start in begin().
    QTest::keyClick(h->cmdStart, Qt::Key_Return);
    EXPECT_EQ(lobby->starts, 1);
    EXPECT_TRUE(screentest::shown(h)) << "open until the game says it started";
    // Set to true at first so that the check below also fails if the signal never arrives.
    bool battleByScreens = true;
    // The game opens the battle as it says the match started.
    QObject::connect(lobby, &online::Lobby::started, [&] {
        // Looked at before get(), which would itself bring the battle into being. Qt runs the
        // slots of a signal in the order they were connected, so a slot connected when Host was
        // clicked has already run by now.
        battleByScreens = frmBrontix::current() != nullptr;
        frmBrontix::get()->show();
    });
    lobby->begin();
    EXPECT_FALSE(battleByScreens) << "the game opens its battle, not the screens";
    EXPECT_EQ(frmHost::current(), nullptr);
    EXPECT_EQ(frmPlayer::current(), nullptr);
    EXPECT_FALSE(lobby->cancelled);
    // Gives work put off by the closing windows its turn before the lobby is expected to be gone.
    platform::runFor(1);
    EXPECT_TRUE(screentest::shown(frmBrontix::current()));
    // The pointer in opened() turns null by itself when the lobby is destroyed, so this shows the
    // object's end and not merely that the window forgot it.
    EXPECT_TRUE(opened().last.isNull()) << "the window let its lobby go";
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(HostTest, NamesAndTheReasonAGameEndedAreShownAsPlainTextAndHostCanBeTriedAgain)
{
    // Names and reasons come from other computers. A QLabel left at its default format would draw
    // such tags as rich text, links included.
    frmHost* h = openHost();
    screentest::click(h->cmdHost);
    opened().last->seat({{0, "Ann", "Alpha", SeatView::State::Here}, {1, "<b>x</b>", "Alpha", SeatView::State::Joined}},
                        false);
    EXPECT_EQ(h->seatRows().text(1, 0), QStringLiteral("<b>x</b>"));
    const QString why = QStringLiteral("<i>Refused</i>: the <a href='x'>match</a> is full");
    opened().last->end(why);
    EXPECT_EQ(h->lblStatus->text(), why);
    // text() gives back the same string whether or not the label draws it as markup, so the format
    // needs a check of its own.
    EXPECT_EQ(h->lblStatus->textFormat(), Qt::PlainText);
    // Searches the whole window instead of naming labels, so that a label added later is covered
    // when it holds such text. By now lblStatus holds some.
    for (const QLabel* label : h->findChildren<QLabel*>())
        if (label->text().contains(QLatin1Char('<'))) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    EXPECT_TRUE(screentest::shown(h));
    // The ended lobby is let go and its code cleared, so nobody is told a code that no longer
    // leads to a game.
    EXPECT_EQ(h->lobby(), nullptr);
    EXPECT_EQ(h->lblCode->text(), QString());
    EXPECT_EQ(h->seatRows().text(1, 2), QStringLiteral("open")) << "back to the seats as chosen";
    EXPECT_TRUE(h->cmdHost->isEnabled());
    // The same window hosts again with a new lobby, which takes the count from 1 to 2.
    screentest::click(h->cmdHost);
    EXPECT_EQ(opened().opened, 2);
}

// The host's chat sits under Cancel and Start, opens with the game and shows what the seats say
// as plain text, the player's name first.
TEST_F(HostTest, TheHostsChatOpensWithTheGameAndShowsTheSeatsLinesAsPlainText)
{
    frmHost* h = openHost();
    screens::ChatBox& chat = h->chat();
    EXPECT_GE(chat.lines->geometry().top(), h->cmdStart->geometry().bottom());
    // QRect::bottom() is the last row of pixels inside the rectangle, top + height - 1, so the
    // last row allowed is the client height less one.
    EXPECT_LE(chat.input->geometry().bottom(), frmHost::kClientHeight - 1);
    EXPECT_FALSE(chat.input->isEnabled()) << "no game yet";
    screentest::click(h->cmdHost);
    FakeLobby* lobby = opened().last;
    // Set before seat(), since that report is what makes the window look at the lobby again and
    // open its chat.
    lobby->chatOpen = true;
    lobby->seat({{0, "Ann", "Alpha", SeatView::State::Here}}, false);
    EXPECT_TRUE(chat.input->isEnabled());
    lobby->hear(QStringLiteral("<b>x</b>"), QStringLiteral("<a href='y'>click</a>"));
    EXPECT_EQ(chat.lines->toPlainText(), QStringLiteral("<b>x</b>: <a href='y'>click</a>"));
    chat.input->setFocus();
    QTest::keyClicks(chat.input, QStringLiteral("welcome"));
    // Return in the chat box sends the line and must not reach Start: the line arrives in said
    // while starts stays 0.
    QTest::keyClick(chat.input, Qt::Key_Return);
    EXPECT_EQ(lobby->said, QStringList{QStringLiteral("welcome")});
    EXPECT_EQ(lobby->starts, 0);
}

TEST_F(HostTest, TheBrokersRouteAsksForItsAddressAndTheGroupKeyAndRemembersThem)
{
    frmHost* h = openHost();
    // Focus moves as on a desktop: hosting focuses Cancel while the Return that hosted goes on.
    QApplication::setActiveWindow(h);
    // The check at the end, that the Return which hosted did not cancel as well, depends on focus
    // moving between widgets as it does for a player, which needs an active window.
    ASSERT_TRUE(h->isActiveWindow());
    EXPECT_FALSE(h->txtBroker->isEnabled());
    EXPECT_FALSE(h->txtGroupKey->isEnabled());
    // One step to the right takes the scroll bar from 0, the local network, to 1, the broker, and
    // that enables the two boxes.
    QTest::keyClick(h->scrRoute, Qt::Key_Right);
    EXPECT_EQ(h->txtRoute->text(), QStringLiteral("Internet (broker)"));
    ASSERT_TRUE(h->txtBroker->isEnabled());
    ASSERT_TRUE(h->txtGroupKey->isEnabled());
    screentest::click(h->cmdHost);
    // The whole list is compared, so exactly one box has appeared. Later checks look at the last
    // one because the list grows.
    EXPECT_EQ(testsupport::messageBoxes(), QStringList{QStringLiteral("Brontix 2: Enter the broker's host name")});
    EXPECT_EQ(opened().opened, 0);
    EXPECT_EQ(h->focusWidget(), h->txtBroker);
    // Two ports after one name, which cannot be split into a host and a port.
    QTest::keyClicks(h->txtBroker, QStringLiteral("broker.example.org:8883:1"));
    QTest::keyClick(h->txtBroker, Qt::Key_Return);
    platform::runFor(1);
    EXPECT_EQ(testsupport::messageBoxes().last(),
              QStringLiteral("Brontix 2: That is not a broker's address. Type its host name or IP address, and its port "
                             "after a colon when it is not 8883, such as broker.example.org:8883."));
    // Cleared first because keyClicks() adds to what is there. The blanks typed around the address
    // are dropped: it is split into broker.example.org and 18883 for the lobby, and kept in one
    // piece for the next window.
    h->txtBroker->clear();
    QTest::keyClicks(h->txtBroker, QStringLiteral(" broker.example.org:18883 "));
    QTest::keyClick(h->txtBroker, Qt::Key_Return);
    platform::runFor(1);
    // Expected twice, once for an empty box and once for an invite code, which has eight
    // characters where a group key has sixteen.
    const QString noKey =
        QStringLiteral("Brontix 2: Enter the group key your group's keeper gave, such as K7M2-QX9P-AB3D-EF4G.");
    EXPECT_EQ(testsupport::messageBoxes().last(), noKey);
    EXPECT_EQ(opened().opened, 0);
    EXPECT_EQ(h->focusWidget(), h->txtGroupKey);
    QTest::keyClicks(h->txtGroupKey, QStringLiteral("K7M2-QX9P")); // an invite code is no group key
    QTest::keyClick(h->txtGroupKey, Qt::Key_Return);
    platform::runFor(1);
    EXPECT_EQ(testsupport::messageBoxes().last(), noKey);
    EXPECT_EQ(opened().opened, 0);
    h->txtGroupKey->clear();
    // Lower case is accepted, and the key reaches both the lobby and the memory just as it was
    // typed.
    QTest::keyClicks(h->txtGroupKey, QStringLiteral("k7m2-qx9p-ab3d-ef4g"));
    screentest::click(h->chkOffer);
    QTest::keyClick(h->txtGroupKey, Qt::Key_Return);
    platform::runFor(1);
    // The first lobby of this case: the four refused attempts before it opened none.
    ASSERT_EQ(opened().opened, 1);
    EXPECT_EQ(opened().place.route, online::Route::Broker);
    EXPECT_EQ(opened().place.address, QStringLiteral("broker.example.org"));
    EXPECT_EQ(opened().place.port, 18883);
    EXPECT_EQ(opened().place.groupKey, QStringLiteral("k7m2-qx9p-ab3d-ef4g"));
    EXPECT_TRUE(opened().place.code.isEmpty()) << "a fresh code: nobody else needs to know it beforehand";
    EXPECT_TRUE(opened().place.listed);
    EXPECT_FALSE(h->txtGroupKey->isEnabled()) << "one game at a time";
    EXPECT_FALSE(h->chkOffer->isEnabled());
    EXPECT_EQ(frmHost::current(), h) << "the Return that hosted did not cancel";
    EXPECT_FALSE(opened().last->cancelled);

    // The next host's window offers the same broker, key and choice.
    const screens::BrokerMemory kept = screens::rememberedBroker();
    EXPECT_EQ(kept.address, QStringLiteral("broker.example.org:18883"));
    EXPECT_EQ(kept.groupKey, QStringLiteral("k7m2-qx9p-ab3d-ef4g"));
    EXPECT_TRUE(kept.listed);
    // Built directly and never shown, so what its boxes hold comes from the remembered broker
    // alone.
    frmHost again;
    EXPECT_EQ(again.txtBroker->text(), QStringLiteral("broker.example.org:18883"));
    EXPECT_EQ(again.txtGroupKey->text(), QStringLiteral("k7m2-qx9p-ab3d-ef4g"));
    EXPECT_TRUE(again.chkOffer->isChecked());
}

TEST_F(HostTest, NoCodeShowsUntilTheBrokerHasAnswered)
{
    frmHost* h = openHost();
    screens::rememberBroker({QStringLiteral("127.0.0.1"), QStringLiteral("K7M2-QX9P-AB3D-EF4G"), false});
    // The window was open before the broker was remembered, so its boxes are filled by hand.
    // setText() also works while they are still disabled, which typed keys would not.
    h->txtBroker->setText(QStringLiteral("127.0.0.1"));
    h->txtGroupKey->setText(QStringLiteral("K7M2-QX9P-AB3D-EF4G"));
    h->scrRoute->setValue(1);
    screentest::click(h->cmdHost);
    ASSERT_EQ(opened().opened, 1);
    // The flag goes first and the report after it, because the window looks at the lobby when
    // seat() speaks. The second report differs only in this flag, so the flag alone brings out the
    // code and changes the status.
    opened().last->connectingNow = true;
    opened().last->seat({}, false);
    EXPECT_TRUE(h->lblCode->text().isEmpty()) << "nobody could join yet";
    EXPECT_EQ(h->lblStatus->text(), QStringLiteral("Connecting to the broker at 127.0.0.1"));
    opened().last->connectingNow = false;
    opened().last->seat({}, false);
    EXPECT_EQ(h->lblCode->text(), QStringLiteral("K7M2-QX9P"));
    EXPECT_EQ(h->lblStatus->text(), QStringLiteral("Waiting for the players to join"));
}

// Runs each way out in turn, and after each plays on with two persons at this computer, to show
// that nothing of the remote seat is left behind.
TEST_F(HostTest, CancelEscapeAndTheCloseBoxGoBackToThePlayerScreensAndEndTheGame)
{
    struct Case {
        const char* name;
        // Whether Host is clicked before leaving. Without it there is no lobby to be cancelled.
        bool hosted;
        void (*leave)(frmHost*);
    };
    const Case cases[] = {
        {"Cancel before Host", false, [](frmHost* h) { screentest::click(h->cmdCancel); }},
        {"Cancel", true, [](frmHost* h) { screentest::click(h->cmdCancel); }},
        {"Escape", true, [](frmHost* h) { QTest::keyClick(h->cmdCancel, Qt::Key_Escape); }},
        {"the close box", true, [](frmHost* h) { h->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmHost* h = openHost();
        ASSERT_NE(h, nullptr);
        if (c.hosted)
            screentest::click(h->cmdHost);
        // Taken before leaving and read straight after, while the clock has not run on, so the
        // lobby can still be asked whether it was cancelled.
        QPointer<FakeLobby> lobby = opened().last;
        c.leave(h);
        EXPECT_EQ(frmHost::current(), nullptr);
        if (c.hosted) {
            ASSERT_FALSE(lobby.isNull());
            EXPECT_TRUE(lobby->cancelled);
        }
        frmPlayer* p = frmPlayer::current();
        ASSERT_TRUE(screentest::shown(p));
        // Back at the first player with an empty name and a person playing, not at the second
        // player's screen with its remote choice.
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Player 1"));
        EXPECT_TRUE(p->txtPname->text().isEmpty());
        EXPECT_EQ(p->txtPlayedBy->text(), QStringLiteral("Person"));
        // All here this time: the battle opens as it always did.
        QTest::keyClicks(p->txtPname, QStringLiteral("Ann"));
        screentest::click(p->cmdOk);
        QTest::keyClicks(p->txtPname, QStringLiteral("Bob"));
        screentest::click(p->cmdOk);
        EXPECT_EQ(frmHost::current(), nullptr);
        EXPECT_TRUE(screentest::shown(frmBrontix::current()));
        platform::runFor(1);
        EXPECT_FALSE(platform::programEnded());
        // The next row needs a new program and counts that start at 0. The media folder stays, as
        // openHost() expects.
        testsupport::resetProgram();
        opened() = {};
    }
}

TEST_F(HostTest, ClosingTheOptionsAfterACancelledHostAndBackEndsTheProgram)
{
    // Both seats were stored before the host's window opened; the close must still not play them.
    frmHost* h = openHost();
    ASSERT_NE(h, nullptr);
    screentest::click(h->cmdCancel);
    frmPlayer* p = frmPlayer::current();
    ASSERT_TRUE(screentest::shown(p));
    // Player 2's character, counted from 0. The case proves something only while both seats are
    // filled, since that could pass for a finished choice of players when the options close.
    ASSERT_FALSE(modMain::strPlayerCharacter[1].isEmpty());
    screentest::click(p->cmdBack);
    frmSetup* setup = frmSetup::current();
    ASSERT_TRUE(screentest::shown(setup));
    setup->close();
    EXPECT_EQ(frmPlayer::current(), nullptr);
    EXPECT_EQ(frmBrontix::current(), nullptr) << "a close never starts a match";
    // The end of the program is looked for after a step of the clock, with no window left to go on
    // to.
    platform::runFor(1);
    EXPECT_TRUE(platform::programEnded());
}
