// The language of a run: which one is chosen, the locale of dates and
// numbers, and the translators of the windows and of Qt's own dialogs.

#include "platform/cLanguage.h"
#include "platform/cPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace Language;

TEST(Language, TheChoiceOrTheDesktopsFirstLanguageSpokenElseEnglish)
{
    const struct
    {
        const char* Chosen;
        QStringList Desktop;
        const char* Expected;
    } cases[] = {
        {"", {"de-AT", "de", "en-US"}, "de"},
        {"", {"sv-SE", "nl-BE", "fr"}, "nl"},    // the first one spoken
        {"", {"en-GB", "de-DE"}, "en"},          // English wanted first
        {"", {"sv-SE", "fi"}, "en"},             // none spoken
        {"", {"ja_JP.UTF-8"}, "ja"},
        {"", {}, "en"},
        {"fr", {"de-DE"}, "fr"},                 // the preference wins
        {"en", {"de-DE"}, "en"},
        {"xx", {"es-MX"}, "es"},                 // a choice not shipped is no choice
    };
    for (const auto& c : cases)
        EXPECT_EQ(Choose(QString::fromLatin1(c.Chosen), c.Desktop), QString::fromLatin1(c.Expected))
            << c.Chosen << " " << c.Desktop.join(u',').toStdString();
}

TEST(Language, DatesAndNumbersFollowTheChoiceAndKeepTheDesktopsTerritory)
{
    const QLocale austrian(QStringLiteral("de_AT"));
    const QLocale swedish(QStringLiteral("sv_SE"));
    EXPECT_EQ(LocaleFor(QString(), swedish), swedish);  // English windows, Swedish dates
    EXPECT_EQ(LocaleFor(QStringLiteral("de"), austrian), austrian);
    EXPECT_EQ(LocaleFor(QStringLiteral("fr"), austrian).language(), QLocale::French);
    EXPECT_EQ(LocaleFor(QStringLiteral("ja"), swedish).language(), QLocale::Japanese);
    EXPECT_EQ(LocaleFor(QStringLiteral("xx"), swedish), swedish);
}

TEST(Language, TheTranslatorsSpeakTheLanguageWhileTheyLive)
{
    const auto cancel = [] { return QCoreApplication::translate("TfmProcess", "Cancel"); };
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    const QLocale before;
    {
        const TTranslators german(QStringLiteral("de"), QLocale(QStringLiteral("de_DE")), Paths::TranslationsFolder());
        EXPECT_TRUE(german.ProgramLoaded()) << "no musicalmanac_de.qm in " << Paths::TranslationsFolder().toStdString();
        EXPECT_TRUE(german.QtLoaded()) << "no qtbase_de.qm: install qt6-translations-l10n (tools/deps.sh)";
        EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(yes(), QStringLiteral("&Ja"));
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    }
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale(), before);
    {
        const TTranslators japanese(QStringLiteral("ja"), QLocale(QStringLiteral("ja_JP")), Paths::TranslationsFolder());
        EXPECT_TRUE(japanese.ProgramLoaded());
        EXPECT_EQ(cancel(), QString::fromUtf8("\u30AD\u30E3\u30F3\u30BB\u30EB"));
    }
    {
        // English needs no translator; a missing folder leaves the texts as written.
        const TTranslators english(QStringLiteral("en"), QLocale(QStringLiteral("en_US")), Paths::TranslationsFolder());
        EXPECT_FALSE(english.ProgramLoaded());
        const TTranslators lost(QStringLiteral("de"), QLocale(QStringLiteral("de_DE")), QStringLiteral("/no/such/folder/"));
        EXPECT_FALSE(lost.ProgramLoaded());
        EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    }
}

// The build compiles a .qm file for each .ts file of translations/; the
// preferences offer a language only from the list. Both name the same set.
TEST(Language, EveryCompiledTranslationIsOfferedAndEveryOfferedOneIsThere)
{
    QStringList compiled = QDir(Paths::TranslationsFolder()).entryList({QStringLiteral("musicalmanac_*.qm")}, QDir::Files);
    compiled.replaceInStrings(QStringLiteral("musicalmanac_"), QString()).replaceInStrings(QStringLiteral(".qm"), QString());
    QStringList offered;
    for (const TLanguage& l : Available())
        if (QLatin1String(l.Code) != QLatin1String("en"))
            offered << QString::fromLatin1(l.Code);
    compiled.sort();
    offered.sort();
    EXPECT_EQ(compiled, offered) << Paths::TranslationsFolder().toStdString();
}
