// Modules in the program's own folder: found and kept loaded, or a reason when the file is missing, is not
// a library, is damaged or lacks the entry.
#include "support/fixture.h"

#include "platform/module.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

const QString kSample = QStringLiteral(BRONTIX_SAMPLE_MODULE);
const QString kNetwork = QStringLiteral(BRONTIX_NETWORK_MODULE);

// Whether the file at path is mapped into this process.
bool mapped(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
}

} // namespace

TEST(ModuleTest, TheEntryOfALoadedModuleIsFoundAgainAndAgain)
{
    QString why;
    void* entry = platform::moduleEntry(kSample, "brontix2_sample_entry", why);
    ASSERT_NE(entry, nullptr) << why.toStdString();
    EXPECT_EQ(reinterpret_cast<int (*)()>(entry)(), 42);
    EXPECT_EQ(platform::moduleEntry(kSample, "brontix2_sample_entry", why), entry);
    EXPECT_TRUE(why.isEmpty());
}

TEST(ModuleTest, AMissingUnloadableOrIncompleteModuleGivesItsReason)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.so"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    const QString empty = dir.filePath(QStringLiteral("empty.so"));
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const QString fifo = dir.filePath(QStringLiteral("fifo.so"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString path;
        const char* entry;
        QString reason; // a part of the reason given
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("absent.so")), "brontix2_sample_entry", QStringLiteral("absent.so is missing.")},
        {dir.path(), "brontix2_sample_entry", QStringLiteral("is missing.")}, // a folder is no module
        {text, "brontix2_sample_entry", QStringLiteral("text.so")},
        {empty, "brontix2_sample_entry", QStringLiteral("empty.so: file too short")},
        {fifo, "brontix2_sample_entry", QStringLiteral("fifo.so is missing.")}, // never opened to wait for a writer
        {kSample, "brontix2_no_such_entry", QStringLiteral("has no brontix2_no_such_entry.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString why;
        EXPECT_EQ(platform::moduleEntry(c.path, c.entry, why), nullptr);
        EXPECT_TRUE(why.contains(c.reason)) << why.toStdString();
    }
}

// A module cut short or overwritten by a disk that filled during an update: the loader would fault
// mapping it. It is refused with one reason, never mapped here, and the program goes on. Both the
// module as built and as installed, stripped; zeroing the second half of the built one would touch
// only its debugging notes, which the loader never reads.
TEST(ModuleTest, ADamagedModuleIsRefusedWithoutBeingMapped)
{
    QTemporaryDir work;
    const QString strippedPath = work.filePath(QStringLiteral("stripped.so"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(BRONTIX_STRIP), {QStringLiteral("-o"), strippedPath, kNetwork}), 0);
    for (const QString& original : {kNetwork, strippedPath}) {
        QFile real(original);
        ASSERT_TRUE(real.open(QIODevice::ReadOnly));
        const QByteArray whole = real.readAll();
        ASSERT_GT(whole.size(), 200 * 1024);
        const qsizetype half = whole.size() / 2;
        struct Case {
            const char* name;
            QByteArray content;
            bool stripped; // only the stripped module
        };
        const Case cases[] = {
            {"cut to 4 KB", whole.left(4096), false},
            {"cut to 100 KB", whole.left(100 * 1024), false},
            {"cut to half", whole.left(half), false},
            {"only the magic", whole.left(4), false},
            {"its second half zeroed", whole.left(half) + QByteArray(whole.size() - half, '\0'), true},
            {"all but 4 KB zeroed", whole.left(4096) + QByteArray(whole.size() - 4096, '\0'), false},
            {"all but 100 KB zeroed", whole.left(100 * 1024) + QByteArray(whole.size() - 100 * 1024, '\0'), false},
        };
        for (const Case& c : cases) {
            if (c.stripped && original != strippedPath)
                continue;
            SCOPED_TRACE(original.toStdString() + ", " + c.name);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("brontix2-network.so"));
            QFile copy(path);
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            ASSERT_EQ(copy.write(c.content), c.content.size());
            copy.close();
            QString why;
            EXPECT_EQ(platform::moduleEntry(path, "brontix2_network_windows", why), nullptr);
            EXPECT_EQ(why.toStdString(), "the network module is damaged (reinstall the game)");
            EXPECT_FALSE(mapped(path));
        }
    }
}

TEST(ModuleTest, ModulesSitInTheProgramsOwnFolderWhereverTheMediaAre)
{
    const QString media = platform::programDirectory();
    platform::setProgramDirectory(QStringLiteral("/nowhere"));
    EXPECT_EQ(platform::moduleDirectory(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath() + "/modules");
    platform::setProgramDirectory(media);
}
