/*
 * Turns a disc-database record into album data. TitleOf, ArtistOf and NotesOf split a record
 * track's single title string by the dialog's content, separator and notes settings, and the
 * TitleLayout helpers build the example text for those settings. ApplyScanDisc picks or creates
 * the target disc, copies ids and timings, then fills the album, the disc and each track from the
 * selected record, finding or adding lookup items in the album's music root through the file-local
 * TApplier. For a record with a control entry, ApplyScanDisc calls KeepFetchedCover to store the
 * fetched cover in the covers folder. Most values are only filled where empty, so the user's own
 * entries survive an apply.
 */
#include "cd/cCddb2Info.h"

#include "Music/cMusicData.h"
#include "cd/cDiscDbControl.h"
#include "cd/cMusicBrainz.h"
#include "cd/cReleaseSearch.h"
#include "editors/cCoverPicture.h"
#include "editors/cItemEditing.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace TitleLayout {

QChar Separator(int index)
{
    // Index order follows the TitleSeparator numbering in the header; qBound clamps any index out
    // of range, so -1 gives '/' and 99 gives the double quote at index 7.
    static const char16_t separators[SeparatorCount] = {u'/', u'\\', u'-', u':', u';', u'(', u'\'', u'"'};
    return QChar(separators[qBound(0, index, SeparatorCount - 1)]);
}

QChar ClosingOf(QChar separator)
{
    if (separator == u'(')
        return u')';
    // Quotes close with themselves; every other separator has no closing character, so Example
    // fills %2 with nothing for it.
    if (separator == u'\'' || separator == u'"')
        return separator;
    return QChar();
}

QString Example(int content, int separator)
{
    const QChar sep = Separator(separator);
    const QChar close = ClosingOf(sep);
    // A null QChar becomes an empty string so arg() puts nothing into %2; trimmed() then drops the
    // trailing space, so content 1 with separator 0 gives "Artist / Title" and with separator 5
    // gives "Artist ( Title )".
    const QString closing = close.isNull() ? QString() : QString(close);
    switch (content) {
    case 1: return QCoreApplication::translate("TitleLayout", "Artist %1 Title %2").arg(sep).arg(closing).trimmed();
    case 2: return QCoreApplication::translate("TitleLayout", "Title %1 Artist %2").arg(sep).arg(closing).trimmed();
    case 3: return QCoreApplication::translate("TitleLayout", "Artist");
    // Content 0 and any unknown content value show the title alone.
    default: return QCoreApplication::translate("TitleLayout", "Title");
    }
}

} // namespace TitleLayout

namespace {

// The part after the separator, without a closing separator (or ")") at the end.
QString After(const QString& title, qsizetype pos, QChar sep)
{
    QString text = title;
    if (text.endsWith(sep) || (sep == u'(' && text.endsWith(u')')))
        text.chop(1);
    // The closing character is chopped from the whole title before mid(), so "Song (Artist)" with
    // '(' at pos 5 gives "Artist".
    return text.mid(pos + 1).trimmed();
}

} // namespace

QString TitleOf(const TQorCddbTrack& track, int content, int separator)
{
    const QChar sep = TitleLayout::Separator(separator);
    // Only the first occurrence splits: "A - B - C" with '-' gives artist "A" and title "B - C"
    // for content 1.
    const qsizetype pos = track.Title.indexOf(sep);
    switch (content) {
    // Without the separator the whole string stays the title, and ArtistOf then gives no artist
    // for content 1 or 2.
    case 1: return pos >= 0 ? After(track.Title, pos, sep) : track.Title;
    case 2: return pos >= 0 ? track.Title.left(pos).trimmed() : track.Title;
    // Content 3 puts the whole string into the artist, so the track gets no title from it.
    case 3: return QString();
    default: return track.Title;
    }
}

