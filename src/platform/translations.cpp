// Chooses and installs the player's language from the translations compiled into the program.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Turns a requested or system locale into one of the codes found in the resource folder, then
// loads that translation into the running application. installLanguage drives the rest: it lists
// the codes, lets pickLanguage match against them and installs Qt's own texts after the program's.
// takeLanguageOption works on argv alone and supplies the text that installLanguage takes as its
// option. An empty string stands for English throughout.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("brontix2_");
const QString kSuffix = QStringLiteral(".qm");

// "fr_CA.UTF-8@euro" -> "fr-ca": the form in which locale names are compared.
QString comparable(const QString& name)
{
    QString n = name.trimmed().toLower();
    for (qsizetype i = 0; i < n.size(); ++i) {
        if (n.at(i) == QLatin1Char('.') || n.at(i) == QLatin1Char('@')) {
            n.truncate(i);
            break;
        }
    }
    return n.replace(QLatin1Char('_'), QLatin1Char('-'));
}

} // namespace

QStringList shippedLanguages()
{
    // The names checked by hand: a name filter would run a pattern matcher at every start.
    QStringList codes;
    // The code is what lies between prefix and suffix: "brontix2_de.qm" has 14 characters, less 9
    // and 3 leaves "de". The size test drops a bare "brontix2_.qm", whose code would be empty.
    for (const QString& file : QDir(kFolder).entryList(QDir::Files, QDir::Name))
        if (file.startsWith(kPrefix) && file.endsWith(kSuffix) && file.size() > kPrefix.size() + kSuffix.size())
            codes << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return codes;
}

QString pickLanguage(const QStringList& wanted, const QStringList& shipped)
{
    for (const QString& entry : wanted) {
        const QString name = comparable(entry);
        const QString language = name.section(QLatin1Char('-'), 0, 0);
        if (name == QLatin1String("c") || name == QLatin1String("posix") || language == QLatin1String("en"))
            return QString();
        // The exact pass runs over all codes before the language pass, so with "pt" and "pt_BR"
        // shipped, "pt-BR" gets "pt_BR" and "pt-PT" gets "pt".
        for (const QString& code : shipped)
            if (comparable(code) == name)
                return code;
        for (const QString& code : shipped)
            if (comparable(code) == language)
                return code;
    }
    return QString();
}

std::optional<QString> takeLanguageOption(int& argc, char* argv[])
{
    static const char kOption[] = "--language";
    const std::size_t length = std::strlen(kOption);
    for (int i = 1; i < argc; ++i) {
        // The character after the name must end the argument or be '=', so "--languages" is passed
        // over.
        const char* arg = argv[i];
        if (std::strncmp(arg, kOption, length) != 0 || (arg[length] != '\0' && arg[length] != '='))
            continue;
        int taken = 1;
        QString code;
        if (arg[length] == '=') {
            code = QString::fromLocal8Bit(arg + length + 1);
        } else if (i + 1 < argc) {
            code = QString::fromLocal8Bit(argv[i + 1]);
            taken = 2;
        }
        if (code.trimmed().isEmpty())
            return std::nullopt;
        // With argc 4 and the option and its code at 1 and 2, argv[3] moves to 1, the null pointer
        // to 2, and argc becomes 2.
        for (int k = i; k + taken <= argc; ++k)
            argv[k] = argv[k + taken]; // argv[argc] is the null pointer, moved down with the rest
        argc -= taken;
        return code.trimmed();
    }
    return QString();
}

bool installQtTranslation(const QString& code)
{
    // The application object owns the translator, which must outlive this call because installing
    // it does not copy it.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(qt)) {
        delete qt; // Qt's own texts stay in English
        return false;
    }
    return true;
}

QString installLanguage(const QString& option)
{
    const QStringList shipped = shippedLanguages();
    QString chosen;
    QString asked = option;
    if (asked.isEmpty())
        asked = qEnvironmentVariable("BRONTIX2_LANGUAGE").trimmed();
    if (!asked.isEmpty()) {
        chosen = pickLanguage({asked}, shipped);
        // pickLanguage returns an empty string both for English and for no match; this tells them
        // apart, so that "en_GB" brings no warning.
        const QString language = comparable(asked).section(QLatin1Char('-'), 0, 0);
        const bool english = language == QLatin1String("en") || language == QLatin1String("c") ||
                             language == QLatin1String("posix");
        if (chosen.isEmpty() && !english)
            std::fprintf(stderr, "brontix2: no translation into \"%s\" (there are: en %s); showing English\n",
                         qPrintable(asked), qPrintable(shipped.join(QLatin1Char(' '))));
    } else {
        chosen = pickLanguage(QLocale::system().uiLanguages(), shipped);
    }
    if (chosen.isEmpty())
        return QString();
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(kPrefix + chosen, kFolder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return QString();
    }
    // The result is ignored: the game's own translation stays even when Qt's is missing.
    installQtTranslation(chosen);
    return chosen;
}

} // namespace platform
