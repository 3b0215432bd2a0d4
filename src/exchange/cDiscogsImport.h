#pragma once
// The import of a Discogs collection export: a CSV file (RFC 4180, UTF-8
// with or without a byte-order mark) whose header names the columns
// "Catalog#", "Artist", "Title", "Label", "Format", "Rating", "Released",
// "release_id", "CollectionFolder", "Date Added", "Collection Media
// Condition", "Collection Sleeve Condition" and "Collection Notes", found by
// name in any order. Each row becomes an album without discs; the album's
// notes keep the row's notes, conditions and folder, and end with the line
// "Discogs release: ID". A collector may own a release twice: a row is told
// apart by its release and its Date Added (kept as the purchase date), so a
// row imported before is skipped while another copy becomes another album.
// A release the collection holds already from elsewhere (an album with the
// same catalogue number and title) is added only when the user says so.
// The album takes only what the row gives plus the user's personal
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
// The Format list's value of a Discogs format: its first entry without the
// quantity, as a kind of medium ("2xCD, Album" is "CD", "LP" and "12\"" are
// "Vinyl", "Cass" is "Cassette"). Of several formats joined by " + " the
// first that is a medium counts, so a box is what it holds ("Box, Comp +
// 3xCass, Album" is "Cassette"); without one, the first entry itself.
QString FormatOf(const QString& format);
// A rating of 1 to 5 on the rating scale of 0 to 100; -1 (not rated) for
// anything else.
int RatingOf(const QString& rating);
// The Discogs release of an album imported before, or empty. The notes'
// lines may end in CR LF, LF or CR.
QString ReleaseIdOf(const TAlbum& album);
// The columns of an export the import reads, as the header names them.
const QStringList& KnownColumns();
// The known columns that header (the first record) lacks, in KnownColumns'
// order; the names are compared without regard to case and outer blanks.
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
