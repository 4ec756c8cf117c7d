// Pictures of the battle with placeholders, so a missing file or art never leaves a sprite without
// a size (which would put players and the projectile in the wrong place) or crashes the game.
#include "battle/battle_pictures.h"

#include "battle/projectile_art.h"
#include "platform/picturebox.h"
#include "shared/modMain.h"

#include <QPainter>

namespace battlepics {

namespace {

// One colour per projectile type: banana yellow, nuke green, war red, magnetic blue.
QColor typeColour(int type)
{
    static const QColor kColours[] = {QColor(240, 210, 40), QColor(60, 190, 60), QColor(200, 40, 30),
                                      QColor(60, 90, 220)};
    return type >= 0 && type < 4 ? kColours[type] : kColours[0];
}

QImage whiteImage(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace

QImage projectileFrame(int type, int frame)
{
    QImage art = art::projectileFrame(type, frame);
    if (!art.isNull())
        return art.convertToFormat(QImage::Format_RGB32);
    QImage img = whiteImage(kFrameSize);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(typeColour(type));
    p.drawEllipse(1, 1, 8, 8);
    p.setBrush(Qt::black); // a dot that turns with the frame, so the spin shows
    constexpr int kDotX[] = {4, 6, 4, 2};
    constexpr int kDotY[] = {2, 4, 6, 4};
    const int f = frame & 3;
    p.drawRect(kDotX[f], kDotY[f], 1, 1);
    return img;
}

QImage projectileIcon(int type)
{
    QImage art = art::projectileIcon(type);
    if (!art.isNull())
        return art.convertToFormat(QImage::Format_RGB32);
    QImage img = whiteImage(kIconSize);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(typeColour(type));
    p.drawEllipse(1, 1, 9, 9);
    return img;
}

QImage pictureOrPlaceholder(const QString& path, QSize placeholderSize)
{
    QImage img = platform::loadPicture(path, modMain::kMaxBitmapSize);
    if (!img.isNull())
        return img;
    img = whiteImage(placeholderSize);
    QPainter p(&img);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(placeholderSize.width() / 4, 1, placeholderSize.width() / 2,
               placeholderSize.height() - 2);
    return img;
}

QString characterFile(const QString& character, const QString& pose)
{
    return modMain::MediaPath(QStringLiteral("characters/") + character + pose + QStringLiteral(".bmp"));
}

model::Cast castOf(const std::array<QString, model::kMaxPlayers>& characters, int players)
{
    model::Cast cast;
    for (int k = 0; k < players && k < model::kMaxPlayers; ++k) {
        const QString& c = characters[static_cast<std::size_t>(k)];
        model::Cast::Character& who = cast.players[static_cast<std::size_t>(k)];
        who.standing = pictureOrPlaceholder(characterFile(c), kSpriteSize);
        for (int pose = 0; pose < 2; ++pose) {
            const QString suffix = QString::number(pose + 1);
            who.throwing[static_cast<std::size_t>(pose)] = pictureOrPlaceholder(characterFile(c, suffix), kSpriteSize);
            who.dancing[static_cast<std::size_t>(pose)] = platform::loadPicture(characterFile(c, suffix));
        }
    }
    for (int type = 0; type < model::kWeaponTypes; ++type)
        for (int f = 0; f < 4; ++f)
            cast.frames[static_cast<std::size_t>(type)][static_cast<std::size_t>(f)] = projectileFrame(type, f);
    return cast;
}

} // namespace battlepics
