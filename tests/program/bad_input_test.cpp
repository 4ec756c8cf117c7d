// The table of bad inputs, files: odd credits files, character folders and names, and a program
// folder with blanks and letters beyond ASCII. Each case plays through the screen it affects and
// checks that nothing is lost or crashes.
#include "program/program_fixture.h"

#include "battle/frmBrontix.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/picturebox.h"
#include "screens/credits_reader.h"
#include "screens/frmCredits.h"
#include "screens/frmPlayer.h"
#include "screens/frmSplash.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPair>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <string>

using namespace programtest;

// ---- Credits files: the count line lies, the file is huge, the text is not plain ASCII.

namespace {

constexpr std::int32_t kGrey = platform::rgb(224, 224, 224);

struct CreditsCase {
    const char* name;
    QByteArray file;
    int surfaceLines;          // lines the surface is sized for, besides its 150-pixel margin
    QList<QPair<int, QString>> shown; // lines that must show, by position, with their text
    bool scrollToTheEnd = true;
    int fullWidthLine = -1; // a line too long for the surface: its grey text reaches both edges
};

QByteArray manyLines(int n)
{
    QByteArray b = QByteArray::number(n) + "\r\n";
    for (int i = 0; i < n; ++i)
        b += "Line " + QByteArray::number(i) + "\r\n";
    return b;
}

const CreditsCase kCreditsCases[] = {
    {"CountLineNotANumberGivesTheBareMargin", "many\r\nAlpha\r\nBeta\r\n", 0, {{0, "Alpha"}, {1, "Beta"}}},
    {"NegativeCountGivesTheBareMargin", "-7\r\nAlpha\r\nBeta\r\n", 0, {{0, "Alpha"}, {1, "Beta"}}},
    {"HugeCountGivesTheTallestSurface", "99999999999999999999\r\nAlpha\r\nBeta\r\n", -1, {{0, "Alpha"}, {1, "Beta"}},
     false},
    {"CountAboveTheLinesLeavesBlankSpaceBelowThem", "4\r\nAlpha\r\nBeta\r\n", 4, {{0, "Alpha"}, {1, "Beta"}}},
    {"EmptyFileScrollsAnEmptySurface", "", 0, {}},
    {"CarriageReturnsAloneEndLines", "2\rAlpha\rBeta\r", 2, {{0, "Alpha"}, {1, "Beta"}}},
    {"EightBitTextIsReadInTheWindowsLatinCodePage",
     "3\r\nCaf\xe9 \x80 na\xefve\r\n\x81\x8d\x8f\x90\x9d\r\nAfter\r\n", 3,
     {{0, QString::fromUtf8("Café € naïve")}, {2, "After"}}},
    {"AMegabyteLineIsCutToTheSurfaceAndTheNextLineShows", "2\r\n" + QByteArray("0123456789").repeated(100000)
         + "\r\nAfter\r\n", 2, {{1, "After"}}, true, 0},
    {"HundredThousandLinesFillTheTallestSurface", manyLines(100000), -1, {{0, "Line 0"}, {1000, "Line 1000"}}, false},
};

void PrintTo(const CreditsCase& c, std::ostream* os) { *os << c.name; }

// The pixels of one line of the credits surface are exactly those of its text drawn alone,
// centred, in the surface's font: the line holds that text and nothing else.
void expectLineShows(platform::PictureBox& surface, int index, int lineHeight, const QString& text)
{
    const int band = lineHeight + 3;
    platform::PictureBox alone;
    alone.setGeometry(0, 0, surface.width(), band + 2 * surface.borderWidth());
    alone.setBorderWidth(surface.borderWidth());
    alone.setBackColor(platform::rgb(0, 0, 0));
    alone.setTextFont(surface.textFont());
    alone.cls();
    const int x = static_cast<int>(num::roundEven(credits::lineLeft(alone.scaleWidth(), alone.textWidth(text))));
    alone.drawText(x + 3, 3, text, kGrey);
    int differing = 0;
    int grey = 0;
    for (int y = 0; y < band; ++y)
        for (int px = 0; px < alone.scaleWidth(); ++px) {
            differing += surface.point(px, index * band + y) != alone.point(px, y) ? 1 : 0;
            grey += alone.point(px, y) == kGrey ? 1 : 0;
        }
    EXPECT_GT(grey, 0) << text.toStdString();
    EXPECT_EQ(differing, 0) << "line " << index << " should show " << text.toStdString();
}

class CreditsFileTest : public ProgramTest, public testing::WithParamInterface<CreditsCase> {};

} // namespace

