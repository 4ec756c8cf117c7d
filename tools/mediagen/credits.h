// The credits text of the media pack.
#pragma once

#include "pictures.h"

namespace mediagen {

// Appends Credits.txt: line 1 the count of the lines that follow, then the credits,
// plain ASCII, every line ended by CR LF.
void makeCredits(QList<MediaFile> &pack);

} // namespace mediagen
