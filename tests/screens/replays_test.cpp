// The replay browser: its list of a small folder, deleting (only once the player said yes), renaming,
// playing from the list and coming back to it, the keyboard alone, the file manager, and the end of
// a playback's Watch Again.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "replay/replay_file.h"
#include "screens/frmEndgame.h"
#include "screens/frmReplays.h"
#include "screens/frmSplash.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The expected names, score and 12 throws in these tests are read off this one recording, so
// exchanging the file means changing those expectations too. BRONTIX_SOURCE_DIR has to be a string
// literal, because it is joined to the path at compile time.
const QString kGolden = QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/gunner-vs-veteran.brontix2-replay");
// 1,800,000 ms, the bound given to runUntil while a whole match plays back.
constexpr std::int64_t kPlaybackLimitMs = 30 * 60 * 1000;

// A folder of three replays: the golden "1 vs 1" match (newest), one of a newer version, and a
// damaged one (oldest).
class ReplaysTest : public screentest::ScreenTest {
protected:
    // Files, folder and question handler are all in place before a test opens the list. The base
    // class goes first, so that what is set here is laid over its fresh state.
    void SetUp() override
    {
        screentest::ScreenTest::SetUp();
        QFile golden(kGolden);
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        const QByteArray bytes = golden.readAll();
        // Keeps the header line with its newline and drops the throws. The file is still refused
        // for its format, not for the cut, because the test expects the newer-version reason.
        QByteArray future = bytes.left(bytes.indexOf('\n') + 1);
        // Matches the header's exact spelling, without a space after the colon. If the text were
        // not found, replace would change nothing and the row would no longer count as a newer
        // version's.
        future.replace("\"format\":1", "\"format\":2");
        // The hours 3, 2 and 1 fix the order of the list: match is row 0, newer row 1 and broken
        // row 2. The tests below choose rows by these numbers.
        put(QStringLiteral("match.brontix2-replay"), bytes, 3);
        put(QStringLiteral("newer.brontix2-replay"), future, 2);
        put(QStringLiteral("broken.brontix2-replay"), "{\"kind\":\"header\",\"format\":1}\n", 1);
        frmReplays::setFolder(m_dir.path());
        // Stands in for the question box: it notes "title: text" and answers with m_answer at the
        // moment of asking, so a test can change its answer between two clicks.
        platform::setQuestionHandler([this](const QString& text, const QString& title) {
            m_questions << title + QStringLiteral(": ") + text;
            return m_answer;
        });
    }
    void TearDown() override
    {
        // The handlers hold references to this fixture or to locals of a test body that has
        // already returned, so they are taken out before the base class tears down. The folder and
        // the place to return to are static as well and would carry over into the next test.
        platform::setQuestionHandler({});
        platform::setFileManagerHandler({});
        frmReplays::setFolder(QString());
        frmBrontix::returnAfterPlayback({});
        screentest::ScreenTest::TearDown();
    }
    // Writes a file into the test's folder, replacing one of the same name, and dates it to the
    // half hour after the given hour.
    void put(const QString& name, const QByteArray& bytes, int hour)
    {
        QFile f(m_dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // The time is set in a second opening, after the first has flushed its data, since a later
        // write would move it again. ReadWrite keeps the contents, where WriteOnly would empty the
        // file.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(modified(hour), QFileDevice::FileModificationTime);
    }
    // A fixed time in UTC, so hour 3 gives 03:30 whatever the machine's zone. The hour must be 0
    // to 23 for a valid time.
    static QDateTime modified(int hour) { return QDateTime(QDate(2027, 1, 4), QTime(hour, 30), Qt::UTC); }
    // Extra files have to be in the folder before this call, or the test must call refreshList
    // itself.
    frmReplays* openList()
    {
        frmReplays* list = frmReplays::get();
        list->show();
        platform::runFor(1);
        return list;
    }
    // The row must exist: topLevelItem gives null past the end, which is why the tests assert the
    // count first.
    QString row(frmReplays* list, int r, int column) const { return list->lstReplays->topLevelItem(r)->text(column); }

    // Made anew with each test's fixture object and removed with it, so renames and deletions do
    // not reach the next test.
    QTemporaryDir m_dir;
    QStringList m_questions;
    // No by default: a test that does not set it has its deletions refused.
    bool m_answer = false;
};

} // namespace