TEST_P(CreditsFileTest, CreditsOpenScrollAndLeadToTheTitleScreen)
{
    const CreditsCase& c = GetParam();
    MediaCopy media;
    ASSERT_TRUE(media.write(QStringLiteral("Credits.txt"), c.file));
    ASSERT_NO_FATAL_FAILURE(playShortMatch());
    ASSERT_TRUE(clickButton(kEndDialog, "cmdCredits"));
    ASSERT_TRUE(runUntilShown(kCreditsScreen));
    frmCredits* credits = frmCredits::current();
    const int h = credits->intLineHeight;
    ASSERT_GT(h, 10);
    if (c.surfaceLines >= 0)
        EXPECT_EQ(credits->lngCreditsHeight, c.surfaceLines * h + 146) << "inside the 2-pixel frame";
    else
        EXPECT_EQ(credits->lngCreditsHeight, credits::kMaxSurfaceHeight - 4);
    for (const auto& [index, text] : c.shown)
        expectLineShows(*credits->picCredits, index, h, text);
    if (c.fullWidthLine >= 0) {
        const int band = h + 3;
        for (int x0 : {0, credits->picCredits->scaleWidth() - 20}) {
            int grey = 0;
            for (int y = c.fullWidthLine * band; y < (c.fullWidthLine + 1) * band; ++y)
                for (int x = x0; x < x0 + 20; ++x)
                    grey += credits->picCredits->point(x, y) == kGrey ? 1 : 0;
            EXPECT_GT(grey, 0) << "text at x " << x0;
        }
    }

    if (c.scrollToTheEnd) {
        ASSERT_TRUE(platform::runUntil([&] { return credits->blnCompleted; }, 25 * (351 + credits->lngCreditsHeight + 2)));
        EXPECT_EQ(credits->lngScrollY, -credits->lngCreditsHeight - 1);
    } else {
        platform::runFor(5000);
        EXPECT_FALSE(credits->blnCompleted);
    }
    QTest::keyClick(credits, Qt::Key_Space);
    ASSERT_TRUE(runUntilShown(kTitleScreen));
    EXPECT_FALSE(platform::programEnded());
}

