// Random numbers, file lists, text files, fonts, message boxes and window helpers.
#include "support/fixture.h"

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/random_stream.h"
#include "platform/system.h"
#include "platform/system_names.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Checks the platform helpers against real files in temporary folders, real widgets and the test
// clock. The class adds nothing to its base fixture, so what the cases share is process-wide
// state: the random base, the program directory, the message box handler, the application font and
// icon. Cases that change the random base, the directory or the handler set it back in their own
// body, because a later case in the same process would otherwise start from the changed value.
class SystemTest : public testsupport::BrontixTest {};

// Takes the stream by reference, so it is left n draws further on and a second call continues the
// sequence instead of repeating it.
std::vector<double> draws(platform::RandomStream& stream, int n)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back(stream.next());
    return out;
}

// Returns void because ASSERT_TRUE needs that; a failed open leaves this helper alone, and the
// calling test carries on. The file is opened without text translation, so line ends land on disk
// exactly as given, and closed by the destructor, so it is complete on return.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(SystemTest, SameSeedSameSequenceInUnitInterval)
{
    platform::RandomStream seven(7);
    const std::vector<double> a = draws(seven, 1000);
    platform::RandomStream again(7);
    // Exact comparison of doubles is intended: the same seed has to give the same bits, not merely
    // close values.
    EXPECT_EQ(draws(again, 1000), a);
    platform::RandomStream eight(8);
    EXPECT_NE(draws(eight, 1000), a);
    double sum = 0;
    for (double v : a) {
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        sum += v;
    }
    // The mean of 1000 uniform draws has a standard error of about 0.009, so 0.05 leaves wide room
    // while still catching a skewed range.
    EXPECT_NEAR(sum / a.size(), 0.5, 0.05);
}

TEST_F(SystemTest, RndIsTheTop53BitsOfMersenneTwister64)
{
    // The 10000th output of a default-seeded (5489) 64-bit Mersenne Twister is 9981545732273789042;
    // its top 53 bits are 4873801627086811 out of 2^53.
    platform::RandomStream stream(5489);
    // Throws away 9999 draws so that the next one is the 10000th. This holds only if each draw
    // uses up exactly one generator output; the shift by 11 bits then gives the expected value,
    // about 0.5411.
    draws(stream, 9999);
    EXPECT_DOUBLE_EQ(stream.next(), 4873801627086811.0 / 9007199254740992.0);
}

TEST_F(SystemTest, ClockSeedRepeatsOnTheVirtualClockAndMixesTheBase)
{
    // Each call builds a new stream from a freshly read seed, so two calls differ only when the
    // seed itself has changed.
    const auto streamOfClock = [] {
        platform::RandomStream stream(platform::clockSeed());
        return draws(stream, 20);
    };
    const std::vector<double> first = streamOfClock();
    EXPECT_EQ(streamOfClock(), first) << "same tick count: same seed";
    platform::setRandomBase(1);
    EXPECT_NE(streamOfClock(), first);
    // Back to base 0 before the clock moves, so that the last comparison differs from the first
    // run by the clock alone.
    platform::setRandomBase(0);
    platform::runFor(1);
    EXPECT_NE(streamOfClock(), first);
}

TEST_F(SystemTest, ListFilesMatchesThePatternAndSortsIgnoringCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Holding both "x.bmp" and "X.bmp" takes a file system that tells letter case apart. The plain
    // "bmp" has no dot and must stay out of "*.bmp".
    for (const char* name : {"b.bmp", "A.bmp", "c.BMP", "a2.bmp", "x.bmp", "X.bmp", "note.txt", "bmp"})
        writeFile(dir.filePath(QString::fromLatin1(name)), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bmp"))); // folders are not listed

    // Whole lists are compared, so order counts: "A.bmp" comes before "a2.bmp" because "." sorts
    // below "2", and names equal but for case still have a fixed order, "X.bmp" before "x.bmp".
    EXPECT_EQ(platform::listFiles(dir.path(), QStringLiteral("*.bmp")),
              (QStringList{"A.bmp", "a2.bmp", "b.bmp", "c.BMP", "X.bmp", "x.bmp"}));
    EXPECT_EQ(platform::listFiles(dir.path(), QStringLiteral("*.txt")), QStringList{"note.txt"});
    EXPECT_TRUE(platform::listFiles(dir.filePath(QStringLiteral("missing")), QStringLiteral("*")).isEmpty());
    // The wildcards: "?" is one character, "*" any run (none included), letter case ignored.
    const struct Case {
        const char* pattern;
        QStringList names;
    } cases[] = {
        {"?.bmp", {"A.bmp", "b.bmp", "c.BMP", "X.bmp", "x.bmp"}},
        {"a*", {"A.bmp", "a2.bmp"}},
        {"*b*p", {"A.bmp", "a2.bmp", "b.bmp", "bmp", "c.BMP", "X.bmp", "x.bmp"}},
        {"*.*.*", {}},
        {"bmp*", {"bmp"}},
        {"NOTE.TXT", {"note.txt"}},
        {"*", {"A.bmp", "a2.bmp", "b.bmp", "bmp", "c.BMP", "note.txt", "X.bmp", "x.bmp"}},
        {"[ab].bmp", {"A.bmp", "b.bmp"}},
    };
    // In "*b*p" the name "bmp" matches with the first star empty and the second taking "m".
    // "*.*.*" needs two dots, which none of the names has.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(platform::listFiles(dir.path(), QString::fromLatin1(c.pattern)), c.names);
    }
}

