// Load, activate and unload events of the game's windows, the end of the program when the last one
// closes, their places on the screen, and the scaled window that shows one too large for it.
#include "platform/form.h"

#include "platform/clock.h"
#include "platform/system.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

QScreen* screenOf(const QWidget* window, QPoint middle)
{
    if (QScreen* screen = QGuiApplication::screenAt(middle))
        return screen;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

std::optional<QRect>& areaOverride()
{
    static std::optional<QRect> area;
    return area;
}

// The last frame a window manager was seen to put around a titled window: a window not shown yet
// will most likely get the same.
QMargins& knownTitledFrame()
{
    static QMargins frame;
    return frame;
}

bool titled(const QWidget* window) { return !window->windowFlags().testFlag(Qt::FramelessWindowHint); }

// The frame the window has now: none while no window manager has framed it.
QMargins actualFrame(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// A titled window's frame, once known, is the best guess for the windows still to come.
void noteFrame(const QWidget* window)
{
    if (!window->isWindow() || !titled(window))
        return;
    if (const QMargins frame = actualFrame(window); !frame.isNull())
        knownTitledFrame() = frame;
}

// The frame a window manager put around the window; before it has one, the frame it will most
// likely get.
QMargins frameMargins(const QWidget* window)
{
    const QMargins margins = actualFrame(window);
    if (!titled(window))
        return margins;
    if (!margins.isNull())
        return margins;
    return knownTitledFrame();
}

// setGeometry, unlike move, places the client area: under X11 the window manager then keeps the
// client where it was asked to be and draws its frame around it.
void placeClient(QWidget* window, const QRect& area, QPoint wanted)
{
    window->setGeometry(QRect(clientKeptInside(area, wanted, window->size(), frameMargins(window)), window->size()));
}

// Shows a window too large for the screen scaled down, in a window of its own with the same title,
// icon and frame: the window's widgets keep their pixel places and sizes inside and take their
// clicks, keys and focus as before. Pictures are drawn by nearest neighbour, as everywhere.
class ScaledWindow : public QGraphicsView {
public:
    ScaledWindow(Form* form, double scale)
        : m_form(form)
    {
        setWindowFlags(form->windowFlags());
        setWindowTitle(form->windowTitle());
        setWindowIcon(form->windowIcon());
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setRenderHint(QPainter::SmoothPixmapTransform, false);
        auto* scene = new QGraphicsScene(this);
        const QSize client = form->size();
        form->setGeometry(QRect(QPoint(0, 0), client)); // its place on the screen is this window's now
        QGraphicsProxyWidget* proxy = scene->addWidget(form);
        proxy->setPos(0, 0);
        scene->setSceneRect(0, 0, client.width(), client.height());
        setScene(scene);
        setScale(scale);
        connect(form, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    }

    double scale() const { return m_scale; }

protected:
    // The close box closes the window inside, whose unload may keep both open.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (m_form && m_form->isVisible())
            m_form->close();
    }

    // The scale was chosen for the frame this window was expected to get: once its real frame is
    // known, a larger one shrinks the window a little more, so that the frame fits too.
    bool event(QEvent* event) override
    {
        const bool result = QGraphicsView::event(event);
        if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Move) && m_form) {
            noteFrame(this);
            const QMargins frame = actualFrame(this);
            const QRect area = availableArea(this);
            if (!frame.isNull() && fitScale(area.size(), m_form->size(), frame) < m_scale) {
                setScale(fitScale(area.size(), m_form->size(), frame));
                centreClientOnScreen(this);
            }
        }
        return result;
    }

private:
    void setScale(double scale)
    {
        m_scale = scale;
        setTransform(QTransform::fromScale(scale, scale));
        const QSize client = m_form->size();
        setFixedSize(static_cast<int>(std::floor(client.width() * scale)),
                     static_cast<int>(std::floor(client.height() * scale)));
    }

    QPointer<Form> m_form;
    double m_scale = 1;
};

// Said once a run, however many windows are scaled. (No percentage: the window's real frame, once
// known, may shrink it a little more.)
void sayScaled(const QWidget* window, const QRect& area)
{
    static bool said = false;
    if (said)
        return;
    said = true;
    std::fprintf(stderr,
                 "brontix2: the screen's free area (%d x %d) is too small for the %d x %d window \"%s\": "
                 "shown scaled down to fit\n",
                 area.width(), area.height(), window->width(), window->height(), qPrintable(window->windowTitle()));
    std::fflush(stderr);
}

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent)
{
    // The application's icon, so that the game's message boxes carry it as well as its windows.
    static const bool iconSet = [] {
        QApplication::setWindowIcon(gameIcon());
        return true;
    }();
    (void)iconSet;
}

Form::~Form()
{
    if (m_scaledWindow)
        m_scaledWindow->deleteLater(); // what it showed is gone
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

void Form::setVisible(bool visible)
{
    // A window of its own (not owned by another): its first show decides whether it fits. (It may
    // exist on the screen's side already, unshown: a window it owns was shown first.)
    if (visible && !m_fitDecided && isWindow() && !parentWidget() && !graphicsProxyWidget()) {
        m_fitDecided = true;
        const QRect area = availableArea(this);
        const double scale = area.isEmpty() ? 1 : fitScale(area.size(), size(), frameMargins(this));
        if (scale < 1) {
            m_scaledWindow = new ScaledWindow(this, scale);
            sayScaled(this, area);
            centreClientOnScreen(m_scaledWindow);
        }
    }
    QWidget::setVisible(visible);
    if (m_scaledWindow)
        m_scaledWindow->setVisible(visible);
}

bool Form::event(QEvent* event)
{
    // Remember the frame a window manager gives a titled window, for the windows still to come.
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) {
        if (!graphicsProxyWidget())
            noteFrame(this);
    }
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

double fitScale(const QSize& available, const QSize& client, const QMargins& frame)
{
    if (client.isEmpty())
        return 1;
    const double across = static_cast<double>(available.width() - frame.left() - frame.right()) / client.width();
    const double down = static_cast<double>(available.height() - frame.top() - frame.bottom()) / client.height();
    const double scale = std::min(across, down);
    if (scale >= 1)
        return 1;
    return std::max(scale, kMinimumScale);
}

void overrideAvailableArea(std::optional<QRect> area) { areaOverride() = area; }

QRect availableArea(const QWidget* window)
{
    if (areaOverride())
        return *areaOverride();
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QWidget* shownWindow(QWidget* window)
{
    if (auto* form = qobject_cast<Form*>(window); form && form->scaledWindow())
        return form->scaledWindow();
    return window;
}

const QWidget* shownWindow(const QWidget* window) { return shownWindow(const_cast<QWidget*>(window)); }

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
    window = shownWindow(window);
    if (!window)
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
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
    if (other->graphicsProxyWidget()) {
        // Over a scaled window: centred in its unscaled pixels, which a window it owns shares.
        const QPoint local((other->width() - window->width()) / 2, (other->height() - window->height()) / 2);
        window->move(other->mapToGlobal(local));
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
