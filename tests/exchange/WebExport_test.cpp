// The pocket catalogue's folder: the data script read back by a JSON reader,
// the fields the page shows and searches, the covers, and the swap that
// replaces a catalogue whole and never anything else. The page itself is
// tested in a browser (tests/web).

#include "Music/MusicFixture.h"
#include "editors/cCoverPicture.h"
#include "editors/ModalDialog.h"
#include "exchange/cWebExport.h"
#include "exchange/fExportWeb.h"
#include "platform/cSettingsStore.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Fixture that builds albums in the MusicFixture catalogue and exports them into, or reads them
// back from, its own temporary folder; gtest makes a fresh instance, and so a fresh folder, for
// each test.
struct WebExportFixture : MusicFixture
{
    // Holds every file the tests write: export targets, cover pictures and the settings file, all
    // reached through folder.Path and folder.Write.
    TTempFolder folder;

    // Each album gets one disc of two tracks: "Opening" with length 125 and no artist of its own,
    // and "Guest Spot" with the artist "Guest", so exactly one track differs from the album's
    // artist.
    TAlbum* Album(const char* title, const char* artist)
    {
        TAlbum* a = NewAlbum(title);
        a->Artist = Named(MusicField::Artist, artist);
        TDisc* disc = AddChild<TDisc>(a, "");
        TTrack* t = AddChild<TTrack>(disc, "Opening");
        t->Length = 125;
        TTrack* u = AddChild<TTrack>(disc, "Guest Spot");
        u->Artist = Named(MusicField::Artist, "Guest");
        // Called once both AddChild calls are done, so the rebuilt list sees both tracks.
        disc->RebuildTrackList();
        return a;
    }

    // Albums in collection order; the exported "albums" array follows this order, so albums[0] is
    // the first album made in the test.
    std::vector<const TAlbum*> Albums() const
    {
        std::vector<const TAlbum*> out;
        for (int i = 0; i < root.Albums()->Count(); ++i)
            out.push_back(root.Album(i));
        return out;
    }

    // JSON text, or catalogue.js: the JSON text inside JSON.parse('...').
    static QJsonObject Parse(const QByteArray& script)
    {
        QByteArray json = script;
        // Plain JSON text is parsed as given; only input holding the JSON.parse(' opener is
        // unwrapped first.
        if (const qsizetype open = script.indexOf("JSON.parse('"); open >= 0) {
            EXPECT_TRUE(script.startsWith(WebCatalogue::Signature));
            EXPECT_TRUE(script.endsWith("');\n"));
            json.clear();
            for (qsizetype i = open + 12; i < script.size() - 4; ++i) {
                if (script[i] == '\\')
                    ++i;
                else
                    EXPECT_NE(script[i], '\'') << "an unescaped quote ends the string";
                json += script[i];
            }
        }
        // On a parse error Qt's message is reported and doc.object() answers an empty object, so
        // later field checks fail instead of reading garbage.
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return doc.object();
    }

