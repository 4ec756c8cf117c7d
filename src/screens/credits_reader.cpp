// The credits file's count line, lines and surface size.
#include "screens/credits_reader.h"

#include "shared/numeric.h"

#include <algorithm>
#include <cmath>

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

} // namespace credits
