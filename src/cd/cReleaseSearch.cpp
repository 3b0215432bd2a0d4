/*
 * Builds the search texts of the release search service and normalises medium format names. It
 * reads release-search and release replies into summaries and full releases through the bounded
 * MusicBrainz reader, then turns a release into an album with one disc per medium. AddRelease
 * creates the album, TakeRelease asks before adding a release already present, and ApplyRelease
 * fills the album, its discs, tracks and cover. A collection recognises a release by a notes line
 * "MusicBrainz release: MBID" or by a disc's service ids. TReleaseClient runs one control command
 * at a time synchronously: Run starts it and spins the event loop until the completion handler
 * calls the one-shot FDone, and thumbnails share FDone but give way to any Run.
 */
#include "cd/cReleaseSearch.h"

#include "Music/cMusicData.h"
#include "cd/cCddb2Info.h"
#include "cd/cMusicBrainz.h"
#include "editors/cAlbumEditing.h"
#include "platform/cErrors.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace ReleaseSearch {

namespace {

// The longest text, after simplifying, that goes into one quoted phrase.
constexpr int MaxQueryText = 200;

// Quotes the text as a phrase. Backslashes are escaped before quotes, because escaping quotes
// first would have their new backslashes doubled. For example, a"b becomes "a\"b".
QString Phrase(const QString& text)
{
    QString t = text.simplified().left(MaxQueryText);
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + t + u'"';
}

} // namespace

QString Query(TKind kind, const QString& text, const QString& title, QString& error)
{
    // Every kind clears error first and, on failure, answers an empty query with error set.
    error.clear();
    switch (kind) {
    case TKind::Barcode: {
        QString digits = text;
        // Spaces and hyphens are dropped before the digit check, so "0 12345-67890 5" becomes
        // barcode:012345678905.
        digits.remove(QRegularExpression(QStringLiteral("[\\s-]")));
        static const QRegularExpression barcode(QStringLiteral("^[0-9]{6,20}$"));
        if (!barcode.match(digits).hasMatch()) {
            error = QCoreApplication::translate("ReleaseSearch", "A barcode is 6 to 20 digits.");
            return {};
        }
        return QStringLiteral("barcode:") + digits;
    }
    case TKind::CatalogNumber:
        if (text.trimmed().isEmpty()) {
            error = QCoreApplication::translate("ReleaseSearch", "Type a catalogue number.");
            return {};
        }
        return QStringLiteral("catno:") + Phrase(text);
    case TKind::ArtistTitle: {
        QStringList terms;
        if (!text.trimmed().isEmpty())
            terms << QStringLiteral("artist:") + Phrase(text);
        if (!title.trimmed().isEmpty())
            terms << QStringLiteral("release:") + Phrase(title);
        // Either term may stand alone, and both are joined as artist:"…" AND release:"…". With
        // neither, the join of an empty list is empty and error is set.
        if (terms.isEmpty())
            error = QCoreApplication::translate("ReleaseSearch", "Type an artist or a title.");
        return terms.join(QStringLiteral(" AND "));
    }
    }
    // Reached only for a kind outside the switch's cases.
    return {};
}

namespace {

// The kind of medium a lower-case format text names, or the format as given.
QString KindNamedIn(const QString& f, const QString& format)
{
    // In this order: "Hybrid SACD" is no CD, "Vinyl" no cassette.
    static const std::pair<const char*, const char*> kinds[] = {
        {"vinyl", "Vinyl"}, {"cass", "Cassette"}, {"sacd", "SACD"},        {"cd", "CD"},
        {"dvd", "DVD"},     {"blu-ray", "Blu-ray"}, {"minidisc", "MiniDisc"}, {"digital", "Digital"}};
    // The first table part found as a substring of the lower-case text wins, so "hybrid sacd"
    // gives SACD before "cd" is tried. With no match, the original text is answered trimmed, in
    // its own case.
    for (const auto& [part, kind] : kinds)
        if (f.contains(QLatin1String(part)))
            return QString::fromLatin1(kind);
    return format.trimmed();
}

} // namespace

