// The credits file: its count line and text lines, and the height of the surface they are drawn on.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace credits {

constexpr int kSurfaceMargin = 150;      // pixels added below the counted lines
constexpr int kMaxSurfaceHeight = 32767; // the largest surface a bad count line can ask for

struct CreditsText {
    double count = 0;  // the number at the start of the first line; 0 when it has none
    QStringList lines; // the lines after the first, in file order
};

// Splits the file's lines into the count line and the credits lines. An empty file gives count 0
// and no lines.
CreditsText parseCredits(const QStringList& fileLines);

// The surface height for the count line: count x lineHeight + 150 pixels, whatever lines the file
// holds. A negative count (or one that is not a finite number) is taken as 0, and the height never
// exceeds kMaxSurfaceHeight.
int surfaceHeight(double count, int lineHeight);

// The left of a centred line: half the surface's inner width less half the text's (exact halves).
double lineLeft(int innerWidth, int textWidth);

// A line longer than this many characters is drawn only where it can show: measuring and drawing
// a line of megabytes whole froze the window for seconds.
constexpr qsizetype kWholeLineChars = 512;
constexpr int kCutMargin = 64; // pixels drawn beyond each edge of the surface, for glyphs that overhang

// The part of a centred line that reaches a surface innerWidth wide, given each character's
// advance in pixels (fractional, as the font lays them out): the characters from `from` on, `count` of them, whose first starts at `left`.
// Lines up to kWholeLineChars come back whole, at lineLeft.
struct LinePart {
    qsizetype from = 0;
    qsizetype count = 0;
    double left = 0;
};
LinePart visiblePart(const QString& text, int innerWidth, const std::function<double(QChar)>& advance);

} // namespace credits
