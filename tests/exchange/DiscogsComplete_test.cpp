// Complete from MusicBrainz: albums imported from Discogs get their release's
// discs and tracks, by catalogue number and title (else artist and title),
// from the local MusicBrainz-like server; what they have stays.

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
    ASSERT_TRUE(import.Run());
    ASSERT_EQ(AlbumsToComplete(root).size(), 3u);

    const TDiscogsCompletion done = CompleteFromMusicBrainz(*Client, AlbumsToComplete(root), Covers());
    EXPECT_EQ(done.Message(), QStringLiteral("Completed 2 albums from MusicBrainz\r\n1 albums were not found."));
    EXPECT_EQ(queries, (QStringList{"catno:\"LNT 042\" AND release:\"Lantern Songs\"",
                                    "artist:\"The Lanterns\" AND release:\"Лесные песни\"",
                                    "catno:\"X 1\" AND release:\"Unknown Album\""}));
    const TAlbum* songs = root.Album(0);
    ASSERT_EQ(songs->DiscCount(), 2);
    EXPECT_EQ(songs->Disc(1)->Tracks.size(), 2u);
    EXPECT_EQ(songs->Disc(0)->DiscDbId2, ReleaseCd);
    EXPECT_EQ(songs->Year->Name, QStringLiteral("1999"));           // it had none
    EXPECT_EQ(songs->Label->Name, QStringLiteral("Lantern Records"));
    EXPECT_EQ(songs->Artist->Name, QStringLiteral("Mara Hollow"));  // its own
    EXPECT_EQ(songs->CoverFile, ReleaseCd + QStringLiteral(".jpg"));
    EXPECT_EQ(songs->Notes(), QStringLiteral("Discogs release: 1001\r\nMusicBrainz release: %1\r\nBarcode: 0123456789005")
                                .arg(ReleaseCd));
    const TAlbum* forest = root.Album(1);
    ASSERT_EQ(forest->DiscCount(), 1);
    EXPECT_EQ(forest->Label->Name, QStringLiteral("Мелодия"));  // kept
    EXPECT_EQ(forest->Format->Name, QStringLiteral("Vinyl"));
    EXPECT_EQ(AlbumsToComplete(root).size(), 1u);  // the one not found, for a later run

    // A failing service ends the run and says why.
    Server.Handler = [](const TCddbRequest&) { return TCddbResponse{"", 500}; };
    const TDiscogsCompletion failed = CompleteFromMusicBrainz(*Client, AlbumsToComplete(root), Covers());
    EXPECT_EQ(failed.Completed, 0);
    EXPECT_TRUE(failed.Message().contains(QStringLiteral("Stopped: HTTP 500"))) << failed.Message().toStdString();
}
