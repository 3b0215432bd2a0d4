// Writes the small collection the pocket catalogue's browser test exports:
// accented names, a field the collector named "Barcode", texts that look like
// markup, covers as JPEG and PNG files, a thumbnail only, a missing cover file.
//
//     pocket_fixture OUT.mua COVERDIR

#include "Music/cMusicData.h"
#include "editors/cCoverPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

// Asks the lookup list of the given field for the named item through FindOrAdd and returns that
// item.
TLookupItem* Lookup(TMusicRoot& root, int field, const QString& name)
{
    return root.LookupListByID(field)->FindOrAdd(name);
}

// One track to build. AddAlbum assigns Artist to the track only when it is not empty.
struct TTrackDef
{
    QString Title;
    int Length;
    QString Artist;  // empty: the album's
};

// Appends an album to the root's main list with the next free index, its artist and format, an
// optional year and one genre credit. Each inner list in discs becomes one disc, numbered from 1.
// Its tracks are numbered from 1 within that disc.
TAlbum* AddAlbum(TMusicRoot& root, const QString& title, const QString& artist, const QString& year,
                 const QString& format, const QString& genre, const std::vector<std::vector<TTrackDef>>& discs)
{
    // The cast relies on AddNew of the main list creating a TAlbum.
    auto* album = static_cast<TAlbum*>(root.MainList->AddNew());
    album->Index = root.NextIndex++;
    album->Title = title;
    album->Artist = Lookup(root, MusicField::Artist, artist);
    if (!year.isEmpty())
        album->Year = Lookup(root, MusicField::Year, year);
    album->Format = Lookup(root, MusicField::Format, format);
    album->EditCredits().AddCredit(MusicField::Genre, Lookup(root, MusicField::Genre, genre));
    int d = 0;
    for (const auto& tracks : discs) {
        auto* disc = new TDisc(album, album->Children.List());
        // The disc is made with its parent and its list, then handed to the album's children,
        // which own it from here.
        album->Children.Add(std::unique_ptr<TDataObject>(disc));
        disc->Index = ++d;
        int t = 0;
        for (const TTrackDef& def : tracks) {
            auto* track = new TTrack(disc, disc->Children.List());
            disc->Children.Add(std::unique_ptr<TDataObject>(track));
            track->Position = track->Index = ++t;
            track->Title = def.Title;
            track->Length = def.Length;
            if (!def.Artist.isEmpty())
                track->Artist = Lookup(root, MusicField::Artist, def.Artist);
        }
        // Rebuilt once per disc, after all of its tracks are in place.
        disc->RebuildTrackList();
    }
    return album;
}

