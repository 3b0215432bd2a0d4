#pragma once
// The language of the windows: which one a run uses (the one chosen in the
// preferences, else the first of the desktop's languages that the program
// speaks, else English), and the translators that make the windows and Qt's
// own dialogs speak it. The command-line program never loads them.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace Language {

struct TLanguage
{
    const char* Code;        // "de"; the .qm file is musicalmanac_<Code>.qm
    const char* NativeName;  // "Deutsch": how the choice is shown, in every language
};

// English, in which the program is written, and every language it ships.
const std::vector<TLanguage>& Available();
// Whether code names one of Available().
bool IsAvailable(const QString& code);

// The language of a run: chosen when it names an available language,
// else the first entry of uiLanguages ("de-AT", "fr", "en-US" ... as
// QLocale::uiLanguages gives them, most wanted first) whose language is
// available, else "en". An English entry ends the search: a desktop that
// lists English before German wants English.
QString Choose(const QString& chosen, const QStringList& uiLanguages);

// The locale for dates, numbers and amounts in the windows, for the language
// chosen in the preferences (empty for the system's): the system's locale
// unless a language is chosen that the system does not speak, then that
// language's own default locale. A Swedish desktop without a choice keeps
// Swedish dates under English windows; a German one keeps its territory.
QLocale LocaleFor(const QString& chosen, const QLocale& system = QLocale::system());

// The translators of one run, installed on the application while this
// object lives, with QLocale's default set to locale.
class TTranslators
{
public:
    // folder: where musicalmanac_<language>.qm is (Paths::TranslationsFolder());
    // Qt's own come from Qt's translations folder. Nothing is loaded for English.
    TTranslators(const QString& language, const QLocale& locale, const QString& folder);
    ~TTranslators();

    TTranslators(const TTranslators&) = delete;
    TTranslators& operator=(const TTranslators&) = delete;

    // Whether the program's own translation was found and installed.
    bool ProgramLoaded() const { return FProgramLoaded; }
    // Whether Qt's translation of its dialogs was found and installed.
    bool QtLoaded() const { return FQtLoaded; }

private:
    std::vector<std::unique_ptr<QTranslator>> FInstalled;
    QLocale FPreviousDefault;
    bool FProgramLoaded = false;
    bool FQtLoaded = false;
};

} // namespace Language
