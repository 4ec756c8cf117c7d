// Pieces the front-end screens share: their copy of the sprite transparency (white painted in the
// window's own background colour), the spinner scroll bar, and placing controls at pixel positions.
#pragma once

#include "platform/picturebox.h"

#include <QColor>
#include <QScrollBar>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>

class QLineEdit;
class QWidget;

namespace screens {

// A QColor as red + 256 * green + 65536 * blue.
std::int32_t colourValue(const QColor& colour);

// Gives a window a solid background colour (the colour its transparent sprites are painted in).
void setWindowColour(QWidget* window, const QColor& colour);

// Every pure-white pixel of pic within the inclusive rectangle (StartX, StartY) .. (EndX, EndY),
// the bounds rounded half to even, becomes colour. Points outside pic are left alone, so an end
// bound equal to the width or height does nothing more.
void paintWhite(platform::PictureBox& pic, float StartX, float StartY, float EndX, float EndY,
                std::int32_t colour);

// A text box that shows a value the player cannot type into: disabled, but with its text as
// readable as an enabled box's.
void makeValueBox(QWidget* box);

// Names each control as its field is named, so that tests and tools find it whatever its caption
// says in the player's language.
void nameControls(std::initializer_list<std::pair<QObject*, const char*>> controls);

// Puts a control at its place: left, top, width, height in its window's pixels.
template <class W>
W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A chooser (a ChooserBar of 145 x 20 at left, top) that runs from 0 to maximum one step at a time,
// and the value box over its middle, between its two arrows (121 x 19, 12 pixels in and 1 down),
// showing text.
std::pair<QScrollBar*, QLineEdit*> placeChooser(QWidget* window, int left, int top, int maximum,
                                                const QString& text);

// Draws the style's focus frame over a scroll bar that has the focus, which the style itself does
// not: only once the keyboard has moved the focus in its window, as for buttons, so that a player
// who uses the mouse never sees one.
void paintKeyboardFocus(QScrollBar* bar);

// A small vertical scroll bar used as a spinner. Its top arrow, the up key and the wheel turned
// up raise the value, as players expect (a plain vertical scroll bar lowers it): inside, the bar
// runs over the negated range. Tab reaches it; a mouse click does not take the focus.
class SpinnerBar : public QScrollBar {
    Q_OBJECT
public:
    explicit SpinnerBar(QWidget* parent);
    void setSpinRange(int minimum, int maximum);
    void setSpinSteps(int small, int large);
    int spinValue() const { return -value(); }
    void setSpinValue(int v) { setValue(-v); }

Q_SIGNALS:
    void spinValueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A horizontal scroll bar used as a chooser: Tab reaches it (a click leaves the focus where it
// was), and Right moves it towards its right arrow, Left towards its left one (a plain scroll
// bar's keys run the other way). The mouse and the wheel work as on any scroll bar.
class ChooserBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ChooserBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace screens
