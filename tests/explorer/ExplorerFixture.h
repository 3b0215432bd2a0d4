#pragma once
// A small collection for the explorer tests: three artists (and one that no
// album uses), an album without artist whose track has one, an album with two
// genres, a disc with a header and a sub-track, and tracks that inherit their
// artist from the album or carry their own.

#include "Music/MusicFixture.h"
#include "explorer/cMusicExplorerView.h"
#include "platform/cSettingsStore.h"
#include "support/TestSupport.h"

#include <QImage>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) { *out << texts.join(" | ").toStdString(); }

struct ExplorerFixture : MusicFixture
{
    TTempFolder folder;
    TSettingsStore store{folder.Path(QStringLiteral("settings.ini"))};

    TLookupItem* abba = Named(MusicField::Artist, "Abba");
    TLookupItem* beatles = Named(MusicField::Artist, "Beatles");
    TLookupItem* cream = Named(MusicField::Artist, "Cream");
    TLookupItem* zappa = Named(MusicField::Artist, "Zappa");
    TLookupItem* pop = Named(MusicField::Genre, "Pop");
    TLookupItem* rock = Named(MusicField::Genre, "Rock");

    TAlbum* arrival = nullptr;   // Abba, Pop
    TAlbum* abbeyRoad = nullptr; // Beatles, Rock and Pop; a header with a track with a sub-track
    TAlbum* disraeli = nullptr;  // Cream, Rock
    TAlbum* unknown = nullptr;   // no artist, no genre; one track by the Beatles, one by nobody

    ExplorerFixture()
    {
        arrival = Album("Arrival", abba, {pop});
        Track(Disc(arrival), "Dancing Queen", 1);
        Track(arrival->Disc(0), "Money Money Money", 2)->Artist = cream;

        abbeyRoad = Album("Abbey Road", beatles, {rock, pop});
        TDisc* d = Disc(abbeyRoad);
        Track(d, "Come Together", 1);
        auto* medley = AddChild<THeader>(d, "Medley");
        TTrack* golden = Track(medley, "Golden Slumbers", 2);
        AddChild<TSubTrack>(golden, "Carry That Weight");

        disraeli = Album("Disraeli Gears", cream, {rock});
        Track(Disc(disraeli), "Sunshine", 1);

        unknown = Album("Unknown Tapes", nullptr, {});
        Track(Disc(unknown), "Hiss", 1)->Artist = beatles;
        Track(unknown->Disc(0), "Static", 2);

        for (TAlbum* a : {arrival, abbeyRoad, disraeli, unknown})
            a->RebuildTrackLists();
    }

    TAlbum* Album(const char* title, TLookupItem* artist, std::initializer_list<TLookupItem*> genres)
    {
        TAlbum* a = NewAlbum(title);
        a->Artist = artist;
        for (TLookupItem* g : genres)
            a->EditCredits().AddCredit(MusicField::Genre, g);
        return a;
    }
    static TDisc* Disc(TAlbum* album) { return AddChild<TDisc>(album, ""); }
    static TTrack* Track(TMusicItem* parent, const char* title, int position)
    {
        TTrack* t = AddChild<TTrack>(parent, title);
        t->Position = position;
        t->Length = 60 * position;
        return t;
    }

    // A JPEG picture of one colour written to name in the folder; answers its full name.
    QString WriteCover(const char* name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(20, 90, 160));
        return folder.Write(QString::fromLatin1(name), Encoded(image));
    }
    // Child captions of a node, in tree order.
    static QStringList Captions(const TExplorerNode* node)
    {
        QStringList out;
        for (const auto& c : node->Children)
            out << c->Caption;
        return out;
    }
    static TExplorerNode* ChildFor(const TExplorerNode* node, const TDataObject* object)
    {
        for (const auto& c : node->Children)
            if (c->Object == object)
                return c;
        return nullptr;
    }
    // The texts of one column over every row of the list.
    static QStringList Column(const TExplorerView& view, int column = 0)
    {
        QStringList out;
        for (int r = 0; r < view.RowCount(); ++r)
            out << view.CellText(r, column);
        return out;
    }
};

// The view opened as the main window opens it: settings read, tree built,
// root selected.
struct ExplorerViewFixture : ExplorerFixture
{
    TMusicExplorerView view{&root};

    ExplorerViewFixture() { Open(); }

    void Open()
    {
        view.RestoreSettings(store);
        view.RebuildColumns();
        view.Reshape();
    }
    void Select(TExplorerNode* node)
    {
        ASSERT_NE(node, nullptr);
        view.SelectNode(node);
    }
    TExplorerNode* Folder(const TDataObject* object) const { return ChildFor(view.RootNode(), object); }
};
