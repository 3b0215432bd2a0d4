#pragma once
// One way in for other programs' catalogues and people's own lists.
//
// Each kind of source (a spreadsheet, another catalogue program's file, a
// Discogs export, ...) is one TImportSource. A source says from a file's
// first bytes whether the file is of its kind, and reads the file into plain
// album records (TImportedAlbum) without touching the collection; what it
// could not read is listed with the place and the reason. AddImported then
// puts the records into the collection in one go, so an import is one change
// (one undo step) however many albums it brings, and a dry run shows the
// records and changes nothing.
//
// Sources whose import depends on what the collection holds already (the
// Discogs export skips rows imported before; the CD catalogues skip discs
// known by their identity) override ImportInto; the others use the default,
// which reads the file and adds every record.
//
// Every source reads outside bytes: it is bounded (file size, rows, fields,
// text lengths, images) and has a fuzz target.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TAlbum;
class TMusicRoot;
class QJsonArray;

namespace Import {

inline constexpr qint64 MaxFileSize = qint64(256) << 20;  // a source file, or a zip's whole content
inline constexpr qint64 MaxImageSize = qint64(16) << 20;  // one cover
inline constexpr int MaxAlbums = 200000;
inline constexpr int MaxTextLength = 65536;               // one value

// A track of an imported album. Values by field (MusicField ids of track
// fields: Title, Artist, Songwriter, ...) as text in the forms the command
// line's dump shows; Length is in seconds (0: not known).
struct TImportedTrack
{
    int Position = 0;  // 0: in the order given
    int Length = 0;
    QMap<int, QString> Values;
};

struct TImportedDisc
{
    QString Title;  // empty: none
    std::vector<TImportedTrack> Tracks;
};

// One album as a source read it. Values by MusicField id, as text in the
// forms the command line's dump shows: lookup values by name (several
// artists or genres joined "; " are made several credits where the field
// takes credits, else the first is taken), dates as yyyy-mm-dd, amounts with
// a dot as the decimal sign ("12.50"), ratings 0-100 or empty, booleans
// "Yes"/"No". A field left out keeps the album's default (the user's
// personal defaults apply, as for every import).
struct TImportedAlbum
{
    QMap<int, QString> Values;
    std::vector<TImportedDisc> Discs;
    // Lines added to the album's notes after Values[Notes], such as "Name:
    // value" for what the source holds and no field takes.
    QStringList NoteLines;
    // The cover: image bytes, or a file's path (beside the source); at most
    // MaxImageSize bytes. AddImported stores it in the covers folder.
    QByteArray CoverBytes;
    QString CoverPath;
    // Where the album comes from in the source, for messages: "line 12",
    // "row 7", "item 3".
    QString Place;
};

// Something of the source that was not imported, and why.
struct TLeftOut
{
    QString Place;   // "line 12", "row 7 of Sheet1", "entry 3"
    QString Reason;  // "the date \"31/31/2001\" is not a date"
};

// What a source is asked for. Kinds read what concerns them and ignore the rest.
struct TImportOptions
{
    // Tables: the field of each column, by header text (or "Column N" for a
    // table without a header); an empty map lets the source guess.
    QMap<QString, int> Columns;
    bool Header = true;          // the first row names the columns
    bool Tracks = false;         // one row is one track (else one album)
    bool TracksGuess = true;     // Tracks is guessed from the rows
    QString DateOrder;           // "dmy", "mdy", "ymd"; empty: guessed
    QString RatingScale;         // "5", "10", "100"; empty: guessed
    QString Sheet;               // the sheet of a workbook; empty: the first
    QChar Delimiter;             // of a text table; null: guessed
    // Discogs: add releases the collection holds from elsewhere (otherwise asked or skipped).
    bool AddPresent = false;
    // Questions may be asked (windows) or not (command line: told, not asked).
    bool Interactive = true;
};

struct TImportResult
{
    std::vector<TImportedAlbum> Albums;
    std::vector<TLeftOut> LeftOut;
    QStringList Warnings;  // about the whole source ("the file has no column for the title")
    QString Error;         // the source was refused as a whole (not of its kind, too big, ...)
    bool Cancelled = false;
    // What an importer of its own told at the end of an import in the
    // windows (its counts, what it skipped and why), shown instead of the
    // dialog's own count.
    QStringList Report;
};

// Called with (done, total) while a source reads; answers false to cancel.
using TProgressFn = std::function<bool(qint64 done, qint64 total)>;

class TImportSource
{
public:
    virtual ~TImportSource() = default;