QString FormatKind(const QString& format)
{
    const QString f = format.trimmed().toLower();
    // The whole text must be LP, EP or a size in inches such as 7" or 7.5". '12" vinyl' does not
    // match here and becomes Vinyl through KindNamedIn, while '10" shellac' matches nothing and is
    // answered as given.
    static const QRegularExpression vinyl(QStringLiteral("^(lp|ep|\\d+(\\.\\d+)?\")$"));
    if (vinyl.match(f).hasMatch())
        return QStringLiteral("Vinyl");
    if (f == QLatin1String("file"))
        return QStringLiteral("Digital");
    return KindNamedIn(f, format);
}

QString FormatSummary(const QStringList& mediumFormats)
{
    QStringList parts;
    // Equal neighbouring formats are counted as one run: CD, CD, DVD gives "2xCD + DVD". Empty
    // runs are skipped but still break a run, so CD, "", CD gives "CD + CD".
    for (qsizetype i = 0; i < mediumFormats.size();) {
        qsizetype run = 1;
        while (i + run < mediumFormats.size() && mediumFormats.at(i + run) == mediumFormats.at(i))
            ++run;
        if (!mediumFormats.at(i).isEmpty())
            parts << (run > 1 ? QStringLiteral("%1x%2").arg(run).arg(mediumFormats.at(i)) : mediumFormats.at(i));
        i += run;
    }
    return parts.join(QStringLiteral(" + "));
}

QString MediumFormat(const QString& format)
{
    const QString f = format.trimmed().toLower();
    // A record's size in inches, with or without the word: 12", 7" Vinyl, 10" Shellac.
    static const QRegularExpression size(QStringLiteral("^(\\d{1,2}(?:\\.\\d)?)\\s*(?:\"|''|-?\\s*inch(?:es)?)(?:\\s+\\S.*)?$"));
    if (const QRegularExpressionMatch m = size.match(f); m.hasMatch())
        return m.captured(1) + u'"';
    // The text was lower-cased above, so LP and EP are upper-cased again.
    if (f == QLatin1String("lp") || f == QLatin1String("ep"))
        return f.toUpper();
    if (f == QLatin1String("file"))
        return QStringLiteral("Digital");
    if (f == QLatin1String("box") || f == QLatin1String("box set") || f == QLatin1String("boxset"))
        return QStringLiteral("Box");
    return KindNamedIn(f, format);
}

// Unlike FormatSummary, each format is normalised first, and empty names are skipped without
// breaking a run. For example, '12"', "", '12" Vinyl' gives 2, CountSign and 12" as one part.
QString MediaFormat(const QStringList& mediumFormats)
{
    QStringList parts;
    QString last;
    int run = 0;
    const auto flush = [&] {
        if (!last.isEmpty())
            parts << (run > 1 ? QString::number(run) + CountSign + last : last);
    };
    for (const QString& format : mediumFormats) {
        const QString name = MediumFormat(format);
        if (name.isEmpty())
            continue;
        if (name == last) {
            ++run;
            continue;
        }
        flush();
        last = name;
        run = 1;
    }
    flush();
    return parts.join(QStringLiteral(" + "));
}

} // namespace ReleaseSearch

namespace {

using MusicBrainz::Text;

QJsonValue Field(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key));
}

QString YearOf(const QJsonValue& date)
{
    // Four digits at the start, followed by '-' or the end: "1999-05-01" and "1999" give 1999,
    // "19990" gives nothing. A non-string value reads as an empty string and gives nothing.
    static const QRegularExpression year(QStringLiteral("^(\\d{4})(-|$)"));
    const QRegularExpressionMatch m = year.match(date.toString());
    return m.hasMatch() ? m.captured(1) : QString();
}

int Bounded(qint64 value, int high)
{
    // Clamps to 0..high before narrowing, so huge or negative JSON numbers never overflow an int.
    return int(std::clamp<qint64>(value, 0, high));
}