    QJsonObject ReadCatalogue(const QString& dir) const
    {
        // A missing catalogue.js fails the open expectation; Parse then gets empty input and
        // reports a parse error as well.
        QFile f(QDir(dir).filePath("catalogue.js"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return Parse(f.readAll());
    }

    static QStringList Files(const QString& dir)
    {
        QStringList files;
        // Hidden files and subfolders are included and paths are made relative and sorted, for
        // example "covers/0.jpg", so comparing with an expected list catches any stray or leftover
        // file.
        QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(dir).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    // Exports every album to dir under the title "Mine". Covers are on unless asked otherwise.
    // Run's answer is false when the user declines to replace or the target is refused.
    bool Export(const QString& dir, bool covers = true)
    {
        TWebExport process;
        process.Albums = Albums();
        process.Folder = dir;
        process.Covers = covers;
        process.Title = "Mine";
        return process.Run();
    }
};

} // namespace

// Each text is wrapped as the value of a one-key object. The output must hold no raw <, > or &, so
// it cannot close a script element or open markup in a page, and it must parse back to exactly the
// same text.
TEST_F(WebExportFixture, EveryTextComesBackFromTheJsonReaderAsItWasAndNoneOpensMarkup)
{
    // The texts cover markup, quotes, backslashes, control characters, characters outside the
    // Basic Multilingual Plane, and U+2028 and U+2029, which JSON allows raw but older JavaScript
    // string literals do not.
    const QString texts[] = {
        "plain",
        "</script><script>alert(1)</script>",
        "\"onload=alert(1) x=\"",
        "back\\slash & amp; <b>",
        "line\nbreak\ttab\rreturn \x01\x1f\x7f",
        QString::fromUtf8("Zoë Ångström 東京 🎵"),
        QString(QChar(0x2028)) + QChar(0x2029),
    };
    for (const QString& text : texts) {
        QByteArray json = "{\"v\":";
        WebCatalogue::AppendJsonString(json, text);
        json += "}";
        EXPECT_FALSE(json.contains('<') || json.contains('>') || json.contains('&')) << json.constData();
        EXPECT_EQ(Parse(json)["v"].toString(), text) << json.constData();
    }
    // A lone surrogate cannot be written as UTF-8: it becomes the replacement character.
    QByteArray json = "{\"v\":";
    // 0xd800 is a high surrogate with no low surrogate after it.
    WebCatalogue::AppendJsonString(json, QString(QChar(0xd800)) + "x");
    json += "}";
    EXPECT_EQ(Parse(json)["v"].toString(), QString(QChar(0xfffd)) + "x");
}

TEST_F(WebExportFixture, TheDataHoldsTheAlbumsTheirShownFieldsAndTracks)
{
    // With the user name "Barcode", AlbumText1 is the field the data's "barcode" index names; the
    // last check clears the name to see the fallback.
    catalogue.FieldByID(MusicField::AlbumText1)->SetUserName("Barcode");
    TAlbum* a = Album("First", "Ada");
    a->Year = Named(MusicField::Year, "1975");
    a->Format = Named(MusicField::Format, "Vinyl");
    a->EditCredits().AddCredit(MusicField::Genre, Named(MusicField::Genre, "Jazz"));
    a->Location = "Shelf 2";
    a->AlbumText1 = "4006381333931";
    a->InCollection = false;
    Album("Second", "Ada");

    // As read here, the data holds "title", a shared "names" table that albums refer to by index,
    // "fields" as [name, searched] pairs, "barcode" as an index into fields, and "albums". Album
    // slots: 0 title, 1 artist name index, 2 year text, 3 format name index, 4 genre name indices,
    // 7 alternating field index and value, 8 discs.
    const QJsonObject data = Parse(WebCatalogue::CatalogueScript(Albums(), {true, false}, "Mine", "2026-01-02"));
    EXPECT_EQ(data["title"].toString(), "Mine");
    const QJsonArray names = data["names"].toArray();
    const QJsonArray fields = data["fields"].toArray();
    QStringList fieldNames;
    for (const QJsonValue& f : fields)
        fieldNames << f.toArray()[0].toString();
    ASSERT_GE(data["barcode"].toInt(), 0);
    EXPECT_EQ(fieldNames[data["barcode"].toInt()], "Barcode");
    // Title and artist have their own album slots, and none of these names may appear among the
    // listed fields.
    for (const char* hidden : {"Title", "Artist/Composer", "Cover File", "Album ID", "Mono/Stereo"})
        EXPECT_FALSE(fieldNames.contains(hidden)) << hidden;

    const QJsonArray albums = data["albums"].toArray();
    ASSERT_EQ(albums.size(), 2);
    const QJsonArray first = albums[0].toArray();
    EXPECT_EQ(first[0].toString(), "First");
    EXPECT_EQ(names[first[1].toInt()].toString(), "Ada");
    EXPECT_EQ(first[2].toString(), "1975");
    EXPECT_EQ(names[first[3].toInt()].toString(), "Vinyl");
    EXPECT_EQ(names[first[4].toArray()[0].toInt()].toString(), "Jazz");
    EXPECT_EQ(first[6].toInt(), 1);
    EXPECT_EQ(albums[1].toArray()[6].toInt(), 0);
    QMap<QString, QString> shown;
    const QJsonArray values = first[7].toArray();
    // The i + 1 bound skips a trailing index that has no value after it.
    for (int i = 0; i + 1 < values.size(); i += 2)
        shown[fieldNames[values[i].toInt()]] = values[i + 1].toString();
    EXPECT_EQ(shown.value("Location"), "Shelf 2");
    EXPECT_EQ(shown.value("Barcode"), "4006381333931");
    EXPECT_EQ(shown.value("In Collection"), "No");
    EXPECT_FALSE(shown.contains("Rare"));  // only when set
    EXPECT_FALSE(shown.contains("Price"));  // only when there is one
    // The barcode and the location are searched, the purchase date is not.
    for (const QJsonValue& f : fields) {
        const QString name = f.toArray()[0].toString();
        if (name == "Barcode" || name == "Location" || name == "Label")
            EXPECT_EQ(f.toArray()[1].toInt(), 1) << name.toStdString();
        if (name == "PurchaseDate" || name == "Index")
            EXPECT_EQ(f.toArray()[1].toInt(), 0) << name.toStdString();
    }
    // Disc slots: 1 track titles, 2 lengths in the same order with 0 where none is set, 3 flat
    // pairs of track position and name index, for tracks whose artist differs from the album's.
    // Here "Guest Spot" at position 1 gives [1, index of "Guest"].
    const QJsonArray disc = first[8].toArray()[0].toArray();
    EXPECT_EQ(disc[1].toArray(), (QJsonArray{"Opening", "Guest Spot"}));
    EXPECT_EQ(disc[2].toArray(), (QJsonArray{125, 0}));
    const QJsonArray guests = disc[3].toArray();  // only the track whose artist differs
    ASSERT_EQ(guests.size(), 2);
    EXPECT_EQ(guests[0].toInt(), 1);
    EXPECT_EQ(names[guests[1].toInt()].toString(), "Guest");

    // Without the collector's own name the album's Barcode field is the one.
    catalogue.FieldByID(MusicField::AlbumText1)->SetUserName("");
    EXPECT_EQ(WebCatalogue::BarcodeField(), catalogue.FieldByID(MusicField::Barcode));
}

TEST_F(WebExportFixture, CoversComeFromTheCoverFileOrTheThumbnailAndAreNeverEnlarged)
{
    // 800 x 400 keeps its 2:1 shape: a limit of 160 gives 160 x 80 and the export's 100 gives 100
    // x 50.
    QImage big(800, 400, QImage::Format_RGB32);
    big.fill(Qt::red);
    const QString jpeg = folder.Write("big.jpg", CoverPicture::EncodeJpeg(big));
    TAlbum* withFile = Album("File", "A");
    // The second argument of CoverOf is the folder a relative cover name is resolved against.
    withFile->CoverFile = "big.jpg";  // relative: looked up in the covers folder
    TAlbum* withThumb = Album("Thumb", "A");
    QImage thumb(32, 32, QImage::Format_RGB32);
    thumb.fill(Qt::blue);
    // The 32 x 32 thumbnail is below the 160 limit and comes back unchanged, not enlarged.
    withThumb->SetThumbnail(thumb);
    TAlbum* broken = Album("Broken", "A");
    broken->CoverFile = folder.Write("broken.jpg", "\xff\xd8\xff not a picture");
    Album("None", "A");

    EXPECT_EQ(WebCatalogue::CoverOf(*withFile, folder.Path(""), 160).size(), QSize(160, 80));
    EXPECT_EQ(WebCatalogue::CoverOf(*withThumb, folder.Path(""), 160).size(), QSize(32, 32));
    // An unreadable cover file gives a null image, so that album counts as having no cover.
    EXPECT_TRUE(WebCatalogue::CoverOf(*broken, folder.Path(""), 160).isNull());

    TWebExport process;
    process.Albums = Albums();
    process.Folder = folder.Path("web");
    process.CoversFolder = folder.Path("");
    process.CoverSize = 100;
    ASSERT_TRUE(process.Run());
    // Four albums are exported, but only the file and thumbnail albums have usable pictures, so
    // two cover files are written next to the page files.
    EXPECT_EQ(process.Count(), 4);
    EXPECT_EQ(process.CoverCount(), 2);
    EXPECT_EQ(Files(folder.Path("web")), (QStringList{"catalogue.js", "covers/0.jpg", "covers/1.jpg", "index.html",
                                                      "pocket.css", "pocket.js"}));
    QImage written;
    ASSERT_TRUE(written.load(folder.Path("web/covers/0.jpg"), "JPG"));
    EXPECT_EQ(written.size(), QSize(100, 50));
    const QJsonArray albums = ReadCatalogue(folder.Path("web"))["albums"].toArray();
    // Slot 6 is 1 for the album whose cover was written and 0 for the broken one.
    EXPECT_EQ(albums[0].toArray()[6].toInt(), 1);
    EXPECT_EQ(albums[2].toArray()[6].toInt(), 0);
}

TEST_F(WebExportFixture, ASecondExportReplacesTheCatalogueWholeAndOnlyACatalogue)
{
    Album("One", "A");
    Album("Two", "B");
    const QString web = folder.Path("web");
    ASSERT_TRUE(Export(web));
    // A stray file inside the existing catalogue shows whether a replace kept or removed the old
    // folder.
    const QString stale = folder.Write("web/covers/7.jpg", "old");

    // Asked first; No keeps the old one as it was.
    ui.QueueAnswer(TAnswer::No);
    EXPECT_FALSE(Export(web));
    EXPECT_EQ(ui.Calls().back().Text, TWebExport::ReplaceQuestion(web));
    EXPECT_TRUE(QFile::exists(stale));

    ui.QueueAnswer(TAnswer::Yes);
    root.Albums()->Delete(1);
    // With covers off, the replacing catalogue has no covers folder at all, so the stray file is
    // gone too, and only the one remaining album is in the data.
    ASSERT_TRUE(Export(web, false));
    EXPECT_EQ(Files(web), (QStringList{"catalogue.js", "index.html", "pocket.css", "pocket.js"}));
    EXPECT_EQ(ReadCatalogue(web)["albums"].toArray().size(), 1);
    // Nothing is left beside the target in its parent, so the swap leaves no temporary or old
    // folder behind.
    EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"web"});  // nothing left beside it