    // The kind's name on the command line ("table", "tellico", "gcstar",
    // "discogs", "cdplayer", "cdvalet", "legacy").
    virtual QString Kind() const = 0;
    // Its name in menus and messages ("Spreadsheet", "Tellico Collection").
    virtual QString Caption() const = 0;
    // The file dialog's filter ("Spreadsheets (*.csv *.tsv *.txt *.ods *.xlsx)").
    virtual QString FileFilter() const = 0;
    // How surely the file is of this kind, from its first bytes (at most
    // 64 KiB) and its name: 0 not, 1 by the name only, up to 100 certain.
    virtual int Recognise(const QByteArray& head, const QString& fileName) const = 0;
    // Reads the source into records. Answers false with result.Error when
    // the source is refused as a whole.
    virtual bool Read(const QString& fileName, const TImportOptions& options, TImportResult& result,
                      const TProgressFn& progress = {}) = 0;
    // Imports into the collection: by default Read, then AddImported of every
    // record. Answers the albums added, in the source's order.
    virtual std::vector<TAlbum*> ImportInto(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                            TImportResult& result, const TProgressFn& progress = {});
    // Imports what Read gave (read, a preview the user saw) into the
    // collection: by default AddImported of read's records, without reading
    // the file again; read's rows left out and warnings come along into
    // result. Sources whose import depends on what the collection holds read
    // the file again through ImportInto.
    virtual std::vector<TAlbum*> ImportRead(TMusicRoot& root, const QString& fileName, const TImportOptions& options,
                                            const TImportResult& read, TImportResult& result,
                                            const TProgressFn& progress = {});
};

// Every kind, in the order menus show them.
const std::vector<std::unique_ptr<TImportSource>>& Sources();
TImportSource* SourceOfKind(const QString& kind);
// The kind that recognises the file most surely, or null (also for a file
// that cannot be read).
TImportSource* Recognise(const QString& fileName);

// Adds the records to the collection: each becomes an album with the user's
// personal defaults and the record's values (lookup values found or added to
// their lists), its discs and tracks, its notes and its cover (stored in
// coversFolder with a thumbnail, as covers from the web are). Answers the
// albums added, in order.
// An empty coversFolder is the user's covers folder. A value that is not in
// its field's form, or a cover that cannot be read or stored, is left out and
// told in warnings (naming the record's place).
// progress is told (albums added, albums) after each album; when it answers
// false the adding stops there, and the albums added so far (each whole) are
// answered.
std::vector<TAlbum*> AddImported(TMusicRoot& root, const std::vector<TImportedAlbum>& albums,
                                 const QString& coversFolder, QStringList* warnings = nullptr,
                                 const TProgressFn& progress = {});

// Why text is not a value of the field (an album field, or a track field
// when track is set) in the forms above; empty when it is one (or empty).
QString ValueProblem(int fieldID, const QString& text, bool track = false);
// The fields AddImported sets (album or track fields).
const QList<int>& ImportedFields(bool track);
// An album as a record: the values of ImportedFields, its discs and tracks,
// its notes; for sources that read through an importer of their own.
TImportedAlbum RecordOf(const TAlbum& album);

// The records as JSON for a dry run: one object per album with its values by
// field name (as the command line names fields), "discs" with "tracks", and
// "place".
QJsonArray ToJson(const std::vector<TImportedAlbum>& albums);

} // namespace Import