// True only when the file opened and every byte was written; the callers here ignore the answer.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QImage Picture(int w, int h, QRgb a, QRgb b)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A checkerboard of 40-pixel squares: when x / 40 + y / 40 is even the pixel takes b, and when
    // it is odd it takes a. So (0, 0) takes b and (45, 10) takes a.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, (x / 40 + y / 40) % 2 ? a : b);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The exit codes are 2 for wrong arguments, 1 when saving fails and 0 otherwise.
    if (argc != 3) {
        std::fprintf(stderr, "usage: pocket_fixture OUT.mua COVERDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QDir covers(QString::fromLocal8Bit(argv[2]));
    // The cover folder is created first so the cover files below can be written into it.
    QDir().mkpath(covers.path());
    TMusicGlobalDataFieldList catalogue;
    // The catalogue lives until main returns, so the name given to AlbumText1 still holds while
    // the collection is saved.
    catalogue.FieldByID(MusicField::AlbumText1)->SetUserName(QStringLiteral("Barcode"));
    TMusicRoot root;
    root.Clear();

    // 1: accents everywhere, two discs, a guest on one track, a JPEG cover, a barcode.
    TAlbum* a = AddAlbum(root, QStringLiteral("Straße nach Ørsted"), QStringLiteral("Zoë Ångström"),
                         QStringLiteral("1975"), QStringLiteral("Vinyl"), QStringLiteral("Jazz"),
                         {{{QStringLiteral("Première Étude"), 245, {}}, {QStringLiteral("Kjøbenhavn Blues"), 61, QStringLiteral("Łukasz Żółw")}},
                          {{QStringLiteral("Coda"), 3725, {}}}});
    a->AlbumText1 = QStringLiteral("4006381333931");
    a->Label = Lookup(root, MusicField::Label, QStringLiteral("Nordlicht Records"));
    a->LabelNumber = QStringLiteral("NL 7731");
    a->Location = QStringLiteral("Shelf B3");
    a->SetNotes(QStringLiteral("First pressing.\nGatefold sleeve."));
    a->Price = 125000;
    // The JPEG comes from CoverPicture::EncodeJpeg and is written as raw bytes; the album stores
    // the file's full path.
    WriteBytes(covers.filePath(QStringLiteral("orsted.jpg")),
               CoverPicture::EncodeJpeg(Picture(600, 600, qRgb(200, 60, 40), qRgb(240, 200, 60))));
    a->CoverFile = covers.filePath(QStringLiteral("orsted.jpg"));

    // 2: texts that look like markup, a PNG cover.
    TAlbum* b = AddAlbum(root, QStringLiteral("<script>document.title='owned'</script>"),
                         QStringLiteral("\"onload=alert(1) x=\""), QStringLiteral("1983"), QStringLiteral("CD"),
                         QStringLiteral("Rock & Roll"),
                         {{{QStringLiteral("</li><b id=\"injected\">bold</b>"), 200, {}},
                           {QStringLiteral("<img src=x onerror=\"document.title='owned'\">"), 180, {}}}});
    b->SetNotes(QStringLiteral("<img src=x onerror=\"document.title='owned'\"> & \"quotes\" \u2028 line"));
    b->AlbumText1 = QStringLiteral("0724349691122");
    b->Location = QStringLiteral("Box <1>");
    // QImage::save picks PNG from the file suffix.
    Picture(300, 200, qRgb(20, 90, 160), qRgb(250, 250, 250)).save(covers.filePath(QStringLiteral("markup.png")));
    b->CoverFile = covers.filePath(QStringLiteral("markup.png"));

    // 3: a thumbnail only; not in the collection any more.
    TAlbum* c = AddAlbum(root, QStringLiteral("Quiet Harbour"), QStringLiteral("The Lanterns"), QStringLiteral("1999"),
                         QStringLiteral("CD"), QStringLiteral("Folk"),
                         {{{QStringLiteral("Harbour Lights"), 199, {}}, {QStringLiteral("Northern Shore"), 240, {}}}});
    QImage thumb(32, 32, QImage::Format_RGB32);
    thumb.fill(qRgb(30, 140, 90));
    c->SetThumbnail(thumb);
    // This album stays in the file but is marked as not in the collection. No CoverFile is set,
    // only the 32 by 32 thumbnail.
    c->InCollection = false;
    c->Location = QStringLiteral("Lent to Maja");

    // 4: a cover file that is gone.
    TAlbum* d = AddAlbum(root, QStringLiteral("Missing Picture"), QStringLiteral("The Lanterns"), QStringLiteral("2004"),
                         QStringLiteral("CD"), QStringLiteral("Folk"), {{{QStringLiteral("Gone"), 100, {}}}});
    // Nothing is written at this path, so the album refers to a file that does not exist.
    d->CoverFile = covers.filePath(QStringLiteral("gone.jpg"));

    // 5: a plain album of another decade and format.
    AddAlbum(root, QStringLiteral("Tape Loops"), QStringLiteral("Ørjan Ås"), QStringLiteral("2012"),
             QStringLiteral("Cassette"), QStringLiteral("Ambient"),
             {{{QStringLiteral("Loop One"), 420, {}}, {QStringLiteral("Loop Two"), 380, {}}}});

    // SaveToFile reports failure by throwing EData, and its message goes to standard error.
    try {
        root.SaveToFile(out);
    } catch (const EData& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    return 0;
}
