// The windows in every shipped language and in a pseudo-language: each translated text measured
// with the window's own fonts in the control it goes into, and in English every text as it was.
#include "screens/screen_helpers.h"

#include "battle/frmBrontix.h"
#include "battle/frmLoading.h"
#include "battle/frmSynchronization.h"
#include "platform/translations.h"
#include "replay/replay_file.h"
#include "screens/frmCredits.h"
#include "screens/frmEndgame.h"
#include "screens/frmHost.h"
#include "screens/frmJoin.h"
#include "screens/frmPlayer.h"
#include "screens/frmReplays.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "screens/lobby_widgets.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QHeaderView>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <variant>

namespace {

// Every letter a look-alike with an accent, and about 30 % more of them: a text the windows show
// unchanged under it was never marked for translation, and one that fits under it leaves room.
QString pseudo(const QString& source)
{
    static const QString lower = QStringLiteral("åƀçðéƒĝĥîĵķļṁñöþǫŕšţüṽŵẋýž");
    static const QString upper = QStringLiteral("ÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÜṼŴẊÝŽ");
    QString accented;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('%') && i + 1 < source.size() && source.at(i + 1).isDigit()) {
            accented += c;
            accented += source.at(++i); // a placeholder stays what it is
        } else if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            accented += lower.at(c.unicode() - 'a');
        } else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            accented += upper.at(c.unicode() - 'A');
        } else {
            accented += c;
        }
    }
    const QString letters = accented.trimmed();
    const qsizetype extra = static_cast<qsizetype>(std::ceil(0.3 * static_cast<double>(letters.size())));
    return accented + letters.left(extra);
}

class PseudoTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        (void)context;
        (void)disambiguation;
        (void)n;
        return pseudo(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

const QString kPseudo = QStringLiteral("pseudo");

// A language installed for as long as it lives; "en" installs nothing.
class Language {
public:
    explicit Language(const QString& code)
    {
        if (code == kPseudo) {
            m_translator = std::make_unique<PseudoTranslator>();
        } else if (code != QLatin1String("en")) {
            m_translator = std::make_unique<QTranslator>();
            EXPECT_TRUE(m_translator->load(QStringLiteral("brontix2_") + code, QStringLiteral(":/i18n"))) << code.toStdString();
        }
        if (m_translator)
            QCoreApplication::installTranslator(m_translator.get());
    }
    ~Language()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};

// A text in the control that shows it, and the room the control gives it.
struct Shown {
    QString control; // "frmSetup.Label2"
    QString text;
    int needed = 0; // px, width
    int room = 0;
    int neededHeight = 0;
    int roomHeight = 0;
    bool inkClipped = false; // a glyph (an accent over a capital) reaches past the label's edge
};

// Whether a label's one-line text, drawn where its alignment puts it, has ink above or below the
// label: the font's height may leave an accent over a capital ("Úhel") outside it. Not asked of the
// pseudo-language, whose every capital has an accent no language puts there.
bool inkOutside(const QLabel* label, const QRect& r, const QFontMetrics& fm)
{
    const Qt::Alignment a = label->alignment();
    int top = r.top() + (r.height() - fm.height()) / 2;
    if (a & Qt::AlignTop)
        top = r.top();
    else if (a & Qt::AlignBottom)
        top = r.bottom() + 1 - fm.height();
    const QRect ink = fm.boundingRect(label->text());
    const int baseline = top + fm.ascent();
    // The top rows of an accent over a small letter may go, an eighth of the font's height (Tahoma's
    // ascent is small): the accent keeps about half of itself and still reads. One row more of a
    // small font takes it all, as over a capital.
    const int kSpareRows = fm.height() / 8;
    return baseline + ink.top() < -kSpareRows || baseline + ink.bottom() >= label->height() + kSpareRows;
}

QString controlName(const QWidget* w)
{
    return w->window()->objectName() + QLatin1Char('.') + (w->isWindow() ? QStringLiteral("title") : w->objectName());
}

// The width a push button or check box gives its caption: its contents rectangle as the style lays
// it out (within the bevel, beside the check mark).
QRect captionRect(const QAbstractButton* button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button);
}

