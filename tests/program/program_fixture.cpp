// Helpers of the whole-program tests: windows by title, buttons by text, held keys, aimed throws
// and a breakable copy of the media pack.
#include "program/program_fixture.h"

#include "battle/frmLoading.h"
#include "battle/scoring_rules.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "screens/frmEndgame.h"
#include "screens/frmPlayer.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <cstdlib>

namespace programtest {

namespace {

constexpr std::uint64_t kRandomBase = 20240611; // any fixed value: every run plays the same match

// Qt's top-level list holds hidden windows too, so visibility has to be tested as well; the lists
// of windows, titles and names and the lookup by WindowId all rest on this one test.
bool shownTopLevel(const QWidget* w) { return w->isWindow() && w->isVisible(); }

} // namespace

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (shownTopLevel(w))
            out.append(w);
    return out;
}

QStringList visibleTitles()
{
    QStringList out;
    for (const QWidget* w : visibleWindows())
        out.append(w->windowTitle());
    return out;
}

QStringList visibleNames()
{
    QStringList out;
    for (const QWidget* w : visibleWindows())
        out.append(w->objectName());
    return out;
}

// The object name is compared first, then the seat. With playerScreen(1) asked for while seat 0's
// screen is still up, the result is null, so a wait for the second player cannot settle on the
// first player's window.
QWidget* shownWindow(const WindowId& screen)
{
    for (QWidget* w : visibleWindows()) {
        if (w->objectName() != QLatin1String(screen.name))
            continue;
        // The cast gives null for a window of another class, so a seat of 0 or more matches only a
        // real player screen; a negative seat accepts any window with the name.
        const auto* player = qobject_cast<const frmPlayer*>(w);
        if (screen.seat < 0 || (player && player->seat() == screen.seat))
            return w;
    }
    return nullptr;
}

bool runUntilShown(const WindowId& screen, std::int64_t limitMs)
{
    // The window is looked up again at each test of the condition, so it need not exist yet when
    // the wait begins.
    return platform::runUntil([&] { return shownWindow(screen) != nullptr; }, limitMs);
}