// The head of a release object; false without a valid MBID.
bool ReadHead(const QJsonObject& o, TReleaseSummary& head)
{
    // The head is reset first, so a false answer leaves no fields of an earlier release.
    head = {};
    head.Id = Field(o, "id").toString();
    if (!MusicBrainz::ValidMbid(head.Id))
        return false;
    head.Title = Text(Field(o, "title"));
    head.Artist = MusicBrainz::Credit(Field(o, "artist-credit"), &head.ArtistSort);
    head.Year = YearOf(Field(o, "date"));
    head.Country = Text(Field(o, "country"));
    head.Barcode = Text(Field(o, "barcode"));
    // The first label is the release's own.
    const QJsonObject info = Field(o, "label-info").toArray().at(0).toObject();
    head.Label = Text(Field(Field(info, "label").toObject(), "name"));
    head.CatalogNumber = Text(Field(info, "catalog-number"));
    const QJsonArray media = Field(o, "media").toArray();
    QStringList formats;
    qint64 tracks = 0;
    // At most MaxMedia media are counted. A medium's numeric track-count is used when present,
    // else the size of its tracks array, and each is capped at CdToc::MaxTracks.
    for (qsizetype m = 0; m < std::min<qsizetype>(media.size(), MusicBrainz::MaxMedia); ++m) {
        const QJsonObject medium = media.at(m).toObject();
        formats << Text(Field(medium, "format"));
        const QJsonValue count = Field(medium, "track-count");
        tracks += count.isDouble() ? Bounded(count.toInteger(), CdToc::MaxTracks)
                                   : std::min<qsizetype>(Field(medium, "tracks").toArray().size(), CdToc::MaxTracks);
    }
    head.Format = ReleaseSearch::FormatSummary(formats);
    const QJsonValue total = Field(o, "track-count");
    // The release's own track-count wins over the sum of the media. The cap keeps the total within
    // MaxMedia times CdToc::MaxTracks.
    head.TrackCount = Bounded(total.isDouble() ? total.toInteger() : tracks, MusicBrainz::MaxMedia * CdToc::MaxTracks);
    return true;
}

} // namespace

bool ParseReleaseSearch(const QByteArray& json, std::vector<TReleaseSummary>& results, QString& error)
{
    results.clear();
    QJsonObject root;
    if (!MusicBrainz::ReadReply(json, root, error))
        return false;
    const QJsonValue releases = Field(root, "releases");
    // A reply with no releases key is an empty result. Only a releases value that is present but
    // no array fails.
    if (!releases.isArray() && !releases.isUndefined()) {
        error = QCoreApplication::translate("ReleaseSearch", "The service's answer has no list of releases.");
        return false;
    }
    for (const QJsonValue& r : releases.toArray()) {
        if (results.size() >= size_t(ReleaseSearch::MaxResults))
            break;
        TReleaseSummary head;
        // Entries without a valid MBID are skipped and do not count towards MaxResults.
        if (ReadHead(r.toObject(), head))
            results.push_back(std::move(head));
    }
    return true;
}

