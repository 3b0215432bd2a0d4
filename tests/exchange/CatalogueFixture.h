#pragma once
// A small collection for the catalogue exchanges: an album by one artist with
// a track by another, a two-disc album whose tracks share a position, and an
// album without a media identity.

#include "Music/MusicFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>

// musicalmanac-cli run with args: its exit code and its output and errors.
inline std::pair<int, QString> RunCli(const QStringList& args)
{
    const TCliRun r = Cli(args);
    return {r.Code, r.Out + r.Err};
}

struct CatalogueFixture : MusicFixture
{
    TTempFolder folder;
    std::vector<const TAlbum*> albums;

    CatalogueFixture()
    {
        TAlbum* a = NewAlbum("Café Songs");
        a->Artist = Named(MusicField::Artist, "Anna Berg");
        a->SetNotes(QStringLiteral("not exported"));
        TDisc* d = AddChild<TDisc>(a, "");
        d->MsId = 0x1A2B;
        d->LeadOut = 40000;
        AddTrack(d, 1, "Opening", 150);
        AddTrack(d, 2, "Duet", 15150)->Artist = Named(MusicField::Artist, "Carl Dahl");
        AddTrack(d, 3, "Tab\there", 30150);

        TAlbum* b = NewAlbum("Double");
        b->Artist = Named(MusicField::Artist, "Eve Falk");
        TDisc* b1 = AddChild<TDisc>(b, "");
        b1->MsId = 0xABCDEF01;
        b1->LeadOut = 20000;
        AddTrack(b1, 1, "First", 150);
        AddTrack(b1, 1, "Same position", 7650);  // two tracks numbered 1 on the disc
        TDisc* b2 = AddChild<TDisc>(b, "");
        b2->MsId = 0x0F0F;
        b2->LeadOut = 9000;
        b2->Artist = Named(MusicField::Artist, "Guest Band");
        AddTrack(b2, 1, "Encore", 150);

        TAlbum* c = NewAlbum("No identity");
        AddTrack(AddChild<TDisc>(c, ""), 1, "Lost", 150);
        for (int i = 0; i < root.Albums()->Count(); ++i) {
            root.Album(i)->RebuildTrackLists();
            albums.push_back(root.Album(i));
        }
    }

    static TTrack* AddTrack(TDisc* disc, int position, const char* title, int start)
    {
        TTrack* t = AddChild<TTrack>(disc, title);
        t->Position = position;
        t->StartFrame = start;
        return t;
    }

    static QString Golden(const QString& name)
    {
        return QDir::cleanPath(QStringLiteral(ALMANAC_TEST_DATA "/../exchange/golden/") + name);
    }

    // Every track of a root as "album|disc ms id|artist|title|position|start|length".
    static QStringList Tracks(const TMusicRoot& r)
    {
        QStringList out;
        for (int i = 0; i < r.Albums()->Count(); ++i) {
            const TAlbum* a = r.Album(i);
            for (int d = 0; d < a->DiscCount(); ++d)
                for (const TTrack* t : a->Disc(d)->Tracks)
                    out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                               .arg(a->Title, QString::number(a->Disc(d)->MsId, 16),
                                    t->Artist ? t->Artist->Name : QString(), t->Title)
                               .arg(t->Position)
                               .arg(t->StartFrame)
                               .arg(t->Length);
        }
        return out;
    }
};
