// The vertical colour gradient that paints the sky, the buildings and their windows.
#pragma once

#include "platform/surface.h"
#include "shared/numeric.h"

namespace modMain {

// One line per row y = Y1 .. Y2 (Y2 included) from (X1, y) to (X2, y), the end column X2 left
// undrawn, from the start colour at Y1 to the end colour at Y2. Steps and running components stay
// 32-bit floats, as the colours of the sky rely on; each component is rounded half to even.
inline void DrawGradient(platform::Surface& surface, float StartR, float StartG, float StartB, float EndR,
                         float EndG, float EndB, float X1, float X2, float Y1, float Y2)
{
    const float dR = (EndR - StartR) / (Y2 - Y1);
    const float dG = (EndG - StartG) / (Y2 - Y1);
    const float dB = (EndB - StartB) / (Y2 - Y1);
    float r = StartR;
    float g = StartG;
    float b = StartB;
    const int x1 = static_cast<int>(num::roundEven(X1));
    const int x2 = static_cast<int>(num::roundEven(X2));
    for (float y = Y1; y <= Y2; y += 1.0f) {
        const int row = static_cast<int>(num::roundEven(y));
        surface.line(x1, row, x2, row,
                     platform::rgb(static_cast<int>(num::roundEven(r)), static_cast<int>(num::roundEven(g)),
                                   static_cast<int>(num::roundEven(b))));
        r += dR;
        g += dG;
        b += dB;
    }
}

} // namespace modMain
