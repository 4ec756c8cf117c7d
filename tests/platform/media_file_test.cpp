// The media reader: only regular files within their bound are read, anything else is refused at
// once as if missing.
#include "platform/media_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kLimit = 1000;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct EntryCase {
    const char* name;
    std::function<bool(const QString& path)> make;
    std::optional<QByteArray> expected; // nullopt: refused
};

const QByteArray kSmall("BM a small file\r\n", 17);

const EntryCase kEntryCases[] = {
    {"a small file", [](const QString& p) { return writeFile(p, kSmall); }, kSmall},
    {"an empty file", [](const QString& p) { return writeFile(p, {}); }, QByteArray()},
    {"a file of exactly the bound", [](const QString& p) { return writeFile(p, QByteArray(kLimit, 'x')); },
     QByteArray(kLimit, 'x')},
    {"a file one byte over the bound", [](const QString& p) { return writeFile(p, QByteArray(kLimit + 1, 'x')); },
     std::nullopt},
    {"a link to a small file",
     [](const QString& p) { return writeFile(p + ".real", kSmall) && QFile::link(p + ".real", p); }, kSmall},
    {"nothing at all", [](const QString&) { return true; }, std::nullopt},
    {"a dangling link", [](const QString& p) { return QFile::link(p + ".gone", p); }, std::nullopt},
    {"a folder", [](const QString& p) { return QDir().mkdir(p); }, std::nullopt},
    {"a FIFO with no writer", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
     std::nullopt},
    {"a link to an endless device", [](const QString& p) { return QFile::link(QStringLiteral("/dev/zero"), p); },
     std::nullopt},
    {"a sparse file of 2 GB",
     [](const QString& p) {
         const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_CREAT, 0600);
         const bool ok = fd >= 0 && ::ftruncate(fd, 2LL * 1024 * 1024 * 1024) == 0;
         if (fd >= 0)
             ::close(fd);
         return ok;
     },
     std::nullopt},
};

} // namespace

TEST(MediaFileTest, ReadsRegularFilesWithinTheBoundAndRefusesEverythingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("entry%1").arg(n++));
        ASSERT_TRUE(c.make(path));
        EXPECT_EQ(platform::readMediaFile(path, kLimit), c.expected);
        // The head of the same entry: its first bytes, or refused alike.
        const std::optional<QByteArray> head = platform::readMediaHead(path, 4, kLimit);
        EXPECT_EQ(head, c.expected ? std::optional<QByteArray>(c.expected->left(4)) : std::nullopt);
    }
}

TEST(MediaFileTest, AnEmptyPathIsRefused)
{
    EXPECT_EQ(platform::readMediaFile(QString(), kLimit), std::nullopt);
    EXPECT_EQ(platform::readMediaHead(QString(), 4, kLimit), std::nullopt);
}
