#pragma once
// TDiscDbControl: the disc-database control. It looks discs up, reads their
// entries, lists the categories and takes submissions over the freedb-style
// CDDB protocol on HTTP ("cddb.cgi" with "cddb query", "cddb read",
// "cddb lscat", "stat"; submissions by POST to "submit.cgi").
//
// Commands run one at a time and asynchronously: a command started while
// another runs answers DiscDbError::Busy. Its events are always delivered
// from the event loop, never inside the call that started it; each command
// ends with exactly one OnCommandCompleted unless it was cancelled, and the
// late events of a cancelled command are dropped. Replies are capped at
// MaxReplySize and every command has a timeout.
//
// Everything from the network is checked before use: categories are
// [a-z]{1,20}, disc ids 8 hexadecimal digits (before either goes into a URL
// or a cache file name), track numbers stay within the disc's tracks, texts
// are UTF-8 or else Windows-1252.

#include "cd/cCdDevice.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class TSettingsStore;

// The control's error codes: 0x80000000 | domain << 16 | number.
namespace DiscDbError {
inline constexpr uint32_t Transport = 0x82FA0000, Service = 0x82FB0000, Control = 0x82FC0000;
inline constexpr uint32_t CorruptedData = Transport | 4, HostNotFound = Transport | 8, SockOpenErr = Transport | 10,
                          SendFailed = Transport | 11, RecvFailed = Transport | 12, NoUserInfo = Transport | 14,
                          BadResponseSyntax = Transport | 17, RecordNotFound = Transport | 20,
                          BadArgument = Transport | 23, BadClientCommand = Transport | 28,
                          CannotCreateFile = Transport | 27, Cancelled = Transport | 35,
                          ServerTimeout = Transport | 36, InvalidURL = Transport | 37, HTTPError = Transport | 38;
inline constexpr uint32_t Busy = Control | 1, NotRegistered = Control | 2, InvalidParameter = Control | 4,
                          NotInitialized = Control | 9;
} // namespace DiscDbError

// The name of a control error code, framed by a tab and two blanks before and
// a blank and a tab after; empty for a code that has none.
QString ErrorName(uint32_t code);

struct TDiscDbTrack
{
    QString Title;
    QString Artist;  // from "Artist / Title"; empty when the title has no " / "
    QString Extra;   // EXTTn
    // MusicBrainz only: the credited artist's sort name (one artist) and the length.
    QString ArtistSort;
    int LengthMs = 0;
};

// A disc as the database knows it (the control's disc object).
struct TDiscDbEntry
{
    QString Category;  // identifier 1
    QString DiscId;    // identifier 2: 8 lower-case hexadecimal digits
    // A submission's further disc ids, written after DiscId in its DISCID
    // list (the entry an inexact match found for this disc).
    QStringList OtherDiscIds;
    QString Artist;
    QString Title;
    QString Year;
    QString Genre;     // DGENRE
    QString Extended;  // EXTD
    int Revision = 0;
    int TrackCount = 0;  // of the TOC it was found for (0: not known)
    QString Toc;
    bool Full = false;  // read completely ("cddb read"), not only listed
    std::vector<TDiscDbTrack> Tracks;

    // MusicBrainz only (Category is "musicbrainz" then, DiscId the service's disc id).
    QString ReleaseId;   // the release's MBID
    QString ArtistSort;  // of a credit with one artist
    QString Label;
    QString CatalogNumber;
    QStringList Genres;  // the release's genres, else its tags, most voted first
    QString Format;      // of the release's media, as ReleaseSearch::MediaFormat gives it ("2×CD")
    QString Barcode;     // as the release gives it
    QByteArray Cover;    // the front cover picture, checked, when it was fetched
    QString CoverSuffix; // "jpg" or "png"
    bool IsMusicBrainz() const;
    // Read in full without a title, an artist or a track title: no entry at all.
    bool IsEmpty() const;
};
using TDiscDbEntryPtr = std::shared_ptr<TDiscDbEntry>;

struct TDiscDbGenre
{
    int Id = 0;
    QString Name;
};
struct TDiscDbMetaGenre
{
    QString Name;
    std::vector<TDiscDbGenre> Genres;
};
using TDiscDbGenreTree = std::vector<TDiscDbMetaGenre>;

// The control's settings, kept in the settings store's section "CddbControl".
struct TDiscDbSettings
{
    static inline const QString Section = QStringLiteral("CddbControl");
    static inline const QString DefaultServer = QStringLiteral("http://gnudb.gnudb.org/~cddb/cddb.cgi");
    static inline const QString DefaultMusicBrainzServer = QStringLiteral("https://musicbrainz.org");
    static inline const QString DefaultCoverArtServer = QStringLiteral("https://coverartarchive.org");
    // The services the control can ask; stored as "cddb" and "musicbrainz".
    enum TService : int { Cddb = 0, MusicBrainz = 1 };

