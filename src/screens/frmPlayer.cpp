// The player screen: each player in turn types a name and picks a character from those the scan
// of the characters folder found (two more unlock by typed codes); after the last player, closing
// the screen starts the battle.
#include "screens/frmPlayer.h"

#include "battle/frmBrontix.h"
#include "platform/system.h"
#include "screens/frmSetup.h"
#include "screens/network_windows.h"
#include "screens/player_scan.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <tuple>

using screens::place;

namespace {

constexpr int kEnter = 13;

struct Voice {
    const char* character;
    const char* sound;
};
constexpr Voice kVoices[] = {
    {"Classic Brontix", "sounds/classicB.wav"}, {"Rapper Brontix", "sounds/rapperB.wav"},
    {"Robo Brontix", "sounds/roboB.wav"},       {"Sorcerer Brontix", "sounds/sorcererB.wav"},
    {"Space Brontix", "sounds/spaceB.wav"},     {"Suit Brontix", "sounds/suitB.wav"},
    {"Vexor", "sounds/vexorB.wav"},             {"Tobrunk", "sounds/tobrunkB.wav"}};

QString playerCaption(int index) { return frmPlayer::tr("Player %1").arg(index + 1); }

// Some player up to and including index is played from another computer: the match is a network game.
bool anyRemoteUpTo(int index)
{
    for (int k = 0; k <= index; ++k)
        if (modMain::intPlayerLevel[static_cast<std::size_t>(k)] == modMain::kRemotePlayer)
            return true;
    return false;
}

// The host of a network game plays the first player on its own computer: the first player's
// chooser ends at the computer's levels.
int highestPlayedBy(int index) { return index == 0 ? modMain::kComputerLevels : modMain::kRemotePlayer; }

} // namespace

QString frmPlayer::playedByText(int level)
{
    static const char* const kLevels[] = {QT_TR_NOOP("Computer: Rookie"), QT_TR_NOOP("Computer: Gunner"),
                                          QT_TR_NOOP("Computer: Regular"), QT_TR_NOOP("Computer: Veteran"),
                                          QT_TR_NOOP("Computer: Ace")};
    static_assert(std::size(kLevels) == modMain::kComputerLevels);
    if (level == modMain::kRemotePlayer)
        return tr("Another computer");
    if (level <= 0 || level > modMain::kComputerLevels)
        return tr("Person");
    return tr(kLevels[level - 1]);
}

int centredOffset(int clientSize, int boxSize)
{
    return static_cast<int>(num::roundEven(clientSize / 2.0 - boxSize / 2.0));
}

frmPlayer* frmPlayer::s_instance = nullptr;
frmPlayer* frmPlayer::get() { return platform::loadForm(s_instance); }
frmPlayer* frmPlayer::current() { return s_instance; }