bool ParseRelease(const QByteArray& json, TRelease& release, QString& error)
{
    release = {};
    QJsonObject root;
    if (!MusicBrainz::ReadReply(json, root, error))
        return false;
    if (!ReadHead(root, release.Head)) {
        error = QCoreApplication::translate("ReleaseSearch", "The service's answer holds no release.");
        return false;
    }
    const QJsonArray media = Field(root, "media").toArray();
    // The longest time a TOC can hold, in milliseconds, from its frame limit and frames per
    // second.
    constexpr qint64 maxLengthMs = qint64(CdToc::MaxFrames) * 1000 / CdToc::FramesPerSecond;
    for (qsizetype m = 0; m < std::min<qsizetype>(media.size(), MusicBrainz::MaxMedia); ++m) {
        const QJsonObject o = media.at(m).toObject();
        TReleaseMedium& medium = release.Media.emplace_back();
        medium.Title = Text(Field(o, "title"));
        medium.Format = Text(Field(o, "format"));
        const QJsonArray tracks = Field(o, "tracks").toArray();
        // The declared count is kept apart from the tracks read, and MissingTracks compares the
        // two. A missing or non-numeric count reads as 0.
        medium.TrackCount = Bounded(Field(o, "track-count").toInteger(), CdToc::MaxTracks);
        for (qsizetype i = 0; i < std::min<qsizetype>(tracks.size(), CdToc::MaxTracks); ++i) {
            const QJsonObject t = tracks.at(i).toObject();
            const QJsonObject recording = Field(t, "recording").toObject();
            TReleaseTrack& track = medium.Tracks.emplace_back();
            // A missing, zero or negative position becomes the track's place in the list, counting
            // from 1. A position above CdToc::MaxTracks is clamped to it, not replaced.
            track.Position = Bounded(Field(t, "position").toInteger(), CdToc::MaxTracks);
            if (track.Position == 0)
                track.Position = int(i) + 1;
            track.Title = Text(Field(t, "title"));
            if (track.Title.isEmpty())
                track.Title = Text(Field(recording, "title"));
            // A length of zero or less falls back to the recording's length, and the result is
            // clamped to 0..maxLengthMs.
            qint64 length = Field(t, "length").toInteger();
            if (length <= 0)
                length = Field(recording, "length").toInteger();
            track.LengthMs = int(std::clamp<qint64>(length, 0, maxLengthMs));
            QJsonValue credit = Field(t, "artist-credit");
            // The track's own credit is used only when it is an array; otherwise the recording's
            // credit is used.
            if (!credit.isArray())
                credit = Field(recording, "artist-credit");
            QString sort;
            const QString artist = MusicBrainz::Credit(credit, &sort);
            // A track keeps an artist only when it differs from the release's artist, so tracks by
            // the album artist leave Artist empty.
            if (!artist.isEmpty() && artist != release.Head.Artist) {
                track.Artist = artist;
                track.ArtistSort = sort;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------- albums

namespace {

// ReleaseNote followed by the MBID is the notes line ApplyRelease appends and FindReleaseAlbum
// searches for.
const QString ReleaseNote = QStringLiteral("MusicBrainz release: ");

// The artist of that name; its name parts come from the sort name when it has none.
TLookupItem* ArtistOf(TMusicRoot& root, const QString& name, const QString& sortName)
{
    TLookupList& artists = *root.LookupListByID(MusicField::Artist);
    // The name is trimmed before FindOrAdd. Name parts are filled only for an artist that has none
    // of the three, so parts already set are kept. ItemChanged follows the edit.
    TLookupItem* artist = artists.FindOrAdd(name.trimmed());
    if (!artist || sortName.isEmpty() ||
        !(artist->FirstName.isEmpty() && artist->LastName.isEmpty() && artist->The.isEmpty()))
        return artist;
    const MusicBrainz::TNameParts parts = MusicBrainz::SplitSortName(sortName);
    artist->FirstName = parts.FirstName;
    artist->LastName = parts.LastName;
    artist->The = parts.The;
    artists.ItemChanged(artist);
    return artist;
}

} // namespace

// An invalid MBID never matches. Otherwise the first album in list order whose notes contain the
// release line, or whose disc carries the service id and this MBID, is answered.
TAlbum* FindReleaseAlbum(const TMusicRoot& root, const QString& mbid)
{
    if (!MusicBrainz::ValidMbid(mbid))
        return nullptr;
    const QString note = ReleaseNote + mbid;
    for (int i = 0; i < root.Albums()->Count(); ++i) {
        TAlbum* album = root.Album(i);
        if (album->Notes().contains(note))
            return album;
        for (int d = 0; d < album->DiscCount(); ++d)
            if (album->Disc(d)->DiscDbId1 == MusicBrainz::ServiceId && album->Disc(d)->DiscDbId2 == mbid)
                return album;
    }
    return nullptr;
}

// Gives one warning per medium that declared tracks but received none. Disc numbers in the text
// count from 1.
QStringList MissingTracks(const TRelease& release)
{
    QStringList missing;
    for (size_t m = 0; m < release.Media.size(); ++m) {
        const TReleaseMedium& medium = release.Media[m];
        if (medium.Tracks.empty() && medium.TrackCount > 0)
            missing << QCoreApplication::translate("ReleaseSearch",
                                                   "Disc %1 lists %2 tracks, but MusicBrainz gave none of "
                                                   "them; the disc is left empty.")
                           .arg(m + 1)
                           .arg(medium.TrackCount);
    }
    return missing;
}

// With fillEmptyOnly, only empty members are filled. Otherwise title and catalogue number are
// overwritten even with empty texts, while take never stores a null value.
QString ApplyRelease(TAlbum& album, const TRelease& release, const QString& coversFolder, bool fillEmptyOnly,
                     QStringList* warnings)
{
    auto* root = dynamic_cast<TMusicRoot*>(album.GetRoot());
    ALMANAC_ASSERT(root, "ApplyRelease: the album has no music root", "cd\\cReleaseSearch");
    const auto lookup = [root](int fieldID, const QString& name) {
        return root->LookupListByID(fieldID)->FindOrAdd(name.trimmed());
    };
    const TReleaseSummary& head = release.Head;
    const auto take = [fillEmptyOnly](auto& member, const auto& value) {
        if (value && (!fillEmptyOnly || !member))
            member = value;
    };
    if (!fillEmptyOnly || album.Title.isEmpty())
        album.Title = head.Title;
    if (!fillEmptyOnly || album.LabelNumber.isEmpty())
        album.LabelNumber = head.CatalogNumber;
    // When only filling and the album has an artist, nullptr is passed, so ArtistOf is not called
    // and no artist is looked up or added.
    take(album.Artist, fillEmptyOnly && album.Artist ? nullptr : ArtistOf(*root, head.Artist, head.ArtistSort));
    take(album.Year, lookup(MusicField::Year, head.Year));
    take(album.Label, lookup(MusicField::Label, head.Label));
    // The format as the sleeve says it: the media's kinds, sizes and counts.
    QStringList formats;
    for (const TReleaseMedium& medium : release.Media)
        formats << medium.Format;
    take(album.Format, lookup(MusicField::Format, ReleaseSearch::MediaFormat(formats)));
    if (!head.Barcode.isEmpty() && (!fillEmptyOnly || album.Collector().Barcode.isEmpty()))
        album.EditCollector().Barcode = head.Barcode;
    // Existing notes are kept, and the release line is appended on its own CRLF line each time a
    // release is applied.
    QStringList notes;
    if (!album.Notes().isEmpty())
        notes << album.Notes();
    notes << ReleaseNote + head.Id;
    album.SetNotes(notes.join(QStringLiteral("\r\n")));

    for (const TReleaseMedium& medium : release.Media) {
        // The discs are appended after any the album has. Index is the count after adding, so it
        // counts from 1.
        auto* disc = new TDisc(&album, album.Children.List());
        album.Children.Add(std::unique_ptr<TDataObject>(disc));
        disc->Index = album.Children.Count();
        // Discs of one album are told apart by their titles.
        disc->Title = medium.Title.isEmpty() && release.Media.size() > 1
                          ? QStringLiteral("Disc %1").arg(disc->Index)
                          : medium.Title;
        disc->DiscDbId1 = MusicBrainz::ServiceId;
        disc->DiscDbId2 = head.Id;
        for (const TReleaseTrack& t : medium.Tracks) {
            auto* track = new TTrack(disc, disc->Children.List());
            disc->Children.Add(std::unique_ptr<TDataObject>(track));
            track->Index = disc->Children.Count();
            track->Position = t.Position;
            track->Title = t.Title;
            // Milliseconds are rounded to the nearest second, with halves rounding up: 2500 gives
            // 3 and 2499 gives 2.
            track->Length = (t.LengthMs + 500) / 1000;
            if (!t.Artist.isEmpty())
                track->Artist = ArtistOf(*root, t.Artist, t.ArtistSort);
        }
    }
    // The album's track lists are rebuilt once, after every disc and track is in place.
    album.RebuildTrackLists();
    if (warnings)
        *warnings << MissingTracks(release);
    // A cover is kept only when one was fetched and the album has no cover file.
    // KeepFetchedCover's answer is returned, and TakeRelease adds it to the warnings when it is
    // not empty.
    if (release.Cover.isEmpty() || !album.CoverFile.isEmpty())
        return QString();
    TDiscDbEntry cover;
    cover.ReleaseId = head.Id;
    cover.Cover = release.Cover;
    cover.CoverSuffix = release.CoverSuffix;
    return KeepFetchedCover(album, cover, coversFolder);
}

bool TakeRelease(TAlbum& album, const TRelease& release, const QString& coversFolder)
{
    auto* root = dynamic_cast<TMusicRoot*>(album.GetRoot());
    ALMANAC_ASSERT(root, "TakeRelease: the album has no music root", "cd\\cReleaseSearch");
    // A refused question returns before anything on the album changes.
    const bool present = FindReleaseAlbum(*root, release.Head.Id);
    if (present && !AskYesNo(QCoreApplication::translate("ReleaseSearch", ReleasePresentQuestion)))
        return false;
    // The personal defaults are applied before the release, so the release's values overwrite
    // them.
    album.ApplyPersonalDefaults(true);
    QStringList warnings;
    // Another release of the same barcode (a reissue, a second copy) is told, never refused.
    if (!present)
        if (const QString twice = DuplicateBarcodeWarning(album, release.Head.Barcode); !twice.isEmpty())
            warnings << twice;
    if (const QString error = ApplyRelease(album, release, coversFolder, false, &warnings); !error.isEmpty())
        warnings << error;
    // All warnings are shown together in one message.
    if (!warnings.isEmpty())
        ShowInfo(warnings.join(QStringLiteral("\r\n")));
    return true;
}

TAlbum* AddRelease(TMusicRoot& root, const TRelease& release, const QString& coversFolder)
{
    // The album is added to the list and indexed before TakeRelease, which finds the music root
    // through it. A refusal removes it again, and the root's index is advanced only on success.
    TAlbumList& list = *root.Albums();
    auto* album = static_cast<TAlbum*>(list.AddNew());
    list.AssignNextIndex(*album);
    if (!TakeRelease(*album, release, coversFolder)) {
        list.Remove(album);
        return nullptr;
    }
    root.AdvanceIndex();
    return album;
}

// ---------------------------------------------------------------- client

TReleaseClient::TReleaseClient(TSettingsStore* store, QObject* owner) : TProcess(owner), FControl(store)
{
    FControl.Settings.Service = TDiscDbSettings::MusicBrainz;
    // One completion per command; the handler is taken before it runs, so it may start the next.
    FControl.OnCommandCompleted = [this](int code, uint32_t result, const QString& data) {
        // The handler is moved out and cleared before it runs, so it may set FDone for the next
        // command.
        const auto done = std::move(FDone);
        FDone = nullptr;
        if (done)
            done(code, result, data);
    };
    SetCaption(QCoreApplication::translate("ReleaseSearch", "Accessing MusicBrainz"));
}

TReleaseClient::~TReleaseClient() = default;

bool TReleaseClient::Ready()
{
    // The service is set to MusicBrainz again before Startup, and Startup's result is answered.
    FControl.Settings.Service = TDiscDbSettings::MusicBrainz;
    return FControl.Startup();
}

bool TReleaseClient::Run(const QString& message, const std::function<uint32_t()>& start)
{
    FError.clear();
    if (FInRun) {
        FError = QCoreApplication::translate("ReleaseSearch", "A search is running already.");
        return false;
    }
    if (!FControl.Started() && !Ready()) {
        FError = QCoreApplication::translate(
                     "ReleaseSearch",
                     "The MusicBrainz address \"%1\" or the Cover Art Archive address \"%2\" is not usable.")
                     .arg(FControl.Settings.MusicBrainzUrl, FControl.Settings.CoverArtUrl);
        return false;
    }
    if (FControl.Busy())
        FControl.CancelCommand();  // a thumbnail gives way
    FInRun = true;
    bool done = false;
    uint32_t result = 0;
    QString data;
    FDone = [&](int, uint32_t r, const QString& d) {
        done = true;
        result = r;
        data = d;
    };
    {
        // Inside a caller's run (several commands under one progress) the run is the caller's.
        std::optional<TRun> run;
        // A TRun is opened only when no run is active. The message then becomes the main message;
        // inside a caller's run it becomes the sub-message.
        if (!Running())
            run.emplace(*this);
        if (run)
            SetMessage(message);
        else
            SetSubMessage(message);
        if (const uint32_t refused = start()) {
            done = true;
            result = refused;
        }
        // Waits for events until the completion handler sets done or the run is cancelled.
        while (!done && !Cancelled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    FDone = nullptr;
    FInRun = false;
    // Not done means cancelled, so the pending command is cancelled too.
    if (!done) {
        FControl.CancelCommand();
        FError = QCoreApplication::translate("ReleaseSearch", "Cancelled.");
        return false;
    }
    if (result != 0)
        FError = data.isEmpty() ? ErrorName(result).trimmed() : data;
    return result == 0;
}

bool TReleaseClient::Search(const QString& query, std::vector<TReleaseSummary>& results)
{
    results.clear();
    // The reply is parsed only after Run succeeded, and parse errors go into FError.
    return Run(QCoreApplication::translate("ReleaseSearch", "Searching..."),
               [&] { return FControl.SearchReleases(query, ReleaseSearch::SearchLimit); }) &&
           ParseReleaseSearch(FControl.WebReply(), results, FError);
}

bool TReleaseClient::Fetch(const QString& mbid, TRelease& release, bool withCover)
{
    if (!Run(QCoreApplication::translate("ReleaseSearch", "Reading the release..."),
             [&] { return FControl.FetchRelease(mbid); }) ||
        !ParseRelease(FControl.WebReply(), release, FError))
        return false;
    if (!withCover)
        return true;
    // A release without a cover is still added; a cancel is a cancel.
    if (Run(QCoreApplication::translate("ReleaseSearch", "Fetching the cover..."),
            [&] { return FControl.FetchCoverArt(release.Head.Id, false); }))
        if (const TDiscDbEntryPtr cover = FControl.FullDiscInfo()) {
            release.Cover = cover->Cover;
            release.CoverSuffix = cover->CoverSuffix;
        }
    if (CancelRequested())
        return false;
    FError.clear();
    return true;
}

// Nothing starts, and done is never called, while a Run is active or the control cannot start. A
// refused FetchCoverArt drops the handler, so done is not called then either; after completion
// done receives a null image on failure.
void TReleaseClient::FetchThumbnail(const QString& mbid, std::function<void(const QImage&)> done)
{
    if (FInRun || (!FControl.Started() && !Ready()))
        return;
    if (FControl.Busy())
        FControl.CancelCommand();
    FDone = [this, done = std::move(done)](int, uint32_t result, const QString&) {
        const TDiscDbEntryPtr cover = FControl.FullDiscInfo();
        done(result == 0 && cover ? MusicBrainz::DecodeCover(cover->Cover) : QImage());
    };
    if (FControl.FetchCoverArt(mbid, true) != 0)
        FDone = nullptr;
}

// Does nothing during a Run, so the Run's handler and command stay. Otherwise the handler is
// dropped before the cancel, so done is not called.
void TReleaseClient::CancelThumbnail()
{
    if (FInRun)
        return;
    FDone = nullptr;
    FControl.CancelCommand();
}
