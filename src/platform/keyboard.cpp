// The key-state table and the application event filter that feeds it from our own windows' key
// events (Qt delivers only those; no system-wide hook is ever used).
#include "platform/keyboard.h"

#include "platform/clock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

namespace platform {

namespace {

constexpr int kKeyCount = 256;
constexpr std::int16_t kDownBit = static_cast<std::int16_t>(0x8000); // bit 15, the sign
constexpr std::int16_t kPressedBit = 0x0001;

struct KeyState {
    bool down = false;
    bool pressed = false; // pressed since the last query of this key
};

std::array<KeyState, kKeyCount>& table()
{
    static std::array<KeyState, kKeyCount> keys;
    return keys;
}

int& keysDown()
{
    static int count = 0;
    return count;
}

bool validKey(int virtualKey) { return virtualKey >= 0 && virtualKey < kKeyCount; }

// Marks a key down; a key that was up counts as pressed when asked to.
void setDown(int virtualKey, bool pressed)
{
    if (!validKey(virtualKey))
        return;
    KeyState& k = table()[virtualKey];
    if (k.down)
        return;
    k.pressed = k.pressed || pressed;
    k.down = true;
    if (++keysDown() == 1)
        wakeDormantTimers(); // a poll that sleeps while no key is down
}

void holdKey(int virtualKey) { setDown(virtualKey, false); }

// Every key counts as up until its next event; presses not yet read stay latched.
void forgetHeldKeys()
{
    for (KeyState& k : table())
        k.down = false;
    keysDown() = 0;
}

class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Only events for our widgets (the window's own QWindow passes them on to one).
            if (watched->isWidgetType()
                && !isPropagation(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
                onKey(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::Hide:
            // The window with the focus hides: until the next window takes the focus, the focus is
            // nowhere, and a key released meanwhile is never seen going up. (When the focus moves
            // straight to another window, ours or not, that window gets the release or the program
            // is told it lost the focus.) Qt may have taken the focus from the window already.
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
                const QWidget* active = QApplication::activeWindow();
                if (!active || active == watched)
                    forgetHeldKeys();
            }
            break;
        case QEvent::ApplicationStateChange:
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                releaseAllKeys(); // keys released while another program has the focus never arrive
            break;
        default:
            break;
        }
        return false; // never consumes the event
    }

private:
    // A key the focus widget ignores travels on to its parents and passes here again, possibly
    // after its handler hid the window and the table forgot the key, and after other key events
    // ran in the handler's pumps: it counts only at its first receiver. An event still on its way
    // is alive, so no other event shares its address meanwhile.
    bool isPropagation(QWidget* receiver, const QKeyEvent* event)
    {
        for (Sighting& seen : m_seen) {
            const bool same = seen.event == event && seen.type == event->type() && seen.key == event->key()
                && seen.timestamp == event->timestamp();
            if (same && seen.receiver && receiver->isAncestorOf(seen.receiver)) {
                seen.receiver = receiver;
                return true;
            }
        }
        m_seen[m_next] = Sighting{event, event->type(), event->key(), event->timestamp(), receiver};
        m_next = (m_next + 1) % m_seen.size();
        return false;
    }

    static void onKey(const QKeyEvent* e)
    {
        const int code = virtualKeyFromQt(e->key(), e->modifiers());
        if (code == 0)
            return;
        if (e->isAutoRepeat()) {
            // The key is still held: known to be down again if the table forgot it, but no new press.
            if (e->type() == QEvent::KeyPress)
                holdKey(code);
            return;
        }
        if (e->type() == QEvent::KeyPress)
            keyDown(code);
        else
            keyUp(code);
    }

    struct Sighting {
        const QKeyEvent* event = nullptr; // compared by address only
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint64 timestamp = 0;
        QPointer<QWidget> receiver; // the last widget it reached
    };
    std::array<Sighting, 8> m_seen{}; // the key events seen last (nested pumps deliver a few)
    std::size_t m_next = 0;
};

} // namespace

void installKeyboard()
{
    static KeyFilter* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new KeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

std::int16_t getAsyncKeyState(int virtualKey)
{
    if (!validKey(virtualKey))
        return 0;
    KeyState& k = table()[virtualKey];
    std::int16_t state = 0;
    if (k.down)
        state = static_cast<std::int16_t>(state | kDownBit);
    if (k.pressed)
        state = static_cast<std::int16_t>(state | kPressedBit);
    k.pressed = false;
    return state;
}

int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vk::KeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return ((modifiers & Qt::KeypadModifier) ? vk::Numpad0 : vk::Key0) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vk::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: // backslash with Shift held
        return vk::Backslash;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt: return vk::Menu;
    default: return 0;
    }
}

void releaseAllKeys()
{
    table().fill(KeyState{});
    keysDown() = 0;
}

bool anyKeyDown() { return keysDown() > 0; }

void keyDown(int virtualKey) { setDown(virtualKey, true); } // a key already down: auto-repeat

void keyUp(int virtualKey)
{
    if (!validKey(virtualKey) || !table()[virtualKey].down)
        return;
    table()[virtualKey].down = false;
    --keysDown();
}

} // namespace platform
