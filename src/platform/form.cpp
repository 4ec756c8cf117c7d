// Load, activate and unload events of the game's windows, and the end of the program when the last
// one closes.
#include "platform/form.h"

#include "platform/clock.h"
#include "platform/system.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace platform {

namespace {

const char* const kGameIcon = ":/icons/brontix2.png";

QScreen* screenOf(const QWidget* window, QPoint middle)
{
    if (QScreen* screen = QGuiApplication::screenAt(middle))
        return screen;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame a window manager put around the window, or none while it has not been shown.
QMargins frameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// setGeometry, unlike move, places the client area: under X11 the window manager then keeps the
// client where it was asked to be and draws its frame around it.
void placeClient(QWidget* window, const QRect& area, QPoint wanted)
{
    window->setGeometry(QRect(clientKeptInside(area, wanted, window->size(), frameMargins(window)), window->size()));
}

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent)
{
    // The application's icon, so that the game's message boxes carry it as well as its windows.
    static const bool iconSet = [] {
        QApplication::setWindowIcon(QIcon(QLatin1String(kGameIcon)));
        return true;
    }();
    (void)iconSet;
}

Form::~Form()
{
    // A window destroyed without a close (its owner went first) still frees its slot.
    if (!m_unloaded && m_onUnloaded)
        m_onUnloaded();
}

bool Form::unload()
{
    if (m_unloaded)
        return true;
    return close();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    for (Timer* timer : m_timers)
        timer->setEnabled(false);
    if (m_onUnloaded)
        m_onUnloaded();
    event->accept();
    hide();
    destroyLater(this);
    // The program ends when none of its windows is left open; checked once the close has finished,
    // so a handler that closes one screen and shows the next does not end it.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (!programEnded() && !anyWindowVisible())
                endProgram();
        },
        Qt::QueuedConnection);
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !m_unloaded)
        Form_Activate();
    return QWidget::event(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // A key the focused control ignored arrives here; the window's own controls only.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    auto* button = qobject_cast<QPushButton*>(focus);
    // A scroll bar or slider takes no Enter of its own: there it means the window's way on.
    if (!button && qobject_cast<QAbstractSlider*>(focus) && focus->window() == this)
        button = m_enterButton;
    if (enter && !event->isAutoRepeat() && button && button->window() == this && button->isEnabled()
        && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPoint clientKeptInside(const QRect& area, QPoint wanted, const QSize& client, const QMargins& frame)
{
    const int frameWidth = client.width() + frame.left() + frame.right();
    const int frameHeight = client.height() + frame.top() + frame.bottom();
    // The far edges first, then the near ones: a frame too large keeps its top left corner inside.
    const int x = std::max(area.left(), std::min(wanted.x() - frame.left(), area.right() + 1 - frameWidth));
    const int y = std::max(area.top(), std::min(wanted.y() - frame.top(), area.bottom() + 1 - frameHeight));
    return {x + frame.left(), y + frame.top()};
}

QPoint centredClientTopLeft(const QRect& area, const QSize& client, const QMargins& frame)
{
    const QPoint wanted(area.x() + (area.width() - client.width()) / 2,
                        area.y() + (area.height() - client.height()) / 2);
    return clientKeptInside(area, wanted, client, frame);
}

void centreClientOnScreen(QWidget* window)
{
    if (!window)
        return;
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    placeClient(window, area, centredClientTopLeft(area, window->size(), QMargins()));
}

void centreClientOnWindow(QWidget* window, const QWidget* other)
{
    if (!window)
        return;
    if (!other) {
        centreClientOnScreen(window);
        return;
    }
    const QRect target = other->geometry();
    const QSize client = window->size();
    const QPoint wanted(target.x() + (target.width() - client.width()) / 2,
                        target.y() + (target.height() - client.height()) / 2);
    const QScreen* screen = screenOf(other, target.center());
    placeClient(window, screen ? screen->availableGeometry() : QRect(wanted, client), wanted);
}

bool anyWindowVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<Form*>(w))
            return true;
    }
    return false;
}

} // namespace platform
