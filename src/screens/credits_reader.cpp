// The credits file's count line, lines and surface size.
#include "screens/credits_reader.h"

#include "shared/numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace credits {

CreditsText parseCredits(const QStringList& fileLines)
{
    CreditsText text;
    if (fileLines.isEmpty())
        return text;
    text.count = num::Val(fileLines.first());
    text.lines = fileLines.mid(1);
    return text;
}

int surfaceHeight(double count, int lineHeight)
{
    // A count above the lines present leaves blank space below them; a negative or huge one must
    // not ask for a surface of negative or giant size. In floating point: count x lineHeight may
    // be far beyond any integer.
    const double lines = std::isfinite(count) ? std::max(count, 0.0) : 0.0;
    const double height = lines * std::max(lineHeight, 0) + kSurfaceMargin;
    return static_cast<int>(std::min<double>(num::roundEven(height), kMaxSurfaceHeight));
}

double lineLeft(int innerWidth, int textWidth) { return innerWidth / 2.0 - textWidth / 2.0; }

LinePart visiblePart(const QString& text, int innerWidth, const std::function<double(QChar)>& advance)
{
    const qsizetype n = text.size();
    std::vector<double> widths(static_cast<std::size_t>(n));
    double total = 0;
    for (qsizetype i = 0; i < n; ++i)
        total += widths[static_cast<std::size_t>(i)] = advance(text[i]);
    const double left = innerWidth / 2.0 - total / 2.0;
    if (n <= kWholeLineChars)
        return {0, n, left};
    LinePart part;
    double x = left;
    qsizetype i = 0;
    for (; i < n && x + widths[static_cast<std::size_t>(i)] <= -kCutMargin; ++i)
        x += widths[static_cast<std::size_t>(i)];
    part.from = i;
    part.left = x;
    for (; i < n && x < innerWidth + kCutMargin; ++i)
        x += widths[static_cast<std::size_t>(i)];
    part.count = i - part.from;
    return part;
}

} // namespace credits