frmPlayer::frmPlayer()
{
    setWindowTitle(tr("Player"));
    platform::makeToolWindow(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    setFont(platform::tahoma(8.25));
    m_background = QApplication::palette().color(QPalette::Button);
    screens::setWindowColour(this, m_background);
    buildLayout();
    platform::centreClientOnScreen(this);
}

void frmPlayer::buildLayout()
{
    txtPname = place(new QLineEdit(this), 61, 12, 113, 18);
    txtPname->setAlignment(Qt::AlignCenter);
    txtPname->setMaxLength(modMain::kMaxNameLength);
    txtPname->setFont(platform::msSansSerif(8.25));
    txtPname->installEventFilter(this);

    imgPlayer = new platform::PictureBox(this);
    imgPlayer->setGeometry(91, 56, 55, 57);
    imgPlayer->setAutoSize(true);
    imgPlayer->setBackColor(screens::colourValue(m_background));

    std::tie(FlatScroll, txtName) = screens::placeChooser(this, 50, 175, 0, QStringLiteral("Classic Brontix"));

    cmdBack = place(new QPushButton(tr("Back"), this), 66, 203, 57, 20);
    cmdOk = place(new QPushButton(tr("Next"), this), 123, 203, 57, 20);

    // Under the name: who plays, a chooser like the character's. Tab runs down the screen: the
    // name, who plays, the character, then Back and Next; Enter on a chooser is Next.
    std::tie(scrPlayedBy, txtPlayedBy) = screens::placeChooser(this, 50, 40, highestPlayedBy(0), playedByText(0));
    setTabOrder(txtPname, scrPlayedBy);
    setTabOrder(scrPlayedBy, FlatScroll);
    setTabOrder(FlatScroll, cmdBack);
    setTabOrder(cmdBack, cmdOk);
    setEnterButton(cmdOk);
    connect(scrPlayedBy, &QScrollBar::valueChanged, this, [this] { scrPlayedBy_Change(); });

    // Only measures bitmaps: outside the client area and never shown.
    picPreload = new platform::PictureBox(this);
    picPreload->setGeometry(304, 130, 28, 30);
    picPreload->setBorderWidth(playerscan::kPreloadFrame);
    picPreload->setAutoSize(true);
    picPreload->hide();
    screens::nameControls({{this, "frmPlayer"}, {txtPname, "txtPname"}, {scrPlayedBy, "scrPlayedBy"},
                           {txtPlayedBy, "txtPlayedBy"}, {imgPlayer, "imgPlayer"}, {FlatScroll, "FlatScroll"},
                           {txtName, "txtName"}, {cmdBack, "cmdBack"}, {cmdOk, "cmdOk"}});

    connect(FlatScroll, &QScrollBar::valueChanged, this, [this] { FlatScroll_Change(); });
    connect(txtName, &QLineEdit::textChanged, this, [this] { txtName_Change(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
}

void frmPlayer::Form_Load()
{
    modMain::blnBackFromPlayer = false;
    modMain::PlaySoundFile(modMain::MediaPath(QStringLiteral("sounds/classicB.wav")));
    m_folder = modMain::MediaPath(QStringLiteral("characters"));
    scanCharacters();
    if (m_offered > 0) {
        showPreview(0);
        // The name box follows the list, so the first character found is the one stored by Next.
        txtName->setText(modMain::strCharacters[0]);
    } else {
        imgPlayer->setPicture(QImage());
        txtName->setText(tr("No characters found"));
        cmdOk->setEnabled(false);
    }
    FlatScroll->setMaximum(std::max(m_offered - 1, 0));
    showSeat(0);
    txtPname->setFocus(); // ready for the first name
}

void frmPlayer::scanCharacters()
{
    const QStringList found = playerscan::scanCharacterFolder(m_folder, modMain::kMaxCharacters);
    modMain::strCharacters.fill(QString());
    for (qsizetype i = 0; i < found.size(); ++i)
        modMain::strCharacters[static_cast<std::size_t>(i)] = found[i];
    intCharacterCount = static_cast<std::int16_t>(found.size());
    m_offered = intCharacterCount;
}

void frmPlayer::showPreview(int index)
{
    if (index < 0 || index >= m_offered)
        return;
    const QString character = modMain::strCharacters[static_cast<std::size_t>(index)];
    imgPlayer->loadPictureFile(m_folder + QLatin1Char('/') + character + QStringLiteral(".bmp"));
    imgPlayer->move(centredOffset(kClientWidth, imgPlayer->width()),
                    centredOffset(kClientHeight, imgPlayer->height()));
    MakeTransparent(*imgPlayer, 0, 0, imgPlayer->width(), imgPlayer->height());
}

void frmPlayer::FlatScroll_Change()
{
    const int index = FlatScroll->value();
    if (index < 0 || index >= m_offered)
        return;
    showPreview(index);
    txtName->setText(modMain::strCharacters[static_cast<std::size_t>(index)]);
}

void frmPlayer::txtName_Change()
{
    for (const Voice& voice : kVoices) {
        if (txtName->text() == QLatin1String(voice.character)) {
            modMain::PlaySoundFile(modMain::MediaPath(QLatin1String(voice.sound)));
            return;
        }
    }
}

bool frmPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPname && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int ascii = key->text().isEmpty() ? 0 : key->text().at(0).unicode();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            ascii = kEnter;
        if (ascii != 0)
            txtPname_KeyPress(ascii);
    }
    // The key still reaches the name box as usual.
    return platform::Form::eventFilter(watched, event);
}

void frmPlayer::txtPname_KeyPress(int KeyAscii)
{
    for (const QString& character : playerscan::unlockedBy(txtPname->text(), QChar(KeyAscii)))
        unlockHidden(character);
    if (KeyAscii == kEnter)
        cmdOk_Click();
}

void frmPlayer::unlockHidden(const QString& character)
{
    // The hidden characters' bitmaps must be there to be played; without them the code does nothing.
    for (const QString& frame : {QStringLiteral(".bmp"), QStringLiteral("1.bmp"), QStringLiteral("2.bmp")})
        if (platform::loadPicture(m_folder + QLatin1Char('/') + character + frame).isNull())
            return;
    if (m_offered < modMain::kMaxCharacters) {
        // Every completion adds an entry, so a code typed again adds a duplicate.
        modMain::strCharacters[static_cast<std::size_t>(m_offered)] = character;
        ++m_offered;
        FlatScroll->setMaximum(m_offered - 1);
        cmdOk->setEnabled(true);
        selectCharacter(m_offered - 1);
        return;
    }
    // A full list takes no more entries: the code picks the character if it is already on offer.
    for (int i = m_offered - 1; i >= 0; --i) {
        if (modMain::strCharacters[static_cast<std::size_t>(i)] == character) {
            selectCharacter(i);
            return;
        }
    }
}

void frmPlayer::selectCharacter(int index)
{
    if (FlatScroll->value() == index)
        FlatScroll_Change(); // the chooser does not report a value it already has
    else
        FlatScroll->setValue(index);
}

void frmPlayer::cmdOk_Click()
{
    if (!cmdOk->isEnabled())
        return; // no character to take
    if (txtPname->text().isEmpty()) {
        platform::messageBox(this, tr("Enter a player name"), tr("Brontix 2"));
        txtPname->setFocus(); // the name is what is missing
        return;
    }
    const int index = m_seat;
    const bool last = index == 3 || (index == 1 && modMain::intGameType == 1);
    storePlayer(index);
    if (last && anyRemoteUpTo(index)) {
        openLobby();
    } else if (last) {
        blnLastStored = true;
        unload();
    } else {
        showSeat(index + 1);
        txtPname->clear();
        resetPlayedBy();
        txtPname->setFocus();
    }
}

void frmPlayer::showSeat(int index)
{
    m_seat = index;
    setWindowTitle(playerCaption(index));
}

void frmPlayer::storePlayer(int index)
{
    modMain::strPlayerName[static_cast<std::size_t>(index)] = txtPname->text();
    modMain::strPlayerCharacter[static_cast<std::size_t>(index)] = txtName->text();
    modMain::intPlayerLevel[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(scrPlayedBy->value());
}

void frmPlayer::scrPlayedBy_Change()
{
    const int level = scrPlayedBy->value();
    txtPlayedBy->setText(playedByText(level));
    const int index = m_seat;
    // A player on another computer types his own name when he joins: the box only holds the place,
    // greyed, and gives back a name typed here when the choice changes again.
    if (level == modMain::kRemotePlayer) {
        if (txtPname->isEnabled() && txtPname->text() != m_defaultName)
            m_typedName = txtPname->text();
        m_defaultName = playerCaption(index);
        txtPname->setText(m_defaultName);
        txtPname->setEnabled(false);
        return;
    }
    if (!txtPname->isEnabled()) {
        txtPname->setEnabled(true);
        txtPname->setText(m_typedName);
        m_typedName.clear();
    }
    // A computer player gets a name the player may change; a person names himself.
    const bool untouched = txtPname->text().isEmpty() || txtPname->text() == m_defaultName;
    if (!untouched)
        return;
    m_defaultName = level > 0 ? tr("Computer %1").arg(index + 1) : QString();
    txtPname->setText(m_defaultName);
}

// Each player's screen starts with a person playing.
void frmPlayer::resetPlayedBy()
{
    m_defaultName.clear();
    m_typedName.clear();
    txtPname->setEnabled(true);
    scrPlayedBy->setValue(0);
    scrPlayedBy->setMaximum(highestPlayedBy(m_seat));
}

void frmPlayer::cmdBack_Click()
{
    frmSetup::get()->show();
    hide(); // stays loaded, with its list and the chooser's position
    restartFromFirst();
    modMain::blnBackFromPlayer = true;
}

void frmPlayer::restartFromFirst()
{
    showSeat(0);
    txtPname->clear();
    resetPlayedBy();
    txtPname->setFocus();
}

// A match with players elsewhere waits in the host's window; the screen waits hidden, as after
// Back, in case the host cancels. Without network play on this computer the last player's screen
// stays, for another choice of who plays.
void frmPlayer::openLobby()
{
    QString why;
    const screens::NetworkWindows* windows = screens::networkWindows(why);
    if (!windows) {
        platform::messageBox(this, why, tr("Brontix 2"));
        return;
    }
    blnInLobby = true;
    hide();
    restartFromFirst();
    windows->showHost();
}

void frmPlayer::backFromLobby()
{
    blnInLobby = false;
    show();
    txtPname->setFocus();
}

void frmPlayer::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (blnInLobby) {
        hide(); // the network game opens the battle when it starts
        return;
    }
    // Only the last player's Next starts the battle. Closing the screen any other way (its close
    // box, or the options screen's close box after Back) ends the program, even when every seat
    // still holds a character from an earlier pass: those players were never confirmed this time.
    const auto& chosen = modMain::strPlayerCharacter;
    const bool missing = (modMain::intGameType == 1 && (chosen[0].isEmpty() || chosen[1].isEmpty()))
        || (modMain::intGameType == 2
            && (chosen[0].isEmpty() || chosen[1].isEmpty() || chosen[2].isEmpty() || chosen[3].isEmpty()));
    if (!blnLastStored || missing) {
        platform::endProgram();
        return;
    }
    // Out of the way before the battle builds its first round, which takes a while.
    hide();
    // The battle's loading pumps events: Start Over or Quit in a pause dialog opened meanwhile
    // closes it before it is ever shown, and then there is no battle to show.
    if (frmBrontix* battle = frmBrontix::get())
        battle->show();
}

void frmPlayer::MakeTransparent(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY)
{
    screens::paintWhite(pic, StartX, StartY, EndX, EndY, screens::colourValue(m_background));
}
