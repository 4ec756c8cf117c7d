// The front-end screens' shared pieces: transparency copy, window colour and the spinner.
#include "screens/screen_widgets.h"

#include "shared/numeric.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace screens {

// Recolours picture pixels and builds small controls on top of Qt's own widgets, keeping no state
// outside the objects it is given. placeChooser ties the pieces together: it makes a ChooserBar,
// lays a text box over it through makeValueBox and hands both back, with no connection between
// them made here. Both bar classes let QScrollBar paint first and then call paintKeyboardFocus, so
// the frame ends up on top. SpinnerBar stores negated values, so callers go through its spin
// methods rather than QScrollBar's range and value.
std::int32_t colourValue(const QColor& colour)
{
    return platform::rgb(colour.red(), colour.green(), colour.blue());
}

void setWindowColour(QWidget* window, const QColor& colour)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    // Without this a child widget would show its parent's background instead of the palette's
    // Window colour.
    window->setAutoFillBackground(true);
}

void paintWhite(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY,
                std::int32_t colour)
{
    // toInt16 clamps, so an oversized bound cannot wrap round; 2.5 becomes 2 and 3.5 becomes 4.
    // The counters are int, so stepping past an end bound of 32767 does not overflow and the loops
    // end.
    const int x0 = num::toInt16(StartX);
    const int x1 = num::toInt16(EndX);
    const int y0 = num::toInt16(StartY);
    const int y1 = num::toInt16(EndY);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (pic.point(x, y) == platform::kWhite)
                pic.pset(x, y, colour);
}

void makeValueBox(QWidget* box)
{
    box->setEnabled(false);
    QPalette palette = box->palette();
    // Only the Disabled group changes, as that is the one a box is drawn from after
    // setEnabled(false).
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    box->setPalette(palette);
}

std::pair<QScrollBar*, QLineEdit*> placeChooser(QWidget* window, int left, int top, int maximum,
                                                const QString& text)
{
    QScrollBar* bar = place(new ChooserBar(window), left, top, 145, 20);
    bar->setRange(0, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // 12 + 121 + 12 makes the bar's 145 pixels, so 12 stay uncovered at each end for the arrows.
    QLineEdit* box = place(new QLineEdit(text, window), left + 12, top + 1, 121, 19);
    makeValueBox(box);
    box->setAlignment(Qt::AlignCenter);
    box->raise();
    return {bar, box};
}

// Call it from the bar's paintEvent after the base class has painted: a QPainter on a widget works
// only there, and a frame drawn earlier would be painted over.
void paintKeyboardFocus(QScrollBar* bar)
{
    QStyleOptionFocusRect option;
    option.initFrom(bar);
    // initFrom copies the window's keyboard-focus flag into option.state, so it has to run before
    // this test.
    if (!bar->hasFocus() || !(option.state & QStyle::State_KeyboardFocusChange))
        return;
    option.backgroundColor = bar->palette().color(QPalette::Window);
    QPainter painter(bar);
    bar->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, bar);
}

SpinnerBar::SpinnerBar(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
{
    // With the negated range the keys and the wheel must be inverted too, so that up raises.
    setInvertedControls(true);
    // Reached with Tab and turned with the arrow keys; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Listeners get the value as the player sees it: a stored -7 is emitted as 7.
    connect(this, &QScrollBar::valueChanged, this, [this](int v) { Q_EMIT spinValueChanged(-v); });
}

// Negating swaps the ends: 5 .. 200 is stored as -200 .. -5, so the bar's top, its minimum, stands
// for the highest value.
void SpinnerBar::setSpinRange(int minimum, int maximum) { setRange(-maximum, -minimum); }

void SpinnerBar::setSpinSteps(int small, int large)
{
    setSingleStep(small);
    setPageStep(large);
}

void SpinnerBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    paintKeyboardFocus(this);
}

ChooserBar::ChooserBar(QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void ChooserBar::keyPressEvent(QKeyEvent* event)
{
    // triggerAction moves one single step within the range without going through the base class's
    // key handling. Accepting the event keeps the key from passing on to the parent; other keys
    // still get Qt's own treatment.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ChooserBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    paintKeyboardFocus(this);
}

void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls)
{
    for (const auto& [control, name] : controls)
        control->setObjectName(QLatin1String(name));
}

} // namespace screens
