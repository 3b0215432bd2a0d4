// Complete from MusicBrainz: albums imported from Discogs get their release's
// discs and tracks, by catalogue number (else artist and title), from the
// local MusicBrainz-like server; what they have stays. A unique release of
// the catalogue number and artist counts whatever its title; a completed
// album is not imported again.

#include "cd/ReleaseFixture.h"
#include "exchange/cDiscogsImport.h"

TEST_F(ReleaseDb, ImportedAlbumsAreCompletedFromMusicBrainzKeepingTheirValues)
{
    Answers[ReleasePath(ReleaseCd)] = {ReleaseReply(TwoCdRelease())};
    Answers[ReleasePath(ReleaseLp)] = {ReleaseReply(VinylRelease())};
    Answers[QStringLiteral("/caa/release/%1/front").arg(ReleaseCd)] = {Jpeg()};
    QStringList queries;
    Server.Handler = [&](const TCddbRequest& r) {
        if (r.Path != QLatin1String("/ws/2/release"))
            return Answers.value(r.Path, TCddbResponse{"{}", 404});
        const QString query = r.Query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded);
        queries << query;
        // The other release of the same catalogue number has another title.
        return TCddbResponse{query.contains(QLatin1String("LNT 042"))        ? SearchReply({VinylRelease(), TwoCdRelease()})
                             : query.contains(QLatin1String("The Lanterns")) ? SearchReply({VinylRelease()})
                                                                             : SearchReply({})};
    };
    TImportDiscogs import(root);
    import.FileName = Folder.Write(QStringLiteral("c.csv"), "Catalog#,Artist,Title,Label,Format,Released,release_id\n"
                                                            "LNT 042,Mara Hollow (2),Lantern Songs,,CD,,1001\n"
                                                            ",The Lanterns,Лесные песни,Мелодия,LP,1975,1002\n"
                                                            "X 1,Nobody,Unknown Album,,CD,,1003\n");
    ui.QueueAnswer(TAnswer::Yes);  // the columns the file lacks
    ASSERT_TRUE(import.Run());
    ASSERT_EQ(AlbumsToComplete(root).size(), 3u);
    root.Album(2)->EditCollector().Barcode = QStringLiteral("4 006381-333931");  // typed as printed

    const TDiscogsCompletion done = CompleteFromMusicBrainz(*Client, AlbumsToComplete(root), Covers());
    EXPECT_EQ(done.Message(), QStringLiteral("Completed 2 albums from MusicBrainz\r\n1 albums were not found:\r\n"
                                             "  Nobody - Unknown Album"));
    EXPECT_EQ(queries, (QStringList{"catno:\"LNT 042\"", "artist:\"The Lanterns\" AND release:\"Лесные песни\"",
                                    "barcode:4006381333931"}));  // the barcode before the catalogue number
    const TAlbum* songs = root.Album(0);
    ASSERT_EQ(songs->DiscCount(), 2);
    EXPECT_EQ(songs->Disc(1)->Tracks.size(), 2u);
    EXPECT_EQ(songs->Disc(0)->DiscDbId2, ReleaseCd);
    EXPECT_EQ(songs->Year->Name, QStringLiteral("1999"));           // it had none
    EXPECT_EQ(songs->Label->Name, QStringLiteral("Lantern Records"));
    EXPECT_EQ(songs->Artist->Name, QStringLiteral("Mara Hollow"));  // its own
    EXPECT_EQ(songs->CoverFile, ReleaseCd + QStringLiteral(".jpg"));
    EXPECT_EQ(songs->Notes(), QStringLiteral("Discogs release: 1001\r\nMusicBrainz release: %1").arg(ReleaseCd));
    EXPECT_EQ(songs->Collector().Barcode, QStringLiteral("0123456789005"));
    EXPECT_EQ(songs->Format->Name, QStringLiteral("CD"));  // its own
    const TAlbum* forest = root.Album(1);
    ASSERT_EQ(forest->DiscCount(), 1);
    EXPECT_EQ(forest->Label->Name, QStringLiteral("Мелодия"));  // kept
    EXPECT_EQ(forest->Format->Name, QStringLiteral("LP"));  // its own, from Discogs
    EXPECT_EQ(AlbumsToComplete(root).size(), 1u);  // the one not found, for a later run

    // A failing service ends the run and says why.
    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"", 500}; };
    const TDiscogsCompletion failed = CompleteFromMusicBrainz(*Client, AlbumsToComplete(root), Covers());
    EXPECT_EQ(failed.Completed, 0);
    EXPECT_TRUE(failed.Message().contains(QStringLiteral("Stopped: HTTP 500"))) << failed.Message().toStdString();
}