QAbstractButton* buttonOf(QWidget* window, const QString& text)
{
    if (!window)
        return nullptr;
    // The comparison covers the whole caption, including any '&' that marks a shortcut letter. A
    // hidden button is found as well, unlike in clickButton.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// True says that a visible button was found and the click was sent, not that the next screen has
// come up; callers wait for that with runUntilShown.
bool clickButton(const WindowId& screen, const char* button)
{
    QWidget* window = shownWindow(screen);
    QAbstractButton* b = window ? window->findChild<QAbstractButton*>(QLatin1String(button)) : nullptr;
    if (!b || !b->isVisible())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

void typeInto(QLineEdit* box, const QString& text)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The cursor goes to the end without selecting anything, so each Backspace removes one
    // character; a box holding "100" gets three of them. An empty box gets none.
    box->end(false);
    for (qsizetype i = box->text().size(); i > 0; --i)
        QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else // a letter of another keyboard layout: a key with that text and no key code of its own
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Finds the arrow by asking the widget's style where it draws it, then clicks the middle of that
// rectangle. The scroll bar's own method for filling a style option is protected, so the option is
// filled by hand here.
void clickArrow(QScrollBar* bar, Arrow arrow, int times)
{
    ASSERT_NE(bar, nullptr);
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    // initFrom knows nothing of orientation, and styles read this flag beside the orientation
    // field when they lay out a horizontal bar.
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    const auto control = arrow == Arrow::TopOrLeft ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, control, bar);
    // A style that draws no arrows returns an empty rectangle; the test stops here instead of
    // clicking a meaningless point.
    ASSERT_TRUE(r.isValid());
    // Zero times is allowed and clicks nothing, which choosePlayer relies on when the wanted
    // character needs no steps.
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
}

void holdKey(int virtualKey)
{
    // The clock has to run between down and up, because the battle polls the keys on a timer.
    // Whatever else falls due in those 25 ms runs too.
    platform::keyDown(virtualKey);
    platform::runFor(kKeyHoldMs);
    platform::keyUp(virtualKey);
}

// Each character takes one hold, so "\ten mangoes" with its 12 characters uses 300 ms of clock
// time. A letter is counted from A in either case: 't' becomes KeyA + 19. Other punctuation is
// skipped without an error.
void typeCode(const QString& code)
{
    for (const QChar c : code) {
        if (c == QLatin1Char('\\'))
            holdKey(platform::vk::Backslash);
        else if (c == QLatin1Char(' '))
            holdKey(platform::vk::Space);
        else if (c.isLetter())
            holdKey(platform::vk::KeyA + (c.toUpper().unicode() - 'A'));
        else if (c.isDigit())
            holdKey(platform::vk::Key0 + c.digitValue());
    }
}

// ---- The battle.

bool battleReady()
{
    // Idle timers alone do not prove that a throw is awaited: they can also be off while a round
    // is over or the loading window exists, so the entry boxes and those states are checked too.
    const frmBrontix* b = frmBrontix::current();
    return b && b->isVisible() && !b->isUnloaded() && !frmLoading::current() && !b->tmrMain.isEnabled()
        && !b->tmrCollision.isEnabled() && b->txtAngle->isEnabled() && b->picUI->isEnabled()
        && !b->blnRoundOver;
}

bool endDialogShown()
{
    const frmEndgame* d = frmEndgame::current();
    // The same form also serves as the pause dialog, so its use must be checked or a paused flight
    // would count as a finished match.
    return d && d->isVisible() && d->use() == frmEndgame::Use::MatchEnd;
}

bool runUntilThrowEnds(std::int64_t limitMs)
{
    // True covers three outcomes, so the caller must still ask which one came. Right after a
    // successful throwAt the running flight timer keeps battleReady false, so the wait does not
    // end before the flight does.
    return platform::runUntil([] { return !frmBrontix::current() || endDialogShown() || battleReady(); },
                              limitMs);
}

bool throwAt(const Aim& aim)
{
    frmBrontix* b = frmBrontix::current();
    if (!b)
        return false;
    typeInto(b->txtAngle, QString::number(aim.angle));
    typeInto(b->txtVel, QString::number(aim.velocity));
    QTest::mouseClick(b->cmdThrow, Qt::LeftButton);
    return b->tmrMain.isEnabled();
}

// ---- The screen flow.

void enterMatch(const MatchSetup& setup)
{
    ASSERT_TRUE(clickButton(kTitleScreen, "cmdStart"));
    ASSERT_TRUE(runUntilShown(kSetupScreen));
    frmSetup* options = frmSetup::current();
    ASSERT_NE(options, nullptr);
    if (setup.gameType == 2)
        clickArrow(options->FlatScroll1, Arrow::TopOrLeft);
    // The spinner starts at 3 and its bottom arrow lowers it: a limit of 1 takes two clicks down,
    // a limit of 5 two clicks up. The text check below fails if the starting value was different.
    if (setup.fragLimit < 3)
        clickArrow(options->FlatScroll3, Arrow::BottomOrRight, 3 - setup.fragLimit);
    else if (setup.fragLimit > 3)
        clickArrow(options->FlatScroll3, Arrow::TopOrLeft, setup.fragLimit - 3);
    ASSERT_EQ(options->txtNmatch->text(), QString::number(setup.fragLimit));
    // A click toggles the box, so this turns the music off only because the box starts out
    // checked.
    if (!setup.music)
        QTest::mouseClick(options->chkMusic, Qt::LeftButton);
    if (setup.stillAir) {
        QTest::keyClick(options->Slider1, Qt::Key_Home);
        ASSERT_EQ(options->txtWind->text(), QStringLiteral("0"));
    }
    ASSERT_TRUE(clickButton(kSetupScreen, "cmdStart"));

    const int players = 2 * setup.gameType;
    for (int i = 0; i < players; ++i) {
        ASSERT_TRUE(runUntilShown(playerScreen(i))) << "player " << i + 1;
        frmPlayer* screen = frmPlayer::current();
        ASSERT_NE(screen, nullptr);
        clickArrow(screen->FlatScroll, Arrow::BottomOrRight, setup.chooserSteps);
        // value() yields an empty string past the end of the list, so a short list of names leaves
        // the later boxes empty instead of reading out of range.
        typeInto(screen->txtPname, setup.names.value(i));
        if (i + 1 < players)
            ASSERT_TRUE(clickButton(playerScreen(i), "cmdOk"));
        else
            QTest::keyClick(screen->txtPname, Qt::Key_Return); // Enter acts as Next
    }
}

void startMatch(const MatchSetup& setup)
{
    // An ASSERT inside enterMatch leaves only that function; this wrapper also stops here, before
    // a long wait for a battle that will not open.
    ASSERT_NO_FATAL_FAILURE(enterMatch(setup));
    ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs)) << visibleTitles().join(", ").toStdString();
}

