// The credits file: its count line and text lines, and the height of the surface they are drawn on.
#pragma once

#include <QString>
#include <QStringList>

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

} // namespace credits
