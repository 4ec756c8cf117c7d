// Choosing the player's language: from locale names, from the command line, and from the
// environment as a fresh program reads it.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks the choice of language in two ways: the picking and command-line functions are called
// directly with tables of inputs, while installing a language is watched from outside, in a new
// process. For that, the parent tests prepare an environment, start this same executable so that
// it runs just the disabled report test, and search the bracketed text it prints. The list here is
// a fixed input for the picking test, independent of the languages really built in.
const QStringList kShipped = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt_BR")};

// Runs this test program as TranslationsChild.DISABLED_Report in the environment; false when it
// does not finish.
bool runChild(QProcess& child, const QProcessEnvironment& environment)
{
    // Must come before start(): a process takes its environment when it is launched.
    child.setProcessEnvironment(environment);
    // The first flag is needed because gtest skips DISABLED_ tests. The filter keeps the child
    // from running the parent tests, which would start children of their own.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=TranslationsChild.*")});
    // Waits up to 30 seconds. The exit code is not looked at; callers judge by the printed text.
    return child.waitForFinished(30000);
}

} // namespace

TEST(Translations, TheShippedLanguagesAreBuiltIn)
{
    const QStringList shipped = platform::shippedLanguages();
    EXPECT_TRUE(shipped.contains(QStringLiteral("de"))) << shipped.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(shipped.contains(QStringLiteral("fr"))) << shipped.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(shipped.contains(QStringLiteral("en"))) << "English is the source: no translation";
}

TEST(Translations, ThePreferredLanguagesPickAShippedOne)
{
    // The wanted names come in order of preference. An empty result means the English source
    // texts.
    struct Case {
        QStringList wanted;
        const char* picked;
    };
    // A region that is not shipped falls back to its bare language, so fr_CA gives fr, but pt-PT
    // finds no plain pt in the list. An unknown language such as ja-JP is passed over, whereas
    // en-US or POSIX ends the search, even with de behind it.
    const Case cases[] = {
        {{QStringLiteral("de-DE")}, "de"},
        {{QStringLiteral("de_AT.UTF-8")}, "de"},
        {{QStringLiteral("FR")}, "fr"},
        {{QStringLiteral("fr_CA.UTF-8@euro")}, "fr"},
        {{QStringLiteral("pt-BR")}, "pt_BR"},
        {{QStringLiteral("pt_BR.UTF-8")}, "pt_BR"},
        {{QStringLiteral("pt-PT")}, ""},                            // not the Brazilian translation
        {{QStringLiteral("ja-JP"), QStringLiteral("fr-FR")}, "fr"}, // the first usable one
        {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, ""},   // English first: English
        {{QStringLiteral("C")}, ""},
        {{QStringLiteral("POSIX"), QStringLiteral("de")}, ""},
        {{QStringLiteral("ja-JP")}, ""},
        {{}, ""},
        {{QStringLiteral("")}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(platform::pickLanguage(c.wanted, kShipped).toStdString(), c.picked);
    }
}

TEST(Translations, TheLanguageOptionIsTakenOutOfTheCommandLine)
{
    struct Case {
        std::vector<const char*> line;
        // Three outcomes: an empty string when the option is absent, the code when it is given,
        // and nullopt when its value is missing, in which case the line stays as it was.
        std::optional<QString> code;
        std::vector<const char*> left;
    };
    // "--language de" removes two entries, so argc goes from 3 to 1; "--language=fr" removes one,
    // and the replay moves up to index 1.
    const Case cases[] = {
        {{"brontix2"}, QString(), {"brontix2"}},
        {{"brontix2", "--language", "de"}, QStringLiteral("de"), {"brontix2"}},
        {{"brontix2", "--language=fr", "match.brontix2-replay"}, QStringLiteral("fr"), {"brontix2", "match.brontix2-replay"}},
        {{"brontix2", "match.brontix2-replay", "--language", "fr"}, QStringLiteral("fr"), {"brontix2", "match.brontix2-replay"}},
        {{"brontix2", "--languages", "de"}, QString(), {"brontix2", "--languages", "de"}}, // not the option
        {{"brontix2", "--language"}, std::nullopt, {"brontix2", "--language"}},
        {{"brontix2", "--language="}, std::nullopt, {"brontix2", "--language="}},
    };
    for (const Case& c : cases) {
        // A fresh array for each case, since the call edits it in place. The cast only fits the
        // parameter type; the literals themselves must not be written to.
        std::vector<char*> argv;
        for (const char* a : c.line)
            argv.push_back(const_cast<char*>(a));
        // Taken before the null is appended: afterwards a lone program name would also give size
        // 2, and argv[1] would be null.
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(no option)");
        argv.push_back(nullptr);
        // As in main, argc leaves out the closing null.
        int argc = static_cast<int>(argv.size()) - 1;
        EXPECT_EQ(platform::takeLanguageOption(argc, argv.data()), c.code);
        // Fatal on a mismatch, because the loop below indexes both arrays up to argc.
        ASSERT_EQ(argc, static_cast<int>(c.left.size()));
        for (int i = 0; i < argc; ++i)
            EXPECT_STREQ(argv[static_cast<std::size_t>(i)], c.left[static_cast<std::size_t>(i)]);
        // The closing null must move down along with the entries.
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    }
}

// Run only as the child of the test below, in the environment it was given: installs the language
// as the program does at its start and says which.
TEST(TranslationsChild, DISABLED_Report)
{
    // An empty code stands for no option given, which leaves the choice to the environment.
    const QString code = platform::installLanguage(QString());
    // The parents match this wording exactly, so change both together. The brackets make an empty
    // code visible, as language=[]. Without a translation, translate() returns the source text.
    std::printf("language=[%s] shown=[%s]\n", qPrintable(code),
                qPrintable(QCoreApplication::translate("frmEndgame", "Game Over")));
    // Qt's own buttons, as its message box and button boxes caption them.
    std::printf("qt=[%s|%s]\n", qPrintable(QCoreApplication::translate("QPlatformTheme", "OK")),
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
}

TEST(Translations, QtsOwnButtonsSpeakTheLanguageWhereDebianTranslatesThem)
{
    struct Case {
        const char* language;
        const char* buttons; // "OK|Cancel" as Qt shows them
    };
    const Case cases[] = {
        {"en", "OK|Cancel"},
        {"es", "Aceptar|Cancelar"},
        {"de", "OK|Abbrechen"},
        {"ru", "OK|Отмена"},
        {"pt_BR", "OK|Cancelar"},
        {"sv", "OK|Cancel"}, // Debian has no Swedish one: Qt's texts stay English, the game's do not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is inherited; this variable outranks the locale ones.
        environment.insert(QStringLiteral("BRONTIX2_LANGUAGE"), QLatin1String(c.language));
        QProcess child;
        ASSERT_TRUE(runChild(child, environment));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QStringLiteral("qt=[%1]").arg(QString::fromUtf8(c.buttons)))) << out.toStdString();
        // Swedish shows the same captions as English, so the line above cannot tell them apart;
        // this proves that sv was really chosen, and only in its own case.
        EXPECT_EQ(out.contains(QLatin1String("language=[sv]")), QLatin1String(c.language) == QLatin1String("sv"));
    }
}

