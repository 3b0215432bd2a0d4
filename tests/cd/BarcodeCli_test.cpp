// musicalmanac-cli lookup-barcodes against the local MusicBrainz-like server.

#include "cd/BarcodeFixture.h"

#include <QJsonDocument>

namespace {

// The release database settings for Base are written into the user settings file under the "cli"
// folder. Run passes that folder to the CLI with the arguments, puts its output into Out and Err,
// and returns the exit code.
struct BarcodeCli : BarcodeStackDb
{
    QString Out, Err;

    BarcodeCli()
    {
        TSettingsStore user(Folder.Path(QStringLiteral("cli/cfg/Quirlbeckworks/Music.ini")));
        WriteSettings(user, Base);
    }
    int Run(const QStringList& args) { return RunCliServed(args, Folder.Path(QStringLiteral("cli")), Out, Err); }
};

TEST_F(BarcodeCli, LookUpBarcodesPrintsEachAnswerAndAddsTheOnesOfOneRelease)
{
    // One barcode is offered by one release, one is held by an album, and one is offered by two
    // releases. "oops" is added to the file as a fourth line that is not a barcode.
    const QString one = WithCheckDigit(QStringLiteral("500000000701"));
    const QString held = WithCheckDigit(QStringLiteral("500000000702"));
    const QString two = WithCheckDigit(QStringLiteral("500000000703"));
    Offer(1, one, QStringLiteral("One"));
    Offer(2, two, QStringLiteral("Two"));
    Offer(3, two, QStringLiteral("Two, remastered"));
    // The held album is given an index and saved, so the CLI finds its barcode in shelf.mua.
    TAlbum* album = NewAlbum("Held");
    album->EditCollector().Barcode = held;
    root.Albums()->AssignNextIndex(*album);
    root.AdvanceIndex();
    const QString file = Folder.Path(QStringLiteral("shelf.mua"));
    root.SaveToFile(file);
    Folder.Write(QStringLiteral("codes.txt"), (QStringList{one, held, two, QStringLiteral("oops")}.join(u'\n')).toUtf8());

    // With --add, only the barcode that matches exactly one release becomes a new album.
    ASSERT_EQ(Run({"lookup-barcodes", file, Folder.Path(QStringLiteral("codes.txt")), "--add"}), 0) << Err.toStdString();
    const QStringList lines = Out.split(u'\n', Qt::SkipEmptyParts);
    // Four lines come from the barcodes, one from the summary and one from the add.
    ASSERT_EQ(lines.size(), 6) << Out.toStdString();
    EXPECT_EQ(lines[0], one + QStringLiteral("\tfound\tFound: One / Mara Hollow (2001, GB, CD)\t") + MbidOf(1));
    EXPECT_EQ(lines[1], held + QStringLiteral("\towned\tIn your collection: Held"));
    // Only the first three tab-separated fields are compared, because the rest list the two
    // releases.
    EXPECT_EQ(lines[2].section(u'\t', 0, 2), two + QStringLiteral("\tseveral\t2 releases"));
    EXPECT_EQ(lines[3], QStringLiteral("oops\tnot a barcode\tNot a barcode"));
    EXPECT_EQ(lines[4], QStringLiteral("4 barcodes: 1 found, 1 with several releases, 1 in your collection, 1 not a barcode"));
    EXPECT_EQ(lines[5], QStringLiteral("Added 1 album and saved the collection"));
    TMusicRoot saved;
    saved.LoadFromFile(file);
    ASSERT_EQ(saved.MainList->Count(), 2);
    EXPECT_EQ(saved.Album(1)->Title, QStringLiteral("One"));
    EXPECT_EQ(saved.Album(1)->Collector().Barcode, one);

    // Again, as JSON: the album added is held now.
    ASSERT_EQ(Run({"lookup-barcodes", file, Folder.Path(QStringLiteral("codes.txt")), "--json"}), 0) << Err.toStdString();
    const QJsonArray barcodes = QJsonDocument::fromJson(Out.toUtf8()).object().value("barcodes").toArray();
    ASSERT_EQ(barcodes.size(), 4);
    EXPECT_EQ(barcodes.at(0).toObject().value("result").toString(), QStringLiteral("owned"));
    EXPECT_EQ(barcodes.at(0).toObject().value("albums").toArray().at(0).toInt(), 2);
    EXPECT_EQ(barcodes.at(2).toObject().value("releases").toArray().size(), 2);
    EXPECT_EQ(barcodes.at(3).toObject().value("checkDigit").toString(), QStringLiteral("none"));
}

} // namespace
