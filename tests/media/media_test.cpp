// The committed media pack is what mediagen makes today, byte for byte, with or without
// the contact sheet, the committed icons are what it draws today, and its credits text has
// the layout the credits screen reads.
#include "media_files.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace mediatest;

// mediagen writes about a hundred small files; a minute is far beyond what it needs
// and only guards against a hung generator.
constexpr int kGeneratorLimitMs = 60000;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct GeneratorRun {
    int exitCode = -1;
    QByteArray out, err;
};

GeneratorRun runGenerator(const QStringList &arguments)
{
    QProcess generator;
    generator.start(QStringLiteral(BRONTIX_MEDIAGEN), arguments);
    GeneratorRun run;
    if (!generator.waitForFinished(kGeneratorLimitMs) || generator.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "mediagen did not finish";
        return run;
    }
    run.exitCode = generator.exitCode();
    run.out = generator.readAllStandardOutput();
    run.err = generator.readAllStandardError();
    return run;
}

void expectSameAsCommitted(const QString &dir)
{
    const QStringList made = filesBelow(dir);
    const QStringList committed = filesBelow(mediaDir());
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(made, committed) << "remake the pack: mediagen " << mediaDir().toStdString();
    for (const QString &file : made) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(readFile(QDir(dir).filePath(file)) == readFile(QDir(mediaDir()).filePath(file)))
            << "differs from the committed file";
    }
}

TEST(MediaPack, GeneratorRemakesTheCommittedPackByteForByte)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const GeneratorRun run = runGenerator({out.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    expectSameAsCommitted(out.path());
}

// The sheet is a person's check of the pack: asking for it changes no file of the pack,
// and the committed docs/contact-sheet.png shows what the pack holds today.
TEST(MediaPack, ContactSheetLeavesThePackAloneAndMatchesTheCommittedSheet)
{
    QTemporaryDir out, docs;
    ASSERT_TRUE(out.isValid() && docs.isValid());
    const QString sheetPath = docs.filePath(QStringLiteral("sheet/contact.png"));
    const GeneratorRun run = runGenerator({out.path(), QStringLiteral("--sheet"), sheetPath});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    expectSameAsCommitted(out.path());
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("contact.png")))) << "the sheet is not part of the pack";

    const QImage sheet(sheetPath, "PNG");
    ASSERT_FALSE(sheet.isNull());
    const QImage committed(QStringLiteral(BRONTIX_SOURCE_DIR "/docs/contact-sheet.png"), "PNG");
    EXPECT_TRUE(sheet.convertToFormat(QImage::Format_RGB32) == committed.convertToFormat(QImage::Format_RGB32))
        << "remake docs/contact-sheet.png: mediagen media --sheet docs/contact-sheet.png";

    // 4x nearest neighbour: every 4 x 4 block is one colour. White, the sprites'
    // transparent colour, never shows; the sky, the building grey and the lit window do.
    ASSERT_EQ(sheet.width() % 4, 0);
    ASSERT_EQ(sheet.height() % 4, 0);
    const QImage rgb = sheet.convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> colours;
    int mixedBlocks = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            colours.insert(rgb.pixel(x, y));
            mixedBlocks += rgb.pixel(x, y) != rgb.pixel(x - x % 4, y - y % 4);
        }
    EXPECT_EQ(mixedBlocks, 0);
    EXPECT_FALSE(colours.count(qRgb(255, 255, 255))) << "white left opaque";
    EXPECT_TRUE(colours.count(qRgb(150, 150, 150))) << "the building";
    EXPECT_TRUE(colours.count(qRgb(229, 244, 182))) << "the lit window";
    EXPECT_TRUE(colours.count(qRgb(3, 61, 155))) << "the top of the day sky";

    // The table: a line for every sound and every track, the track with its table length.
    const QString table = QString::fromUtf8(run.out);
    for (const QString &file : filesBelow(mediaDir())) {
        if (file.endsWith(QLatin1String(".wav")) || file.endsWith(QLatin1String(".au"))) {
            const QString name = file.section(QLatin1Char('/'), -1);
            EXPECT_TRUE(table.contains(QRegularExpression(QStringLiteral("^%1 +\\d+\\.\\d{3} +-\\d+\\.\\d\\d +\\d+\\.\\d +\\d+\\.\\d$")
                                                               .arg(QRegularExpression::escape(name)),
                                                           QRegularExpression::MultilineOption)))
                << name.toStdString();
        }
    }
    EXPECT_TRUE(table.contains(QRegularExpression(QStringLiteral("^1\\.mid +232\\.00 +233$"), QRegularExpression::MultilineOption)));
    EXPECT_TRUE(table.contains(QRegularExpression(QStringLiteral("^21\\.mid +23\\.00 +24$"), QRegularExpression::MultilineOption)));
}