QString ArtistOf(const TQorCddbTrack& track, int content, int separator, int notesMode)
{
    // A per-track artist in the record wins over anything read from the title or the notes.
    if (!track.ArtistName.isEmpty())
        return track.ArtistName;
    // Notes mode 1 takes the artist from the notes and skips the title split; NotesOf then gives
    // empty notes for the same track.
    if (notesMode == 1)
        return track.Notes;
    const QChar sep = TitleLayout::Separator(separator);
    const qsizetype pos = track.Title.indexOf(sep);
    switch (content) {
    case 1: return pos >= 0 ? track.Title.left(pos).trimmed() : QString();
    case 2: return pos >= 0 ? After(track.Title, pos, sep) : QString();
    case 3: return track.Title;
    default: return QString();
    }
}

QString NotesOf(const TQorCddbTrack& track, int notesMode)
{
    // Only mode 0 keeps the notes as notes; mode 1 has used them as the artist and mode 2 drops
    // them.
    return notesMode == 0 ? track.Notes : QString();
}

namespace {

// Bundles the album's music root so that each apply step can find or add lookup items without
// passing the root around; it holds a reference, so it must not outlive the root.
struct TApplier
{
    TMusicRoot& Root;

    TLookupItem* Lookup(int fieldID, const QString& name) const
    {
        // The name is trimmed before the find-or-add; every caller tests the result for null
        // before using it.
        return Root.LookupListByID(fieldID)->FindOrAdd(name.trimmed());
    }

    // The artist of that name, its empty name parts filled from the record's.
    TLookupItem* Artist(const QString& name, const TQorCddbItem& rec, bool onlyWhenAllEmpty) const
    {
        TLookupItem* artist = Lookup(MusicField::Artist, name);
        if (!artist)
            return nullptr;
        // With onlyWhenAllEmpty, an artist that has any name part set is returned untouched;
        // otherwise each empty part is filled from the record, part by part.
        const bool allEmpty = artist->FirstName.isEmpty() && artist->LastName.isEmpty() && artist->The.isEmpty();
        if (onlyWhenAllEmpty && !allEmpty)
            return artist;
        bool changed = false;
        for (auto [part, value] : {std::pair{&artist->FirstName, &rec.ArtistFirstName},
                                   std::pair{&artist->LastName, &rec.ArtistLastName},
                                   std::pair{&artist->The, &rec.ArtistThe}})
            if (part->isEmpty() && !value->isEmpty()) {
                *part = *value;
                changed = true;
            }
        // The lookup list is told of the change only when at least one part was copied.
        if (changed)
            Root.LookupListByID(MusicField::Artist)->ItemChanged(artist);
        return artist;
    }

    void AddGenres(TMusicItem& item, const TQorCddbItem& rec) const
    {
        // Both the main and the secondary genre are tried; a genre the item already credits is
        // skipped, and nothing more is added once its credits are full.
        for (const QString* name : {&rec.Genre, &rec.SecondaryGenre})
            if (TLookupItem* genre = Lookup(MusicField::Genre, *name))
                if (!item.Credits().HasCredit(MusicField::Genre, genre) && !item.Credits().IsFull())
                    item.EditCredits().AddCredit(MusicField::Genre, genre);
    }
};

} // namespace

QString KeepFetchedCover(TAlbum& album, const TDiscDbEntry& entry, const QString& folder)
{
    // Having nothing to store is not an error: an empty cover or an invalid release id returns an
    // empty string, the same as success.
    if (entry.Cover.isEmpty() || !MusicBrainz::ValidMbid(entry.ReleaseId))
        return QString();
    const QImage picture = MusicBrainz::DecodeCover(entry.Cover);
    if (picture.isNull())
        return QCoreApplication::translate("Cddb2Info", "The fetched cover picture cannot be read.");
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("Cddb2Info", "The covers folder %1 cannot be created.").arg(folder);
    // Any suffix other than png is saved as jpg.
    const QString suffix = entry.CoverSuffix == QLatin1String("png") ? QStringLiteral("png") : QStringLiteral("jpg");
    QString path;
    // Tries "id.jpg", then "id (2).jpg" up to "id (1000).jpg", taking the first name no file
    // holds, so an existing cover is never overwritten.
    for (int n = 1; n <= 1000 && path.isEmpty(); ++n) {
        const QString name = n == 1 ? QStringLiteral("%1.%2").arg(entry.ReleaseId, suffix)
                                    : QStringLiteral("%1 (%2).%3").arg(entry.ReleaseId).arg(n).arg(suffix);
        if (!QFileInfo::exists(QDir(folder).filePath(name)))
            path = QDir(folder).filePath(name);
    }
    if (path.isEmpty())
        return QCoreApplication::translate("Cddb2Info", "The covers folder holds too many covers of release %1.")
            .arg(entry.ReleaseId);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves no partial cover behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.Cover) != entry.Cover.size() || !file.commit())
        return QCoreApplication::translate("Cddb2Info", "The cover picture could not be written to %1: %2")
            .arg(path, file.errorString());
    // The album changes only after the file is committed; the stored path is made relative to the
    // covers folder.
    album.CoverFile = MakeRelative(path, folder);
    album.SetThumbnail(CoverPicture::MakeThumbnail(picture));
    return QString();
}