TEST_F(ReleaseDb, AUniqueReleaseOfTheCatalogueNumberAndArtistIsAMatchAndACompletedAlbumIsNotImportedAgain)
{
    // The release: its first disc untitled, a third that lists tracks but holds none.
    QJsonObject cd = TwoCdRelease();
    QJsonArray media = cd.value("media").toArray();
    QJsonObject first = media.at(0).toObject();
    first.insert("title", "");
    media.replace(0, first);
    media.append(QJsonObject{{"position", 3}, {"format", "CD"}, {"track-count", 3}});
    cd.insert("media", media);
    Answers[ReleasePath(ReleaseCd)] = {ReleaseReply(cd)};
    // Two releases of catalogue number "QM 7" by the same artist: no match.
    const auto quill = [](const char* id, const char* title) {
        QJsonObject r = VinylRelease();
        r.insert("id", QString::fromLatin1(id));
        r.insert("title", QString::fromLatin1(title));
        r.insert("artist-credit", CreditOf("Piet Quill", "Quill, Piet"));
        r.insert("label-info", QJsonArray{QJsonObject{{"catalog-number", "QM 7"}}});
        return r;
    };
    Server.Handler = [&](const TCddbRequest& r) {
        if (r.Path != QLatin1String("/ws/2/release"))
            return Answers.value(r.Path, TCddbResponse{"{}", 404});
        const QString query = r.Query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded);
        QJsonObject otherArtist = TwoCdRelease();
        otherArtist.insert("artist-credit", CreditOf("Somebody Else", ""));
        return TCddbResponse{query == QLatin1String("catno:\"LNT 042\"") ? SearchReply({VinylRelease(), cd})
                             : query == QLatin1String("catno:\"QM 7\"")
                                 ? SearchReply({quill("1a2b3c4d-0000-4000-8000-000000000071", "Duets"),
                                                quill("1a2b3c4d-0000-4000-8000-000000000072", "Duets II")})
                             : query == QLatin1String("catno:\"LNT 043\"") ? SearchReply({otherArtist})
                                                                            : SearchReply({})};
    };
    const QByteArray csv = "Catalog#,Artist,Title,release_id\n"
                           "LNT 042,Mara Hollow (2),\"Lantern Songs, \"\"Deluxe\"\"\",1001\n"
                           "QM 7,Piet Quill,The Duets,1002\n"
                           "LNT 043,Mara Hollow,Lantern Songs Live,1003\n";
    const QString file = Folder.Write(QStringLiteral("c.csv"), csv);
    TImportDiscogs import(root);
    import.FileName = file;
    ui.QueueAnswer(TAnswer::Yes);  // the file lacks some of the known columns
    ASSERT_TRUE(import.Run());

    const TDiscogsCompletion done = CompleteFromMusicBrainz(*Client, AlbumsToComplete(root), Covers());
    EXPECT_EQ(done.Message(),
              QStringLiteral("Completed 1 albums from MusicBrainz\r\n2 albums were not found:\r\n"
                             "  Piet Quill - The Duets\r\n  Mara Hollow - Lantern Songs Live\r\n"
                             "Mara Hollow - Lantern Songs, \"Deluxe\": Disc 3 lists 3 tracks, but MusicBrainz gave "
                             "none of them; the disc is left empty."));
    const TAlbum* songs = root.Album(0);
    EXPECT_EQ(songs->Title, QStringLiteral("Lantern Songs, \"Deluxe\""));  // its own
    ASSERT_EQ(songs->DiscCount(), 3);
    EXPECT_EQ(songs->Disc(0)->Title, QStringLiteral("Disc 1"));
    EXPECT_EQ(songs->Disc(1)->Title, QStringLiteral("Morning"));
    EXPECT_EQ(songs->Disc(2)->Title, QStringLiteral("Disc 3"));
    EXPECT_EQ(songs->Disc(2)->Tracks.size(), 0u);

    // The completed album's notes have a line after the Discogs one: a second import skips all.
    ASSERT_TRUE(songs->Notes().startsWith(QStringLiteral("Discogs release: 1001\r\nMusicBrainz release: ")));
    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::Yes);
    TImportDiscogs again(root);
    again.FileName = file;
    EXPECT_FALSE(again.Run());
    EXPECT_EQ(ui.Messages().last(),
              QStringLiteral("Imported 0 albums\r\nSkipped 3 albums because they were already in your Music Almanac "
                             "database."));
    EXPECT_EQ(root.Albums()->Count(), 3);
}

