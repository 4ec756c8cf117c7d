// mediagen: writes the game's media pack into a folder (the repository's media/ or any
// other), laid out as the game reads it beside the program, and on request the application
// icons into a folder of their own (the repository's packaging/icons/).
// Usage: mediagen OUTDIR [--sheet FILE.png] [--icons ICONDIR]
#include "composer.h"
#include "credits.h"
#include "icons.h"
#include "pictures.h"
#include "pixelart.h"
#include "sheet.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

constexpr char kUsage[] = "usage: mediagen OUTDIR [--sheet FILE.png] [--icons ICONDIR]\n";

struct Arguments {
    QString outDir;
    QString sheet; // empty: no contact sheet
    QString icons; // empty: no icons
};

std::optional<Arguments> parseArguments(int argc, char *argv[])
{
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--sheet") && i + 1 < argc && args.sheet.isEmpty())
            args.sheet = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--icons") && i + 1 < argc && args.icons.isEmpty())
            args.icons = QString::fromLocal8Bit(argv[++i]);
        else if (!arg.startsWith(QLatin1Char('-')) && args.outDir.isEmpty())
            args.outDir = arg;
        else
            return std::nullopt;
    }
    if (args.outDir.isEmpty())
        return std::nullopt;
    return args;
}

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

// The contact sheet and the table of sounds and tracks, for a person to check the pack.
bool writeSheet(const QString &path, const QList<mediagen::MediaFile> &pack)
{
    const QImage sheet = mediagen::contactSheet(pack);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !sheet.save(path, "PNG")) {
        std::fprintf(stderr, "mediagen: cannot write the contact sheet %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s", qPrintable(mediagen::mediaReport(pack)));
    std::printf("mediagen: wrote the contact sheet %s (%dx%d)\n", qPrintable(path), sheet.width(), sheet.height());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Arguments> args = parseArguments(argc, argv);
    if (!args) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    QList<mediagen::MediaFile> pack;
    try {
        mediagen::makePictures(pack);
        mediagen::makeSounds(pack);
        mediagen::makeMusic(pack);
        mediagen::makeCredits(pack);
        if (!writeAll(args->outDir, pack))
            return 1;
        std::printf("mediagen: wrote %lld files to %s\n", static_cast<long long>(pack.size()), qPrintable(args->outDir));
        if (!args->sheet.isEmpty() && !writeSheet(args->sheet, pack))
            return 1;
        if (!args->icons.isEmpty()) {
            QList<mediagen::MediaFile> icons;
            mediagen::makeIcons(icons);
            if (!writeAll(args->icons, icons))
                return 1;
            std::printf("mediagen: wrote %lld icons to %s\n", static_cast<long long>(icons.size()), qPrintable(args->icons));
        }
    } catch (const std::runtime_error &e) { // a broken art file or voice source
        std::fprintf(stderr, "mediagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
