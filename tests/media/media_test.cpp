// The committed media pack is what mediagen makes today, byte for byte, and its credits
// text has the layout the credits screen reads.
#include "media_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(MediaPack, GeneratorRemakesTheCommittedPackByteForByte)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(BRONTIX_MEDIAGEN), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(kGeneratorLimitMs)) << "mediagen did not finish";
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList made = filesBelow(out.path());
    const QStringList committed = filesBelow(mediaDir());
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(made, committed) << "remake the pack: mediagen " << mediaDir().toStdString();
    for (const QString &file : made) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(readFile(QDir(out.path()).filePath(file)) == readFile(QDir(mediaDir()).filePath(file)))
            << "differs from the committed file";
    }
}

TEST(MediaPack, GeneratorWithoutAnOutputFolderFailsWithItsUsage)
{
    QProcess generator;
    generator.start(QStringLiteral(BRONTIX_MEDIAGEN), {});
    ASSERT_TRUE(generator.waitForFinished(kGeneratorLimitMs));
    EXPECT_NE(generator.exitCode(), 0);
    EXPECT_TRUE(generator.readAllStandardError().contains("usage"));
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
