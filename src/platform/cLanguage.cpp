/*
 * Picks the run's language and locale from a fixed list of shipped languages, and loads the
 * matching Qt and program translations. Choose and LocaleFor both test codes with IsAvailable,
 * which scans Available. TTranslators sets QLocale's default when built, owns every translator it
 * installs, and undoes both when destroyed.
 */
#include "platform/cLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace Language {

const std::vector<TLanguage>& Available()
{
    static const std::vector<TLanguage> languages = {
        {"en", "English"},  {"de", "Deutsch"},    {"fr", "Français"},
        {"es", "Español"},  {"nl", "Nederlands"}, {"ja", "日本語"},
    };
    return languages;
}

bool IsAvailable(const QString& code)
{
    for (const TLanguage& l : Available())
        if (code == QLatin1String(l.Code))
            return true;
    return false;
}

namespace {

// "de" of "de-AT", "de_AT.UTF-8" or "DE".
QString PrimaryTag(const QString& name)
{
    QString tag = name.trimmed().toLower();
    const qsizetype end = tag.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    return end < 0 ? tag : tag.left(end);
}

} // namespace

QString Choose(const QString& chosen, const QStringList& uiLanguages)
{
    if (IsAvailable(chosen))
        return chosen;
    // Entries are tried in order, so "en-US" before "de" gives "en", and entries with no shipped
    // language are passed over.
    for (const QString& entry : uiLanguages) {
        const QString tag = PrimaryTag(entry);
        if (IsAvailable(tag))
            return tag;
    }
    return QStringLiteral("en");
}

QLocale LocaleFor(const QString& chosen, const QLocale& system)
{
    if (!IsAvailable(chosen))
        return system;
    const QLocale wanted(chosen);
    // A chosen "de" under a de_AT system keeps de_AT, while "fr" under it gives QLocale("fr").
    return wanted.language() == system.language() ? system : wanted;
}

// The previous default is captured before setDefault so the destructor can restore it.
TTranslators::TTranslators(const QString& language, const QLocale& locale, const QString& folder)
    : FPreviousDefault(QLocale())
{
    QLocale::setDefault(locale);
    if (language == QLatin1String("en") || !IsAvailable(language))
        return;
    // A translator is kept only when installing it succeeds; otherwise its unique_ptr deletes it
    // when the lambda returns.
    const auto install = [this](std::unique_ptr<QTranslator> translator) {
        if (!QCoreApplication::installTranslator(translator.get()))
            return false;
        FInstalled.push_back(std::move(translator));
        return true;
    };
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        FQtLoaded = install(std::move(qt));
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral("musicalmanac_") + language, folder))
        FProgramLoaded = install(std::move(own));
}

TTranslators::~TTranslators()
{
    // The translators are removed here, before FInstalled destroys them after the destructor body.
    for (auto& translator : FInstalled)
        QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(FPreviousDefault);
}

} // namespace Language