// The icons are pictures, compared by pixel so that another zlib cannot fail the test. The
// window icon (packaging/brontix2.png) is the 48 pixel one.
TEST(MediaPack, GeneratorRedrawsTheCommittedIconsAndLeavesThePackAlone)
{
    QTemporaryDir out, icons;
    ASSERT_TRUE(out.isValid() && icons.isValid());
    const GeneratorRun run = runGenerator({out.path(), QStringLiteral("--icons"), icons.path()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    expectSameAsCommitted(out.path());

    const QString committedDir = QStringLiteral(BRONTIX_SOURCE_DIR "/packaging/icons");
    const QStringList made = filesBelow(icons.path());
    EXPECT_EQ(made, filesBelow(committedDir));
    EXPECT_TRUE(made.contains(QStringLiteral("512x512.png")));
    for (const QString &file : made) {
        SCOPED_TRACE(file.toStdString());
        const QImage fresh(icons.filePath(file), "PNG");
        const QImage committed(QDir(committedDir).filePath(file), "PNG");
        ASSERT_FALSE(fresh.isNull());
        EXPECT_TRUE(fresh.convertToFormat(QImage::Format_ARGB32) == committed.convertToFormat(QImage::Format_ARGB32))
            << "remake the icons: mediagen media --icons packaging/icons";
    }
    const QImage window(QStringLiteral(BRONTIX_SOURCE_DIR "/packaging/brontix2.png"), "PNG");
    const QImage icon48(QDir(committedDir).filePath(QStringLiteral("48x48.png")), "PNG");
    EXPECT_TRUE(window.convertToFormat(QImage::Format_ARGB32) == icon48.convertToFormat(QImage::Format_ARGB32))
        << "copy packaging/icons/48x48.png to packaging/brontix2.png";
}

TEST(MediaPack, GeneratorWithWrongArgumentsFailsWithItsUsage)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QStringList cases[] = {
        {},
        {QStringLiteral("--sheet")},
        {out.path(), QStringLiteral("--sheet")},
        {QStringLiteral("--sheet"), out.filePath(QStringLiteral("s.png"))},
        {out.path(), QStringLiteral("--loud")},
        {out.path(), out.path()},
        {out.path(), QStringLiteral("--icons")},
        {QStringLiteral("--icons"), out.filePath(QStringLiteral("icons"))},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const GeneratorRun run = runGenerator(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("usage"));
    }
    EXPECT_TRUE(filesBelow(out.path()).isEmpty()) << "nothing written on a usage error";
}

TEST(Credits, CountLineMatchesTheLinesThatFollowAndEveryLineEndsInCrLf)
{
    const QByteArray text = readMedia(QStringLiteral("Credits.txt"));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(text.endsWith("\r\n"));
    QList<QByteArray> lines = text.split('\n');
    ASSERT_TRUE(lines.last().isEmpty()); // after the final line feed
    lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(lines[i].endsWith('\r')) << "line feed without carriage return";
        lines[i].chop(1);
        EXPECT_FALSE(lines[i].contains('\r'));
        for (char c : lines[i])
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not printable ASCII: " << static_cast<int>(c);
    }
    bool isNumber = false;
    const int count = lines.front().toInt(&isNumber);
    ASSERT_TRUE(isNumber) << "first line: " << lines.front().toStdString();
    EXPECT_EQ(count, lines.size() - 1);
    EXPECT_GE(count, 30);
    EXPECT_LE(count, 60);
    EXPECT_EQ(lines[1], "Brontix 2");
    EXPECT_TRUE(lines.contains("The Brontix 2 team"));
    EXPECT_TRUE(lines.contains(QByteArray()));
}

} // namespace