TEST_F(SystemTest, ReadTextLinesSplitsAtEveryLineEndAndDecodesWindowsLatin)
{
    QTemporaryDir dir;
    const struct Case {
        const char* name;
        // Raw file content. Byte 0x80 tells Windows-1252 from Latin-1: it must become the euro
        // sign, not a control character.
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"LF", "one\ntwo", {"one", "two"}},
        {"CR", "one\rtwo\r", {"one", "two"}},
        {"mixed with empty lines", "a\r\n\r\nb\n\nc", {"a", "", "b", "", "c"}},
        {"8-bit characters", "caf\xE9 \x80 \xFC", {QStringLiteral("caf\u00E9 \u20AC \u00FC")}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
    };
    // A line end closes a line and does not open another: "one\r\ntwo\r\n" gives two lines, and a
    // lone "\r\n" gives one empty line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("t.txt"));
        // The same file is rewritten for each case; opening it for writing truncates it, so
        // nothing of a longer earlier case remains.
        writeFile(path, c.bytes);
        const auto lines = platform::readTextLines(path);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(*lines, c.lines);
    }
    // A missing file gives no value at all, which keeps it apart from an empty file, whose list is
    // present but empty.
    EXPECT_FALSE(platform::readTextLines(dir.filePath(QStringLiteral("missing.txt"))).has_value());
}

TEST_F(SystemTest, ReadTextLinesReadsALongFile)
{
    QTemporaryDir dir;
    QByteArray bytes;
    // Builds 688890 bytes. A CR LF pair taken as two line ends anywhere, such as where two reads
    // meet, would push the count above 100000.
    for (int i = 0; i < 100000; ++i)
        bytes += QByteArray::number(i) + "\r\n";
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    writeFile(path, bytes);
    const auto lines = platform::readTextLines(path);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 100000);
    EXPECT_EQ(lines->first(), QStringLiteral("0"));
    EXPECT_EQ(lines->last(), QStringLiteral("99999"));
}

TEST_F(SystemTest, ProgramDirectoryIsTheExecutablesFolderUnlessSet)
{
    platform::setProgramDirectory(QStringLiteral("/some/where/"));
    EXPECT_EQ(platform::programDirectory(), QStringLiteral("/some/where"));
    // A null string brings back the default, which the next lines check and later cases rely on.
    platform::setProgramDirectory(QString());
    // The canonical path follows symbolic links, so the expected folder is that of the real
    // executable even when it was started through a link.
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    EXPECT_EQ(platform::programDirectory(), QFileInfo(exe).absolutePath());
    EXPECT_FALSE(platform::programDirectory().endsWith(QLatin1Char('/')));
}

