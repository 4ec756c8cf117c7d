// The battle fixture: known bitmaps in a temporary folder, the shared values of a match, and the
// battle window driven on the virtual clock.
#include "battle_fixture.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace battletest {

namespace {

// Starts a battle from a BattleSetup and plays it through the window's own controls and simulated
// keys. SetUp writes the sprites to a temporary folder and makes that the program directory;
// startBattle then puts settings, roster, clock and random base in place before it asks for the
// window. The throw helpers type into the boxes, click the button and run the platform clock until
// the turn is over. The battle can close while time runs, so helpers look it up again instead of
// keeping a pointer.
QColor colourOf(std::int32_t c) { return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c)); }

// Draws a solid block on white, from kBodyTop down to the last row and from kBodyLeft to
// kBodyRight inclusive. BMP is stored without loss, so a test can compare pixels with the exact
// colour.
void writeSprite(const QString& path, std::int32_t body)
{
    QImage img(kSpriteWidth, kSpriteHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = kBodyTop; y < kSpriteHeight; ++y)
        for (int x = kBodyLeft; x <= kBodyRight; ++x)
            img.setPixel(x, y, colourOf(body).rgb());
    img.save(path, "BMP");
}

void writeMarker(const QString& path)
{
    QImage img(kMarkerWidth, kMarkerHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The inset on each side grows from 0 in the top row and stays below 10, as y is less than
    // kMarkerHeight, so the marker narrows downwards.
    for (int y = 0; y < kMarkerHeight; ++y)
        for (int x = y * 10 / kMarkerHeight; x < kMarkerWidth - y * 10 / kMarkerHeight; ++x)
            img.setPixel(x, y, qRgb(250, 220, 20));
    img.save(path, "BMP");
}

} // namespace

void writeFixtureMedia(const QString& folder)
{
    // QImage::save creates no folders, so this one has to exist before the first sprite is
    // written.
    QDir(folder).mkpath(QStringLiteral("characters"));
    const QStringList names{QStringLiteral("Classic Brontix"), QStringLiteral("Rapper Brontix"),
                            QStringLiteral("Robo Brontix"),    QStringLiteral("Sorcerer Brontix"),
                            QStringLiteral("Space Brontix"),   QStringLiteral("Suit Brontix"),
                            QStringLiteral("Vexor"),           QStringLiteral("Tobrunk")};
    for (const QString& n : names) {
        // Each name gets three files, for example Vexor.bmp, Vexor1.bmp and Vexor2.bmp.
        const QString base = folder + QStringLiteral("/characters/") + n;
        writeSprite(base + QStringLiteral(".bmp"), kStandColour);
        writeSprite(base + QStringLiteral("1.bmp"), kPose1Colour);
        writeSprite(base + QStringLiteral("2.bmp"), kPose2Colour);
    }
    writeMarker(folder + QStringLiteral("/pIndication.bmp"));
}

void BattleTest::SetUp()
{
    testsupport::BrontixTest::SetUp();
    m_media = std::make_unique<QTemporaryDir>();
    writeFixtureMedia(m_media->path());
    platform::setProgramDirectory(m_media->path());
}

void BattleTest::TearDown()
{
    testsupport::BrontixTest::TearDown();
    // Removed last, so the media folder still exists while the base class tears down.
    m_media.reset();
}

modMain::MatchSettings settingsOf(const BattleSetup& setup)
{
    modMain::MatchSettings settings;
    // ApplySettings doubles this again, so players has to be even: 4 gives game type 2 and then 4
    // players.
    settings.intGameType = static_cast<std::int16_t>(setup.players / 2);
    settings.dblGravity = setup.gravity;
    settings.intFragLimit = setup.fragLimit;
    settings.intWindExtremity = setup.windExtremity;
    settings.intBuildingHeight = setup.buildingHeight;
    settings.intTimeOfDay = setup.timeOfDay;
    settings.blnWindGusts = setup.windGusts;
    settings.blnMusic = false;
    return settings;
}

// Runs 20 ms with the key down and 20 ms with it up, so two taps of the same key in a row stay
// separate presses.
void tap(int virtualKey)
{
    platform::keyDown(virtualKey);
    platform::runFor(20);
    platform::keyUp(virtualKey);
    platform::runFor(20);
}

// A frag limit of 50, the highest the settings allow, keeps the match going for many throws.
BattleSetup gustyTwoVsTwo(std::uint64_t seed)
{
    BattleSetup setup;
    setup.players = 4;
    setup.windExtremity = 30;
    setup.windGusts = true;
    setup.fragLimit = 50;
    setup.seed = seed;
    return setup;
}

void typeCode(const char* text)
{
    for (const char* c = text; *c; ++c) {
        // Letters and digits go by their uppercase character code, which is also their virtual key
        // code. The backslash has a code of its own, so it is mapped by name.
        if (*c == '\\')
            tap(platform::vk::Backslash);
        else if (*c == ' ')
            tap(platform::vk::Space);
        else
            tap(QChar(QLatin1Char(*c)).toUpper().unicode());
    }
}

