// The media reader: only regular files within their bound are read, anything else is refused at
// once as if missing.
#include "platform/media_file.h"
#include "platform/picturebox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the media readers against real entries built in a temporary folder, one table row per kind
// of entry or picture. A refusal shows as an empty optional, an invalid QSize or a null picture,
// depending on the function, and is distinct from an empty file, which reads as an empty array.
// FIFOs and endless devices are among the cases because opening or reading one the ordinary way
// could hang the program, so a reader that tried would stall the test, not fail it.
constexpr std::int64_t kLimit = 1000;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // f closes when it goes out of scope, so the bytes are in the file before a reader opens it.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct EntryCase {
    const char* name;
    std::function<bool(const QString& path)> make;
    std::optional<QByteArray> expected; // nullopt: refused
};

const QByteArray kSmall("BM a small file\r\n", 17);

// The rows copy kSmall as they are built, so it has to be defined above them in this file.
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
         // ftruncate sets the length without writing data, so the 2 GB take up almost no disk. 2LL
         // keeps the product in 64 bits: 2147483648 is one more than a 32-bit int holds.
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
        // A fresh name for each row, since mkdir, mkfifo and link fail on a path already taken.
        const QString path = dir.filePath(QStringLiteral("entry%1").arg(n++));
        ASSERT_TRUE(c.make(path));
        EXPECT_EQ(platform::readMediaFile(path, kLimit), c.expected);
        // The head of the same entry: its first bytes, or refused alike.
        const std::optional<QByteArray> head = platform::readMediaHead(path, 4, kLimit);
        // The bound applies to the whole file even when 4 bytes are wanted: 1001 bytes are
        // refused, 1000 give their first 4, and an empty file gives an empty array.
        EXPECT_EQ(head, c.expected ? std::optional<QByteArray>(c.expected->left(4)) : std::nullopt);
    }
}

TEST(MediaFileTest, AnEmptyPathIsRefused)
{
    EXPECT_EQ(platform::readMediaFile(QString(), kLimit), std::nullopt);
    EXPECT_EQ(platform::readMediaHead(QString(), 4, kLimit), std::nullopt);
}

namespace {

// A 24-bit BMP header (54 bytes) declaring width x height, followed by body bytes of pixel data.
QByteArray bmpHeader(qint32 width, qint32 height, int body)
{
    QByteArray b(54, '\0');
    // BMP numbers are little-endian whatever the machine; fields not set below stay zero.
    const auto put32 = [&b](int at, qint32 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54 + body);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    b[26] = 1;
    b[28] = 24;
    return b + QByteArray(body, '\x7f');
}

} // namespace

// The player screen measures bitmaps by their headers: the size declared, whatever the body holds.
TEST(MediaFileTest, APicturesSizeComesFromItsHeader)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize size;
    };
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 3 bytes make 9, stored as 12, hence 2
    // * 12. The oversized file is 54 bytes over the limit, the length of its header.
    const Case cases[] = {
        {"a whole bitmap", bmpHeader(3, 2, 2 * 12), QSize(3, 2)},
        {"a header with no pixels", bmpHeader(35, 45, 0), QSize(35, 45)},
        {"a top-down bitmap", bmpHeader(35, -45, 0), QSize(35, 45)},
        {"a header claiming 5000 x 5000", bmpHeader(5000, 5000, 0), QSize(5000, 5000)},
        {"garbage", QByteArray("not a picture at all"), QSize()},
        {"too big a file", bmpHeader(1, 1, int(platform::kMaxPictureFileBytes)), QSize()},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("p%1.bmp").arg(n++));
        ASSERT_TRUE(writeFile(path, c.bytes));
        EXPECT_EQ(platform::pictureFileSize(path), c.size);
    }
    const QString fifo = dir.filePath(QStringLiteral("fifo.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(platform::pictureFileSize(fifo).isValid());
}

// A picture larger than the bound asked for counts as unreadable; within it, it loads.
TEST(MediaFileTest, APictureBeyondItsBoundIsNotLoaded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("marker.bmp"));
    ASSERT_TRUE(writeFile(path, bmpHeader(40, 30, 30 * 120)));
    EXPECT_EQ(platform::loadPicture(path).size(), QSize(40, 30));
    EXPECT_EQ(platform::loadPicture(path, QSize(40, 30)).size(), QSize(40, 30));
    // One pixel too narrow, then one too low: exceeding the bound in either direction alone is
    // enough.
    EXPECT_TRUE(platform::loadPicture(path, QSize(39, 30)).isNull());
    EXPECT_TRUE(platform::loadPicture(path, QSize(40, 29)).isNull());
}
