// What the imports and exports show goes through the translator; what they
// store in the collection, keep in the settings or compare stays English. A
// translator that marks every text it is asked for tells the two apart.

#include "Music/cMusicData.h"
#include "exchange/cTableImport.h"
#include "exchange/cTellicoImport.h"
#include "exchange/fTableImportPage.h"
#include "platform/cSettingsStore.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>
#include <gtest/gtest.h>

namespace MF = MusicField;

namespace {

class TMarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("~") + QString::fromUtf8(source);
    }
};

// Installed for the guard's life.
struct TMarked
{
    TMarkingTranslator Translator;
    TMarked() { QCoreApplication::installTranslator(&Translator); }
    ~TMarked() { QCoreApplication::removeTranslator(&Translator); }
};

} // namespace

TEST(ExchangeLanguage, ReadersTellTranslatedReasonsAndKeepWhatTheyStoreInEnglish)
{
    TMarked marked;
    TTempFolder folder;

    // A spreadsheet: the row with a bad year is left out, told with its
    // place; the values and notes of the row read stay as stored.
    Import::TImportResult table;
    TTableSource source;
    ASSERT_TRUE(source.Read(folder.Write(QStringLiteral("list.csv"), "Band,Album,Year,Live,Length\n"
                                                                     "Mara,Songs,1999,yes,45:10\n"
                                                                     "Piet,Night,soon,yes,3:00\n"),
                            {}, table));
    ASSERT_EQ(table.Albums.size(), 1u);
    EXPECT_EQ(table.Albums[0].Values.value(MF::Live), QStringLiteral("Yes"));
    EXPECT_EQ(table.Albums[0].NoteLines, QStringList{QStringLiteral("Length: 45:10")});
    ASSERT_EQ(table.LeftOut.size(), 1u);
    EXPECT_EQ(table.LeftOut[0].Place, QStringLiteral("~line 3"));
    EXPECT_EQ(table.LeftOut[0].Reason, QStringLiteral("~~Year \"soon\" in column \"Year\" is not a year"));

    // A catalogue file: the notes made of its fields stay English.
    Import::TImportResult tellico;
    ASSERT_TRUE(Tellico::ReadBytes(R"~(<?xml version="1.0"?>
<tellico syntaxVersion="7"><collection title="T" type="4">
 <entry id="1"><title>Quiet</title><tracks><track>Two::Guest::9:99</track></tracks>
  <loaned>true</loaned><mood>calm</mood></entry>
</collection></tellico>
)~",
                                   tellico));
    ASSERT_EQ(tellico.Albums.size(), 1u);
    EXPECT_EQ(tellico.Albums[0].NoteLines, (QStringList{QStringLiteral("mood: calm"), QStringLiteral("Loaned: Yes")}));
    ASSERT_EQ(tellico.LeftOut.size(), 1u);
    EXPECT_EQ(tellico.LeftOut[0].Place, QStringLiteral("~entry 1"));
    EXPECT_EQ(tellico.LeftOut[0].Reason, QStringLiteral("~the length \"9:99\" of \"Two\" is not a length"));

    Import::TImportResult refused;
    EXPECT_FALSE(Tellico::ReadBytes("<?xml version=\"1.0\"?><catalogue/>", refused));
    EXPECT_EQ(refused.Error, QStringLiteral("~is not a Tellico collection (its root element is <catalogue>)"));
}

TEST(ExchangeLanguage, TheSpreadsheetPageShowsTranslatedTextsAndStoresEnglishNames)
{
    TMarked marked;
    TTempFolder folder;
    TMusicGlobalDataFieldList catalogue;
    TSettingsStore store(folder.Path(QStringLiteral("Music.ini")));
    auto page = ImportPages::Make(QStringLiteral("table"), nullptr);
    ASSERT_TRUE(page);
    static_cast<TTableImportPage*>(page.get())->SetSettingsStore(&store);
    Import::TImportOptions options;
    options.Header = false;
    QString error;
    ASSERT_TRUE(page->Load(folder.Write(QStringLiteral("list.csv"), "Mara,Songs\nPiet,Night\n"), options, error))
        << error.toStdString();

    auto* delimiter = page->findChild<QComboBox*>(QStringLiteral("cbDelimiter"));
    ASSERT_TRUE(delimiter);
    const int comma = delimiter->findData(QStringLiteral(","));
    EXPECT_EQ(delimiter->itemText(comma), QStringLiteral("~Comma"));
    auto* first = page->findChild<QComboBox*>(QStringLiteral("cbColumn1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->itemText(first->findData(MF::Artist)), QStringLiteral("~Artist"));
    EXPECT_EQ(first->accessibleName(), QStringLiteral("~Column %1 (%2)").arg(1).arg(QStringLiteral("~Column 1")));
    auto* preview = page->findChild<QTableWidget*>(QStringLiteral("tvPreview"));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->horizontalHeaderItem(1)->text(), QStringLiteral("~Column 2"));

    // The options name the columns as the command line and the settings do.
    Import::TImportOptions stored;
    page->Store(stored);
    EXPECT_EQ(stored.Columns.keys(), (QList<QString>{QStringLiteral("Column 1"), QStringLiteral("Column 2")}));
    EXPECT_EQ(stored.Delimiter, QChar());
}