TEST(Translations, TheLanguageFollowsTheEnvironmentOfTheProgram)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> environment;
        const char* language;
        const char* shown;
    };
    // LC_ALL outranks LC_MESSAGES and LANG, and LC_MESSAGES outranks LANG. LANGUAGE is a list read
    // in order, so en:de stops at English. An unknown BRONTIX2_LANGUAGE gives English rather than
    // falling back to LANG.
    const Case cases[] = {
        {{}, "", "Game Over"},
        {{{"LANG", "C"}}, "", "Game Over"},
        {{{"LANG", "POSIX"}}, "", "Game Over"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "", "Game Over"},
        {{{"LANG", "en_US.UTF-8"}}, "", "Game Over"},
        {{{"LANG", "ja_JP.UTF-8"}}, "", "Game Over"},
        {{{"LANG", "de_DE.UTF-8"}}, "de", "Spielende"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr", "Partie terminée"},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de", "Spielende"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "fr", "Partie terminée"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, "fr", "Partie terminée"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, "", "Game Over"},
        {{{"LANG", "de_DE.UTF-8"}, {"BRONTIX2_LANGUAGE", "fr"}}, "fr", "Partie terminée"},
        {{{"LANG", "de_DE.UTF-8"}, {"BRONTIX2_LANGUAGE", "en"}}, "", "Game Over"},
        {{{"LANG", "de_DE.UTF-8"}, {"BRONTIX2_LANGUAGE", "xx"}}, "", "Game Over"},
        // The other eight, each from its usual locale name: a language and its region.
        {{{"LANG", "es_ES.UTF-8"}}, "es", "Fin de la partida"},
        {{{"LANG", "it_IT.UTF-8"}}, "it", "Partita finita"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR", "Fim de jogo"},
        {{{"LANG", "pl_PL.UTF-8"}}, "pl", "Koniec gry"},
        {{{"LANG", "nl_BE.UTF-8"}}, "nl", "Spel voorbij"},
        {{{"LANG", "sv_SE.UTF-8"}}, "sv", "Spelet är slut"},
        {{{"LANG", "cs_CZ.UTF-8"}}, "cs", "Konec hry"},
        {{{"LANG", "ru_RU.UTF-8"}}, "ru", "Игра окончена"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Clears the tester's own locale settings first, or they would leak into cases that leave
        // a variable unset.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "BRONTIX2_LANGUAGE"})
            environment.remove(QLatin1String(name));
        // Serves both as the trace and, further down, to recognise the xx case.
        QString said;
        for (const auto& [name, value] : c.environment) {
            environment.insert(QLatin1String(name), QLatin1String(value));
            said += QLatin1String(name) + QLatin1Char('=') + QLatin1String(value) + QLatin1Char(' ');
        }
        SCOPED_TRACE(said.toStdString());
        QProcess child;
        ASSERT_TRUE(runChild(child, environment));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        // Both values go in with one arg() call, so the first case expects "language=[]
        // shown=[Game Over]".
        const QString expected = QStringLiteral("language=[%1] shown=[%2]").arg(QString::fromUtf8(c.language), QString::fromUtf8(c.shown));
        EXPECT_TRUE(out.contains(expected)) << out.toStdString();
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        // Compares two truths: the warning must appear for xx and be absent in every other case.
        EXPECT_EQ(errors.contains(QLatin1String("no translation into \"xx\"")),
                  said.contains(QLatin1String("=xx"))) << errors.toStdString();
    }
}
