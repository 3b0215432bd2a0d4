#pragma once
// Albums from MusicBrainz without a disc in the drive: the release search by
// barcode, catalogue number or artist and title, the reader of its replies and
// of a whole release, and the album a release becomes.
//
// An added album keeps where it came from as the disc look-up does: each disc
// holds "musicbrainz" and the release's MBID as its disc-database ids 1 and 2.
// The album's notes end with the line "MusicBrainz release: MBID", which
// also serves an album without discs; its barcode is in the Barcode field.
//
// Replies come from the network and are read with the service's bounded
// reader: at most MaxResults releases, MusicBrainz::MaxMedia media of at most
// CdToc::MaxTracks tracks each, every text cut at MusicBrainz::MaxTextLength.

#include "cd/cDiscDbControl.h"
#include "shell/cProcess.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class TAlbum;
class TMusicRoot;
class TSettingsStore;

namespace ReleaseSearch {

inline constexpr int MaxResults = 100;
// How many releases a search asks for.
inline constexpr int SearchLimit = 25;

enum class TKind { Barcode, CatalogNumber, ArtistTitle };

// The search query for kind, in the service's search syntax; empty (with
// error set) when the input makes none. A barcode is 6 to 20 digits (blanks
// and hyphens are dropped); other texts become phrases with '"' and '\'
// escaped.
QString Query(TKind kind, const QString& text, const QString& title, QString& error);

// The kind of a medium's format as the Format lookup list holds it: "CD",
// "Vinyl", "Cassette", "SACD", "DVD", "Blu-ray", "MiniDisc", "Digital", else
// the text itself ("12\" Vinyl" and "LP" are "Vinyl", "Cass" and
// "Microcassette" "Cassette", "Enhanced CD" "CD").
QString FormatKind(const QString& format);
// The formats of media counted as a result list shows them: "CD", "2xCD",
// "12\" Vinyl", "CD + DVD".
QString FormatSummary(const QStringList& mediumFormats);
// The Format list's value of one medium as its sleeve names it: a record's
// size is kept ("12\" Vinyl" and "12\"" are "12\"", "LP" stays "LP"), other
// media are named by their kind ("Cass" is "Cassette", "Hybrid SACD"
// "SACD", "Enhanced CD" "CD", "File" "Digital", "Box Set" "Box"), anything
// else is the text itself.
QString MediumFormat(const QString& format);
// The Format list's value of a release's media: each medium's MediumFormat
// with its count ("2×CD", "2×12\""), different ones joined ("CD + DVD").
QString MediaFormat(const QStringList& mediumFormats);
// The sign between a count and a medium: "2×LP".
inline constexpr QChar CountSign = QChar(0x00D7);

} // namespace ReleaseSearch

// One release of a search's results, or the head of a release read.
struct TReleaseSummary
{
    QString Id;  // MBID, checked
    QString Title;
    QString Artist;
    QString ArtistSort;  // of a credit with one artist
    QString Year;
    QString Country;
    QString Label;
    QString CatalogNumber;
    QString Format;  // as FormatSummary gives it
    int TrackCount = 0;
    QString Barcode;
};

struct TReleaseTrack
{
    int Position = 0;
    QString Title;
    QString Artist;  // empty when it is the release's artist
    QString ArtistSort;
    int LengthMs = 0;
};

struct TReleaseMedium
{
    QString Title;
    QString Format;  // the service's, e.g. "12\" Vinyl"
    int TrackCount = 0;  // as the release lists it (its "track-count"), which Tracks may lack
    std::vector<TReleaseTrack> Tracks;
};

struct TRelease
{
    TReleaseSummary Head;
    std::vector<TReleaseMedium> Media;
    QByteArray Cover;  // the front cover, checked, when it was fetched
    QString CoverSuffix;
};

// The releases of a search reply. Answers false, with error set, when the
// bytes are no reply of the service; releases without a valid MBID are left out.
bool ParseReleaseSearch(const QByteArray& json, std::vector<TReleaseSummary>& results, QString& error);
// The release of a release reply.
bool ParseRelease(const QByteArray& json, TRelease& release, QString& error);

// The first album of root that came from release mbid (by its discs' ids or
// its notes), or nullptr.
TAlbum* FindReleaseAlbum(const TMusicRoot& root, const QString& mbid);
// The question asked (translated) before a release that is there already is added.
inline const char* const ReleasePresentQuestion = QT_TRANSLATE_NOOP(
    "ReleaseSearch", "This release is already in your database, do you still want to add it as a new Album?");

// Fills album (in a music root) from release: title, artist with its name
// parts, year, label, catalogue number, format (with fillEmptyOnly only those
// the album has not), one disc per medium with its title and tracks, the ids
// in the notes, the barcode, the cover into the covers folder when the
// album has none. Of a release of several media, a medium without a title
// gives the disc "Disc N". Answers the error of keeping the cover, or empty;
// warnings (when given) receive what the release lacks: a medium that lists
// tracks but holds none becomes an empty disc.
QString ApplyRelease(TAlbum& album, const TRelease& release, const QString& coversFolder, bool fillEmptyOnly = false,
                     QStringList* warnings = nullptr);

// What a release lacks, as ApplyRelease tells it: "Disc 2 lists 12 tracks,
// but MusicBrainz gave none of them." for each such medium.
QStringList MissingTracks(const TRelease& release);

// Fills a new album of a music root with release and the personal defaults
// (TAlbum::ApplyPersonalDefaults: the release says what the record is),
// after asking when the release is there already; false when the user said
// No. A cover that could not be kept and tracks the release lacks are
// reported to the user.
bool TakeRelease(TAlbum& album, const TRelease& release, const QString& coversFolder);
// Adds release to root as a new album with the next index (TakeRelease);
// answers the album, or nullptr when the user said No.
TAlbum* AddRelease(TMusicRoot& root, const TRelease& release, const QString& coversFolder);

// The client of the release search: runs the control's commands with a
// progress view and Cancel, and answers whether they succeeded; ErrorText()
// then says why not. Started by a caller (TRun), the process shows the
// caller's progress over all its commands. Its control takes the disc-database settings, but asks
// MusicBrainz whatever service they choose.
class TReleaseClient : public TProcess
{
public:
    explicit TReleaseClient(TSettingsStore* store = nullptr, QObject* owner = nullptr);
    ~TReleaseClient() override;

    TDiscDbControl& Control() { return FControl; }
    // Starts the control with its settings (after a change of them).
    bool Ready();
    QString ErrorText() const { return FError; }

    bool Search(const QString& query, std::vector<TReleaseSummary>& results);
    // The release with its cover when withCover (a missing cover is no error).
    bool Fetch(const QString& mbid, TRelease& release, bool withCover = true);
    // The thumbnail of the release's front cover, in the background: done
    // is called from the event loop with the picture (null when there is
    // none), unless a run or another thumbnail came first. A run waits for
    // no thumbnail: it cancels it.
    void FetchThumbnail(const QString& mbid, std::function<void(const QImage&)> done);
    // Drops a thumbnail on its way: its done is never called.
    void CancelThumbnail();

private:
    bool Run(const QString& message, const std::function<uint32_t()>& start);

    TDiscDbControl FControl;
    std::function<void(int code, uint32_t result, const QString& data)> FDone;
    bool FInRun = false;
    QString FError;
};