TEST_F(ReplaysTest, TheListShowsTheNewestFirstWithItsFieldsAndWhyAFileCannotBePlayed)
{
    frmReplays* list = openList();
    ASSERT_EQ(list->lstReplays->topLevelItemCount(), 3);
    // The file's time is set in UTC and shown in local time, so the expectation is converted too
    // and holds in any time zone.
    EXPECT_EQ(row(list, 0, frmReplays::colDate), modified(3).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    EXPECT_EQ(row(list, 0, frmReplays::colPlayers), QStringLiteral("Anna (Computer: Gunner) vs Ben (Computer: Veteran)"));
    EXPECT_EQ(row(list, 0, frmReplays::colGame), QStringLiteral("1 vs 1, frag limit 2"));
    EXPECT_EQ(row(list, 0, frmReplays::colResult), QStringLiteral("Ben won 2 - 0"));
    EXPECT_EQ(row(list, 0, frmReplays::colLength), QStringLiteral("12 throws"));
    EXPECT_EQ(row(list, 1, frmReplays::colResult), QStringLiteral("Cannot be played"));
    EXPECT_EQ(row(list, 2, frmReplays::colPlayers), QStringLiteral("broken.brontix2-replay")) << "no header: its name";
    EXPECT_EQ(row(list, 2, frmReplays::colResult), QStringLiteral("Cannot be played"));

    EXPECT_EQ(list->chosenRow(), 0) << "the newest chosen";
    EXPECT_EQ(list->lblDetails->text(), QStringLiteral("Anna (Classic Brontix, Computer: Gunner) vs Ben (Robo Brontix, Computer: Veteran)\n"
                                                       "1 vs 1, frag limit 2. Ben won 2 - 0. 12 throws.\n"
                                                       "File: match.brontix2-replay"));
    list->chooseRow(1);
    EXPECT_TRUE(list->lblDetails->text().contains(QStringLiteral("Cannot be played: This replay was made by a newer version of Brontix 2")))
        << list->lblDetails->text().toStdString();
    list->chooseRow(2);
    EXPECT_TRUE(list->lblDetails->text().contains(QStringLiteral("Cannot be played: The replay is damaged at line 1:")))
        << list->lblDetails->text().toStdString();
    // Row 2, the damaged file, is still chosen here. Play has to answer with a message box and
    // leave no battle window behind.
    screentest::click(list->cmdPlay);
    ASSERT_EQ(testsupport::messageBoxes().size(), 1) << "why, and nothing opens";
    EXPECT_TRUE(testsupport::messageBoxes().first().contains(QStringLiteral("damaged at line 1")));
    EXPECT_EQ(frmBrontix::current(), nullptr);
}

TEST_F(ReplaysTest, TheResultAndTheLengthReadAsAPlayerSaysThem)
{
    replay::ListedReplay r;
    r.header = replay::Header{};
    // Game type 2 is two against two: the first two players form one side and the last two the
    // other, as the expected "Anna & Ben" and "Cleo & Dan" show.
    r.header->settings.intGameType = 2;
    r.header->settings.intFragLimit = 2;
    // The last number is who plays the seat: 0 adds nothing to the name, 2 reads "Computer:
    // Gunner".
    r.header->players = {{QStringLiteral("Anna"), QStringLiteral("A"), 0}, {QStringLiteral("Ben"), QStringLiteral("B"), 2},
                         {QStringLiteral("Cleo"), QStringLiteral("C"), 0}, {QStringLiteral("Dan"), QStringLiteral("D"), 0}};
    struct Case {
        bool complete;
        std::array<std::int16_t, 2> won;
        bool result;
        int throws;
        std::int64_t seconds;
        const char* resultText;
        const char* lengthText;
    };
    // Minutes are rounded to the nearest, but never below one: 440 s is 7.3 and gives 7, 89 s
    // gives 1, 90 s gives 2, and 20 s still gives 1. Seconds of -1 leave the minutes out, and
    // throws of -1 leave the whole length empty. A match with an incomplete result reads "Left
    // at", one with no result "Not finished".
    const Case cases[] = {
        {true, {2, 1}, true, 1, -1, "Anna & Ben won 2 - 1", "1 throw"},
        {true, {0, 2}, true, 12, 440, "Cleo & Dan won 2 - 0", "12 throws, 7 min"},
        {false, {1, 0}, true, 3, 20, "Left at 1 - 0", "3 throws, 1 min"},
        {false, {0, 0}, true, 2, 89, "Left at 0 - 0", "2 throws, 1 min"},
        {false, {0, 0}, false, 5, 90, "Not finished", "5 throws, 2 min"},
        {false, {0, 0}, false, -1, 90, "Not finished", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resultText);
        // The same record serves all cases, so the result of the case before must go, or "Not
        // finished" would never be reached.
        r.result.reset();
        if (c.result)
            r.result = replay::Result{c.complete, c.won, {0, 0, 0, 0}, {0, 0, 0, 0}};
        r.throws = c.throws;
        r.seconds = c.seconds;
        EXPECT_EQ(frmReplays::resultText(r), QString::fromUtf8(c.resultText));
        EXPECT_EQ(frmReplays::lengthText(r), QString::fromUtf8(c.lengthText));
    }
    EXPECT_EQ(frmReplays::playersText(*r.header, true),
              QStringLiteral("Anna (A) & Ben (B, Computer: Gunner) vs Cleo (C) & Dan (D)"));
}

TEST_F(ReplaysTest, DeleteAsksFirstAndDeletesOnlyOnYes)
{
    frmReplays* list = openList();
    list->chooseRow(1);
    m_answer = false;
    screentest::click(list->cmdDelete);
    ASSERT_EQ(m_questions.size(), 1);
    EXPECT_EQ(m_questions.first(), QStringLiteral("Delete Replay: Delete the replay newer.brontix2-replay? It cannot be brought back."));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("newer.brontix2-replay"))));
    EXPECT_EQ(list->lstReplays->topLevelItemCount(), 3);

    // The refusal left row 1 chosen, so the second click asks about the same file.
    m_answer = true;
    screentest::click(list->cmdDelete);
    EXPECT_EQ(m_questions.size(), 2);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("newer.brontix2-replay"))));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("match.brontix2-replay"))));
    // Must stop the test on a wrong count, because listed()[1] is read below. The damaged file
    // moves up from row 2 to row 1.
    ASSERT_EQ(list->lstReplays->topLevelItemCount(), 2);
    EXPECT_EQ(list->chosenRow(), 1) << "the row that took its place";
    EXPECT_EQ(QFileInfo(list->listed()[1].path).fileName(), QStringLiteral("broken.brontix2-replay"));
}