INSTANTIATE_TEST_SUITE_P(CreditsFiles, CreditsFileTest, testing::ValuesIn(kCreditsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Character folders and names: too many characters, markup, blanks, letters beyond ASCII.

namespace {

constexpr QSize kOddSprite{31, 41}; // within the accepted sizes, and unlike any sprite of the pack

void writeCharacter(const MediaCopy& media, const QString& name, QColor body)
{
    QImage img(kOddSprite, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.fill(Qt::white);
    for (int y = 10; y < img.height(); ++y)
        for (int x = 8; x < 23; ++x)
            img.setPixel(x, y, body.rgb());
    for (const char* suffix : {".bmp", "1.bmp", "2.bmp"})
        ASSERT_TRUE(img.save(media.file(QStringLiteral("characters/") + name + QLatin1String(suffix)), "BMP"));
}

// Every label of a window that shows text containing `text` shows it as plain text, never markup.
void expectShownPlain(const QWidget* window, const QString& text)
{
    int found = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().contains(text))
            continue;
        ++found;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    EXPECT_GT(found, 0) << text.toStdString();
}

struct NameCase {
    const char* name;
    const char* character; // a character of our own added to the pack
    const char* player;    // the name player 1 types
};

const NameCase kNameCases[] = {
    {"MarkupShowsLiterally", "<b>Bold", "<b>Bold</b>"},
    {"BlanksAreKept", "  Lots  of  Room ", "   "},
    {"LettersBeyondAscii", "Zoë Ærø 日本", "Zoë Ünal"},
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameTest : public ProgramTest, public testing::WithParamInterface<NameCase> {};

} // namespace

TEST_P(NameTest, CharacterAndPlayerNamesShowAsTypedFromPlayerScreenToSummary)
{
    const QString character = QString::fromUtf8(GetParam().character);
    const QString player = QString::fromUtf8(GetParam().player);
    MediaCopy media;
    ASSERT_NO_FATAL_FAILURE(writeCharacter(media, character, QColor(30, 160, 90)));
    ASSERT_NO_FATAL_FAILURE(openPlayerScreen());
    const int index = static_cast<int>(offeredCharacters().indexOf(character));
    ASSERT_GE(index, 0) << offeredCharacters().join(", ").toStdString();
    frmPlayer* screen = frmPlayer::current();
    clickArrow(screen->FlatScroll, Arrow::BottomOrRight, index);
    EXPECT_EQ(screen->txtName->text(), character);
    EXPECT_EQ(screen->imgPlayer->picture().size(), kOddSprite);
    typeInto(screen->txtPname, player);
    ASSERT_TRUE(clickButton(playerScreen(0), "cmdOk"));
    ASSERT_TRUE(runUntilShown(playerScreen(1)));
    typeInto(screen->txtPname, QStringLiteral("Bob"));
    QTest::keyClick(screen->txtPname, Qt::Key_Return);
    ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));

    frmBrontix* b = frmBrontix::current();
    EXPECT_EQ(modMain::strPlayerName[0], player);
    EXPECT_EQ(modMain::strPlayerCharacter[0], character);
    EXPECT_EQ(b->windowTitle(), player + QStringLiteral(" - 0 pts"));
    EXPECT_EQ(b->Player[0]->picture().convertToFormat(QImage::Format_RGB32),
              platform::loadPicture(media.file(QStringLiteral("characters/") + character + QStringLiteral(".bmp"))))
        << "the character's own bitmap, not a placeholder";
    platform::runFor(200); // the indicator shows the name
    expectShownPlain(b, player);
    ASSERT_TRUE(playUntilMatchEnds());
    EXPECT_EQ(b->lblName[0]->text(), player);
    expectShownPlain(b, player);
}

INSTANTIATE_TEST_SUITE_P(Names, NameTest, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The scan keeps the first 41 characters in file-list order; the rest are not offered, and with
// the list full a hidden code finds no room (the name typed stays, the chooser does not move).
TEST_F(ProgramTest, MoreThan41CharactersOfferTheFirst41AndTheLastOfThemPlays)
{
    MediaCopy media;
    for (int i = 1; i <= 39; ++i)
        ASSERT_NO_FATAL_FAILURE(writeCharacter(media, QStringLiteral("Extra %1").arg(i, 2, 10, QLatin1Char('0')),
                                               QColor(20 + 5 * i, 40, 200 - 4 * i)));
    ASSERT_NO_FATAL_FAILURE(openPlayerScreen());
    const QStringList offered = offeredCharacters();
    ASSERT_EQ(offered.size(), 41);
    EXPECT_EQ(offered.first(), QStringLiteral("Classic Brontix"));
    EXPECT_EQ(offered.at(1), QStringLiteral("Extra 01"));
    EXPECT_EQ(offered.last(), QStringLiteral("Rapper Brontix")) << "the names after it in the list are left out";
    frmPlayer* screen = frmPlayer::current();
    EXPECT_EQ(screen->FlatScroll->maximum(), 40);

    typeInto(screen->txtPname, QStringLiteral("vexor"));
    EXPECT_EQ(offeredCharacters(), offered);
    EXPECT_EQ(screen->txtName->text(), QStringLiteral("Classic Brontix"));

    clickArrow(screen->FlatScroll, Arrow::BottomOrRight, 45); // past the end: the chooser stops at 40
    EXPECT_EQ(screen->txtName->text(), QStringLiteral("Rapper Brontix"));
    ASSERT_TRUE(clickButton(playerScreen(0), "cmdOk"));
    typeInto(screen->txtPname, QStringLiteral("Bob"));
    QTest::keyClick(screen->txtPname, Qt::Key_Return);
    ASSERT_TRUE(platform::runUntil(battleReady, kScreenLimitMs));
    EXPECT_EQ(modMain::strPlayerCharacter[0], QStringLiteral("Rapper Brontix"));
    EXPECT_EQ(modMain::strPlayerName[0], QStringLiteral("vexor"));
    ASSERT_TRUE(playUntilMatchEnds());
}

// ---- A program folder whose path holds blanks and letters beyond ASCII.

TEST_F(ProgramTest, ProgramFolderWithBlanksAndNonAsciiLettersPlaysEverythingFromIt)
{
    MediaCopy media(QString::fromUtf8("Brontix Spiel – Zoë Ünïcode 日本"));
    frmSplash::get()->show();
    EXPECT_TRUE(platform::soundPlaying()) << "the intro was read from the folder";
    for (const platform::PictureBox* box : frmSplash::current()->imgSplash)
        EXPECT_FALSE(box->picture().isNull());

    MatchSetup setup;
    setup.fragLimit = 1;
    ASSERT_NO_FATAL_FAILURE(startMatch(setup));
    platform::waitMusicIdle();
    EXPECT_TRUE(platform::musicPlaying()) << "the track was read from the folder";
    EXPECT_TRUE(platform::musicPath().startsWith(media.path() + QStringLiteral("/midi/")))
        << platform::musicPath().toStdString();
    const frmBrontix* b = frmBrontix::current();
    EXPECT_EQ(b->Player[0]->picture().convertToFormat(QImage::Format_RGB32),
              platform::loadPicture(media.file(QStringLiteral("characters/Rapper Brontix.bmp"))));
    EXPECT_EQ(b->imgPind->picture().size(), QSize(24, 24)) << "the pack's marker, not the placeholder";

    ASSERT_TRUE(playUntilMatchEnds());
    ASSERT_TRUE(clickButton(kEndDialog, "cmdCredits"));
    ASSERT_TRUE(runUntilShown(kCreditsScreen));
    frmCredits* credits = frmCredits::current();
    EXPECT_GT(credits->lngCreditsHeight, 146) << "the count line was read";
    expectLineShows(*credits->picCredits, 0, credits->intLineHeight, QStringLiteral("Brontix 2"));
}

// With no character in the folder the player screen says so and takes no player; Back still
// leads to the options, and the title screen shows its buttons over empty boxes.
TEST_F(ProgramTest, NoCharacterAtAllLeavesThePlayerScreenWaitingWithBackOpen)
{
    MediaCopy media;
    for (const QString& f : media.files().filter(QRegularExpression(QStringLiteral("^characters/"))))
        ASSERT_TRUE(media.remove(f));
    ASSERT_NO_FATAL_FAILURE(openPlayerScreen());
    frmPlayer* screen = frmPlayer::current();
    EXPECT_TRUE(offeredCharacters().isEmpty());
    EXPECT_EQ(screen->txtName->text(), QStringLiteral("No characters found"));
    EXPECT_FALSE(screen->cmdOk->isEnabled());
    typeInto(screen->txtPname, QStringLiteral("Ann"));
    QTest::keyClick(screen->txtPname, Qt::Key_Return);
    platform::runFor(100);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Player 1")) << "nobody is taken without a character";
    EXPECT_TRUE(testsupport::messageBoxes().isEmpty());
    ASSERT_TRUE(clickButton(playerScreen(0), "cmdBack"));
    EXPECT_TRUE(runUntilShown(kSetupScreen));
    EXPECT_FALSE(platform::programEnded());
}
