// mediagen: writes the game's media pack into a folder (the repository's media/ or any
// other), laid out as the game reads it beside the program. Usage: mediagen OUTDIR
#include "composer.h"
#include "credits.h"
#include "pictures.h"
#include "pixelart.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <stdexcept>

namespace {

bool writeAll(const QString &outDir, const QList<mediagen::MediaFile> &pack)
{
    for (const mediagen::MediaFile &file : pack) {
        const QString path = QDir(outDir).filePath(file.path);
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "mediagen: cannot make the folder of %s\n", qPrintable(path));
            return false;
        }
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file.bytes) != file.bytes.size()) {
            std::fprintf(stderr, "mediagen: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mediagen OUTDIR\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QList<mediagen::MediaFile> pack;
    try {
        mediagen::makePictures(pack);
        mediagen::makeSounds(pack);
        mediagen::makeMusic(pack);
        mediagen::makeCredits(pack);
    } catch (const std::runtime_error &e) { // a broken art file or voice source
        std::fprintf(stderr, "mediagen: %s\n", e.what());
        return 1;
    }
    if (!writeAll(outDir, pack))
        return 1;
    std::printf("mediagen: wrote %lld files to %s\n", static_cast<long long>(pack.size()), qPrintable(outDir));
    return 0;
}
