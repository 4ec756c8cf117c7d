// The key-state table and the application event filter that feeds it from our own windows' key
// events (Qt delivers only those; no system-wide hook is ever used).
#include "platform/keyboard.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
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

class KeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Only events for our widgets (the window's own QWindow passes them on to one). A key the
            // focus widget ignores travels on to its parent and passes here again: a second press of
            // a key already down, or a second release, changes nothing.
            if (watched->isWidgetType())
                onKey(static_cast<QKeyEvent*>(event));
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
    static void onKey(const QKeyEvent* e)
    {
        if (e->isAutoRepeat())
            return;
        const int code = virtualKeyFromQt(e->key(), e->modifiers());
        if (code == 0)
            return;
        if (e->type() == QEvent::KeyPress)
            keyDown(code);
        else
            keyUp(code);
    }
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

void keyDown(int virtualKey)
{
    if (!validKey(virtualKey))
        return;
    KeyState& k = table()[virtualKey];
    if (k.down)
        return; // auto-repeat
    k.pressed = true;
    k.down = true;
    if (++keysDown() == 1)
        wakeDormantTimers(); // a poll that sleeps while no key is down
}

void keyUp(int virtualKey)
{
    if (!validKey(virtualKey) || !table()[virtualKey].down)
        return;
    table()[virtualKey].down = false;
    --keysDown();
}

} // namespace platform
