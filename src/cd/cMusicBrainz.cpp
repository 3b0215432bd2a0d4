/*
 * Turns a disc's TOC into MusicBrainz's disc id and query parameters, checks ids, and reads the
 * web service's JSON replies into disc entries. ReadReply checks every reply's size, bracket depth
 * and shape before Qt parses it. ParseDiscIdReply then hands each release to Match, which picks
 * the medium holding the disc through MediumOf and fills an entry through Text and Credit, both of
 * which cut texts to MaxTextLength. DecodeCover checks a cover's size, signature and pixel count
 * before it decodes the picture.
 */
#include "cd/cMusicBrainz.h"

#include "cd/cReleaseSearch.h"
#include "editors/cCoverPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

bool TDiscDbEntry::IsMusicBrainz() const
{
    return Category == MusicBrainz::ServiceId;
}

namespace MusicBrainz {

QString DiscId(const TCdToc& toc)
{
    // The first track is always written as 1 and the last as the number of starts, so a TOC with
    // 12 starts gives "01" then "0C", followed by the lead-out as 8 hex digits.
    const int last = int(toc.Starts.size());
    QByteArray text = QByteArray::number(1, 16).rightJustified(2, '0').toUpper() +
                      QByteArray::number(last, 16).rightJustified(2, '0').toUpper() +
                      QByteArray::number(toc.LeadOut, 16).rightJustified(8, '0').toUpper();
    // Exactly 99 track offsets follow, with zeros past the last track. The SHA-1 digest's 20 bytes
    // become 28 Base64 characters, which is the length ValidDiscId demands.
    for (int i = 0; i < 99; ++i)
        text += QByteArray::number(i < last ? toc.Starts[size_t(i)] : 0, 16).rightJustified(8, '0').toUpper();
    QByteArray id = QCryptographicHash::hash(text, QCryptographicHash::Sha1).toBase64();
    // These three substitutions keep the id free of '+', '/' and '=', so it fits a URL path;
    // ValidDiscId accepts exactly this alphabet.
    id.replace('+', '.').replace('/', '_').replace('=', '-');
    return QString::fromLatin1(id);
}

QString TocParameter(const TCdToc& toc)
{
    // For example, 3 tracks starting at 150, 20000 and 40000 with lead-out 60000 give "1 3 60000
    // 150 20000 40000".
    QString s = QStringLiteral("1 %1 %2").arg(toc.Starts.size()).arg(toc.LeadOut);
    for (int start : toc.Starts)
        s += u' ' + QString::number(start);
    return s;
}

bool ValidDiscId(const QString& id)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._-]{28}$"));
    return re.match(id).hasMatch();
}

