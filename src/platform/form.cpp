// Load, activate and unload events of the game's windows, and the end of the program when the last
// one closes.
#include "platform/form.h"

#include "platform/clock.h"
#include "platform/system.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>

namespace platform {

namespace {

const char* const kGameIcon = ":/icons/brontix2.png";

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
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && !event->isAutoRepeat() && button && button->window() == this && button->isEnabled()
        && button->isVisible()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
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