TEST_F(ReplaysTest, RenameRefusesClashesAndInvalidNamesAndKeepsTheExtension)
{
    // Hour 0 makes it the oldest, so it joins at the end and match stays row 0. Its two bytes are
    // checked again below to show that a refused rename left it alone.
    put(QStringLiteral("Final.brontix2-replay"), "x\n", 0);
    frmReplays* list = openList();
    list->chooseRow(0); // match
    struct Case {
        const char* typed;
        const char* refusal; // empty: renamed
    };
    // Final is refused with and without the extension, and both times under the same full name: a
    // typed extension is not added twice. In "tab\there" the escape is a tab character, followed
    // by "here".
    const Case refused[] = {
        {"", "A replay needs a name."},
        {"   ", "A replay needs a name."},
        {".hidden", "A name cannot begin with a dot: the file would be hidden."},
        {"a/b", "A name cannot hold a slash, a backslash or a control character."},
        {"tab\there", "A name cannot hold a slash, a backslash or a control character."},
        {"Final", "There is already a file named Final.brontix2-replay."},
        {"Final.brontix2-replay", "There is already a file named Final.brontix2-replay."},
        {"newer", "There is already a file named newer.brontix2-replay."},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        // renameChosen returns the reason for a refusal, or an empty string once the file is
        // renamed.
        EXPECT_EQ(list->renameChosen(QString::fromUtf8(c.typed)), QString::fromUtf8(c.refusal));
        EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("match.brontix2-replay"))));
    }
    // 256 characters are already over the 255 bytes Linux file systems commonly allow for a name,
    // before the extension is added.
    EXPECT_EQ(list->renameChosen(QString(256, QLatin1Char('x'))), QStringLiteral("The name is too long."));
    EXPECT_EQ(QFile(m_dir.filePath(QStringLiteral("Final.brontix2-replay"))).size(), 2) << "never overwritten";

    // The first name gets the extension added. The second is then the file's own present name,
    // which must count as a success and not as a clash with itself.
    for (const char* typed : {"Ben's \u00fcber final", "Ben's \u00fcber final.brontix2-replay"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(list->renameChosen(QString::fromUtf8(typed)), QString());
        const QString renamed = m_dir.filePath(QString::fromUtf8("Ben's \u00fcber final.brontix2-replay"));
        EXPECT_TRUE(QFile::exists(renamed));
        // A chosen row of -1 would turn into a huge index in the cast below.
        ASSERT_GE(list->chosenRow(), 0);
        EXPECT_EQ(list->listed()[static_cast<std::size_t>(list->chosenRow())].path, renamed) << "still chosen";
    }
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("match.brontix2-replay"))));
}

