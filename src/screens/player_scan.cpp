// The character scan, the bitmap size bounds and the hidden codes.
#include "screens/player_scan.h"

#include "platform/picturebox.h"
#include "platform/system.h"

namespace playerscan {

bool preloadSizeAccepted(int width, int height)
{
    return width >= kMinPreloadWidth && width <= kMaxPreloadWidth && height >= kMinPreloadHeight
        && height <= kMaxPreloadHeight;
}

bool bitmapSizeAccepted(QSize bitmap)
{
    if (!bitmap.isValid() || bitmap.isEmpty())
        return false;
    // Too big already without the frame; adding the frame to a size near the int limit would overflow.
    if (bitmap.width() > kMaxPreloadWidth || bitmap.height() > kMaxPreloadHeight)
        return false;
    // The frame adds 4 to each dimension: 76 x 146 becomes 80 x 150 and just passes, while a width
    // of 25 becomes 29 and fails.
    return preloadSizeAccepted(bitmap.width() + 2 * kPreloadFrame, bitmap.height() + 2 * kPreloadFrame);
}

QString baseNameOf(const QString& fileName)
{
    // The first dot counts, not the last: "a.b.bmp" gives "a".
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

bool isHiddenCharacter(const QString& baseName)
{
    return baseName == QLatin1String("Vexor") || baseName == QLatin1String("Tobrunk");
}

// Each file is tried as the base of a character. With "Ann.bmp", "Ann1.bmp", "Ann2.bmp" the first
// finds both frames after it and offers "Ann"; the second has the base "Ann1", looks for
// "Ann11.bmp" and finds none.
QStringList scanCharacters(const QStringList& files, const std::function<QSize(const QString&)>& sizeOf,
                           int maxCharacters)
{
    QStringList found;
    for (qsizetype i = 0; i < files.size() && found.size() < maxCharacters; ++i) {
        const QString base = baseNameOf(files[i]);
        if (isHiddenCharacter(base))
            continue;
        const QString frame1 = base + QStringLiteral("1.bmp");
        const QString frame2 = base + QStringLiteral("2.bmp");
        bool blnHasFrame1 = false;
        bool blnHasFrame2 = false;
        // Only later entries are searched, so the result depends on the order of the list.
        for (qsizetype j = i + 1; j < files.size(); ++j) {
            if (files[j] == frame1)
                blnHasFrame1 = true;
            // The second frame counts only once the first has been seen; in the reverse order the
            // character is left out.
            if (files[j] == frame2 && blnHasFrame1)
                blnHasFrame2 = true;
        }
        if (!blnHasFrame2)
            continue;
        // Sizes are asked for last, since sizeOf may read a file; the first size refused spares
        // the remaining reads.
        if (bitmapSizeAccepted(sizeOf(files[i])) && bitmapSizeAccepted(sizeOf(frame1))
            && bitmapSizeAccepted(sizeOf(frame2)))
            found.append(base);
    }
    return found;
}

QStringList unlockedBy(const QString& textBefore, QChar typed)
{
    // The whole text must match: "Vexo" plus "R" unlocks, "my vexor" does not.
    const QString t = (textBefore + typed).toLower();
    QStringList unlocked;
    if (t == QLatin1String("vexor"))
        unlocked.append(QStringLiteral("Vexor"));
    if (t == QLatin1String("tobrunk"))
        unlocked.append(QStringLiteral("Tobrunk"));
    return unlocked;
}

QStringList scanCharacterFolder(const QString& folder, int maxCharacters)
{
    const QStringList files = platform::listFiles(folder, QStringLiteral("*.bmp"));
    // Holds folder by reference, which is enough because the scan finishes within this call.
    const auto sizeOf = [&folder](const QString& file) { return platform::pictureFileSize(folder + QLatin1Char('/') + file); };
    return scanCharacters(files, sizeOf, maxCharacters);
}

} // namespace playerscan