// Every text the window's controls show, with the room each has; the window's own title against
// the client width less the title bar's buttons (kTitleButtons).
std::vector<Shown> textsOf(QWidget* window)
{
    constexpr int kTitleButtons = 60; // px: close box and margins of a tool window's title bar
    std::vector<Shown> shown;
    const QFontMetrics titleMetrics(QApplication::font());
    shown.push_back({controlName(window), window->windowTitle(), titleMetrics.horizontalAdvance(window->windowTitle()),
                     window->width() - kTitleButtons, 0, 0});
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // Each column's heading in its section, within the style's margins.
            const QHeaderView* header = tree->header();
            const QFontMetrics fm(header->font());
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < tree->columnCount(); ++c) {
                const QString text = tree->headerItem()->text(c);
                shown.push_back({controlName(w) + QStringLiteral(".header%1").arg(c), text,
                                 fm.horizontalAdvance(text) + 2 * margin, header->sectionSize(c), 0, 0});
            }
            continue;
        }
        const QFontMetrics fm(w->font());
        Shown s;
        s.control = controlName(w);
        s.neededHeight = fm.height();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QRect r = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                           label->margin(), label->margin()));
            s.text = label->text();
            s.room = r.width();
            s.roomHeight = r.height();
            s.inkClipped = !s.text.contains(QLatin1Char('\n')) && inkOutside(label, r, fm);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            const QRect r = captionRect(check, QStyle::SE_CheckBoxContents);
            s.text = check->text();
            s.room = r.width();
            s.roomHeight = r.height();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QRect r = captionRect(button, QStyle::SE_PushButtonContents);
            constexpr int kBevel = 2; // px each side, so that the caption does not touch the bevel
            s.text = button->text();
            s.room = r.width() - 2 * kBevel;
            s.roomHeight = r.height();
        } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
            constexpr int kLineEditMargin = 2; // px each side: QLineEdit's own horizontal margin
            const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
            const QMargins m = box->textMargins();
            s.text = box->text();
            s.room = box->width() - 2 * frame - 2 * kLineEditMargin - m.left() - m.right();
            s.roomHeight = box->height() - 2 * frame - m.top() - m.bottom();
        } else {
            continue;
        }
        if (s.text.isEmpty())
            continue;
        s.needed = fm.horizontalAdvance(s.text);
        shown.push_back(s);
    }
    return shown;
}

// The credits' closing words, centred on the black screen in its own font.
Shown creditsMessage(frmCredits* credits)
{
    const QString message = frmCredits::tr("Credits Completed");
    const QFontMetrics fm(credits->picScreen->textFont());
    return {QStringLiteral("frmCredits.picScreen"), message, fm.horizontalAdvance(message),
            credits->picScreen->scaleWidth(), fm.height(), credits->picScreen->scaleHeight()};
}

// The loading window's status line with each of the statuses a battle gives it.
std::vector<Shown> loadingTexts()
{
    std::vector<Shown> all;
    frmLoading* loading = frmLoading::get();
    QStringList statuses = {frmLoading::tr("Loading"), frmLoading::tr("Synchronizing Timers..."),
                            frmLoading::tr("Off edge???"), frmLoading::tr("Collision???"),
                            QCoreApplication::translate("frmLoading", "Rendering Sky..."),
                            QCoreApplication::translate("frmLoading", "Rendering Buildings..."),
                            QCoreApplication::translate("frmLoading", "Creating Wind...")};
    for (int i = 1; i <= 4; ++i)
        statuses << QCoreApplication::translate("frmLoading", "Rendering Player %1...").arg(i);
    for (const QString& status : statuses) {
        frmLoading::setStatus(status);
        const std::vector<Shown> t = textsOf(loading);
        all.insert(all.end(), t.begin(), t.end());
    }
    // The timers' report, which leaves its English little room, under a name of its own.
    frmLoading::setStatus(frmSynchronization::tr("Test completed in %1 ms, adjusted timers to %2").arg(1000).arg(55));
    for (Shown& s : textsOf(loading)) {
        if (s.control.endsWith(QLatin1String(".lblStatus")))
            s.control += QLatin1String(".timers");
        all.push_back(s);
    }
    return all;
}

// The battle of two against two, its players named without Latin letters (a name is no text to
// translate), with its strip, its end-of-match table and its title.
std::vector<Shown> battleTexts()
{
    screentest::setUpMatch(2, false);
    const QString names[] = {QStringLiteral("Ωα"), QStringLiteral("Ωβ"), QStringLiteral("Ωγ"), QStringLiteral("Ωδ")};
    for (std::size_t i = 0; i < 4; ++i)
        modMain::strPlayerName[i] = names[i];
    frmBrontix* battle = frmBrontix::get();
    battle->show();
    std::vector<Shown> all;
    for (Shown& s : textsOf(battle))
        if (!s.control.startsWith(QLatin1String("frmBrontix.lblP"))) // "player name", "points": stand-ins never shown
            all.push_back(s);
    return all;
}

// The player screen (with no characters to offer) for each of who may play a seat.
std::vector<Shown> playerTexts()
{
    std::vector<Shown> all;
    frmPlayer* player = frmPlayer::get();
    player->show();
    for (int level = 0; level <= player->scrPlayedBy->maximum(); ++level) {
        player->scrPlayedBy->setValue(level);
        const std::vector<Shown> t = textsOf(player);
        all.insert(all.end(), t.begin(), t.end());
    }
    return all;
}