// The step limit makes a battle that does not finish return Stepped or ThrowEnded instead of
// hanging the test. With hashes given, one state hash is added per ended throw, so comparing two
// runs shows the first throw where they part; null skips this.
frmBrontix::Drive driveToTheEnd(frmBrontix& battle, std::vector<std::uint64_t>* hashes)
{
    frmBrontix::Drive d = frmBrontix::Drive::Stepped;
    for (int n = 0; n < 10'000'000 && (d == frmBrontix::Drive::Stepped || d == frmBrontix::Drive::ThrowEnded); ++n) {
        d = battle.driveStep();
        if (d == frmBrontix::Drive::ThrowEnded && hashes)
            hashes->push_back(battle.stateHash());
    }
    return d;
}

frmBrontix* BattleTest::startBattle(const BattleSetup& setup)
{
    // Replaces the temporary folder from SetUp, so it has to come before the window is asked for.
    if (setup.mediaPack)
        platform::setProgramDirectory(QStringLiteral(BRONTIX_MEDIA_DIR));
    const modMain::MatchSettings settings = settingsOf(setup);
    modMain::ApplySettings(settings);
    for (int i = 0; i < 4; ++i) {
        modMain::strPlayerName[i] = setup.names[i];
        modMain::strPlayerCharacter[i] = setup.characters[i];
        modMain::intPlayerLevel[i] = setup.levels[i];
    }
    // A fresh virtual clock: the battle seeds from it, so the seed alone decides the battle.
    platform::setClockMode(setup.realClock ? platform::ClockMode::Real : platform::ClockMode::Virtual);
    platform::setRandomBase(setup.seed);
    frmBrontix* b = frmBrontix::get();
    b->show();
    platform::runFor(1);
    // Looked up afresh because events ran in between; callers have to be ready for null.
    return frmBrontix::current();
}

frmBrontix* BattleTest::restartBattle(const BattleSetup& setup)
{
    testsupport::resetProgram();
    // Named again after the reset and before startBattle, which may still switch to the media
    // pack.
    platform::setProgramDirectory(m_media->path());
    return startBattle(setup);
}

// Empties the box with one Backspace per character from the end and then types, so the box's key
// handling runs as it would for a player, which setText would bypass.
void BattleTest::typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->end(false);
    for (int i = box->text().size(); i > 0; --i)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// The click is handled before mouseClick returns, so a running tmrMain shows that the throw was
// accepted. False means there is no battle or the throw did not start.
bool BattleTest::throwAt(int angle, int velocity)
{
    frmBrontix* b = battle();
    if (!b)
        return false;
    typeInto(b->txtAngle, QString::number(angle));
    typeInto(b->txtVel, QString::number(velocity));
    QTest::mouseClick(b->cmdThrow, Qt::LeftButton);
    return b->tmrMain.isEnabled();
}

bool BattleTest::runUntilTurnChanges(std::int64_t limitMs)
{
    return platform::runUntil(
        [] {
            // Fetched on every check, since the battle may close during the run. A closed battle
            // also ends the wait, so success does not prove that one is still open. Testing both
            // timers and the angle box avoids stopping between flight and collision.
            const frmBrontix* b = frmBrontix::current();
            return !b || (!b->tmrMain.isEnabled() && !b->tmrCollision.isEnabled() && b->txtAngle->isEnabled());
        },
        limitMs);
}

bool BattleTest::closeAsStartOverDoes(frmBrontix& b)
{
    // Has to be cleared before unload: while it is set, closing the battle screen ends the
    // program, and the result below requires that it has not ended.
    modMain::blnInGame = false;
    if (!b.unload())
        return false;
    (new platform::Form)->show();
    platform::runFor(1);
    return battle() == nullptr && !platform::programEnded();
}

double BattleTest::windLeftByAWindyBattle()
{
    BattleSetup windy;
    windy.windExtremity = 30;
    frmBrontix* b = startBattle(windy);
    if (!b)
        return 0;
    // Read before closing, because b must not be used afterwards. A return of 0 can also mean that
    // the battle did not start or did not close as expected.
    const double left = b->dblWind;
    return closeAsStartOverDoes(*b) ? left : 0;
}

bool BattleTest::playTurn(const Turn& turn)
{
    frmBrontix* b = battle();
    if (!b)
        return false;
    b->picSelect_Click(turn.type);
    if (!throwAt(turn.angle, turn.velocity))
        return false;
    // A negative switchTo means no change; otherwise the other type is picked 100 ms after the
    // throw, before the wait for the turn to change.
    if (turn.switchTo >= 0) {
        platform::runFor(100);
        b->picSelect_Click(turn.switchTo);
    }
    return runUntilTurnChanges();
}

bool BattleTest::throwAndWait(int angle, int velocity, std::int64_t limitMs)
{
    // A throw that was not accepted returns at once, without using up limitMs.
    return throwAt(angle, velocity) && runUntilTurnChanges(limitMs);
}

// kNoColour stands for "no battle open", so a pixel test after the window has closed gets a value
// instead of a null access.
std::int32_t BattleTest::bg(int x, int y) const { return battle() ? battle()->picBg->point(x, y) : platform::kNoColour; }
std::int32_t BattleTest::bld(int x, int y) const { return battle() ? battle()->picBld->point(x, y) : platform::kNoColour; }
// A deep copy, so the picture a test holds stays the same while the battle goes on drawing.
QImage BattleTest::skyline() const { return battle() ? battle()->picBld->image().copy() : QImage(); }

} // namespace battletest