    TService Service = Cddb;
    QString ServerUrl = DefaultServer;  // the CDDB server
    QString MusicBrainzUrl = DefaultMusicBrainzServer;
    QString CoverArtUrl = DefaultCoverArtServer;
    int ProtocolLevel = 6;  // 6: UTF-8 texts
    QString ProxyHost;
    int ProxyPort = 8080;
    QString ProxyUser;
    QString ProxyPassword;
    int TimeoutMs = 30000;
    QString CacheFolder;  // empty: CddbLocalCache in the data root
    QString NickName;
    QString Email;

    void Load(const TSettingsStore& store);
    void Save(TSettingsStore& store) const;
    // The submission address: the server's with "submit.cgi" for "cddb.cgi".
    QString SubmitUrl() const;
    // The address of the chosen service.
    QString ActiveUrl() const { return Service == MusicBrainz ? MusicBrainzUrl : ServerUrl; }
    // "CDDB" or "MusicBrainz".
    QString ServiceName() const;
    // An http(s) address with a host.
    static bool UsableUrl(const QString& url);
};

class TDiscDbControl
{
public:
    // Command codes of OnCommandCompleted.
    enum : int { CmdLookup = 10, CmdFullInfo = 13, CmdSubmit = 18, CmdGenreList = 21, CmdServerStatus = 30,
                 CmdReleaseSearch = 40, CmdReleaseFetch = 41, CmdCoverArt = 42 };
    // Progress codes of OnCommandProgress.
    enum : int { ProgressConnecting = 1, ProgressSending = 2, ProgressReceiving = 3, ProgressCancelled = 4,
                 ProgressWaiting = 5, ProgressCompleted = 6 };
    static constexpr qint64 MaxReplySize = 1024 * 1024;  // of the CDDB server
    static constexpr int MaxMatches = 100;
    // The longest line of xmcd text a submission may hold, without its line end.
    static constexpr int MaxXmcdLineSize = 256;
    // A busy answer of MusicBrainz (503) is tried again after a pause, at
    // most MaxRetries times.
    static constexpr int MaxRetries = 3;
    static constexpr int MaxRetryPauseMs = 10000;
    // Covers are fetched for this many matches of a look-up at most (each
    // may be 8 MiB).
    static constexpr int MaxCoversPerLookup = 10;

    // store: where the settings are read from and registration is kept (may be null).
    explicit TDiscDbControl(TSettingsStore* store = nullptr);
    ~TDiscDbControl();
    TDiscDbControl(const TDiscDbControl&) = delete;
    TDiscDbControl& operator=(const TDiscDbControl&) = delete;

    TDiscDbSettings Settings;
    // MusicBrainz: reading a match (GetFullDiscInfo) fetches its front cover.
    bool FetchCovers = false;
    // MusicBrainz asks for one request a second at most, and the pause before
    // a retry when the service names none (tests shorten both).
    int MusicBrainzIntervalMs = 1000;
    int RetryPauseMs = 1000;

    std::function<void(int code, uint32_t result, const QString& data)> OnCommandCompleted;
    std::function<void(const QString& message)> OnLogMessage;
    std::function<void(int code, int action, const QString& data)> OnServerMessage;
    std::function<void(int code, int progress, qint64 done, qint64 total)> OnCommandProgress;

    // Applies the settings (server, proxy, cache folder); false when the
    // server address is not a usable http(s) URL.
    bool Startup();
    bool Started() const { return FNetwork != nullptr; }
    bool Busy() const { return FActive; }

    // A nick name and an e-mail address are known.
    bool IsRegistered() const;
    // Asks for them through the installed dialog and keeps them in the store;
    // true when the user accepted.
    bool RegistrationDialog();
    using TRegistrationHandler = std::function<bool(QString& nickName, QString& email)>;
    static void SetRegistrationHandler(TRegistrationHandler handler);

    // The User-Agent of requests to MusicBrainz: program, version and a contact.
    QString UserAgent() const;

    // The control's TOC string of a disc: every track start and the lead-out.
    static QString TocFromDevice(const TCdToc& toc);

    // Asynchronous commands: 0 when started, else an error code (no event).
    uint32_t LookupMediaByToc(const QString& toc);
    uint32_t GetFullDiscInfo(const TDiscDbEntryPtr& entry);
    uint32_t SubmitDisc(const TDiscDbEntryPtr& entry, bool test = false);
    uint32_t RequestGenreTree();
    uint32_t RequestServerStatus();
    // MusicBrainz's release search and release read, whatever the chosen
    // service: the web service's release search for a query of its search
    // syntax (at most limit releases), and the release of an MBID with its
    // recordings, artist credits, labels and release group. They take the
    // service's queue, interval, retries and reply cap; the JSON is
    // WebReply() once the command completed (an unknown release completes
    // with RecordNotFound).
    uint32_t SearchReleases(const QString& query, int limit = 25);
    uint32_t FetchRelease(const QString& mbid);
    const QByteArray& WebReply() const { return FWebReply; }
    // The front cover of release mbid from the Cover Art Archive, whole or
    // as its thumbnail of 250 pixels; FullDiscInfo() holds it once the
    // command completed (without a cover when there is none).
    uint32_t FetchCoverArt(const QString& mbid, bool thumbnail);
    void CancelCommand();