namespace {

// An opponent of the thrower who is still on the field, the first one the search can hit.
std::optional<Aim> aimAtAnOpponent(const frmBrontix& b)
{
    const int thrower = b.intPlayer;
    for (int i = 0; i < modMain::intPlayers; ++i) {
        const bool opponent = scoring::opponents(modMain::intGameType, thrower, i);
        // Skips the thrower's own side and players whose picture has reached kOutTop, so no aim is
        // spent on someone already out.
        if (!opponent || b.Player[i]->top() >= frmBrontix::kOutTop)
            continue;
        if (const auto aim = aimAt(b, i))
            return aim;
    }
    return std::nullopt;
}

} // namespace

bool playUntilMatchEnds(int maxThrows)
{
    constexpr Aim kAnyThrow{45, 60}; // when nobody can be reached, a crater changes the skyline
    for (int n = 0; n < maxThrows; ++n) {
        if (endDialogShown())
            return true;
        // Besides catching a stalled battle, this guarantees that the window exists before it is
        // dereferenced below.
        if (!battleReady())
            return false;
        const Aim aim = aimAtAnOpponent(*frmBrontix::current()).value_or(kAnyThrow);
        if (!throwAt(aim) || !runUntilThrowEnds())
            return false;
    }
    // The loop looks for the dialog only before a throw, so a match ended by the last permitted
    // throw is noticed here.
    return endDialogShown();
}

namespace {

// The thrower is who the tour expects, and his aimed throw at target (-1: a building) has ended.
void aimedThrow(int thrower, int target)
{
    frmBrontix* b = frmBrontix::current();
    ASSERT_TRUE(b && battleReady());
    ASSERT_EQ(b->intPlayer, thrower);
    const auto aim = aimAt(*b, target);
    ASSERT_TRUE(aim.has_value()) << "player " << thrower << " cannot reach " << target;
    const int frags = b->intFrags[thrower];
    ASSERT_TRUE(throwAt(*aim));
    ASSERT_TRUE(runUntilThrowEnds());
    // A hit must add exactly one frag and a throw at a building none. The window pointer from
    // before the throw is still used, so the throw must leave the battle open.
    ASSERT_EQ(b->intFrags[thrower], frags + (target >= 0 ? 1 : 0));
}

void choosePlayer(int index, const QString& name, const QString& character, int steps)
{
    ASSERT_TRUE(runUntilShown(playerScreen(index)));
    frmPlayer* screen = frmPlayer::current();
    // The sign gives the direction and the size the number of clicks: -2 is two clicks on the left
    // arrow.
    clickArrow(screen->FlatScroll, steps > 0 ? Arrow::BottomOrRight : Arrow::TopOrLeft, std::abs(steps));
    typeInto(screen->txtPname, name); // "vexor" and "tobrunk" unlock their characters as they are typed
    ASSERT_EQ(screen->txtName->text(), character);
    ASSERT_TRUE(clickButton(playerScreen(index), "cmdOk"));
}

} // namespace

