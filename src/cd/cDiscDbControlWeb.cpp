// The disc-database control's requests to MusicBrainz that are not disc
// look-ups: the release search, the release read and the cover pictures of
// the Cover Art Archive.

#include "cd/cDiscDbControl.h"

#include "cd/cMusicBrainz.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// address with path appended to its own path.
QUrl Below(const QString& address, const QString& path)
{
    QUrl url(address);
    url.setPath(url.path().chopped(url.path().endsWith(u'/') ? 1 : 0) + path);
    return url;
}

} // namespace

uint32_t TDiscDbControl::StartWebRequest(int code, const QString& path, const QString& query)
{
    // The address is checked before Begin, so a bad address answers InvalidURL without taking the
    // control's command slot.
    if (!TDiscDbSettings::UsableUrl(Settings.MusicBrainzUrl))
        return DiscDbError::InvalidURL;
    if (const uint32_t refused = Begin(code))
        return refused;
    // Cleared at the start, so WebReply() never shows the JSON of an earlier search or read while
    // this one runs or after it fails.
    FWebReply.clear();
    // The request kind and the reply cap are set before sending, so the answer is routed to the
    // MusicBrainz handling and capped at MusicBrainz::MaxReplySize instead of the CDDB limit.
    FRequest = RequestMusicBrainz;
    FReplyCap = MusicBrainz::MaxReplySize;
    FMbUrl = Below(Settings.MusicBrainzUrl, path);
    // Encoded here: a '+' of a name must reach the service as "%2B", not as a blank.
    FMbUrl.setQuery(query, QUrl::StrictMode);
    SendMusicBrainz();
    return 0;
}

uint32_t TDiscDbControl::SearchReleases(const QString& query, int limit)
{
    // Only a query with some non-blank text and a limit from 1 to 100 are sent.
    if (query.trimmed().isEmpty() || limit < 1 || limit > 100)
        return DiscDbError::InvalidParameter;
    // The whole query is percent-encoded, so any '&', '=' or '+' it holds stays part of the search
    // text and cannot start another parameter.
    return StartWebRequest(CmdReleaseSearch, QStringLiteral("/ws/2/release"),
                           QStringLiteral("query=") + QString::fromLatin1(QUrl::toPercentEncoding(query)) +
                               QStringLiteral("&limit=%1&fmt=json").arg(limit));
}

uint32_t TDiscDbControl::FetchRelease(const QString& mbid)
{
    if (!MusicBrainz::ValidMbid(mbid))
        return DiscDbError::InvalidParameter;
    // The MBID was matched against the lower-case UUID pattern, so it can go into the path without
    // encoding.
    return StartWebRequest(CmdReleaseFetch, QStringLiteral("/ws/2/release/") + mbid,
                           QStringLiteral("inc=recordings+artist-credits+labels+release-groups&fmt=json"));
}

uint32_t TDiscDbControl::FetchCoverArt(const QString& mbid, bool thumbnail)
{
    if (!MusicBrainz::ValidMbid(mbid))
        return DiscDbError::InvalidParameter;
    if (!TDiscDbSettings::UsableUrl(Settings.CoverArtUrl))
        return DiscDbError::InvalidURL;
    if (const uint32_t refused = Begin(CmdCoverArt))
        return refused;
    // The new entry is both the pending entry and FullDiscInfo(), so after completion
    // FullDiscInfo() holds the release id even when no picture was found.
    auto entry = std::make_shared<TDiscDbEntry>();
    entry->Category = MusicBrainz::ServiceId;
    entry->ReleaseId = mbid;
    entry->Full = true;
    FPending = entry;
    FFullDisc = entry;
    // "front-250" asks the archive for the 250-pixel thumbnail, "front" for the whole picture.
    SendCover(entry, thumbnail ? QStringLiteral("front-250") : QStringLiteral("front"));
    return 0;
}

void TDiscDbControl::SendCover(const TDiscDbEntryPtr& entry, const QString& which)
{
    FRequest = RequestCover;
    // The cover cap replaces the text reply's cap before the request goes out, because a picture
    // may be much larger than a JSON answer.
    FReplyCap = MusicBrainz::MaxCoverSize;
    QNetworkRequest request(Below(Settings.CoverArtUrl, QStringLiteral("/release/%1/%2").arg(entry->ReleaseId, which)));
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent());
    Log(QStringLiteral("GET %1").arg(request.url().toString()));
    SendRequest(FNetwork->get(request));
}
