// Reads the pixel-art text files (a palette, layers of character rows, poses made of
// layers) and composes each pose into an image. White is what no layer covers.
#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace mediagen {

// A fault in an art file; the message names the file and line.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One layer: canvas-sized rows of palette characters, '.' where the layer is empty.
using Layer = QStringList;

struct Pose {
    QString suffix;       // appended to the sheet's name to make the file name ("" for none)
    QStringList layers;   // bottom first
};

struct ArtSheet {
    int width = 0;
    int height = 0;
    QHash<QChar, QRgb> palette;
    QHash<QString, Layer> layers;
    QList<Pose> poses;
};

// The empty pixel of a layer, and the colour of pixels no layer covers (the
// transparent colour of the game's sprites).
inline constexpr char kEmpty = '.';
inline constexpr QRgb kTransparent = 0xFFFFFFFFu;

// Reads an art file; "include NAME" lines pull in another file of the same folder first,
// and later palette lines override earlier ones. Throws ArtError on any fault.
ArtSheet loadArt(const QString &path);

// Composes a pose (layers in order, later ones on top) into a Format_RGB32 image.
// Throws ArtError for an unknown layer or a character missing from the palette.
QImage renderPose(const ArtSheet &sheet, const Pose &pose);

} // namespace mediagen