    // An empty folder is used; a folder of other files and a file are refused, whatever the answer.
    ASSERT_TRUE(QDir().mkpath(folder.Path("empty")));
    EXPECT_TRUE(Export(folder.Path("empty")));
    EXPECT_TRUE(WebCatalogue::IsCatalogueFolder(folder.Path("empty")));
    ASSERT_TRUE(QDir().mkpath(folder.Path("mine")));
    const QString mine = folder.Write("mine/index.html", "my own page");
    const QString file = folder.Write("file.txt", "text");
    // A folder of other files and a plain file are both refused with NotCatalogueMessage, even
    // with Yes queued, and the folder's own page is left untouched.
    for (const QString& target : {folder.Path("mine"), file}) {
        ui.ClearCalls();
        ui.QueueAnswer(TAnswer::Yes);
        EXPECT_FALSE(Export(target));
        EXPECT_EQ(ui.Messages(), QStringList{TWebExport::NotCatalogueMessage(target)});
    }
    EXPECT_EQ(Files(folder.Path("mine")), QStringList{"index.html"});
    // Through a link the folder it names is replaced and the link stays.
    ASSERT_TRUE(QFile::link(folder.Path("web"), folder.Path("link")));
    ui.QueueAnswer(TAnswer::Yes);
    // After the delete and the new album, "Three" is the only album, so it must be first in the
    // replaced data.
    root.Albums()->Delete(0);
    Album("Three", "C");
    ASSERT_TRUE(Export(folder.Path("link")));
    EXPECT_TRUE(QFileInfo(folder.Path("link")).isSymLink());
    EXPECT_EQ(ReadCatalogue(folder.Path("web"))["albums"].toArray()[0].toArray()[0].toString(), "Three");
    QFile kept(mine);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "my own page");
}

