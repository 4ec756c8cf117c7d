// Modules in the program's own folder: found and kept loaded, or a reason when the file is missing, is not
// a library or lacks the entry.
#include "support/fixture.h"

#include "platform/module.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kSample = QStringLiteral(BRONTIX_SAMPLE_MODULE);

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
    struct Case {
        QString path;
        const char* entry;
        QString reason; // a part of the reason given
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("absent.so")), "brontix2_sample_entry", QStringLiteral("absent.so is missing.")},
        {dir.path(), "brontix2_sample_entry", QStringLiteral("is missing.")}, // a folder is no module
        {text, "brontix2_sample_entry", QStringLiteral("text.so")},
        {kSample, "brontix2_no_such_entry", QStringLiteral("has no brontix2_no_such_entry.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString why;
        EXPECT_EQ(platform::moduleEntry(c.path, c.entry, why), nullptr);
        EXPECT_TRUE(why.contains(c.reason)) << why.toStdString();
    }
}

TEST(ModuleTest, ModulesSitInTheProgramsOwnFolderWhereverTheMediaAre)
{
    const QString media = platform::programDirectory();
    platform::setProgramDirectory(QStringLiteral("/nowhere"));
    EXPECT_EQ(platform::moduleDirectory(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath() + "/modules");
    platform::setProgramDirectory(media);
}
