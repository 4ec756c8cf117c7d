// The key-state table: the down bit and the pressed-since latch, key events of our own windows,
// auto-repeat, losing the focus and the virtual-key numbering.
#include "support/fixture.h"

#include "platform/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QtTest/QTest>

namespace {

using platform::getAsyncKeyState;
namespace vk = platform::vk;

// Feeds the key table by direct keyDown and keyUp calls, by Qt key events sent to widgets and by
// the loss of the focus, then reads it back through getAsyncKeyState and anyKeyDown. A new press
// sets a down bit and a latch; a query returns both and clears the latch, so each query changes
// what the next one sees and the order of the checks matters. anyKeyDown leaves the latch alone.
// Releasing all keys or deactivating the application drops both bits, while hiding the active
// window drops only the down bits.
constexpr std::int16_t kDownAndPressed = -32767; // 0x8001
constexpr std::int16_t kDownOnly = -32768;       // 0x8000
// Bit 15 means down and makes the 16-bit value negative, bit 0 is the latch: 0x8000 is -32768, the
// latch adds 1 to give -32767, and a key tapped and let go leaves the 1 alone.
constexpr std::int16_t kPressedOnly = 1;

class KeyboardTest : public testsupport::BrontixTest {};

TEST_F(KeyboardTest, QueryReadsTheLatchOnceAndClearsIt)
{
    platform::keyDown(vk::KeyA);
    EXPECT_EQ(getAsyncKeyState(vk::KeyA), kDownAndPressed);
    EXPECT_EQ(getAsyncKeyState(vk::KeyA), kDownOnly); // still held, no new press
    platform::keyDown(vk::KeyA);                      // held down: not a new press
    EXPECT_EQ(getAsyncKeyState(vk::KeyA), kDownOnly);
    platform::keyUp(vk::KeyA);
    EXPECT_EQ(getAsyncKeyState(vk::KeyA), 0);
    EXPECT_EQ(getAsyncKeyState(vk::KeyA + 1), 0); // other keys untouched throughout
}

TEST_F(KeyboardTest, PressAndReleaseBetweenQueriesReadsOneNotMinus32767)
{
    platform::keyDown(vk::Escape);
    // The release clears the down bit but not the latch, so a tap shorter than the gap between two
    // queries is still seen, once.
    platform::keyUp(vk::Escape);
    EXPECT_EQ(getAsyncKeyState(vk::Escape), kPressedOnly);
    EXPECT_EQ(getAsyncKeyState(vk::Escape), 0);
}

TEST_F(KeyboardTest, CodesOutsideTheTableReadZero)
{
    // The values just below 0 and just above 255, and one far off; keyDown has to ignore them too.
    for (int code : {-1, 256, 100000}) {
        SCOPED_TRACE(code);
        platform::keyDown(code);
        EXPECT_EQ(getAsyncKeyState(code), 0);
    }
}

TEST_F(KeyboardTest, KeyEventsOfOurWindowsFeedTheTable)
{
    auto* window = new QWidget;
    auto* label = new QLabel(QStringLiteral("x"), window); // ignores keys: they travel on to the window
    window->show();
    QTest::keyPress(label, Qt::Key_Space);
    EXPECT_EQ(getAsyncKeyState(vk::Space), kDownAndPressed);
    QTest::keyRelease(label, Qt::Key_Space);
    EXPECT_EQ(getAsyncKeyState(vk::Space), 0);

    QTest::keyClick(window, Qt::Key_Backslash);
    EXPECT_EQ(getAsyncKeyState(vk::Backslash), kPressedOnly);
}

TEST_F(KeyboardTest, AutoRepeatIsNotANewPress)
{
    auto* window = new QWidget;
    window->show();
    QTest::keyPress(window, Qt::Key_Left);
    EXPECT_EQ(getAsyncKeyState(vk::Left), kDownAndPressed);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
    // Taken as real, this release would clear the down bit and the repeat after it would count as
    // a new press, reading -32767 instead of -32768.
    QApplication::sendEvent(window, &repeatRelease); // X11 sends a release before every repeat
    QApplication::sendEvent(window, &repeatPress);
    EXPECT_EQ(getAsyncKeyState(vk::Left), kDownOnly);
    QTest::keyRelease(window, Qt::Key_Left);
    EXPECT_EQ(getAsyncKeyState(vk::Left), 0);
}

TEST_F(KeyboardTest, LosingTheFocusReleasesEveryKey)
{
    platform::keyDown(vk::Up);
    platform::keyDown(vk::KeyA + 25);
    // Neither key has been queried since its press, so the zeros below show that the latch goes
    // along with the down bit.
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    EXPECT_EQ(getAsyncKeyState(vk::Up), 0);
    EXPECT_EQ(getAsyncKeyState(vk::KeyA + 25), 0);

    platform::keyDown(vk::Down);
    platform::releaseAllKeys();
    EXPECT_EQ(getAsyncKeyState(vk::Down), 0);
}

TEST_F(KeyboardTest, AnyKeyDownHoldsUntilTheLastKeyIsUp)
{
    EXPECT_FALSE(platform::anyKeyDown());
    platform::keyDown(vk::Left);
    platform::keyDown(vk::Left); // a repeat is the same key
    platform::keyDown(vk::Space);
    platform::keyUp(vk::Left);
    EXPECT_TRUE(platform::anyKeyDown());
    // Were this counted, the total would fall from 1 to 0 with Space still held.
    platform::keyUp(vk::Left); // a second release of the same key counts for nothing
    EXPECT_TRUE(platform::anyKeyDown());
    platform::keyUp(vk::Space);
    EXPECT_FALSE(platform::anyKeyDown());

    platform::keyDown(vk::Up);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    EXPECT_FALSE(platform::anyKeyDown());
    // A count of -1 here would be brought back to 0 by the press of Down, and anyKeyDown would
    // miss it.
    platform::keyUp(vk::Up); // its release, arriving late, leaves the count at zero
    platform::keyDown(vk::Down);
    EXPECT_TRUE(platform::anyKeyDown());
}

TEST_F(KeyboardTest, TheWindowWithTheFocusHidingLetsTheHeldKeysGo)
{
    struct Case {
        const char* what;
        Qt::WindowType windowType;
        bool active;
        bool forgotten;
    };
    const Case cases[] = {
        {"the active window hides", Qt::Window, true, true},
        {"the active dialog hides", Qt::Dialog, true, true},
        {"a window without the focus hides", Qt::Window, false, false},
        {"a tooltip hides", Qt::ToolTip, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget other;
        QWidget window(nullptr, c.windowType);
        other.show();
        window.show();
        (c.active ? window : other).activateWindow();
        // Activation takes effect through events, so they are run before the check that the
        // intended window has it.
        QApplication::processEvents();
        ASSERT_EQ(window.isActiveWindow(), c.active);
        platform::keyDown(vk::Return);
        platform::keyDown(vk::Left);
        // Reading Left uses up its latch while Return stays unread, so after the hide Left must
        // read 0 and Return 1 where the keys are forgotten.
        EXPECT_EQ(getAsyncKeyState(vk::Left), kDownAndPressed);
        window.hide();
        EXPECT_EQ(platform::anyKeyDown(), !c.forgotten);
        // A press not read yet stays latched either way.
        EXPECT_EQ(getAsyncKeyState(vk::Return), c.forgotten ? kPressedOnly : kDownAndPressed);
        EXPECT_EQ(getAsyncKeyState(vk::Left), c.forgotten ? 0 : kDownOnly);
        // Two of the cases leave both keys down, which would spoil the next case.
        platform::releaseAllKeys();
    }
}

TEST_F(KeyboardTest, AKeyStillHeldIsDownAgainAtItsNextRepeat)
{
    auto* window = new QWidget;
    auto* other = new QWidget;
    other->show();
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    QTest::keyPress(window, Qt::Key_Up);
    EXPECT_EQ(getAsyncKeyState(vk::Up), kDownAndPressed);
    window->hide();
    EXPECT_FALSE(platform::anyKeyDown());
    // The key is physically still held, so its repeat arrives at the other window with the
    // auto-repeat flag set: it restores the down bit without setting the latch.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(other, &repeat);
    EXPECT_TRUE(platform::anyKeyDown());
    EXPECT_EQ(getAsyncKeyState(vk::Up), kDownOnly) << "held, but not pressed again";
    QTest::keyRelease(other, Qt::Key_Up);
    EXPECT_FALSE(platform::anyKeyDown());
}

TEST_F(KeyboardTest, AKeyTheFocusWidgetIgnoresCountsOnceOnItsWayUp)
{
    auto* window = new QWidget;
    auto* label = new QLabel(QStringLiteral("x"), window);
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    // The label ignores the key, which travels on to the window. In between, the label's handler
    // makes the table forget the key (as a window hiding would) and pumps the key's own release:
    // the window's sight of the same press must not count it down again.
    struct Handler : QObject {
        QWidget* window = nullptr;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress) {
                platform::releaseAllKeys();
                QTest::keyRelease(window, Qt::Key_Return);
            }
            // False lets the press go on to the label and from there to the window, by which time
            // the key has been released. Counting that second sight would leave the key down with
            // no release to come.
            return false;
        }
    } handler;
    handler.window = window;
    label->installEventFilter(&handler);
    QTest::keyPress(label, Qt::Key_Return);
    EXPECT_FALSE(platform::anyKeyDown());
}

TEST(VirtualKeys, FromQtKeys)
{
    // Modifiers tell the two sets of digits apart: Key_9 gives 57 on the main row but 96 + 9 = 105
    // with KeypadModifier. The last two rows expect 0, the result for a key without a code here.
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_1, Qt::KeypadModifier, 97},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::KeypadModifier, 40},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Backslash, Qt::NoModifier, 220},
        {Qt::Key_Bar, Qt::ShiftModifier, 220}, // backslash with Shift
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
        {Qt::Key_Period, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Qt key 0x" << std::hex << c.key);
        EXPECT_EQ(platform::virtualKeyFromQt(c.key, c.modifiers), c.code);
    }
}

} // namespace