// Every text of the windows in every state that changes one: the end dialog in each use, the browser,
// the options' game types and times of day, who plays a seat, the loading window's statuses.
std::vector<Shown> everyText()
{
    std::vector<Shown> all;
    const auto add = [&](std::vector<Shown> texts) { all.insert(all.end(), texts.begin(), texts.end()); };
    add(textsOf(frmSplash::get()));
    frmSetup* setup = frmSetup::get();
    for (const int gameType : {1, 2}) {
        for (const int time : {1, 2, 3}) {
            setup->FlatScroll1->setSpinValue(gameType);
            setup->FlatScroll2->setSpinValue(time);
            add(textsOf(setup));
        }
    }
    frmCredits* credits = frmCredits::get();
    add(textsOf(credits));
    all.push_back(creditsMessage(credits));
    frmEndgame* dialog = frmEndgame::get();
    for (const frmEndgame::Use use : {frmEndgame::Use::MatchEnd, frmEndgame::Use::Pause, frmEndgame::Use::ReplayPause,
                                      frmEndgame::Use::ReplayEnd}) {
        dialog->setUse(use);
        add(textsOf(dialog));
    }
    {
        const screentest::MediaFolder noCharacters;
        add(playerTexts());
    }
    add(loadingTexts());
    add(textsOf(frmSynchronization::get()));
    add(battleTexts());
    // The browser over a folder with no replay yet: its own texts only, none from a file.
    const QTemporaryDir empty;
    frmReplays::setFolder(empty.path());
    frmReplays* replays = frmReplays::get();
    replays->show(); // the last column stretches to its width once laid out
    add(textsOf(replays));
    replays->unload();
    frmReplays::setFolder(QString());
    return all;
}

// Closes and destroys the windows, so that the next get() builds them in the language then installed.
void unloadWindows() { testsupport::resetProgram(); }

class TranslationTest : public screentest::ScreenTest {};

} // namespace

TEST_F(TranslationTest, EveryTextFitsItsControlInEveryLanguage)
{
    QStringList languages = platform::shippedLanguages();
    const QStringList ten = {QStringLiteral("cs"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                             QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("pt_BR"),
                             QStringLiteral("ru"), QStringLiteral("sv")};
    ASSERT_EQ(languages, ten) << languages.join(QLatin1Char(' ')).toStdString();
    languages.prepend(QStringLiteral("en")); // the measure itself: English fits as the windows were drawn
    // The controls whose English text leaves less than 30 % of room: there the pseudo-language cannot
    // fit, and a translator has to be as short as the English. Everywhere else it must fit.
    const QStringList tight = {
        QStringLiteral("frmSplash.lblTitle"), QStringLiteral("frmSetup.Label2"),     QStringLiteral("frmSetup.Label1"),
        QStringLiteral("frmSetup.Label4"),    QStringLiteral("frmSetup.Label6"),     QStringLiteral("frmSetup.chkWind"),
        QStringLiteral("frmSetup.chkMusic"),  QStringLiteral("frmEndgame.lblCaption"), QStringLiteral("frmEndgame.cmdCredits"),
        QStringLiteral("frmPlayer.txtName"),  QStringLiteral("frmPlayer.txtPlayedBy"), QStringLiteral("frmSynchronization.title"),
        QStringLiteral("frmBrontix.lbl1"),    QStringLiteral("frmBrontix.lbl3"),     QStringLiteral("frmBrontix.Label2"),
        QStringLiteral("frmBrontix.Label6"),  QStringLiteral("frmBrontix.lblScore1"), QStringLiteral("frmBrontix.Label7"),
        QStringLiteral("frmBrontix.Label3"),  QStringLiteral("frmBrontix.Label4"),
        // "Replays" and "Watch Again" in the title's 57-pixel and the end dialog's 73-pixel buttons.
        QStringLiteral("frmSplash.cmdReplays"), QStringLiteral("frmEndgame.cmdPlay"),
        // The synchronization's report on the loading window: "Test completed in 1000 ms, adjusted timers to 55".
        QStringLiteral("frmLoading.lblStatus.timers"),
    };
    // The room of a control is at least what its English text takes: a few English texts (the
    // synchronization window's title, the strip's " Frag Limit") are cut by a pixel or more as the
    // windows were drawn, and a translation may go as far.
    std::map<QString, int> englishWidth;
    QStringList pseudoMisfits;
    for (const QString& code : languages + QStringList{kPseudo}) {
        SCOPED_TRACE(code.toStdString());
        const Language language(code);
        std::set<std::pair<QString, QString>> reported; // the options screen is measured in six states
        for (const Shown& s : everyText()) {
            if (code == QLatin1String("en"))
                englishWidth[s.control] = std::max(englishWidth[s.control], s.needed);
            const int room = std::max(s.room, englishWidth[s.control]);
            const bool inked = !s.inkClipped || code == kPseudo || s.control.startsWith(QLatin1String("frmBrontix.lblName"));
            const bool fits = s.needed <= room && (s.roomHeight <= 0 || s.neededHeight <= s.roomHeight) && inked;
            if (fits || !reported.insert({s.control, s.text}).second)
                continue;
            if (code == kPseudo) {
                pseudoMisfits << s.control;
                if (tight.contains(s.control))
                    continue;
            }
            ADD_FAILURE() << code.toStdString() << ": \"" << s.text.toStdString() << "\" does not fit "
                          << s.control.toStdString() << ": " << s.needed << " x " << s.neededHeight << " px in "
                          << s.room << " x " << s.roomHeight << (s.inkClipped ? ", its ink outside the label" : "");
        }
        unloadWindows();
    }
    for (const QString& control : tight)
        EXPECT_TRUE(pseudoMisfits.contains(control)) << control.toStdString() << " has room now: take it off the list";
}

TEST_F(TranslationTest, ThePseudoLanguageReachesEveryText)
{
    const Language language(kPseudo);
    // Under the pseudo-language no letter stays plain: a plain one is a text not marked.
    const QRegularExpression plain(QStringLiteral("[A-Za-z]"));
    for (const Shown& s : everyText())
        EXPECT_FALSE(s.text.contains(plain)) << "not translated: \"" << s.text.toStdString() << "\" in "
                                             << s.control.toStdString();
}

TEST_F(TranslationTest, EachLanguageTranslatesEveryTextOfTheWindows)
{
    // The texts that stay the same in a language: names, and what reads alike.
    const QString title = QStringLiteral("Ωα - 0 pts"); // the battle's: the name and the points
    const std::map<QString, QStringList> alike = {
        {QStringLiteral("de"), {QStringLiteral("Start"), QStringLiteral("Frags"), QStringLiteral("Name"),
                                QStringLiteral("Computer: Veteran"), QStringLiteral("Computer 1"),
                                QStringLiteral("Replays")}},
        {QStringLiteral("es"), {QStringLiteral("Frags"), QStringLiteral("Replays"), title}},
        {QStringLiteral("fr"),
         {QStringLiteral("Frags"), QStringLiteral("Points"), QStringLiteral("Angle"), QStringLiteral("Date"), title}},
        {QStringLiteral("it"), {QStringLiteral(" Round")}},
        {QStringLiteral("nl"), {QStringLiteral("Start"), QStringLiteral("Frags"), QStringLiteral("Computer 1"), QStringLiteral("Replays")}},
        {QStringLiteral("pt_BR"), {QStringLiteral("Frags"), QStringLiteral(" Round"), QStringLiteral("Replays"), title}},
        {QStringLiteral("sv"), {QStringLiteral("Frags")}},
    };
    const QStringList names = {QStringLiteral("Brontix 2"), QStringLiteral("Brontix")}; // in every language
    const std::vector<Shown> english = everyText();
    unloadWindows();
    for (const QString& code : platform::shippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const Language language(code);
        const std::vector<Shown> texts = everyText();
        ASSERT_EQ(texts.size(), english.size());
        const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!english[i].text.contains(letters) || names.contains(english[i].text) ||
                (alike.count(code) && alike.at(code).contains(english[i].text)))
                continue;
            EXPECT_NE(texts[i].text, english[i].text) << code.toStdString() << ": \"" << english[i].text.toStdString()
                                                      << "\" in " << texts[i].control.toStdString();
        }
        unloadWindows();
    }
}