bool ValidMbid(const QString& id)
{
    static const QRegularExpression re(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    return re.match(id).hasMatch();
}

TNameParts SplitSortName(const QString& sortName)
{
    TNameParts parts;
    const qsizetype comma = sortName.indexOf(u',');
    // A name without a comma is kept whole as the last name, trimmed.
    if (comma < 0) {
        parts.LastName = sortName.trimmed();
        return parts;
    }
    parts.LastName = sortName.left(comma).trimmed();
    const QString after = sortName.mid(comma + 1).trimmed();
    // "Beatles, The" yields LastName "Beatles" and The "The", in its original case; "Smith, John"
    // yields FirstName "John". Only the first comma splits.
    if (after.compare(QLatin1String("the"), Qt::CaseInsensitive) == 0)
        parts.The = after;
    else
        parts.FirstName = after;
    return parts;
}

QString SubmissionUrl(const QString& server, const TCdToc& toc)
{
    QUrl url(server);
    // The server's own path is replaced, not extended, so any path in the setting is dropped.
    url.setPath(QStringLiteral("/cdtoc/attach"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), DiscId(toc));
    query.addQueryItem(QStringLiteral("tracks"), QString::number(toc.Starts.size()));
    // The blanks of the TOC parameter become '+' before the item is added.
    query.addQueryItem(QStringLiteral("toc"), TocParameter(toc).replace(u' ', u'+'));
    url.setQuery(query);
    return url.toString();
}

QImage DecodeCover(const QByteArray& bytes, QString* suffix)
{
    // An empty picture, or one larger than MaxCoverSize, gives a null image. So does any picture
    // that is neither JPEG nor PNG by its first bytes.
    if (bytes.isEmpty() || bytes.size() > MaxCoverSize)
        return {};
    if (bytes.startsWith("\xFF\xD8")) {
        if (suffix)
            *suffix = QStringLiteral("jpg");
        // JPEG decoding goes through CoverPicture::DecodeJpeg rather than the reader used for PNG
        // below.
        return CoverPicture::DecodeJpeg(bytes);
    }
    if (!bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    // The limit is in MiB: four bytes per pixel of MaxDecodedPixels, shifted down by 20 bits.
    reader.setAllocationLimit(int(CoverPicture::MaxDecodedPixels * 4 >> 20));
    // The size is read from the PNG header before decoding, so a picture whose dimensions exceed
    // MaxDecodedPixels is refused without its pixels being decoded.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > CoverPicture::MaxDecodedPixels)
        return {};
    if (suffix)
        *suffix = QStringLiteral("png");
    return reader.read();
}

namespace {

// The deepest nesting of brackets outside strings; -1 past limit.
int Depth(const QByteArray& json, int limit)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (inString) {
            // A backslash skips the next character, so an escaped quote does not end the string
            // and brackets inside strings are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The scan stops at the first bracket past the limit, so a reply that is too deep is
            // rejected before anything parses it.
            if (++depth > limit)
                return -1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth;
}

} // namespace

QString Text(const QJsonValue& value)
{
    // The text is cut to MaxTextLength before trimming, so the result never exceeds that length.
    return value.toString().left(MaxTextLength).trimmed();
}

QString Credit(const QJsonValue& value, QString* sortName)
{
    const QJsonArray credits = value.toArray();
    QString name;
    int count = 0;
    for (const QJsonValue& c : credits) {
        // At most MaxCredits credits are joined; the rest are ignored.
        if (++count > MaxCredits)
            break;
        const QJsonObject o = c.toObject();
        const QJsonObject artist = o.value(QLatin1String("artist")).toObject();
        QString credited = Text(o.value(QLatin1String("name")));
        if (credited.isEmpty())
            credited = Text(artist.value(QLatin1String("name")));
        // The credited name falls back to the artist's own name. Each join phrase is appended
        // untrimmed, so credits "A" with " & " and then "B" give "A & B".
        name += credited + o.value(QLatin1String("joinphrase")).toString().left(MaxTextLength);
        if (sortName)
            *sortName = count == 1 ? Text(artist.value(QLatin1String("sort-name"))) : QString();
    }
    return name.left(MaxTextLength).trimmed();
}

namespace {

// The names of genres (else tags), most voted first.
QStringList Genres(const QJsonObject& release)
{
    // Tags are used only when no genre with a non-empty name was found.
    for (const char* key : {"genres", "tags"}) {
        std::vector<std::pair<qint64, QString>> found;
        for (const QJsonValue& g : release.value(QLatin1String(key)).toArray()) {
            // At most MaxGenres named entries are collected; entries without a name are skipped
            // and do not count.
            if (found.size() >= size_t(MaxGenres))
                break;
            const QJsonObject o = g.toObject();
            const QString name = Text(o.value(QLatin1String("name")));
            if (!name.isEmpty())
                found.emplace_back(o.value(QLatin1String("count")).toInteger(), name);
        }
        // The sort is stable and descending by vote count, so ties keep the service's order. A
        // missing count reads as 0.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        QStringList names;
        for (const auto& [count, name] : found)
            names << name;
        if (!names.isEmpty())
            return names;
    }
    return {};
}

// The medium of release holding the disc: the one listing discId, else the
// first with trackCount tracks; -1 for none.
qsizetype MediumOf(const QJsonArray& media, const QString& discId, int trackCount)
{
    const qsizetype count = std::min<qsizetype>(media.size(), MaxMedia);
    // Media are searched by disc id first, and only within the first MaxMedia; an empty disc id
    // skips this pass.
    for (qsizetype m = 0; m < count && !discId.isEmpty(); ++m)
        for (const QJsonValue& d : media.at(m).toObject().value(QLatin1String("discs")).toArray())
            if (d.toObject().value(QLatin1String("id")).toString() == discId)
                return m;
    for (qsizetype m = 0; m < count; ++m) {
        const QJsonObject medium = media.at(m).toObject();
        const qsizetype tracks = medium.value(QLatin1String("tracks")).toArray().size();
        // Either the listed tracks or the declared "track-count" may match. With trackCount 0, a
        // medium that lists no tracks also matches.
        if (tracks == trackCount || medium.value(QLatin1String("track-count")).toInt() == trackCount)
            return m;
    }
    return -1;
}

TDiscDbEntryPtr Match(const QJsonObject& release, const QString& discId, int trackCount)
{
    const QString mbid = release.value(QLatin1String("id")).toString();
    // A release without a valid MBID, or without a medium for the disc, yields no entry, and the
    // caller skips it.
    if (!ValidMbid(mbid))
        return nullptr;
    const QJsonArray media = release.value(QLatin1String("media")).toArray();
    const qsizetype m = MediumOf(media, discId, trackCount);
    if (m < 0)
        return nullptr;
    const QJsonObject medium = media.at(m).toObject();
    auto e = std::make_shared<TDiscDbEntry>();
    e->Category = ServiceId;
    e->DiscId = discId;
    e->ReleaseId = mbid;
    e->Full = true;
    e->TrackCount = trackCount;
    e->Title = Text(release.value(QLatin1String("title")));
    e->Artist = Credit(release.value(QLatin1String("artist-credit")), &e->ArtistSort);
    // Only a four-digit year followed by '-' or the end is taken: "1999-05-01" and "1999" give
    // "1999", while "199" or "1999x" give no year.
    static const QRegularExpression year(QStringLiteral("^(\\d{4})(-|$)"));
    if (const QRegularExpressionMatch y = year.match(release.value(QLatin1String("date")).toString()); y.hasMatch())
        e->Year = y.captured(1);
    for (const QJsonValue& info : release.value(QLatin1String("label-info")).toArray()) {
        const QJsonObject o = info.toObject();
        e->Label = Text(o.value(QLatin1String("label")).toObject().value(QLatin1String("name")));
        e->CatalogNumber = Text(o.value(QLatin1String("catalog-number")));
        break;  // the first label is the release's own
    }
    e->Genres = Genres(release);
    e->Barcode = Text(release.value(QLatin1String("barcode")));
    QStringList formats;
    for (qsizetype f = 0; f < std::min<qsizetype>(media.size(), MaxMedia); ++f)
        formats << Text(media.at(f).toObject().value(QLatin1String("format")));
    e->Format = ReleaseSearch::MediaFormat(formats);
    e->Genre = e->Genres.value(0);
    // For a release of several media, Extended names the medium's position out of the full media
    // count, not only the first MaxMedia, as in "Disc 2 of 3: Live".
    if (media.size() > 1) {
        const QString title = Text(medium.value(QLatin1String("title")));
        e->Extended = QStringLiteral("Disc %1 of %2").arg(m + 1).arg(media.size()) +
                      (title.isEmpty() ? QString() : QStringLiteral(": ") + title);
    }
    const QJsonArray tracks = medium.value(QLatin1String("tracks")).toArray();
    // Tracks are read up to the disc's track count, or up to CdToc::MaxTracks when that count is
    // 0.
    const int count = int(std::min<qsizetype>(tracks.size(), trackCount > 0 ? trackCount : CdToc::MaxTracks));
    for (int i = 0; i < count; ++i) {
        const QJsonObject t = tracks.at(i).toObject();
        const QJsonObject recording = t.value(QLatin1String("recording")).toObject();
        TDiscDbTrack& track = e->Tracks.emplace_back();
        track.Title = Text(t.value(QLatin1String("title")));
        if (track.Title.isEmpty())
            track.Title = Text(recording.value(QLatin1String("title")));
        // A track's own length is preferred; a missing or non-positive one falls back to the
        // recording's. The result is then clamped to the longest time a CD's frames can hold.
        qint64 length = t.value(QLatin1String("length")).toInteger();
        if (length <= 0)
            length = recording.value(QLatin1String("length")).toInteger();
        track.LengthMs = int(std::clamp<qint64>(length, 0, qint64(CdToc::MaxFrames) * 1000 / CdToc::FramesPerSecond));
        QJsonValue credit = t.value(QLatin1String("artist-credit"));
        // The recording's credit is used only when the track has no credit array of its own.
        if (!credit.isArray())
            credit = recording.value(QLatin1String("artist-credit"));
        QString sort;
        const QString artist = Credit(credit, &sort);
        // A track artist equal to the release's artist is left empty, so only differing performers
        // are listed per track.
        if (!artist.isEmpty() && artist != e->Artist) {
            track.Artist = artist;
            track.ArtistSort = sort;
        }
    }
    return e;
}

} // namespace

bool ReadReply(const QByteArray& json, QJsonObject& root, QString& error)
{
    if (json.size() > MaxReplySize) {
        error = QCoreApplication::translate("MusicBrainz", "The service's answer is larger than 4 MiB.");
        return false;
    }
    if (Depth(json, MaxDepth) < 0) {
        error = QCoreApplication::translate("MusicBrainz", "The service's answer is nested too deeply.");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        error = QCoreApplication::translate("MusicBrainz", "The service's answer is no JSON object (%1 at byte %2).")
                    .arg(parseError.errorString())
                    .arg(parseError.offset);
        return false;
    }
    root = doc.object();
    return true;
}

bool ParseDiscIdReply(const QByteArray& json, const QString& discId, int trackCount,
                      std::vector<TDiscDbEntryPtr>& matches, QString& error)
{
    // The matches are cleared first, so a failed parse leaves no stale entries.
    matches.clear();
    QJsonObject root;
    if (!ReadReply(json, root, error))
        return false;
    const QJsonValue releases = root.value(QLatin1String("releases"));
    // A reply without "releases" is accepted and gives no matches; only a "releases" value that is
    // present but not an array is an error.
    if (!releases.isArray() && !releases.isUndefined()) {
        error = QCoreApplication::translate("MusicBrainz", "The service's answer has no list of releases.");
        return false;
    }
    for (const QJsonValue& r : releases.toArray()) {
        // The cap counts accepted entries, so releases that Match rejects do not use up the
        // MaxReleases slots.
        if (matches.size() >= size_t(MaxReleases))
            break;
        if (TDiscDbEntryPtr e = Match(r.toObject(), discId, trackCount))
            matches.push_back(std::move(e));
    }
    return true;
}

} // namespace MusicBrainz
