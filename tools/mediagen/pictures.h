// The pictures of the media pack: the three poses of every character and the turn marker.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace mediagen {

// One file of the pack: its path relative to the program directory, and its bytes.
struct MediaFile {
    QString path;
    QByteArray bytes;
};

// Appends characters/<Name>.bmp, <Name>1.bmp, <Name>2.bmp for every character, and
// pIndication.bmp. Throws ArtError when an art file is broken or a pose is missing.
void makePictures(QList<MediaFile> &pack);

} // namespace mediagen