TEST_F(TranslationTest, InEnglishEveryTextIsAsItWas)
{
    struct Case {
        const char* control;
        const char* text;
    };
    // The four windows' texts in the order the windows list their controls.
    const Case cases[] = {
        {"frmSplash.title", "Brontix 2 - The Return"},
        {"frmSplash.lblTitle", "Brontix 2 - The Return"},
        {"frmSplash.cmdExit", "Exit"},
        {"frmSplash.cmdStart", "Start"},
        {"frmSplash.cmdJoin", "Join"},
        {"frmSplash.cmdReplays", "Replays"},
        {"frmSetup.title", "Setup"},
        {"frmSetup.Label2", "Gravity Level (0.5 - 20)"},
        {"frmSetup.txtGrav", "9.8"},
        {"frmSetup.Label3", "Game Type"},
        {"frmSetup.txtGametype", "1 vs 1"},
        {"frmSetup.Label1", "Time of Day"},
        {"frmSetup.txtTime", "Random"},
        {"frmSetup.Label5", "Frag Limit"},
        {"frmSetup.txtNmatch", "3"},
        {"frmSetup.Label4", "Wind Extremity"},
        {"frmSetup.txtWind", "20"},
        {"frmSetup.Label6", "Building Height"},
        {"frmSetup.txtBuilding", "8"},
        {"frmSetup.chkWind", "  Wind Gusts"},
        {"frmSetup.chkMusic", "  Music"},
        {"frmSetup.cmdStart", "Next"},
        {"frmCredits.title", "Brontix Credits"},
        {"frmEndgame.title", "Game Over"},
        {"frmEndgame.lblCaption", "Thanks for Playing"},
        {"frmEndgame.cmdPlay", "Play Again"},
        {"frmEndgame.cmdCredits", "View Credits"},
        {"frmEndgame.cmdQuit", "Quit"},
    };
    // What changes with a value or a use.
    const Case changed[] = {
        {"frmSetup.txtGametype", "2 vs 2"}, {"frmSetup.txtTime", "Day"}, {"frmSetup.txtTime", "Night"},
        {"frmCredits.picScreen", "Credits Completed"},
        {"frmEndgame.lblCaption", "Game Paused"}, {"frmEndgame.cmdPlay", "Resume"},
        {"frmEndgame.cmdCredits", "Start Over"},
        // The player screen, the loading and synchronization windows and the battle.
        {"frmPlayer.title", "Player 1"}, {"frmPlayer.txtPlayedBy", "Person"},
        {"frmPlayer.txtPlayedBy", "Computer: Rookie"}, {"frmPlayer.txtPlayedBy", "Computer: Gunner"},
        {"frmPlayer.txtPlayedBy", "Computer: Regular"}, {"frmPlayer.txtPlayedBy", "Computer: Veteran"},
        {"frmPlayer.txtPlayedBy", "Computer: Ace"}, {"frmPlayer.txtPname", "Computer 1"},
        {"frmPlayer.txtName", "No characters found"}, {"frmPlayer.cmdBack", "Back"}, {"frmPlayer.cmdOk", "Next"},
        {"frmLoading.lblStatus", "Loading"}, {"frmLoading.lblStatus", "Synchronizing Timers..."},
        {"frmLoading.lblStatus", "Rendering Sky..."}, {"frmLoading.lblStatus", "Rendering Buildings..."},
        {"frmLoading.lblStatus", "Rendering Player 3..."}, {"frmLoading.lblStatus", "Creating Wind..."},
        {"frmLoading.lblStatus", "Off edge???"}, {"frmLoading.lblStatus", "Collision???"},
        {"frmLoading.lblStatus.timers", "Test completed in 1000 ms, adjusted timers to 55"},
        {"frmSynchronization.title", "Synchronizing Tests"},
        {"frmBrontix.title", "\xce\xa9\xce\xb1 - 0 pts"}, {"frmBrontix.lbl1", "Score:"}, {"frmBrontix.lbl3", "to"},
        {"frmBrontix.lbl5", "Frags"}, {"frmBrontix.lbl6", "Points"}, {"frmBrontix.lbl7", "Accuracy"},
        {"frmBrontix.lbl8", "Name"}, {"frmBrontix.Label2", " Frag Limit"}, {"frmBrontix.Label6", " Round"},
        {"frmBrontix.lblScore1", " Score:"}, {"frmBrontix.Label7", "to"}, {"frmBrontix.Label3", "Angle"},
        {"frmBrontix.Label4", "Velocity"}, {"frmBrontix.cmdThrow", "Throw"}, {"frmBrontix.lblWind", "0 pps"},
        {"frmEndgame.lblCaption", "Replay Ended"}, {"frmEndgame.cmdPlay", "Watch Again"},
        {"frmReplays.title", "Replays"}, {"frmReplays.lstReplays.header0", "Date"},
        {"frmReplays.lstReplays.header4", "Length"}, {"frmReplays.cmdFolder", "Show in Folder"},
        {"frmReplays.lblDetails", "No replays yet. Every match played is recorded here."},
    };
    std::vector<Shown> texts;
    for (QWidget* w : std::initializer_list<QWidget*>{frmSplash::get(), frmSetup::get(), frmCredits::get(),
                                                     frmEndgame::get()}) {
        const std::vector<Shown> t = textsOf(w);
        texts.insert(texts.end(), t.begin(), t.end());
    }
    ASSERT_EQ(texts.size(), std::size(cases));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].control.toStdString(), cases[i].control);
        EXPECT_EQ(texts[i].text.toUtf8(), QByteArray(cases[i].text)) << cases[i].control;
    }
    // Every state: each changed text appears where the table says, byte for byte.
    const std::vector<Shown> all = everyText();
    for (const Case& c : changed) {
        const bool found = std::any_of(all.begin(), all.end(), [&](const Shown& s) {
            return s.control == QLatin1String(c.control) && s.text.toUtf8() == QByteArray(c.text);
        });
        EXPECT_TRUE(found) << c.control << " never shows \"" << c.text << "\"";
    }
}

