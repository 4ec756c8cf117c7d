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

int surfaceHeight(double count, int linesPresent, int lineHeight)
{
    // A count line that lies (negative, huge, or more than the file holds) must not ask for a
    // giant surface; the count only sizes the surface, so the lines present bound it.
    double lines = std::isfinite(count) ? count : 0.0;
    lines = std::clamp(lines, 0.0, static_cast<double>(std::max(linesPresent, 0)));
    const double height = lines * std::max(lineHeight, 0) + kSurfaceMargin;
    return static_cast<int>(std::min<double>(num::roundEven(height), kMaxSurfaceHeight));
}

double lineLeft(int innerWidth, int textWidth) { return innerWidth / 2.0 - textWidth / 2.0; }

} // namespace credits
