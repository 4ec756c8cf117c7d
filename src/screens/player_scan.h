// The player screen's rules over plain inputs: which files of the characters folder make a
// character on offer (and that scan over a folder), the size a bitmap must have, and the typed codes
// of the hidden characters.
#pragma once

#include "shared/modMain.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace playerscan {

// The measuring box keeps a 2-pixel frame on each side, and its outer size must lie within these
// bounds: a bitmap of 26 .. 76 x 31 .. 146 pixels passes (the largest is modMain::kMaxBitmapSize).
constexpr int kPreloadFrame = 2;
constexpr int kMinPreloadWidth = 30;
constexpr int kMaxPreloadWidth = modMain::kMaxBitmapSize.width() + 2 * kPreloadFrame;   // 80
constexpr int kMinPreloadHeight = 35;
constexpr int kMaxPreloadHeight = modMain::kMaxBitmapSize.height() + 2 * kPreloadFrame; // 150

// The measuring box's outer size (bitmap plus frame) passes.
bool preloadSizeAccepted(int width, int height);
// A bitmap of this size passes, measured with the frame around it.
bool bitmapSizeAccepted(QSize bitmap);

// The file name up to, not including, its first "." (the whole name without a dot).
QString baseNameOf(const QString& fileName);
// "Vexor" and "Tobrunk", exactly: never offered by the scan, only unlocked by their codes.
bool isHiddenCharacter(const QString& baseName);

// The characters on offer, in list order. files is the folder's "*.bmp" list, sorted ignoring
// letter case. A file's base name is offered when, after it in the list, its "1.bmp" frame and then
// its "2.bmp" frame appear (exact names, letter case included), and the file itself and both frames
// have an accepted size. sizeOf gives a bitmap's size by file name, or an invalid size when it
// cannot be read (such a character is not offered). At most maxCharacters are returned: the first
// found.
QStringList scanCharacters(const QStringList& files, const std::function<QSize(const QString&)>& sizeOf,
                           int maxCharacters);
// The characters on offer in a folder of bitmaps, each file's size read from its header without
// decoding it (fifty large would-be characters made the screen seconds late); a file that cannot be
// read rejects its character.
QStringList scanCharacterFolder(const QString& folder, int maxCharacters);

// The hidden characters a key typed into the name box unlocks: the text before the key with the
// typed character appended, in lower case, is "vexor" or "tobrunk".
QStringList unlockedBy(const QString& textBefore, QChar typed);

} // namespace playerscan