namespace {

// A word-wrapped status line: its text broken at the label's width must fit its height, and no
// word may be wider than the label.
Shown wrappedText(QLabel* label)
{
    const QFontMetrics fm(label->font());
    const QRect room = label->contentsRect();
    const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | Qt::AlignLeft,
                                         label->text());
    return {controlName(label), label->text(), needed.width(), room.width(), needed.height(), room.height()};
}

// Every text of the host's and the joiner's windows: both routes, the code's caption, every status
// each shows in its status line, and the seats' states in the state column.
std::vector<Shown> networkTexts()
{
    std::vector<Shown> all;
    const auto add = [&](const std::vector<Shown>& texts) {
        for (const Shown& s : texts)
            if (!s.control.endsWith(QLatin1String(".lblStatus")) && !s.control.endsWith(QLatin1Char('.')))
                all.push_back(s);
    };
    const QString broker = QStringLiteral("broker.example.org:8883");
    frmHost* host = frmHost::get();
    host->show();
    for (const int route : {0, 1}) {
        host->scrRoute->setValue(route);
        host->lblCodeCaption->setText(frmHost::tr("Read this code out to the players who join:"));
        add(textsOf(host));
    }
    for (const QString& status : {frmHost::tr("Connecting to the broker at %1").arg(broker),
                                  frmHost::tr("Everyone is here: Start begins the match"),
                                  frmHost::tr("Waiting for the players to join")}) {
        host->lblStatus->setText(status);
        all.push_back(wrappedText(host->lblStatus));
    }
    // The seat's state in the third column of the seat rows, the room its first row's cell gives.
    QLabel* stateCell = nullptr;
    for (QLabel* label : host->findChildren<QLabel*>())
        if (label->geometry().topLeft() == QPoint(8 + 273 * 38 / 100 + 273 * 40 / 100, 140))
            stateCell = label;
    EXPECT_NE(stateCell, nullptr);
    if (stateCell) {
        const QFontMetrics fm(stateCell->font());
        for (const auto state : {online::SeatView::State::Open, online::SeatView::State::Here,
                                 online::SeatView::State::Joined, online::SeatView::State::Dropped}) {
            const QString text = screens::seatStateText(state);
            all.push_back({QStringLiteral("frmHost.seatState"), text, fm.horizontalAdvance(text),
                           stateCell->contentsRect().width(), 0, 0});
        }
    }
    frmJoin* join = frmJoin::get();
    join->show();
    for (const int route : {0, 1}) {
        join->scrRoute->setValue(route);
        add(textsOf(join));
    }
    join->lblGames->setText(frmJoin::tr("Games on the local network and the broker"));
    add(textsOf(join));
    const QString reason = QCoreApplication::translate("net::MqttCarrier", "Cannot find the broker %1. Check its address")
                               .arg(broker);
    for (const QString& status :
         {frmJoin::tr("Cannot hear the games on the local network. Type the host's address and the code instead"),
          frmJoin::tr("Cannot list the group's games: %1").arg(reason), frmJoin::tr("Joining the game"),
          frmJoin::tr("Waiting for the host to start")}) {
        join->lblStatus->setText(status);
        all.push_back(wrappedText(join->lblStatus));
    }
    return all;
}

} // namespace