// A name that is not valid UTF-8 cannot be a QString; the folder and the file it names are still
// reached, through the program's handle on them, and named again as the system names them.
TEST_F(SystemTest, NamesThatDoNotDecodeStillReachTheirFiles)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray latin1 = base + "/caf\xe9"; // a Latin-1 "café"
    ASSERT_TRUE(QDir().mkdir(platform::fromSystemName(base) + "/ascii"));
    // Made with the system call, since QDir takes a QString and this name has no faithful one:
    // 0xE9 opens a multi-byte UTF-8 sequence that is never finished.
    ASSERT_EQ(::mkdir(latin1.constData(), 0700), 0);
    ASSERT_EQ(::mkdir((latin1 + "/characters").constData(), 0700), 0);
    writeFile(platform::fromSystemName(base) + "/ascii/a.txt", "plain");

    const QString folder = platform::fromSystemName(latin1);
    // Linux shows each open descriptor as a link under this folder, which gives an undecodable
    // folder a plain ASCII path that Qt can use. The steps below build on it, so a failure stops
    // the test.
    ASSERT_TRUE(folder.startsWith(QLatin1String("/proc/self/fd/"))) << folder.toStdString();
    EXPECT_EQ(platform::fromSystemName(latin1), folder); // one handle per name
    EXPECT_TRUE(QFileInfo(folder + "/characters").isDir());
    writeFile(folder + "/characters/c.txt", "through the handle");
    EXPECT_EQ(platform::listFiles(folder + "/characters", QStringLiteral("*.txt")), QStringList{QStringLiteral("c.txt")});
    // Opened by its raw bytes, past the handle, to prove that the file written through the handle
    // is in the real folder.
    const int fd = ::open((latin1 + "/characters/c.txt").constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char got[32] = {};
    // "through the handle" is 18 bytes. Reading at most 31 into a zeroed buffer of 32 keeps the
    // terminator that the string comparison needs.
    EXPECT_EQ(::read(fd, got, sizeof got - 1), 18);
    ::close(fd);
    EXPECT_STREQ(got, "through the handle");
    EXPECT_EQ(platform::toSystemName(folder + "/characters/c.txt"), latin1 + "/characters/c.txt");

    struct Case {
        QByteArray name;
        QString expected;
    };
    const Case cases[] = {
        {base + "/ascii/a.txt", dir.path() + "/ascii/a.txt"},
        {QByteArray("/nowhere/caf\xc3\xa9"), QStringLiteral("/nowhere/caf\u00e9")}, // UTF-8, missing or not
        {QByteArray("/nowhere/caf\xe9"), QStringLiteral("/nowhere/caf\ufffd")},      // missing: shown as best it can
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(platform::fromSystemName(c.name), c.expected);
        // Once U+FFFD stands in for a byte, that byte is lost, so the way back gives the UTF-8
        // form of U+FFFD and not the 0xE9 it began as.
        EXPECT_EQ(platform::toSystemName(c.expected), c.expected.contains(QChar(0xfffd)) ? QFile::encodeName(c.expected) : c.name);
    }
}

TEST_F(SystemTest, TahomaAtItsPointSizeWithBold)
{
    const QFont regular = platform::tahoma(8.25);
    const QFont bold = platform::tahoma(12, true);
    EXPECT_DOUBLE_EQ(regular.pointSizeF(), 8.25);
    EXPECT_FALSE(regular.bold());
    EXPECT_TRUE(bold.bold());
    EXPECT_DOUBLE_EQ(bold.pointSizeF(), 12.0);
    // The font files may not be installed, so the family is checked only where they exist.
    // QFontInfo reports the font actually matched, while QFont would just repeat the request.
    if (QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        EXPECT_EQ(QFontInfo(regular).family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(QApplication::font().family(), QStringLiteral("Tahoma"));
    }
    EXPECT_DOUBLE_EQ(platform::msSansSerif(8.25).pointSizeF(), 8.25);
    if (QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"))) {
        EXPECT_EQ(QFontInfo(platform::msSansSerif(8.25)).family(), QStringLiteral("MS Sans Serif"));
    }
}

TEST_F(SystemTest, LoadingFontsAgainOrWarmingUpLateChangesNothing)
{
    platform::warmUpFonts(); // after the fonts were loaded: nothing left to read
    platform::loadTitleFonts();
    platform::loadFonts();
    // The application font is shared by the whole process, so repeated loading must leave its size
    // and family as they were.
    EXPECT_EQ(QApplication::font().pointSizeF(), 8.25);
    if (QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        EXPECT_EQ(QApplication::font().family(), QStringLiteral("Tahoma"));
        EXPECT_TRUE(QFontInfo(platform::tahoma(14.25, true)).bold());
    }
}

TEST_F(SystemTest, MessageBoxGoesToTheHandler)
{
    platform::messageBox(nullptr, QStringLiteral("Please enter a name"), QStringLiteral("Brontix 2"));
    // The call passes the text before the title; the recorded entry puts the title first.
    EXPECT_EQ(testsupport::messageBoxes(), QStringList{"Brontix 2: Please enter a name"});
}

// The box itself, as a player sees it: shown before any of the game's windows (a bad replay named
// on the command line), it still carries the game's icon.
TEST_F(SystemTest, AMessageBoxShownCarriesTheGamesIcon)
{
    QApplication::setWindowIcon(QIcon()); // as at the program's start: no window has set it
    // With no handler a real box opens, and the call below does not return until that box is
    // closed.
    platform::setMessageBoxHandler(nullptr);
    QString text;
    QImage icon;
    // Read and answered from the box's own event loop, once it is up.
    QTimer answer;
    // A zero timer fires on every round of the event loop. Until the box is up the cast gives null
    // and the round does nothing; then the box is read before it is accepted, which ends its loop.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            icon = box->windowIcon().pixmap(QSize(32, 32)).toImage();
            box->accept();
        }
    });
    answer.start(0);
    platform::messageBox(nullptr, QStringLiteral("This file is not a Brontix 2 replay."), QStringLiteral("Brontix 2"));
    // Put back before the checks, so that later cases record their messages again and do not wait
    // on a real box.
    platform::setMessageBoxHandler(testsupport::recordMessageBox);
    EXPECT_EQ(text, QStringLiteral("This file is not a Brontix 2 replay."));
    const QImage game = QIcon(QStringLiteral(":/icons/brontix2.png")).pixmap(QSize(32, 32)).toImage();
    // Two null images compare equal, so without this a missing icon resource would let the
    // comparison below pass.
    ASSERT_FALSE(game.isNull());
    EXPECT_EQ(icon, game);
}

