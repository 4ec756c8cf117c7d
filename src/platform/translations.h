// The player's language: which of the translations built into the program to show, chosen by the
// --language option, the BRONTIX2_LANGUAGE variable or the system's locale, and installing it.
// English is the language of the source texts: choosing it (or C / POSIX) loads nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The languages translated into, as the resource folder ":/i18n" holds them (brontix2_<code>.qm):
// codes such as "de" and "fr", sorted.
QStringList shippedLanguages();

// The shipped language that the first usable entry of wanted names, or an empty string for English.
// Entries are locale names as QLocale::uiLanguages() gives them ("de-AT", "fr_CA.UTF-8", "pt-BR"):
// an entry matches a shipped code exactly (case, '-' or '_' aside) or by its language part. English,
// "C" and "POSIX" choose English and end the search; an entry that matches nothing is passed over.
QString pickLanguage(const QStringList& wanted, const QStringList& shipped);

// Takes "--language CODE" or "--language=CODE" out of argv (the first one; later ones are left for
// the program to refuse), as QApplication takes out its own options. Returns the code, an empty
// string when the option is missing, and nullopt when it has no code (argv is then unchanged).
std::optional<QString> takeLanguageOption(int& argc, char* argv[]);

// Installs Qt's own translation of its texts (the message box's "OK") into the language of this
// code, from Qt's translations folder (Debian's qt6-translations-l10n). False, and Qt's texts in
// English, when there is none (Debian has no Swedish one) or it does not load.
bool installQtTranslation(const QString& code);

// Installs the translation for the language chosen (and Qt's own, where there is one): option (from takeLanguageOption) if not empty,
// else the BRONTIX2_LANGUAGE variable if set and not empty, else the system locale (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG). An option or variable naming no shipped language is reported on
// stderr and gives English. Returns the code installed, or an empty string for English (nothing
// installed). Needs the application object.
QString installLanguage(const QString& option);

} // namespace platform
