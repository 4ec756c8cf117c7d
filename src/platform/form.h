// The base of every window of the game: load, activate and unload events, one loaded instance per
// window class, destruction that waits until no handler of the window is on the stack, and the
// window's place and scale on the screen.
#pragma once

#include "platform/system.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Timer;

// Every window of the game shows the game's icon: the first Form makes it the application's icon.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Runs once, right after the window is created by loadForm, before it is shown.
    virtual void Form_Load() {}

    // Closes the window with a close event: Form_Unload runs, the window's timers stop, the window
    // hides and is destroyed once no handler is on the stack. Returns false if Form_Unload cancelled.
    bool unload();
    // True from the moment the window unloaded, or the program ended: its handlers should not go on
    // drawing or open further windows.
    bool isUnloaded() const { return m_unloaded || programEnded(); }

    // Enter on one of the window's scroll bars or sliders (a spinner, a chooser) presses this button,
    // as Enter on the button itself does; none by default.
    void setEnterButton(QPushButton* button) { m_enterButton = button; }

    // The window that shows this one scaled down, or null while it is shown as it is.
    QWidget* scaledWindow() const { return m_scaledWindow; }
    // A window larger than the screen's available area is shown scaled down to fit (see fitScale),
    // in a window of its own that shows and hides with it.
    void setVisible(bool visible) override;

    // Called by loadForm: clears the instance slot when the window unloads.
    void setOnUnloaded(std::function<void()> onUnloaded) { m_onUnloaded = std::move(onUnloaded); }

protected:
    // The window's timers stop when it unloads, as the window's own would.
    void registerTimer(Timer* timer) { m_timers.push_back(timer); }

    // Set cancel to keep the window open.
    virtual void Form_Unload(bool& cancel) { (void)cancel; }
    // Every time the window becomes the active window.
    virtual void Form_Activate() {}

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    // Enter presses the focused push button, as Space does (Qt's buttons take Enter only in dialogs),
    // or the Enter button when a scroll bar or slider has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> m_onUnloaded;
    std::vector<Timer*> m_timers;
    QPointer<QPushButton> m_enterButton;
    QPointer<QWidget> m_scaledWindow; // the window that shows this one scaled, when it would not fit
    bool m_fitDecided = false;
    bool m_unloaded = false;
};

// The loaded window of a class: created and loaded (Form_Load) when not loaded, so that showing a
// screen that is not loaded creates it afresh. The slot is cleared when the window unloads.
template <class T>
T* loadForm(T*& slot)
{
    if (!slot) {
        slot = new T;
        slot->setOnUnloaded([&slot] { slot = nullptr; });
        slot->Form_Load();
    }
    return slot;
}

// Every loaded window of the program that is visible.
bool anyWindowVisible();

// The scale (at most 1) at which a client area of the given size, in the frame a window manager adds,
// fits an available area: 1 when it fits as it is, else the largest that fits both ways (at least
// kMinimumScale, so that a window stays usable on an absurdly small area).
inline constexpr double kMinimumScale = 0.25;
double fitScale(const QSize& available, const QSize& client, const QMargins& frame);

// The screen's available area as the windows see it; tests set a smaller one (nullopt: the screen's own).
void overrideAvailableArea(std::optional<QRect> area);
QRect availableArea(const QWidget* window);

// The window that shows a window on the screen: the scaled window around it, or itself.
QWidget* shownWindow(QWidget* window);
const QWidget* shownWindow(const QWidget* window);

// The top left corner, in screen coordinates, that centres a client area of the given size in an
// available area; frame is what a window manager adds around it (none before the window is first
// shown). Halves are truncated. The frame is then kept inside the area where it fits, and its top
// left corner (the title bar) inside where it does not.
QPoint centredClientTopLeft(const QRect& area, const QSize& client, const QMargins& frame);
// The top left corner nearest to wanted that keeps the client's frame inside the area, as above.
QPoint clientKeptInside(const QRect& area, QPoint wanted, const QSize& client, const QMargins& frame);

// Centres a window's client area, not its frame, in the available area of its screen, so that the
// window lands in the same place whether or not a window manager frames it.
void centreClientOnScreen(QWidget* window);
// Centres a window's client area on another window's client area, kept on that screen as above;
// on the screen when the other is null.
void centreClientOnWindow(QWidget* window, const QWidget* other);

} // namespace platform
