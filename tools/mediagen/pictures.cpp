// Renders the character sheets and the turn marker from the art text files built into
// the program (resource folder :/art).
#include "pictures.h"

#include "bmpfile.h"
#include "pixelart.h"

#include <array>

namespace mediagen {

namespace {

struct CharacterArt {
    const char *name; // the base of the bitmap file names, blanks included
    const char *art;  // its sheet in :/art
};

constexpr std::array<CharacterArt, 8> kCharacters{{
    {"Classic Brontix", "classic.txt"},
    {"Rapper Brontix", "rapper.txt"},
    {"Robo Brontix", "robo.txt"},
    {"Sorcerer Brontix", "sorcerer.txt"},
    {"Space Brontix", "space.txt"},
    {"Suit Brontix", "suit.txt"},
    {"Vexor", "vexor.txt"},
    {"Tobrunk", "tobrunk.txt"},
}};

// Standing, throwing to the right, throwing to the left: the game loads exactly these.
const std::array<QString, 3> kPoseSuffixes{QString(), QStringLiteral("1"), QStringLiteral("2")};

const Pose &findPose(const ArtSheet &sheet, const QString &suffix, const char *art)
{
    for (const Pose &pose : sheet.poses) {
        if (pose.suffix == suffix)
            return pose;
    }
    throw ArtError(QStringLiteral("%1 has no pose '%2'").arg(QLatin1String(art), suffix).toStdString());
}

QString artPath(const char *file) { return QStringLiteral(":/art/") + QLatin1String(file); }

} // namespace

void makePictures(QList<MediaFile> &pack)
{
    for (const CharacterArt &character : kCharacters) {
        const ArtSheet sheet = loadArt(artPath(character.art));
        for (const QString &suffix : kPoseSuffixes) {
            const QImage image = renderPose(sheet, findPose(sheet, suffix, character.art));
            pack.append({QStringLiteral("characters/%1%2.bmp").arg(QLatin1String(character.name), suffix),
                          encodeBmp24(image)});
        }
    }
    const ArtSheet marker = loadArt(artPath("indicator.txt"));
    pack.append({QStringLiteral("pIndication.bmp"), encodeBmp24(renderPose(marker, findPose(marker, QString(), "indicator.txt")))});
}

} // namespace mediagen