TEST_F(SystemTest, WindowHelpers)
{
    auto* owner = new QWidget;
    auto* tool = new QWidget;
    platform::makeToolWindow(tool);
    EXPECT_EQ(tool->windowType(), Qt::Window) << "a tool window would have no taskbar entry";
    EXPECT_TRUE(tool->windowFlags().testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(tool->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(tool->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(tool->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    platform::setFixedClientSize(tool, 323, 180);
    EXPECT_EQ(tool->minimumSize(), QSize(323, 180));
    EXPECT_EQ(tool->maximumSize(), QSize(323, 180));

    platform::centreClientOnScreen(tool);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of slack covers an odd difference in size and the whole-number centre of a QRect.
    EXPECT_NEAR(tool->frameGeometry().center().x(), area.center().x(), 1);
    EXPECT_NEAR(tool->frameGeometry().center().y(), area.center().y(), 1);

    auto* dialog = new QWidget;
    platform::makeBorderless(dialog);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    owner->show();
    // Giving a widget a new parent in Qt can clear its window flags and hides it. The checks below
    // make sure the dialog comes out as a visible, frameless window of its own and not embedded in
    // its owner.
    platform::showOwned(dialog, owner);
    EXPECT_EQ(dialog->parentWidget(), owner);
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    delete owner; // and the dialog it owns, before the fixture deletes windows one by one
}

TEST_F(SystemTest, CentringOnAWindowKeepsTheWindowOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area, QRect(0, 0, 800, 800)) << "the worked positions below assume the offscreen screen";
    struct Case {
        const char* name;
        QRect owner;    // frame of the window to centre on
        QPoint expected; // top left of a 100 x 50 frameless window
    };
    // First case: x = 10 + (400 - 100) / 2 = 160 and y = 20 + (300 - 50) / 2 = 145. With 401 wide,
    // 301 / 2 drops to 150, giving 11 + 150 = 161. Off the left edge, -350 + 150 = -200 is raised
    // to 0. Past the corner, 850 and 825 are lowered to 800 - 100 = 700 and 800 - 50 = 750.
    const Case cases[] = {
        {"in the middle of a moved window", {10, 20, 400, 300}, {160, 145}},
        {"an odd difference rounds towards the top left", {11, 21, 401, 301}, {161, 146}},
        {"owner mostly off the left edge", {-350, 20, 400, 300}, {0, 145}},
        {"owner past the bottom right corner", {700, 700, 400, 300}, {700, 750}},
    };
    auto* owner = new QWidget;
    auto* dialog = new QWidget;
    platform::makeBorderless(dialog);
    dialog->setFixedSize(100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::makeBorderless(owner); // no frame: its frame is its geometry
        owner->setGeometry(c.owner);
        owner->show();
        platform::centreClientOnWindow(dialog, owner);
        EXPECT_EQ(dialog->frameGeometry().topLeft(), c.expected);
        owner->hide();
    }
    platform::centreClientOnWindow(dialog, nullptr);
    EXPECT_EQ(dialog->frameGeometry().topLeft(), QPoint(350, 375)) << "without a window: the screen";
    // A frame larger than the screen keeps its top left corner on it.
    dialog->setFixedSize(900, 900);
    // At 900 on a screen of 800 the far limit is 800 - 900 = -100, below the near limit of 0. The
    // near limit must win, so both -40 and 30 end at 0.
    platform::moveOnScreen(dialog, QPoint(-40, 30));
    EXPECT_EQ(dialog->frameGeometry().topLeft(), QPoint(0, 0));
    delete dialog;
    delete owner;
}

TEST_F(SystemTest, EndProgramHidesEveryWindowAndDestroysIt)
{
    auto* window = new QWidget;
    // Turns null by itself when the widget is destroyed, so it can be asked after the plain
    // pointer has gone stale.
    QPointer<QWidget> watch(window);
    window->show();
    platform::endProgram();
    EXPECT_TRUE(platform::programEnded());
    // Reads the window after the program was ended, so hiding must happen at once and destruction
    // later, when the event loop next runs.
    EXPECT_FALSE(window->isVisible());
    platform::runFor(1);
    EXPECT_TRUE(watch.isNull());
}

} // namespace
