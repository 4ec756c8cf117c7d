// The windows in every shipped language and in a pseudo-language: each translated text measured
// with the window's own fonts in the control it goes into, and in English every text as it was.
#include "screens/screen_helpers.h"

#include "platform/translations.h"
#include "screens/frmCredits.h"
#include "screens/frmEndgame.h"
#include "screens/frmReplays.h"
#include "screens/frmSetup.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QHeaderView>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <cmath>
#include <map>
#include <memory>
#include <set>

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
};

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

// Every text of the windows in every state that changes one: the end dialog in each use, the browser, the
// options' game types and times of day.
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
    ASSERT_TRUE(languages.contains(QStringLiteral("de")) && languages.contains(QStringLiteral("fr")))
        << languages.join(QLatin1Char(' ')).toStdString();
    languages.prepend(QStringLiteral("en")); // the measure itself: English fits as the windows were drawn
    // The controls whose English text leaves less than 30 % of room: there the pseudo-language cannot
    // fit, and a translator has to be as short as the English. Everywhere else it must fit.
    const QStringList tight = {
        QStringLiteral("frmSplash.lblTitle"), QStringLiteral("frmSetup.Label2"),     QStringLiteral("frmSetup.Label1"),
        QStringLiteral("frmSetup.Label4"),    QStringLiteral("frmSetup.Label6"),     QStringLiteral("frmSetup.chkWind"),
        QStringLiteral("frmSetup.chkMusic"),  QStringLiteral("frmEndgame.lblCaption"), QStringLiteral("frmEndgame.cmdCredits"),
        // "Replays" and "Watch Again" in the title's 57-pixel and the end dialog's 73-pixel buttons.
        QStringLiteral("frmSplash.cmdReplays"), QStringLiteral("frmEndgame.cmdPlay"),
    };
    QStringList pseudoMisfits;
    for (const QString& code : languages + QStringList{kPseudo}) {
        SCOPED_TRACE(code.toStdString());
        const Language language(code);
        std::set<std::pair<QString, QString>> reported; // the options screen is measured in six states
        for (const Shown& s : everyText()) {
            const bool fits = s.needed <= s.room && (s.roomHeight <= 0 || s.neededHeight <= s.roomHeight);
            if (fits || !reported.insert({s.control, s.text}).second)
                continue;
            if (code == kPseudo) {
                pseudoMisfits << s.control;
                if (tight.contains(s.control))
                    continue;
            }
            ADD_FAILURE() << code.toStdString() << ": \"" << s.text.toStdString() << "\" does not fit "
                          << s.control.toStdString() << ": " << s.needed << " x " << s.neededHeight << " px in "
                          << s.room << " x " << s.roomHeight;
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
    const std::map<QString, QStringList> alike = {
        {QStringLiteral("de"), {QStringLiteral("Brontix 2"), QStringLiteral("Start"), QStringLiteral("Replays")}},
        {QStringLiteral("fr"), {QStringLiteral("Brontix 2"), QStringLiteral("Date")}},
    };
    const std::vector<Shown> english = everyText();
    unloadWindows();
    for (const QString& code : platform::shippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const Language language(code);
        const std::vector<Shown> texts = everyText();
        ASSERT_EQ(texts.size(), english.size());
        const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!english[i].text.contains(letters) || alike.at(code).contains(english[i].text))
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