// From the title to a playback and back by keys alone: R opens the list, Tab runs through it, F2
// renames, Escape gives a rename up, Delete asks, Enter plays, Escape closes the list.
TEST_F(ReplaysTest, TheKeyboardAloneReachesEverything)
{
    frmSplash* title = frmSplash::get();
    title->show();
    platform::runFor(1);
    EXPECT_EQ(title->cmdReplays->geometry(), QRect(195, 152, 57, 21));
    for (const QPushButton* other : {title->cmdExit, title->cmdJoin, title->cmdStart})
        EXPECT_FALSE(other->geometry().intersects(title->cmdReplays->geometry()));
    QTest::keyClick(title, Qt::Key_R);
    platform::runFor(1);
    frmReplays* list = frmReplays::current();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(frmSplash::current(), nullptr);
    EXPECT_EQ(list->focusWidget(), list->lstReplays);

    const QWidget* order[] = {list->cmdPlay, list->cmdRename, list->cmdDelete, list->cmdFolder, list->cmdClose, list->lstReplays};
    for (const QWidget* next : order) {
        // The key goes to whichever control has the focus, as each Tab moves it on. The last step
        // wraps from Close to the list.
        QTest::keyClick(list->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(list->focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(list->lstReplays, Qt::Key_Down);
    EXPECT_EQ(list->chosenRow(), 1);
    // Back to row 0, the match that can be played, which the rename and the playback below rely
    // on.
    QTest::keyClick(list->lstReplays, Qt::Key_Up);

    QTest::keyClick(list->lstReplays, Qt::Key_F2);
    EXPECT_TRUE(list->renaming());
    EXPECT_EQ(list->focusWidget(), list->txtName);
    EXPECT_EQ(list->txtName->text(), QStringLiteral("match"));
    QTest::keyClick(list->txtName, Qt::Key_Escape);
    EXPECT_FALSE(list->renaming());
    EXPECT_EQ(frmReplays::current(), list) << "Escape gave up the rename only";
    QTest::keyClick(list->lstReplays, Qt::Key_F2);
    list->txtName->setText(QStringLiteral("Kept"));
    QTest::keyClick(list->txtName, Qt::Key_Return);
    platform::runFor(1);
    EXPECT_FALSE(list->renaming());
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Kept.brontix2-replay"))));

    // m_answer is still false, so the file stays and can be played next.
    QTest::keyClick(list->lstReplays, Qt::Key_Delete);
    EXPECT_EQ(m_questions.size(), 1) << "Delete asks";
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Kept.brontix2-replay"))));

    QTest::keyClick(list->lstReplays, Qt::Key_Return);
    platform::runFor(1);
    frmBrontix* b = frmBrontix::current();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isPlayback());
    EXPECT_EQ(frmReplays::current(), nullptr);
    b->unload(); // the record's end, a departure or the close box: back to the list
    platform::runFor(1);
    // The list was closed when playback began, so the old pointer is stale and the new window has
    // to be fetched.
    list = frmReplays::current();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(platform::programEnded());
    EXPECT_EQ(list->listed()[static_cast<std::size_t>(list->chosenRow())].path, m_dir.filePath(QStringLiteral("Kept.brontix2-replay")));

    QTest::keyClick(list->lstReplays, Qt::Key_Escape);
    platform::runFor(1);
    EXPECT_EQ(frmReplays::current(), nullptr);
    ASSERT_NE(frmSplash::current(), nullptr);
    EXPECT_TRUE(screentest::shown(frmSplash::current()));

    // The close box goes back to the title too, not out of the program.
    frmSplash::current()->cmdReplays_Click();
    ASSERT_NE(frmReplays::current(), nullptr);
    frmReplays::current()->close();
    platform::runFor(1);
    EXPECT_EQ(frmReplays::current(), nullptr);
    EXPECT_FALSE(platform::programEnded());
    ASSERT_NE(frmSplash::current(), nullptr);
    EXPECT_TRUE(screentest::shown(frmSplash::current()));
}

// Played from the list: its pause's Leave and its end's Leave come back to the list; Watch Again
// plays the same match from its start to the same end.
TEST_F(ReplaysTest, APlaybackFromTheListEndsWithWatchAgainAndComesBackToIt)
{
    frmReplays* list = openList();
    screentest::click(list->cmdPlay);
    frmBrontix* b = frmBrontix::current();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isPlayback());
    // Taken from the record before anything plays, as the measure for the state the second viewing
    // ends in.
    const std::uint64_t lastHash = b->matchRecord().throws.back().hash;
    // Jumping to the position after the last throw brings up the end dialog without playing the
    // match through.
    ASSERT_TRUE(b->seekTo(b->playbackThrows()));
    frmEndgame* end = frmEndgame::current();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->use(), frmEndgame::Use::ReplayEnd);
    EXPECT_EQ(end->lblCaption->text(), QStringLiteral("Replay Ended"));
    EXPECT_EQ(end->cmdPlay->text(), QStringLiteral("Watch Again"));
    EXPECT_EQ(end->cmdCredits->text(), QStringLiteral("Leave"));
    EXPECT_EQ(end->cmdQuit->text(), QStringLiteral("Quit"));
    EXPECT_EQ(end->cmdPlay->geometry(), QRect(7, 49, 73, 23)) << "where Play Again stands";

    screentest::click(end->cmdPlay);
    platform::runFor(1);
    EXPECT_EQ(frmEndgame::current(), nullptr);
    EXPECT_EQ(b->playbackPosition(), 0) << "from the start";
    EXPECT_FALSE(b->blnMatchOver);
    EXPECT_TRUE(b->tmrPlayback.isEnabled()) << "and playing";
    EXPECT_TRUE(b->picUI->isEnabled());
    screentest::tapKey(platform::vk::Key0 + 8);
    // Waits for the dialog as well as the last throw, since the lines below use
    // frmEndgame::current() without a check.
    ASSERT_TRUE(platform::runUntil([&] { return b->playbackFinished() && frmEndgame::current(); }, kPlaybackLimitMs));
    EXPECT_EQ(b->stateHash(), lastHash) << "to the same end";
    EXPECT_EQ(frmEndgame::current()->use(), frmEndgame::Use::ReplayEnd);

    screentest::click(frmEndgame::current()->cmdCredits); // Leave
    platform::runFor(1);
    EXPECT_EQ(frmBrontix::current(), nullptr);
    EXPECT_FALSE(platform::programEnded());
    ASSERT_NE(frmReplays::current(), nullptr);
    EXPECT_EQ(frmReplays::current()->chosenRow(), 0);
}