TEST_F(TranslationTest, TheNetworkWindowsFitInEveryLanguage)
{
    QStringList languages = platform::shippedLanguages();
    languages.prepend(QStringLiteral("en"));
    // The 57-pixel buttons, the offer's check box, the host's 60-pixel labels and the routes' boxes
    // leave the English little room: there the pseudo-language may not fit, and a translator has to be as short.
    const QStringList tight = {QStringLiteral("frmHost.cmdHost"), QStringLiteral("frmHost.chkOffer"),
                               QStringLiteral("frmHost.cmdCancel"), QStringLiteral("frmJoin.cmdCancel"),
                               QStringLiteral("frmHost.lblGroupKey"), QStringLiteral("frmHost.txtRoute"),
                               QStringLiteral("frmJoin.txtRoute"), QStringLiteral("frmHost.lblCodeCaption"),
                               QStringLiteral("frmJoin.lblGames")};
    std::map<QString, int> englishWidth;
    for (const QString& code : languages + QStringList{kPseudo}) {
        SCOPED_TRACE(code.toStdString());
        const Language language(code);
        std::set<std::pair<QString, QString>> reported;
        for (const Shown& s : networkTexts()) {
            if (code == QLatin1String("en"))
                englishWidth[s.control] = std::max(englishWidth[s.control], s.needed);
            const int room = std::max(s.room, englishWidth[s.control]);
            const bool fits = s.needed <= room && (s.roomHeight <= 0 || s.neededHeight <= s.roomHeight);
            if (fits || !reported.insert({s.control, s.text}).second || (code == kPseudo && tight.contains(s.control)))
                continue;
            ADD_FAILURE() << code.toStdString() << ": \"" << s.text.toStdString() << "\" does not fit "
                          << s.control.toStdString() << ": " << s.needed << " x " << s.neededHeight << " px in "
                          << s.room << " x " << s.roomHeight;
        }
        unloadWindows();
    }
}

TEST_F(TranslationTest, ThePseudoLanguageReachesEveryTextOfTheNetworkWindows)
{
    const Language language(kPseudo);
    const QRegularExpression plain(QStringLiteral("[A-Za-z]"));
    for (const Shown& s : networkTexts()) {
        if (s.control == QLatin1String("frmJoin.txtName") && s.text != pseudo(QStringLiteral("No characters found")))
            continue; // a character's name
        QString text = s.text;
        text.remove(QStringLiteral("broker.example.org:8883")); // an address, no text
        EXPECT_FALSE(text.contains(plain)) << "not translated: \"" << s.text.toStdString() << "\" in "
                                           << s.control.toStdString();
    }
    unloadWindows();
}

