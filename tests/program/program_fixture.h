// Helpers of the whole-program tests: they drive the real windows as a player does (buttons clicked
// by their text, names typed, keys held on the virtual clock) and aim throws by flying them first,
// step by step, against the skyline on screen.
#pragma once

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "support/fixture.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace programtest {

constexpr std::int64_t kScreenLimitMs = 60000;  // a screen appears well within this much clock time
constexpr std::int64_t kMatchLimitMs = 600000;  // one throw with its round change and the summary
constexpr int kKeyHoldMs = 25;                  // a held key is seen by at least one 20 ms trap tick

// ---- Windows as a player sees them, found by object name (and the player screen by its seat),
// whatever language their captions are in.
struct WindowId {
    const char* name; // the window's object name: "frmSetup"
    int seat = -1;    // the player screen's seat, 0 .. 3; -1 for any other window
};
inline constexpr WindowId kTitleScreen{"frmSplash"};
inline constexpr WindowId kSetupScreen{"frmSetup"};
inline constexpr WindowId kEndDialog{"frmEndgame"};
inline constexpr WindowId kCreditsScreen{"frmCredits"};
constexpr WindowId playerScreen(int seat) { return {"frmPlayer", seat}; }
// The top-level windows shown now, their titles and their object names (in no particular order).
QList<QWidget*> visibleWindows();
QStringList visibleTitles();
QStringList visibleNames();
// The shown top-level window that is this screen, or null.
QWidget* shownWindow(const WindowId& screen);
// Runs the clock until the screen is shown. False after limitMs.
bool runUntilShown(const WindowId& screen, std::int64_t limitMs = kScreenLimitMs);
// The button of a window whose caption is exactly text, or null: for tests of the captions.
QAbstractButton* buttonOf(QWidget* window, const QString& text);
// Clicks the button of this object name on the shown screen; false when either is missing.
[[nodiscard]] bool clickButton(const WindowId& screen, const char* button);
// Empties a text box and types text into it key by key, as a player does (letters beyond ASCII
// arrive as keys carrying their text).
void typeInto(QLineEdit* box, const QString& text);
// Clicks one arrow of a scroll bar: the top (left) one or the bottom (right) one.
enum class Arrow { TopOrLeft, BottomOrRight };
void clickArrow(QScrollBar* bar, Arrow arrow, int times = 1);

// ---- The keyboard as the battle's trap reads it.
// Holds a key for kKeyHoldMs of clock time, then lets it go.
void holdKey(int virtualKey);
// Types a battle code such as "\ten mangoes", one held key per character.
void typeCode(const QString& code);

// ---- Aiming: each candidate throw is flown in advance from the thrower's hand against a copy of
// the field, flight steps every tmrMain interval and collision tests every tmrCollision interval,
// the same probes the battle makes; the first thing it meets decides.
struct Aim {
    int angle;
    int velocity;
};
// A typed angle and velocity whose throw hits target first, whichever timer runs first on a tie;
// target -1 asks for a throw that ends on a building.
std::optional<Aim> aimAt(const frmBrontix& f, int target);

// ---- The battle.
// The battle is open, waiting for a throw: no flight, no round being built, the entry boxes enabled.
bool battleReady();
// Runs the clock until the battle waits for the next throw, or the match has ended (end dialog
// shown), or the battle has gone. False after limitMs.
bool runUntilThrowEnds(std::int64_t limitMs = kMatchLimitMs);
// Types the throw into the battle's boxes and clicks Throw; false when the flight did not start.
[[nodiscard]] bool throwAt(const Aim& aim);
// The end-of-match dialog is shown with its end-of-match captions.
bool endDialogShown();

// Does something once, from inside whatever pump or wait is running when a condition first holds
// (the condition is polled every pollMs of clock time while this object lives).
class AtMoment {
public:
    AtMoment(std::function<bool()> when, std::function<void()> what, int pollMs = 5)
        : m_when(std::move(when))
        , m_what(std::move(what))
        , m_poll([this] { poll(); }, pollMs)
    {
        m_poll.setEnabled(true);
    }
    bool done() const { return m_done; }

private:
    void poll()
    {
        if (!m_when())
            return;
        m_poll.setEnabled(false);
        m_done = true;
        m_what();
    }
    std::function<bool()> m_when;
    std::function<void()> m_what;
    platform::Timer m_poll;
    bool m_done = false;
};

// ---- The screen flow from the title screen.
struct MatchSetup {
    int gameType = 1;       // 1 "1 vs 1", 2 "2 vs 2": the game type spinner is raised for 2
    int fragLimit = 3;      // the frag limit spinner is moved from its 3 to this
    bool music = true;
    bool stillAir = false;  // the wind slider pressed down to 0 (which also unchecks the gusts)
    QStringList names{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cid"), QStringLiteral("Dee")};
    int chooserSteps = 1;   // right-arrow clicks on the character chooser before each player's name
};
// From the shown title screen: Start, the options, every player's name and character, up to
// Enter pressed in the last name box (the battle loads inside that key press). ASSERTs each screen.
void enterMatch(const MatchSetup& setup);
// enterMatch, then up to the battle waiting for its first throw.
void startMatch(const MatchSetup& setup);
// Plays aimed throws, each player at an opponent, until the end dialog shows; false after maxThrows.
bool playUntilMatchEnds(int maxThrows = 40);
// From the shown title screen, a "2 vs 2" match to 2 that asks for nearly every sound of the pack:
// the eight voices, the calibration, both typed codes, throws by a Sorcerer, a Vexor, a Tobrunk and
// a Suit, a crater, banana kills of a Suit, a Tobrunk and a Vexor, an award's announcement and a
// nuke; then Play Again, back to the title screen. ASSERTs every step.
void playTour();

// The title screen shown (its dance running), Start, Next: the first player screen, shown.
void openPlayerScreen();
// The characters the shown player screen offers, in chooser order.
QStringList offeredCharacters();
// From the title screen, shown now, a "1 vs 1" match to 1 up to its end dialog.
void playShortMatch();

// ---- A media folder of our own: a copy of the media pack that tests may break.
class MediaCopy {
public:
    // Copies media/ into a temporary folder, under subfolder when given, and makes it the program
    // directory.
    explicit MediaCopy(const QString& subfolder = QString());
    QString path() const { return m_path; }
    QString file(const QString& relative) const { return m_path + QLatin1Char('/') + relative; }
    bool remove(const QString& relative) const;
    bool write(const QString& relative, const QByteArray& bytes) const;
    // Every file of the pack, as paths relative to the folder ("sounds/ge.wav"), sorted.
    QStringList files() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Every case starts at program start on a fresh virtual clock, with a fixed random base.
class ProgramTest : public testsupport::BrontixTest {
protected:
    void SetUp() override;
};

} // namespace programtest
