// The user's language in the model: built-in field and group names are shown
// translated while everything stored keeps the English names; a new
// collection gets its default entries in the user's language and keeps them
// as typed text; a file that stores no lists means the English ones.

#include "MusicFixture.h"
#include "Shared/cCryptStream.h"
#include "platform/cSettingsStore.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

using namespace MusicField;

namespace {

// A translator from a table, installed for the life of the object.
class TTableTranslator : public QTranslator
{
public:
    explicit TTableTranslator(QHash<QByteArray, QString> entries) : FEntries(std::move(entries))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TTableTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return FEntries.value(QByteArray(context) + "|" + source);
    }

private:
    QHash<QByteArray, QString> FEntries;
};

std::unique_ptr<TTableTranslator> German()
{
    return std::make_unique<TTableTranslator>(QHash<QByteArray, QString>{
        {"TDataField|Title", QStringLiteral("Titel")},
        {"TDataField|Artist/Composer", QStringLiteral("Interpret/Komponist")},
        {"TGlobalDataFieldList|Personal", QStringLiteral("Persönlich")},
        {"TStatusLookupList|Wanted", QStringLiteral("Gesucht")},
        {"TConditionLookupList|Mint (M)", QStringLiteral("Neuwertig (M)")},
        {"TConditionLookupList|No Cover", QStringLiteral("Ohne Hülle")},
    });
}

QByteArray Save(const TMusicRoot& r)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TCryptWriter writer(buffer);
    r.SaveToStream(writer);
    writer.Flush();
    return buffer.data();
}

QStringList Names(const TLookupList& list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << list.Lookup(i)->Name;
    return names;
}

using UserLanguage = MusicFixture;

} // namespace

TEST_F(UserLanguage, BuiltInNamesShowTranslatedWhileStoredNamesStayEnglish)
{
    TTempFolder dir;
    const auto german = German();
    TDataField& title = *catalogue.FieldByID(Title);
    TDataField& artist = *catalogue.FieldByID(Artist);
    EXPECT_EQ(title.Name, "Title");
    EXPECT_EQ(title.GetName(), "Titel");
    EXPECT_EQ(title.GetDisplayName(), "Titel");
    EXPECT_EQ(catalogue.FieldByID(Year)->GetDisplayName(), "Year");  // no entry: English
    EXPECT_EQ(catalogue.GroupNames.at(3), "Personal");
    EXPECT_EQ(TGlobalDataFieldList::GroupDisplayName(catalogue.GroupNames.at(3)), "Persönlich");

    // The field names dialog hands back every name as shown: the built-in
    // one, in either language, is no name of the user's own.
    struct Case { const char* before; const char* typed; const char* after; const char* shown; };
    const Case cases[] = {
        {"", "Titel", "", "Titel"},
        {"", "Title", "", "Titel"},
        {"", "Headline", "Headline", "Headline"},
        {"Head&line", "", "", "Titel"},
        {"Titel", "Titel", "Titel", "Titel"},  // the user's own name, unchanged, stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        title.UserName = QString::fromUtf8(c.before);
        title.SetUserName(QString::fromUtf8(c.typed));
        EXPECT_EQ(title.UserName, QString::fromUtf8(c.after));
        EXPECT_EQ(title.GetDisplayName(), QString::fromUtf8(c.shown));
    }

    // The settings and the collection file store the user's names under the
    // English names, and nothing for a field shown in its translated name.
    title.UserName.clear();
    artist.SetUserName(QStringLiteral("Band"));
    EXPECT_EQ(artist.GetDisplayName(), "Band");
    {
        TSettingsStore store(dir.Path(QStringLiteral("names.ini")));
        catalogue.SaveUserNamesToStore(store);
    }
    const QByteArray ini = ReadAll(dir.Path(QStringLiteral("names.ini")));
    EXPECT_TRUE(ini.contains("Artist/Composer=Band")) << ini.constData();
    EXPECT_FALSE(ini.contains("Tit")) << ini.constData();
    const QByteArray withGerman = Save(root);
    artist.UserName.clear();
    TMusicRoot english;
    english.LoadFromBytes(withGerman);
    EXPECT_EQ(artist.UserName, "Band");
    EXPECT_TRUE(title.UserName.isEmpty());
}

TEST_F(UserLanguage, NewCollectionDefaultsAreTranslatedOnceAndKept)
{
    QByteArray made;
    {
        const auto german = German();
        TMusicRoot fresh;
        const TLookupItem* wanted = fresh.StatusList()->KindItem(TAlbumStatus::Wanted);
        ASSERT_NE(wanted, nullptr);
        EXPECT_EQ(wanted->Name, "Gesucht");
        EXPECT_TRUE(Names(*fresh.LookupListByID(MediaCondition)).contains("Neuwertig (M)"));
        EXPECT_TRUE(Names(*fresh.LookupListByID(SleeveCondition)).contains("Ohne Hülle"));
        EXPECT_TRUE(Names(*fresh.LookupListByID(SleeveCondition)).contains("Generic"));  // no entry: English
        EXPECT_EQ(fresh.LookupListByID(Year)->Count(), 56);
        // English names a file means without lists stay as importers know them.
        EXPECT_EQ(TConditionLookupList::DefaultNames(true).first(), "Mint (M)");
        made = Save(fresh);
    }
    // Opened without the translator: the entries are the user's text now.
    TMusicRoot reopened;
    reopened.LoadFromBytes(made);
    EXPECT_EQ(reopened.StatusList()->KindItem(TAlbumStatus::Wanted)->Name, "Gesucht");
    EXPECT_TRUE(Names(*reopened.LookupListByID(MediaCondition)).contains("Neuwertig (M)"));
    EXPECT_EQ(Save(reopened), made);
}

TEST_F(UserLanguage, FileWithoutListsOpensInEnglishAndSavesUnchanged)
{
    // Made without a translator, the default lists are not stored at all.
    const QByteArray english = Save(root);
    const auto german = German();
    TMusicRoot opened;
    opened.LoadFromBytes(english);
    EXPECT_EQ(opened.StatusList()->KindItem(TAlbumStatus::Wanted)->Name, "Wanted");
    EXPECT_TRUE(Names(*opened.LookupListByID(MediaCondition)).contains("Mint (M)"));
    EXPECT_EQ(Save(opened), english);
    // New (the collection cleared) starts over in the user's language.
    opened.Clear();
    EXPECT_EQ(opened.StatusList()->KindItem(TAlbumStatus::Wanted)->Name, "Gesucht");
}
