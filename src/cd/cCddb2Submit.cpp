/*
 * Builds, from one disc of an album, the single disc-database record that the submission sends,
 * and stores it as the only selected match of a scan. BuildSubmissionRecord fills the disc-level
 * fields from the album and the disc according to TSubmissionOptions, then adds one record track
 * per disc track. The local helpers read lookup names, the first two genre credits, the artist
 * inherited from a track's parents and the header a track sits under.
 */
#include "cd/cCddb2Submit.h"

#include "Music/cMusicData.h"

namespace {

QString NameOf(const TLookupItem* item)
{
    return item ? item->Name : QString();
}

// The first and the second genre of an item.
std::pair<QString, QString> GenresOf(const TMusicItem& item)
{
    QStringList names;
    // Credits are read in order and only Genre credits with a lookup item count; names.value()
    // gives an empty string when fewer than two are found.
    for (int i = 0; i < item.Credits().Count() && names.size() < 2; ++i)
        if (const TCreditItem* c = item.Credits().Credit(i); c->FieldID == MusicField::Genre && c->LookupItem)
            names << c->LookupItem->Name;
    return {names.value(0), names.value(1)};
}

// The item's artist, else the nearest one above it up to the album.
const TLookupItem* InheritedArtist(const TMusicItem* item)
{
    // Climbs the parents while they are music items and stops at the album, so an artist set above
    // the album is never used.
    for (; item; item = dynamic_cast<const TMusicItem*>(item->Parent)) {
        if (item->Artist)
            return item->Artist;
        if (dynamic_cast<const TAlbum*>(item))
            break;
    }
    return nullptr;
}

const THeader* HeaderOf(const TTrack& track)
{
    // Looks for a header between the track and its disc; reaching the disc first means the track
    // sits under no header.
    for (const TDataObject* p = track.Parent; p; p = p->Parent) {
        if (const auto* header = dynamic_cast<const THeader*>(p))
            return header;
        if (dynamic_cast<const TDisc*>(p))
            break;
    }
    return nullptr;
}

void SetArtist(TQorCddbItem& rec, const TLookupItem* artist)
{
    rec.ArtistName = NameOf(artist);
    rec.ArtistFirstName = artist ? artist->FirstName : QString();
    rec.ArtistLastName = artist ? artist->LastName : QString();
    rec.ArtistThe = artist ? artist->The : QString();
}

QString Joined(const QString& a, const QString& b)
{
    return QStringLiteral("%1 - %2").arg(a, b);
}

} // namespace

void BuildSubmissionRecord(const TAlbum& album, TScanDisc& scanned, int position, const TSubmissionOptions& options)
{
    scanned.ClearMatches();
    const TDisc* disc = position >= 0 && position < album.DiscCount() ? album.Disc(position) : nullptr;
    if (!disc)
        return;
    if (scanned.ControlToc.isEmpty())
        scanned.ControlToc = disc->TocString;

    auto rec = std::make_unique<TQorCddbDisc>();
    switch (options.TitleMode) {
    case SubmitTitle::DiscTitle:
        rec->Title = disc->Title;
        rec->SortTitle = disc->TitleSort();
        rec->TitleThe = disc->TitleThe();
        break;
    case SubmitTitle::AlbumAndDiscTitle:
        rec->Title = Joined(album.Title, disc->Title);
        rec->SortTitle = Joined(album.TitleSort(), disc->TitleSort());
        rec->TitleThe = album.TitleThe();
        break;
    default:
        // In album-title mode a one-disc album sends its title as is; the second disc of "Best Of"
        // is sent as "Best Of (Disc 2)", since position is 0-based.
        if (album.DiscCount() == 1) {
            rec->Title = album.Title;
            rec->SortTitle = album.TitleSort();
        } else {
            rec->Title = QStringLiteral("%1 (Disc %2)").arg(album.Title).arg(position + 1);
            rec->SortTitle = QStringLiteral("%1 (Disc %2)").arg(album.TitleSort()).arg(position + 1);
        }
        rec->TitleThe = album.TitleThe();
        break;
    }
    // The disc's own artist wins over the album's, and it is also the artist the tracks are
    // compared against below.
    const TLookupItem* discArtist = disc->Artist ? disc->Artist : album.Artist;
    SetArtist(*rec, discArtist);
    rec->Year = NameOf(album.Year);
    std::tie(rec->Genre, rec->SecondaryGenre) = GenresOf(album);
    rec->GenreId = album.GenreId();
    rec->SecondaryGenreId = album.Genre2Id();
    rec->Label = NameOf(album.Label);
    if (options.Notes)
        rec->Notes = album.Notes();
    rec->Id1 = disc->DiscDbId1;
    rec->Id2 = disc->DiscDbId2;
    rec->Id3 = disc->DiscDbId3;
    rec->Revision = disc->CddbRevision;
    rec->DiscId = disc->CddbId;

    rec->Tracks.reserve(disc->Tracks.size());
    for (const TTrack* track : disc->Tracks) {
        TQorCddbTrack& rt = rec->Tracks.emplace_back();
        rt.StartOffset = track->StartFrame;
        const THeader* header = options.Headers ? HeaderOf(*track) : nullptr;
        if (header && !header->Title.isEmpty()) {
            rt.Title = Joined(header->Title, track->Title);
            // The sort titles are joined only when the header has a sort title, so an empty one
            // adds no leading " - ".
            rt.SortTitle = header->TitleSort().isEmpty() ? track->TitleSort() : Joined(header->TitleSort(), track->TitleSort());
            rt.TitleThe = header->TitleThe();
        } else {
            rt.Title = track->Title;
            rt.SortTitle = track->TitleSort();
            rt.TitleThe = track->TitleThe();
        }
        const TLookupItem* artist = InheritedArtist(track);
        // A track records an artist only when it differs from the disc artist, so on a
        // single-artist album every track's artist fields stay empty.
        if (artist && artist != discArtist)
            SetArtist(rt, artist);
        rt.Year = NameOf(track->Year);
        std::tie(rt.Genre, rt.SecondaryGenre) = GenresOf(*track);
        rt.GenreId = track->GenreId();
        rt.SecondaryGenreId = track->Genre2Id();
        if (options.TrackNotes)
            rt.Notes = rt.ExtraText = track->Notes();  // the extra text is what the database keeps
        // Negative BPM values are sent as 0.
        rt.Bpm = qMax(0, track->BPM());
    }
    // The record is selected at once so that anything reading the scan's selected record sees it.
    scanned.AddMatch(std::move(rec));
    scanned.SelectMatch(0);
}