void playTour()
{
    ASSERT_TRUE(clickButton(kTitleScreen, "cmdStart"));
    ASSERT_TRUE(runUntilShown(kSetupScreen));
    clickArrow(frmSetup::current()->FlatScroll1, Arrow::TopOrLeft);
    // One click down from 3 makes the frag limit 2.
    clickArrow(frmSetup::current()->FlatScroll3, Arrow::BottomOrRight);
    QTest::mouseClick(frmSetup::current()->chkMusic, Qt::LeftButton); // the tour is about the effects
    ASSERT_TRUE(clickButton(kSetupScreen, "cmdStart"));
    ASSERT_TRUE(runUntilShown(playerScreen(0)));
    // The chooser stays where these five steps leave it, so the -2 below ends three steps right of
    // the start.
    clickArrow(frmPlayer::current()->FlatScroll, Arrow::BottomOrRight, 5); // every built-in voice
    ASSERT_NO_FATAL_FAILURE(choosePlayer(0, QStringLiteral("Sol"), QStringLiteral("Sorcerer Brontix"), -2));
    ASSERT_NO_FATAL_FAILURE(choosePlayer(1, QStringLiteral("vexor"), QStringLiteral("Vexor"), 0));
    ASSERT_NO_FATAL_FAILURE(choosePlayer(2, QStringLiteral("tobrunk"), QStringLiteral("Tobrunk"), 0));
    ASSERT_NO_FATAL_FAILURE(choosePlayer(3, QStringLiteral("Sue"), QStringLiteral("Suit Brontix"), -2));
    ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));

    typeCode(QStringLiteral("\\owl compass"));
    ASSERT_NO_FATAL_FAILURE(aimedThrow(0, 3));  // the Sorcerer kills the Suit and is awarded a type
    ASSERT_NO_FATAL_FAILURE(aimedThrow(2, -1)); // Tobrunk cuts a crater
    ASSERT_NO_FATAL_FAILURE(aimedThrow(1, 2));  // Vexor kills Tobrunk: the left side wins round 1
    ASSERT_NO_FATAL_FAILURE(aimedThrow(3, 1));  // the Suit kills Vexor; the Sorcerer's type is announced
    typeCode(QStringLiteral("\\ten mangoes"));
    // The type has to be picked before aimedThrow, which only types the numbers and clicks Throw.
    QTest::mouseClick(frmBrontix::current()->picSelect[1], Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(aimedThrow(0, 2));  // the Sorcerer's nuke
    ASSERT_TRUE(playUntilMatchEnds());
    ASSERT_TRUE(clickButton(kEndDialog, "cmdPlay"));
    ASSERT_TRUE(runUntilShown(kTitleScreen));
}

void openPlayerScreen()
{
    frmSplash::get()->show();
    platform::runFor(2 * frmSplash::kDanceIntervalMs);
    ASSERT_TRUE(clickButton(kTitleScreen, "cmdStart"));
    ASSERT_TRUE(runUntilShown(kSetupScreen));
    ASSERT_TRUE(clickButton(kSetupScreen, "cmdStart"));
    ASSERT_TRUE(runUntilShown(playerScreen(0)));
}

QStringList offeredCharacters()
{
    QStringList out;
    if (const frmPlayer* p = frmPlayer::current())
        for (int i = 0; i < p->offeredCount(); ++i)
            out.append(modMain::strCharacters[static_cast<std::size_t>(i)]);
    return out;
}

void playShortMatch()
{
    frmSplash::get()->show();
    platform::runFor(1);
    MatchSetup setup;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    ASSERT_TRUE(playUntilMatchEnds());
}

// ---- The media copy.

MediaCopy::MediaCopy(const QString& subfolder)
{
    // QTemporaryDir deletes its folder when destroyed, so this object must outlive every use of
    // the program directory set below.
    m_path = subfolder.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + subfolder;
    const QDir source(QStringLiteral(BRONTIX_MEDIA_DIR));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = m_path + QLatin1Char('/') + source.relativeFilePath(from);
        // QFile::copy creates no folders, so the target's folder must be made first.
        QDir().mkpath(QFileInfo(to).path());
        // EXPECT is used because a fatal ASSERT cannot return from a constructor.
        EXPECT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
    platform::setProgramDirectory(m_path);
}

bool MediaCopy::remove(const QString& relative) const { return QFile::remove(file(relative)); }

bool MediaCopy::write(const QString& relative, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(file(relative)).path());
    QFile f(file(relative));
    // A short write counts as failure. An empty array succeeds and leaves a file of zero length.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QStringList MediaCopy::files() const
{
    QStringList out;
    QDirIterator it(m_path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(m_path).relativeFilePath(it.next()));
    // The iterator promises no order, so sorting makes the list comparable between runs.
    out.sort();
    return out;
}

void ProgramTest::SetUp()
{
    testsupport::BrontixTest::SetUp();
    platform::setClockMode(platform::ClockMode::Virtual);
    platform::setRandomBase(kRandomBase);
}

} // namespace programtest
