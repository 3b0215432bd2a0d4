#pragma once
// The import of a Discogs export: a CSV file (RFC 4180, UTF-8 with or
// without a byte-order mark) whose header names its columns, found by name
// in any order. Two kinds are taken:
//  - the collection export: "Catalog#", "Artist", "Title", "Label",
//    "Format", "Rating", "Released", "release_id", "CollectionFolder", "Date
//    Added", "Collection Media Condition", "Collection Sleeve Condition" and
//    "Collection Notes". Its albums are in the collection;
//  - the wantlist export, told apart by its "Notes" column and none of the
//    collection's own columns ("CollectionFolder", "Date Added", "Collection
//    ..."): "Catalog#", "Artist", "Title", "Label", "Format", "Rating",
//    "Released", "release_id" and "Notes". Its albums are Wanted.
// Each row becomes an album without discs. The first label and catalogue
// number go into Label and Catalog number; the format as the sleeve says it
// ("2×LP", "7\"", "CD") into Format; the format's descriptions and every
// label and catalogue number into Release Details; the media and sleeve
// grades onto the entries of the condition lists. The notes keep the row's
// notes, its Discogs folder and a grade no list entry stands for, and end
// with the line "Discogs release: ID". A collector may own a release twice:
// a collection row is told apart by its release and its Date Added (kept as
// the purchase date), so a row imported before is skipped while another copy
// becomes another album; a wantlist row is skipped when any album holds its
// release. A release the collection holds already from elsewhere (an album
// with the same catalogue number and title) is added only when the user
// says so. The album takes only what the row gives plus the user's personal
// defaults (TAlbum::ApplyPersonalDefaults); its A/D is "N/A".
//
// The file comes from outside: the reader takes at most Csv::MaxFileSize
// bytes, Csv::MaxRecords records of Csv::MaxFields fields of at most
// Csv::MaxFieldLength characters, and ends with a message beyond them.

#include "shell/cProcess.h"

#include <QString>
#include <QStringList>
#include <vector>

class TAlbum;
class TLookupItem;
class TLookupList;
class TMusicRoot;
class TReleaseClient;

namespace Csv {

inline constexpr qint64 MaxFileSize = qint64(64) << 20;
inline constexpr int MaxRecords = 1000000;
inline constexpr int MaxFields = 256;
inline constexpr int MaxFieldLength = 65536;

// The records of CSV text: fields separated by commas, records by CR LF, LF
// or CR; a field in double quotes holds commas, line breaks and doubled
// quotes, and text after its closing quote is kept; a quote inside an
// unquoted field is kept as it is. Empty lines hold no record. Answers false
// with error (naming the line) for a quoted field the text ends in, and past
// the caps.
bool Parse(const QString& text, std::vector<QStringList>& records, QString& error);

} // namespace Csv