TEST_F(ReplaysTest, ShowInFolderOpensTheFileManagerOnTheFolderOrSaysItCouldNot)
{
    QStringList opened;
    bool opens = true;
    // Captures by reference, so setting opens to false later makes the same handler report a
    // failure.
    platform::setFileManagerHandler([&](const QString& folder) {
        opened << folder;
        return opens;
    });
    frmReplays* list = openList();
    screentest::click(list->cmdFolder);
    EXPECT_EQ(opened, QStringList{m_dir.path()});
    opens = false;
    screentest::click(list->cmdFolder);
    EXPECT_EQ(list->lblStatus->text(), QStringLiteral("No file manager could be opened on %1.").arg(m_dir.path()));
}

// A replay whose name is not valid UTF-8 (copied from an older system, say) is listed under its name
// with a stand-in for the bytes that do not decode, plays, and is renamed and deleted as itself.
TEST_F(ReplaysTest, AReplayWhoseNameIsNotUtf8IsListedPlayedRenamedAndDeleted)
{
    QFile golden(kGolden);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray bytes = golden.readAll();
    const QByteArray folder = QFile::encodeName(m_dir.path());
    // Uses the system calls with raw bytes, because a QString cannot carry a name that does not
    // decode. O_EXCL makes it fail if the file is already there.
    const auto make = [&](const QByteArray& raw) {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
        ::close(fd);
    };
    const auto exists = [](const QByteArray& raw) { return ::access(raw.constData(), F_OK) == 0; };
    // The row of the one entry reached through a handle.
    const auto handleRow = [](const frmReplays* list) {
        // Such an entry is told by its path through /proc/self/fd. Its row is searched for because
        // make sets no file time, so its place in the list is not fixed; -1 means there is none.
        for (std::size_t r = 0; r < list->listed().size(); ++r)
            if (list->listed()[r].path.startsWith(QStringLiteral("/proc/self/fd/")))
                return static_cast<int>(r);
        return -1;
    };
    const QByteArray latin1 = folder + "/caf\xe9.brontix2-replay"; // e-acute in Latin-1
    make(latin1);
    frmReplays* list = openList();
    ASSERT_EQ(list->lstReplays->topLevelItemCount(), 4);
    ASSERT_GE(handleRow(list), 0);
    list->chooseRow(handleRow(list));
    // Refers into the list's own entries, so it is not to be used once Play has closed that
    // window.
    const replay::ListedReplay& chosen = list->listed()[static_cast<std::size_t>(list->chosenRow())];
    EXPECT_TRUE(chosen.playable()) << chosen.unplayable.toStdString();
    EXPECT_EQ(chosen.throws, 12);
    EXPECT_TRUE(list->lblDetails->text().endsWith(QString::fromUtf8("File: caf\uFFFD.brontix2-replay")))
        << list->lblDetails->text().toStdString();

    screentest::click(list->cmdPlay);
    frmBrontix* b = frmBrontix::current();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->playbackThrows(), 12);
    b->unload();
    platform::runFor(1);
    list = frmReplays::current();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->chosenRow(), handleRow(list)) << "back with it chosen";

    // The new name decodes, so the file is afterwards found by its ordinary path and its old bytes
    // are gone from the folder.
    EXPECT_EQ(list->renameChosen(QStringLiteral("Cafe")), QString());
    EXPECT_FALSE(exists(latin1));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Cafe.brontix2-replay"))));

    // The byte 0xff cannot occur in UTF-8 at all.
    const QByteArray undecodable = folder + "/\xff.brontix2-replay";
    make(undecodable);
    // The file was made while the list was open, so the list must read the folder again to show
    // it.
    list->refreshList();
    ASSERT_GE(handleRow(list), 0);
    list->chooseRow(handleRow(list));
    m_answer = true;
    screentest::click(list->cmdDelete);
    EXPECT_FALSE(exists(undecodable));
    // Five rows before the deletion, four after: match, newer, broken and the renamed Cafe.
    EXPECT_EQ(list->lstReplays->topLevelItemCount(), 4);
}
