// The pictures the battle loads: projectile frames and icons from the built-in art, sprites and the
// turn marker from files, each with a plain placeholder when the art or the file is missing.
#pragma once

#include "battle/model/battle.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace battlepics {

constexpr QSize kFrameSize{10, 10};
constexpr QSize kIconSize{12, 12};
constexpr QSize kSpriteSize{35, 45};
constexpr QSize kMarkerSize{21, 21};

// Frame 0..3 of projectile type 0..3 (banana, nuke, war, magnetic); a small placeholder disc in the
// type's colour while the art is missing.
QImage projectileFrame(int type, int frame);
// The 12 x 12 icon of a projectile type, or a placeholder.
QImage projectileIcon(int type);
// A bitmap from a file; a plain placeholder of the given size (white background, so it turns
// transparent like any sprite) when the file is missing, unreadable or bigger than a character's
// largest bitmap.
QImage pictureOrPlaceholder(const QString& path, QSize placeholderSize);

// The media path of a character's bitmap: its standing picture, or the throwing pose "1" or "2".
QString characterFile(const QString& character, const QString& pose = QString());

// The pictures of a match: the players' characters (standing, throwing, dancing) and the projectile's
// frames.
model::Cast castOf(const std::array<QString, model::kMaxPlayers>& characters, int players);

} // namespace battlepics