TEST_F(TranslationTest, EachLanguageCountsThrowsInItsOwnPluralForms)
{
    struct Case {
        const char* language;
        const char* forms[5]; // 1, 2, 5, 21 and 22 throws
    };
    const Case cases[] = {
        {"en", {"1 throw", "2 throws", "5 throws", "21 throws", "22 throws"}},
        {"de", {"1 Wurf", "2 Würfe", "5 Würfe", "21 Würfe", "22 Würfe"}},
        {"fr", {"1 lancer", "2 lancers", "5 lancers", "21 lancers", "22 lancers"}},
        {"es", {"1 lanzamiento", "2 lanzamientos", "5 lanzamientos", "21 lanzamientos", "22 lanzamientos"}},
        {"it", {"1 lancio", "2 lanci", "5 lanci", "21 lanci", "22 lanci"}},
        {"pt_BR", {"1 arremesso", "2 arremessos", "5 arremessos", "21 arremessos", "22 arremessos"}},
        {"nl", {"1 worp", "2 worpen", "5 worpen", "21 worpen", "22 worpen"}},
        {"sv", {"1 kast", "2 kast", "5 kast", "21 kast", "22 kast"}},
        // One, a few (2 to 4, and 22 to 24 in Polish and Russian, not in Czech) and many; Russian's 21 is
        // as its 1.
        {"pl", {"1 rzut", "2 rzuty", "5 rzutów", "21 rzutów", "22 rzuty"}},
        {"cs", {"1 hod", "2 hody", "5 hodů", "21 hodů", "22 hodů"}},
        {"ru", {"1 бросок", "2 броска", "5 бросков", "21 бросок", "22 броска"}},
    };
    const int counts[5] = {1, 2, 5, 21, 22};
    for (const Case& c : cases) {
        const Language language(QString::fromLatin1(c.language));
        for (std::size_t i = 0; i < std::size(counts); ++i) {
            replay::ListedReplay r;
            r.throws = counts[i];
            EXPECT_EQ(frmReplays::lengthText(r).toStdString(), c.forms[i]) << c.language << ", " << counts[i];
        }
        replay::ListedReplay timed;
        timed.throws = 22;
        timed.seconds = 440;
        // The count goes into the length with its minutes as the language writes them.
        EXPECT_EQ(frmReplays::lengthText(timed), frmReplays::tr("%1, %2 min").arg(QString::fromUtf8(c.forms[4])).arg(7))
            << c.language;
    }
}