TEST_F(WebExportFixture, TheDialogKeepsItsSettingsAndClosesOnlyOnceTheCatalogueIsWritten)
{
    Album("One", "A");
    TSettingsStore store(folder.Path("settings.ini"));
    // A fresh store gives the dialog's defaults: covers on, size 160.
    TfmExportWeb dialog(Albums(), "Mine", &store, nullptr);
    EXPECT_TRUE(dialog.ckCovers->isChecked());
    EXPECT_EQ(dialog.seCoverSize->value(), 160);
    // OK with an empty folder shows one message and leaves the dialog unaccepted.
    QTest::mouseClick(dialog.btOK, Qt::LeftButton);  // no folder: said so, stays open
    EXPECT_EQ(ui.Messages(), QStringList{"Choose the folder the catalogue goes to."});

    // Browse takes the path queued on the scripted port and puts it into the folder box.
    ui.QueuePath(folder.Path("web"));
    QTest::mouseClick(dialog.btBrowse, Qt::LeftButton);
    EXPECT_EQ(dialog.edFolder->text(), folder.Path("web"));
    dialog.ckCovers->setChecked(false);
    EXPECT_FALSE(dialog.seCoverSize->isEnabled());
    ui.ClearCalls();
    // OK runs the export, accepts the dialog and reports the album and cover counts in one
    // message.
    QTest::mouseClick(dialog.btOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages()[0].startsWith("Exported 1 albums (0 covers)"));
    EXPECT_TRUE(WebCatalogue::IsCatalogueFolder(folder.Path("web")));

    TWebExportOptions stored;
    stored.Load(store);
    EXPECT_EQ(stored.Folder, folder.Path("web"));
    EXPECT_FALSE(stored.Covers);
    // A stored size of 5000 is out of range and loads back as 160, the dialog's starting size.
    store.WriteInteger(TWebExportOptions::Section, "CoverSize", 5000);
    stored.Load(store);
    EXPECT_EQ(stored.CoverSize, 160);
}