    // What the last lookup found: 1 no match, 2 several, 3 exact (0 before any).
    int LookupResult() const { return FLookupResult; }
    TDiscDbEntryPtr ExactMatch() const;
    const std::vector<TDiscDbEntryPtr>& MatchList() const { return FMatches; }
    // How many matches the service answered; only the first MaxMatches are in MatchList.
    int MatchesFound() const { return FMatchesFound; }
    // The text of a read that found an empty entry (DiscDbError::RecordNotFound).
    static QString EmptyEntryText();
    // The entry the last GetFullDiscInfo read.
    TDiscDbEntryPtr FullDiscInfo() const { return FFullDisc; }
    TDiscDbEntryPtr NewDiscFromToc(const QString& toc, const QString& id1, const QString& id2) const;

    // The categories, each with its own genre and the DGENRE values seen in it.
    TDiscDbGenreTree GenreTree() const;
    TDiscDbGenre GenreById(const QString& id) const;
    // The genre id of a category or of a DGENRE value seen (0 for none). The
    // DGENRE values seen are kept in GenresSeenPath(), so that an id names the
    // same genre in every session: albums and the batch list store the ids.
    int GenreIdOf(const QString& category, const QString& genre);
    static QString GenresSeenPath();
    struct TSeenGenre
    {
        int Id;
        QString Category;
        QString Name;  // the DGENRE value
    };
    // The genres of the bytes of GenresSeenPath(); lines that do not read are skipped.
    static std::vector<TSeenGenre> ParseGenresSeen(const QByteArray& bytes);
    static constexpr int MaxGenresSeen = 10000;
    static constexpr int MaxGenreLength = 100;
    static constexpr qint64 MaxGenresSeenFileSize = 4 * 1024 * 1024;

    QString AboutText() const;
    // The protocol offers no update of the control: always 0 ("no update").
    int UpdateCheck(bool start) const;
    // Removes the entries this control wrote to the cache; answers how many.
    int FlushCache();
    QString CacheFolder() const;

    static bool ValidCategory(const QString& category);
    static bool ValidDiscId(const QString& discId);
    // The entry of xmcd text; track numbers at or beyond trackCount (when not 0) are ignored.
    static TDiscDbEntryPtr ParseXmcd(const QByteArray& bytes, int trackCount);
    // xmcd text of entry for a submission.
    static QByteArray WriteXmcd(const TDiscDbEntry& entry);
    // UTF-8 when the bytes are valid UTF-8, else Windows-1252.
    static QString DecodeText(const QByteArray& bytes);

private:
    enum TRequest { RequestCddb, RequestMusicBrainz, RequestCover };
    uint32_t Begin(int code);
    uint32_t LookupMusicBrainz(const TCdToc& toc);
    // Sends FMbUrl once the service's interval since the last request is over.
    void SendMusicBrainz(int delayMs = 0);
    uint32_t StartWebRequest(int code, const QString& path, const QString& query);
    void SendCover(const TDiscDbEntryPtr& entry, const QString& which);
    void MusicBrainzFinished(QNetworkReply* reply, int http);
    void CoverFinished(QNetworkReply* reply, int http);
    void FailCap();
    void SendGet(const QString& command);
    void SendRequest(QNetworkReply* reply);
    void Finished();
    void Complete(uint32_t result, const QString& data = QString());
    void Fail(uint32_t result, const QString& data) { Complete(result, data); }
    void Post(std::function<void()> event);
    void Log(const QString& text);
    void HandleReply(int status, const QString& statusText, const QList<QByteArray>& lines);
    QString CachePath(const TDiscDbEntry& entry) const;
    // The entry being read, from its xmcd text.
    void TakeFullDisc(const QByteArray& body);

    TSettingsStore* FStore;
    QObject FContext;  // owns the network objects and the queued events
    QNetworkAccessManager* FNetwork = nullptr;
    QPointer<QNetworkReply> FReply;
    QTimer FTimeout;
    QByteArray FBody;
    qint64 FReplyCap = MaxReplySize;
    TRequest FRequest = RequestCddb;
    QUrl FMbUrl;
    QByteArray FWebReply;  // of the last release search or read
    int FRetries = 0;
    int FCoversFetched = 0;  // for the matches of the last MusicBrainz look-up
    QElapsedTimer FClock;
    qint64 FLastMbRequest = -1;  // FClock's time of the last request to MusicBrainz
    bool FActive = false;
    int FCode = 0;
    quint64 FSerial = 0;

    int FLookupResult = 0;
    int FMatchesFound = 0;
    std::vector<TDiscDbEntryPtr> FMatches;
    TDiscDbEntryPtr FPending;  // the entry being read or submitted
    TDiscDbEntryPtr FFullDisc;
    QString FQueryToc;
    QString FQueryDiscId;  // MusicBrainz
    int FQueryTracks = 0;
    QStringList FCategories;  // from "cddb lscat", else the standard eleven
    std::vector<TSeenGenre> FGenresSeen;
    void LoadGenresSeen();
    void SaveGenresSeen();
};