void ApplyScanDisc(TAlbum& album, const TScanDisc& disc, int position, bool newAlbum)
{
    auto* root = dynamic_cast<TMusicRoot*>(album.GetRoot());
    // Every lookup below needs the root, and TApplier keeps a reference to it.
    ALMANAC_ASSERT(root, "ApplyScanDisc: the album has no music root", "cd\\cCddb2Info");
    const TApplier apply{*root};

    // A disc read in the drive is a CD; a format that says more of it ("2×CD", "SACD") stays.
    const QString kind = album.Format ? ReleaseSearch::FormatKind(album.Format->Name) : QString();
    // Any format whose kind is not CD or SACD, including none, is reset to plain "CD"; "Vinyl"
    // becomes "CD" while "2×CD" stays. A control entry's format below may still replace it.
    if (kind != QLatin1String("CD") && kind != QLatin1String("SACD"))
        album.Format = apply.Lookup(MusicField::Format, QStringLiteral("CD"));
    // A position outside 0..DiscCount-1, such as -1, appends a new disc; its Index is the child
    // count after the add, so it is 1-based.
    TDisc* target = position >= 0 && position < album.DiscCount() ? album.Disc(position) : nullptr;
    if (!target) {
        target = new TDisc(&album, album.Children.List());
        album.Children.Add(std::unique_ptr<TDataObject>(target));
        target->Index = album.Children.Count();
    }
    target->MsId = disc.MediaIdentity;
    target->CddbId = disc.DiscId;
    // A TOC that came with the scan's control data takes precedence over the one built from the
    // scanned tracks.
    target->TocString = disc.ControlToc.isEmpty() ? disc.TocString() : disc.ControlToc;
    target->LeadOut = disc.LeadOut;

    // Without a selected record, only the ids, the TOC and the track timings are applied.
    const TQorCddbDisc* rec = disc.SelectedRecord();
    if (rec) {
        target->DiscDbId1 = rec->Id1;
        target->DiscDbId2 = rec->Id2;
        target->DiscDbId3 = rec->Id3;
        target->CddbRevision = rec->Revision;
        // Album and disc take the record title only when their own is empty, so an album with a
        // title keeps it while a new disc takes the record's.
        for (TMusicItem* item : {static_cast<TMusicItem*>(&album), static_cast<TMusicItem*>(target)})
            if (item->Title.isEmpty()) {
                item->Title = rec->Title;
                item->SetTitleSort(rec->SortTitle);
                item->SetTitleThe(rec->TitleThe);
            }
        // The artist goes to the album if it has none, else to the disc if it has none; when both
        // have one it is still found or added in the lookup list but assigned nowhere. The year
        // below works the same way.
        if (TLookupItem* artist = apply.Artist(rec->ArtistName, *rec, true)) {
            if (!album.Artist)
                album.Artist = artist;
            else if (!target->Artist)
                target->Artist = artist;
        }
        if (TLookupItem* year = apply.Lookup(MusicField::Year, rec->Year)) {
            if (!album.Year)
                album.Year = year;
            else if (!target->Year)
                target->Year = year;
        }
        // Genre ids are overwritten on both the album and the disc, whereas named genres are only
        // ever added.
        for (TMusicItem* item : {static_cast<TMusicItem*>(&album), static_cast<TMusicItem*>(target)}) {
            item->SetGenreId(rec->GenreId);
            item->SetGenre2Id(rec->SecondaryGenreId);
        }
        apply.AddGenres(album, *rec);
        if (!album.Label)
            album.Label = apply.Lookup(MusicField::Label, rec->Label);
        // The control entry carries the catalogue number, the media format, the barcode and the
        // fetched cover; the format from it replaces the album's whenever its lookup succeeds.
        if (const TDiscDbEntry* entry = rec->ControlDisc.get()) {
            if (album.LabelNumber.isEmpty())
                album.LabelNumber = entry->CatalogNumber;
            // MusicBrainz names the release's media ("2×CD", "CD + DVD", "SACD") and its barcode.
            if (TLookupItem* format = apply.Lookup(MusicField::Format, entry->Format))
                album.Format = format;
            if (!entry->Barcode.isEmpty() && album.Collector().Barcode.isEmpty())
                album.EditCollector().Barcode = entry->Barcode;
            // A cover that cannot be stored is only reported to the user; the rest of the apply
            // goes on.
            if (album.CoverFile.isEmpty())
                if (const QString error = KeepFetchedCover(album, *entry, CoversFolder()); !error.isEmpty())
                    UserInterface().ShowInfo(error);
        }
        // Notes go to the album if its notes are empty, else to the disc if its notes are empty,
        // else they are dropped.
        if (album.Notes().isEmpty())
            album.SetNotes(rec->Notes);
        else if (target->Notes().isEmpty())
            target->SetNotes(rec->Notes);
    }

    // The track list is rebuilt first so that Tracks[i] reflects the disc's current children
    // before tracks are matched by index.
    target->RebuildTrackList();
    for (int i = 0; i < disc.TrackCount(); ++i) {
        const TScanTrack& scanned = disc.Tracks[size_t(i)];
        // Tracks are matched by position: scanned track i updates the disc's i-th track, and a
        // scanned track beyond them becomes a new track numbered i+1.
        TTrack* track = i < int(target->Tracks.size()) ? target->Tracks[size_t(i)] : nullptr;
        if (!track) {
            track = new TTrack(target, target->Children.List());
            target->Children.Add(std::unique_ptr<TDataObject>(track));
            track->Index = i + 1;
            track->Position = i + 1;
        }
        track->Length = scanned.Seconds();
        track->StartFrame = scanned.Start;
        // Tracks beyond the record's track count keep only their new length and start.
        if (!rec || i >= int(rec->Tracks.size()))
            continue;
        const TQorCddbTrack& rt = rec->Tracks[size_t(i)];
        // A track artist is looked up only when the record track's artist name differs from the
        // disc artist's, so tracks by the disc's artist get none of their own.
        if (!track->Artist && rt.ArtistName != rec->ArtistName) {
            // No artist in the title (content 1 or 2 without separator): the track keeps none.
            if (TLookupItem* artist =
                    apply.Artist(ArtistOf(rt, disc.TitleContent, disc.TitleSeparator, disc.TrackNotesMode), rt, false))
                track->Artist = artist;
        }
        if (track->Title.isEmpty()) {
            track->Title = TitleOf(rt, disc.TitleContent, disc.TitleSeparator);
            track->SetTitleSort(rt.SortTitle);
            track->SetTitleThe(rt.TitleThe);
        }
        // Year, notes and BPM are filled only where the track has none; the genre ids below are
        // overwritten as on the album.
        if (!track->Year)
            track->Year = apply.Lookup(MusicField::Year, rt.Year);
        track->SetGenreId(rt.GenreId);
        track->SetGenre2Id(rt.SecondaryGenreId);
        apply.AddGenres(*track, rt);
        if (track->Notes().isEmpty())
            track->SetNotes(NotesOf(rt, disc.TrackNotesMode));
        // A BPM of zero or less counts as none, and only a positive record value replaces it.
        if (track->BPM() <= 0 && rt.Bpm > 0)
            track->SetBPM(rt.Bpm);
    }
    // Defaults are applied last, after all record data, and only to a newly created album.
    if (newAlbum)
        album.ApplyDefaults();
    album.RebuildTrackLists();
}