TEST_F(ReleaseDb, AReleaseAddedFromTheWebBeforeCompletesAnImportedAlbumOnlyWhenTheUserSaysSo)
{
    Answers[ReleasePath(ReleaseCd)] = {ReleaseReply(TwoCdRelease())};
    Answers[QStringLiteral("/ws/2/release")] = {SearchReply({TwoCdRelease()})};
    TRelease release;
    ASSERT_TRUE(Client->Fetch(ReleaseCd, release, false));
    ASSERT_NE(AddRelease(root, release, Covers()), nullptr);  // from the web
    // The Discogs row names it otherwise: the import cannot tell, the completion can.
    TImportDiscogs import(root);
    import.FileName = Folder.Write(QStringLiteral("c.csv"), "Catalog#,Artist,Title,release_id\n"
                                                            "LNT 042,Mara Hollow,Lantern Songs (Remaster),1001\n");
    ui.QueueAnswer(TAnswer::Yes);  // the columns the file lacks
    ASSERT_TRUE(import.Run());
    ui.ClearCalls();

    TDiscogsCompletion done = CompleteFromMusicBrainz(*Client, AlbumsToComplete(root), Covers());
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls().front().Text,
              QStringLiteral("The release of \"Mara Hollow - Lantern Songs (Remaster)\" is already in your database as "
                             "album 1 \"Lantern Songs\", do you still want to complete it as a second copy?"));
    EXPECT_EQ(done.Message(), QStringLiteral("Completed 0 albums from MusicBrainz\r\n1 albums were left as they are "
                                             "because their release is already in your database:\r\n"
                                             "  Mara Hollow - Lantern Songs (Remaster)"));
    EXPECT_EQ(root.Album(1)->DiscCount(), 0);

    ui.QueueAnswer(TAnswer::Yes);
    done = CompleteFromMusicBrainz(*Client, AlbumsToComplete(root), Covers());
    EXPECT_EQ(done.Completed, 1);
    EXPECT_EQ(root.Album(1)->DiscCount(), 2);
}

TEST_F(ReleaseDb, AnAlbumWhoseBarcodeFieldHoldsTheReleaseIsAskedAbout)
{
    Answers[ReleasePath(ReleaseCd)] = {ReleaseReply(TwoCdRelease())};
    Answers[QStringLiteral("/ws/2/release")] = {SearchReply({TwoCdRelease()})};
    // Typed in by hand, as printed (UPC-A digits of the release's EAN-13), without a MusicBrainz id.
    NewAlbum("Lantern Songs")->EditCollector().Barcode = QStringLiteral("123456-789005");
    TImportDiscogs import(root);
    import.FileName = Folder.Write(QStringLiteral("c.csv"), "Catalog#,Artist,Title,release_id\n"
                                                            "LNT 042,Mara Hollow,Lantern Songs (Remaster),1001\n");
    ui.QueueAnswer(TAnswer::Yes);  // the columns the file lacks
    ASSERT_TRUE(import.Run());
    ui.ClearCalls();
    const TDiscogsCompletion done = CompleteFromMusicBrainz(*Client, AlbumsToComplete(root), Covers());
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_TRUE(ui.Calls().front().Text.contains(QStringLiteral("already in your database as album 0 \"Lantern Songs\"")))
        << ui.Calls().front().Text.toStdString();
    EXPECT_EQ(done.Present, 1);
}
