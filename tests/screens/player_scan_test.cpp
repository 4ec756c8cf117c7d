// The character scan, the bitmap size bounds and the hidden codes, on plain inputs.
#include "screens/player_scan.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace playerscan;

// Checks the rules that turn a list of file names and bitmap sizes into the characters on offer,
// with no folder or window involved. Sizes reach the scan through a callback, so a test makes a
// file too wide or unreadable simply by giving another answer for its name. The size bounds and
// the base name rule are tested by themselves first, then together in whole scans, and last come
// the codes that unlock hidden characters one key at a time.
TEST(PlayerScan, BitmapsMustBe26To76WideAnd31To146High)
{
    struct Case {
        int w, h;
        bool accepted;
    };
    // Both extreme corners, 26 x 31 and 76 x 146, must pass. The failing rows before 0 x 0 each
    // break one bound by a single pixel: width 25 or 77, height 30 or 147.
    const Case cases[] = {{26, 31, true},  {76, 146, true}, {35, 45, true},  {25, 45, false},
                          {77, 45, false}, {35, 30, false}, {35, 147, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(bitmapSizeAccepted(QSize(c.w, c.h)), c.accepted);
    }
    // A default QSize is -1 x -1, so it falls below both minimums.
    EXPECT_FALSE(bitmapSizeAccepted(QSize())) << "an unreadable bitmap";
    // The bounds hold for the measuring box, frame included.
    EXPECT_TRUE(preloadSizeAccepted(30, 35));
    // The frame adds 4 to each dimension: 76 x 146 becomes 80 x 150, and 81 stands for a picture
    // 77 wide.
    EXPECT_TRUE(preloadSizeAccepted(80, 150));
    EXPECT_FALSE(preloadSizeAccepted(81, 150));
}

TEST(PlayerScan, BaseNameEndsAtTheFirstDot)
{
    EXPECT_EQ(baseNameOf(QStringLiteral("Classic Brontix.bmp")), QStringLiteral("Classic Brontix"));
    EXPECT_EQ(baseNameOf(QStringLiteral("a.b.bmp")), QStringLiteral("a"));
    EXPECT_EQ(baseNameOf(QStringLiteral("nodot")), QStringLiteral("nodot"));
}

namespace {

struct ScanCase {
    const char* name;
    QStringList files;              // as the sorted file list gives them
    QMap<QString, QSize> oddSizes;  // every other file is 35 x 45
    QStringList unreadable;
    QStringList expected;
};

// Gives the files in the order the scan needs them: the base, then the 1 frame, then the 2 frame.
QStringList character(const QString& name)
{
    return {name + QStringLiteral(".bmp"), name + QStringLiteral("1.bmp"), name + QStringLiteral("2.bmp")};
}

} // namespace

TEST(PlayerScan, OffersCharactersWhoseThreeBitmapsArePresentAndPlausible)
{
    const QString a = QStringLiteral("Alpha");
    const QString b = QStringLiteral("Beta");
    // A frame counts only if it comes after its base, and the 2 frame only after the 1 frame, so
    // files in another order offer nothing. Other files may lie between: Alpha takes Alpha1 and
    // Alpha2 although Alpha11 and Alpha12 stand between them, and those two make Alpha1 a
    // character as well.
    const ScanCase cases[] = {
        {"list order", character(a) + character(b), {}, {}, {a, b}},
        {"missing 2 frame", {QStringLiteral("Alpha.bmp"), QStringLiteral("Alpha1.bmp")}, {}, {}, {}},
        {"1 frame of another case", {QStringLiteral("Alpha.bmp"), QStringLiteral("alpha1.bmp"), QStringLiteral("Alpha2.bmp")}, {}, {}, {}},
        {"2 frame before the 1 frame", {QStringLiteral("Alpha.bmp"), QStringLiteral("Alpha2.bmp"), QStringLiteral("Alpha1.bmp")}, {}, {}, {}},
        {"frames before the base", {QStringLiteral("Alpha1.bmp"), QStringLiteral("Alpha2.bmp"), QStringLiteral("Alpha.bmp")}, {}, {}, {}},
        {"76 wide passes", character(a), {{QStringLiteral("Alpha1.bmp"), QSize(76, 45)}}, {}, {a}},
        {"77 wide fails", character(a) + character(b), {{QStringLiteral("Alpha2.bmp"), QSize(77, 45)}}, {}, {b}},
        {"base too low", character(a), {{QStringLiteral("Alpha.bmp"), QSize(35, 30)}}, {}, {}},
        {"unreadable frame", character(a), {}, {QStringLiteral("Alpha1.bmp")}, {}},
        {"hidden characters", character(QStringLiteral("Tobrunk")) + character(QStringLiteral("Vexor")), {}, {}, {}},
        {"hidden names are exact", character(QStringLiteral("vexor")), {}, {}, {QStringLiteral("vexor")}},
        {"a frame with frames of its own",
         {QStringLiteral("Alpha.bmp"), QStringLiteral("Alpha1.bmp"), QStringLiteral("Alpha11.bmp"),
          QStringLiteral("Alpha12.bmp"), QStringLiteral("Alpha2.bmp")},
         {}, {}, {a, QStringLiteral("Alpha1")}},
        {"base from the first dot", {QStringLiteral("Alpha.old.bmp"), QStringLiteral("Alpha1.bmp"), QStringLiteral("Alpha2.bmp")},
         {}, {}, {a}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An unreadable file answers with an invalid size, and this is asked before the odd sizes,
        // so it wins if a file is in both.
        const auto sizeOf = [&](const QString& file) {
            if (c.unreadable.contains(file))
                return QSize();
            return c.oddSizes.value(file, QSize(35, 45));
        };
        EXPECT_EQ(scanCharacters(c.files, sizeOf, 41), c.expected);
    }
}

TEST(PlayerScan, AFullListKeepsTheFirstFound)
{
    QStringList files;
    QStringList names;
    // C00 to C44 are 45 complete characters, four more than the limit of 41, so C41 to C44 must be
    // dropped.
    for (int i = 0; i < 45; ++i) {
        const QString name = QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
        files += character(name);
        names += name;
    }
    const QStringList found = scanCharacters(files, [](const QString&) { return QSize(35, 45); }, 41);
    EXPECT_EQ(found, names.mid(0, 41));
}

TEST(PlayerScan, HiddenCodesMatchInAnyCaseOnTheLastKey)
{
    struct Case {
        const char* before;
        char typed;
        QStringList unlocked;
    };
    // The text before the key and the key itself must together be the whole code. "VeXo" and R
    // complete it, while "xvexo" and r merely end with it and "vexor" and x have gone past it.
    const Case cases[] = {{"VeXo", 'R', {QStringLiteral("Vexor")}},
                          {"vexo", 'r', {QStringLiteral("Vexor")}},
                          {"TOBRUN", 'k', {QStringLiteral("Tobrunk")}},
                          {"vexor", 'x', {}},
                          {"xvexo", 'r', {}},
                          {"", 'v', {}},
                          {"vexo", '\r', {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(unlockedBy(QLatin1String(c.before), QLatin1Char(c.typed)), c.unlocked);
    }
}