namespace Discogs {

inline const QString ReleaseNote = QStringLiteral("Discogs release: ");

// The artist without Discogs' disambiguation suffix of each name:
// "Mara Hollow (2)" is "Mara Hollow", "A (2), B (13)" "A, B".
QString ArtistName(const QString& artist);
// The first label of a Discogs label list, without its disambiguation
// suffix: "Hot Cakes (2), Quill Music" is "Hot Cakes".
QString LabelName(const QString& labels);
// The first entry of a comma-separated list ("none" is none).
QString FirstEntry(const QString& list);
// The Format list's value of a Discogs format, as the sleeve says it: each
// format's first entry with its quantity, a record's size kept ("2xLP,
// Album" is "2×LP", "Vinyl, 7\", Single" "7\"", "Cass, Album" "Cassette",
// "CD, Album" "CD"). Of several formats joined by " + " the media are kept
// ("2xCD + DVD" is "2×CD + DVD", "LP + Book" "LP"); a release in a box is a
// "Box". Without a medium, the first entry itself.
QString FormatOf(const QString& format);
// The Release Details of a row: the format with its descriptions, then
// every label and every catalogue number, joined by "; " ("2xLP, Album, RE,
// 180 g; Label: Lantern Records, Quill Music; Catalog#: LNT 042, QM 7").
// Disambiguation suffixes and "none" are left out.
QString ReleaseDetails(const QString& format, const QString& labels, const QString& catalogNumbers);
// The grade a Discogs condition names, as a position in
// TConditionLookupList::DefaultNames(true): 0 Mint (M) to 7 Poor (P), 8
// Generic, 9 No Cover; -1 for anything else ("Not Graded", empty). A grade
// is known by its whole name ("Very Good Plus (VG+)"), its words ("Very
// Good Plus") or its short forms ("VG+"; "NM" or "M-"), without regard to case.
int GradeOf(const QString& condition);
// The entry of a condition list (media or sleeve) that stands for the grade
// condition names: the one whose name names the same grade (so a renamed
// entry is still found), else the grade's default name, added to the list;
// nullptr for a condition that is no grade of that list.
TLookupItem* ConditionEntry(TLookupList& list, const QString& condition, bool sleeve);
// A rating of 1 to 5 on the rating scale of 0 to 100; -1 (not rated) for
// anything else.
int RatingOf(const QString& rating);
// The Discogs release of an album imported before, or empty. The notes'
// lines may end in CR LF, LF or CR.
QString ReleaseIdOf(const TAlbum& album);
// The columns of an export (a collection or a wantlist) the import reads,
// as the header names them.
const QStringList& KnownColumns(bool wantlist = false);
// Whether header (the first record) is a wantlist export's: a "Notes"
// column and none of the collection's own columns.
bool IsWantlist(const QStringList& header);
// The known columns that header lacks, in KnownColumns' order for its kind;
// the names are compared without regard to case and outer blanks.
QStringList MissingColumns(const QStringList& header);

} // namespace Discogs

class TImportDiscogs : public TProcess
{
public:
    explicit TImportDiscogs(TMusicRoot& root, QObject* owner = nullptr);

    QString FileName;
    // What to do with releases the collection holds already from elsewhere
    // (same catalogue number and title): ask the user, add or skip them.
    enum class TPresent { Ask, Add, Skip };
    TPresent Present = TPresent::Ask;
    // Known columns the file lacks are asked about before the import (true),
    // or only told (false, for the command line).
    bool AskMissingColumns = true;
    bool Wantlist = false;   // the file was a wantlist export
    int Imported = 0;
    int Skipped = 0;         // imported before from Discogs (same release and Date Added)
    int SkippedPresent = 0;  // in the collection from elsewhere, not added
    // The albums this run added, in the file's order.
    std::vector<TAlbum*> Added;

    // Imports the file; answers whether albums were added. What it did, or
    // why it refused the file, is shown to the user.
    bool Run();

private:
    TMusicRoot& FRoot;
};

// "Complete from MusicBrainz": the imported albums that have no discs yet
// get their release's discs, tracks, ids, barcode and cover (and the year,
// label, catalogue number and format they lack) from MusicBrainz. An album
// with a catalogue number (or a barcode in its notes) is searched by it
// alone, else by artist and title; of the releases found, the one of the
// album's title is taken, else the only one of that catalogue number (or
// barcode) and the album's artist, whose title may differ a little. A
// release another album holds already (added from the web: the same
// MusicBrainz id or barcode) completes the album only when the user says so.
// The client keeps the service's one request a second; a cancel keeps what was done.
struct TDiscogsCompletion
{
    static constexpr int MaxNamed = 20;  // albums not found named in the message

    int Completed = 0;
    int NotFound = 0;
    QStringList NotFoundAlbums;  // "Artist - Title" of each
    int Present = 0;             // whose release the collection holds already, left as they were
    QStringList PresentAlbums;
    QStringList Warnings;        // of releases that gave less than they listed
    bool Cancelled = false;
    QString Error;  // of a request that failed, which ends the run

    QString Message() const;
};

// The albums of root imported from Discogs that have no discs.
std::vector<TAlbum*> AlbumsToComplete(const TMusicRoot& root);
TDiscogsCompletion CompleteFromMusicBrainz(TReleaseClient& client, const std::vector<TAlbum*>& albums,
                                           const QString& coversFolder);
QString CompleteQuestion(int albums);