TEST_F(TranslationTest, TheReplayReaderSaysWhyInTheLanguage)
{
    const QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("gone.brontix2-replay"));
    QFile empty(dir.filePath(QStringLiteral("empty.brontix2-replay")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    struct Case {
        const char* language;
        const char* missing; // %1: the file's name as shown
        const char* empty;
    };
    const Case cases[] = {
        {"en", "There is no replay file at %1.", "The replay file is empty."},
        {"de", "Unter %1 gibt es keine Replay-Datei.", "Die Replay-Datei ist leer."},
        {"pl", "Pod %1 nie ma pliku powtórki.", "Plik powtórki jest pusty."},
        {"ru", "По пути %1 нет файла повтора.", "Файл повтора пуст."},
    };
    for (const Case& c : cases) {
        const Language language(QString::fromLatin1(c.language));
        const auto gone = replay::readReplay(missing);
        ASSERT_TRUE(std::holds_alternative<QString>(gone));
        EXPECT_EQ(std::get<QString>(gone), QString::fromUtf8(c.missing).arg(replay::shownName(missing))) << c.language;
        const auto nothing = replay::readReplay(empty.fileName());
        ASSERT_TRUE(std::holds_alternative<QString>(nothing));
        EXPECT_EQ(std::get<QString>(nothing), QString::fromUtf8(c.empty)) << c.language;
    }
}

// The reason for a damaged line is said in the language too, member and setting names and all, and
// in English as it always read.
TEST_F(TranslationTest, TheReplayReaderSaysWhichLineIsDamagedAndWhyInTheLanguage)
{
    const QTemporaryDir dir;
    const auto replayOf = [&dir](const char* name, const QByteArray& text) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    const QString noFormat = replayOf("a.brontix2-replay", "{\"kind\":\"header\"}\n");
    const QString wordFormat = replayOf("b.brontix2-replay", "{\"kind\":\"header\",\"format\":\"one\"}\n");
    const QString newer = replayOf("c.brontix2-replay", "{\"kind\":\"header\",\"format\":99,\"game\":\"9.0\"}\n");
    // A header that reads up to its settings, where the first setting read (the gravity) is missing.
    const QString noSettings = replayOf("d.brontix2-replay",
                                        QStringLiteral("{\"kind\":\"header\",\"format\":%1,\"simulation\":%2,\"game\":\"1.0\","
                                                       "\"seed\":\"00000000000000ff\",\"settings\":{}}\n")
                                            .arg(replay::kFormatVersion)
                                            .arg(replay::kSimulationVersion)
                                            .toUtf8());
    struct Case {
        const char* language;
        const char* noFormat;
        const char* wordFormat;
        const char* newer; // %1: this version
        const char* noSettings;
    };
    const Case cases[] = {
        {"en", "The replay is damaged at line 1: the format is missing.",
         "The replay is damaged at line 1: the format must be a whole number.",
         "This replay was made by a newer version of Brontix 2 (9.0); this version (%1) cannot read it.",
         "The replay is damaged at line 1: the gravity is missing."},
        {"de", "Das Replay ist in Zeile 1 beschädigt: die Angabe „Format“ fehlt.",
         "Das Replay ist in Zeile 1 beschädigt: die Angabe „Format“ muss eine ganze Zahl sein.",
         "Dieses Replay stammt von einer neueren Version von Brontix 2 (9.0); diese Version (%1) kann es nicht lesen.",
         "Das Replay ist in Zeile 1 beschädigt: die Angabe „Schwerkraft“ fehlt."},
        {"fr", "La rediffusion est abîmée à la ligne 1 : le champ « format » manque.",
         "La rediffusion est abîmée à la ligne 1 : le champ « format » doit être un nombre entier.",
         "Cette rediffusion a été faite par une version plus récente de Brontix 2 (9.0) ; cette version (%1) ne peut pas la lire.",
         "La rediffusion est abîmée à la ligne 1 : le champ « gravité » manque."},
        {"ru", "Повтор повреждён в строке 1: нет поля «формат».", "Повтор повреждён в строке 1: поле «формат» должно быть целым числом.",
         "Этот повтор записан более новой версией Brontix 2 (9.0); эта версия (%1) не может его прочитать.",
         "Повтор повреждён в строке 1: нет поля «гравитация»."},
    };
    for (const Case& c : cases) {
        const Language language(QString::fromLatin1(c.language));
        const auto missing = replay::readReplay(noFormat);
        ASSERT_TRUE(std::holds_alternative<QString>(missing));
        EXPECT_EQ(std::get<QString>(missing).toStdString(), (QString::fromUtf8(c.noFormat)).toStdString()) << c.language;
        const auto word = replay::readReplay(wordFormat);
        ASSERT_TRUE(std::holds_alternative<QString>(word));
        EXPECT_EQ(std::get<QString>(word).toStdString(), (QString::fromUtf8(c.wordFormat)).toStdString()) << c.language;
        const auto later = replay::readReplay(newer);
        ASSERT_TRUE(std::holds_alternative<QString>(later));
        EXPECT_EQ(std::get<QString>(later).toStdString(), (QString::fromUtf8(c.newer).arg(replay::gameVersion())).toStdString()) << c.language;
        const auto unset = replay::readReplay(noSettings);
        ASSERT_TRUE(std::holds_alternative<QString>(unset));
        EXPECT_EQ(std::get<QString>(unset).toStdString(), (QString::fromUtf8(c.noSettings)).toStdString()) << c.language;
    }
}

TEST_F(TranslationTest, InEnglishTheNetworkWindowsReadAsTheyDid)
{
    struct Case {
        const char* control;
        const char* text;
    };
    const Case cases[] = {
        {"frmHost.title", "Host a network game"}, {"frmHost.lblRoute", "Route"}, {"frmHost.txtRoute", "Local network"},
        {"frmHost.txtRoute", "Internet (broker)"}, {"frmHost.lblBroker", "Broker"}, {"frmHost.cmdHost", "Host"},
        {"frmHost.lblGroupKey", "Group key"}, {"frmHost.chkOffer", "Offer"},
        {"frmHost.lblCodeCaption", "Read this code out to the players who join:"}, {"frmHost.cmdCancel", "Cancel"},
        {"frmHost.cmdStart", "Start"}, {"frmHost.lblStatus", "Waiting for the players to join"},
        {"frmHost.lblStatus", "Everyone is here: Start begins the match"},
        {"frmHost.seatState", "open"}, {"frmHost.seatState", "here"}, {"frmHost.seatState", "joined"},
        {"frmHost.seatState", "dropped"},
        {"frmJoin.title", "Join a network game"}, {"frmJoin.lblGames", "Games on the local network"},
        {"frmJoin.lblGames", "Games on the local network and the broker"}, {"frmJoin.lblCode", "Invite code"},
        {"frmJoin.lblAddress", "Address"}, {"frmJoin.lblGroupKey", "Group key"}, {"frmJoin.lblRoute", "Route"},
        {"frmJoin.lblName", "Your name"}, {"frmJoin.cmdCancel", "Cancel"}, {"frmJoin.cmdJoin", "Join"},
        {"frmJoin.cmdWatch", "Watch"}, {"frmJoin.lblStatus", "Joining the game"},
        {"frmJoin.lblStatus", "Waiting for the host to start"},
    };
    const std::vector<Shown> all = networkTexts();
    for (const Case& c : cases) {
        const bool found = std::any_of(all.begin(), all.end(), [&](const Shown& s) {
            return s.control == QLatin1String(c.control) && s.text.toUtf8() == QByteArray(c.text);
        });
        EXPECT_TRUE(found) << c.control << " never shows \"" << c.text << "\"";
    }
    unloadWindows();
}
