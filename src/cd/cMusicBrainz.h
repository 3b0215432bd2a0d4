#pragma once
// The MusicBrainz side of the disc-database control: the service's disc id
// of a TOC, the TOC parameter of its web service, the checks of its ids, and
// the reader of its discid replies (web service version 2, JSON), which turns
// every release holding the disc into a full disc entry.
//
// Replies come from the network: the reader takes at most MaxReplySize bytes,
// at most MaxReleases releases of at most MaxMedia media of at most
// CdToc::MaxTracks tracks, cuts every text at MaxTextLength characters and
// checks every id before it is kept.

#include "cd/cCdDevice.h"
#include "cd/cDiscDbControl.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <vector>

namespace MusicBrainz {

inline constexpr qint64 MaxReplySize = qint64(4) << 20;
inline constexpr qint64 MaxCoverSize = qint64(8) << 20;
inline constexpr int MaxReleases = 100;
inline constexpr int MaxMedia = 100;
inline constexpr int MaxCredits = 50;
inline constexpr int MaxGenres = 50;
inline constexpr int MaxTextLength = 1000;
// The JSON reader refuses deeper nesting than the replies have.
inline constexpr int MaxDepth = 32;

// Identifier 1 of the records of MusicBrainz matches.
inline const QString ServiceId = QStringLiteral("musicbrainz");
inline const QString LicenceUrl = QStringLiteral("https://musicbrainz.org/doc/About/Data_License");

// The service's disc id of toc: SHA-1 over "%02X" first and last track
// number, "%08X" lead-out and 99 "%08X" track offsets (0 for absent ones), in
// base64 with '.', '_' and '-' for '+', '/' and '='. 28 characters.
QString DiscId(const TCdToc& toc);
// The TOC parameter of a discid request: "1 LAST LEADOUT OFFSET...".
QString TocParameter(const TCdToc& toc);
// 28 characters of [A-Za-z0-9._-].
bool ValidDiscId(const QString& id);
// An MBID: a UUID in lower-case hexadecimal, "8-4-4-4-12".
bool ValidMbid(const QString& id);

struct TNameParts
{
    QString FirstName;
    QString LastName;
    QString The;
};
// The name parts of an artist's sort name: "Berg, Anna" gives last Berg and
// first Anna, "Lanterns, The" last Lanterns and The; a sort name without a
// comma is all last name.
TNameParts SplitSortName(const QString& sortName);

// The matches of a discid reply for the disc with discId (may be empty when
// the reply answers a TOC look-up) and trackCount tracks: each release whose
// medium holds the disc id, or else has trackCount tracks, with that
// medium's tracks. Answers false, with error set, when the bytes are no
// reply of the service.
bool ParseDiscIdReply(const QByteArray& json, const QString& discId, int trackCount,
                      std::vector<TDiscDbEntryPtr>& matches, QString& error);

// The bounded reader under every reply of the service: at most MaxReplySize
// bytes nested at most MaxDepth deep, a JSON object. Answers false, with
// error set, for anything else.
bool ReadReply(const QByteArray& json, QJsonObject& root, QString& error);
// A text of a reply, cut at MaxTextLength characters and trimmed.
QString Text(const QJsonValue& value);
// The names of an artist credit with their join phrases; sortName receives
// the sort name of a credit of one artist (empty for several).
QString Credit(const QJsonValue& value, QString* sortName);

// The picture of a fetched cover, checked with the bounded decoders (JPEG
// through libjpeg, PNG through Qt's reader with an allocation limit); null
// for anything else. suffix receives "jpg" or "png".
QImage DecodeCover(const QByteArray& bytes, QString* suffix = nullptr);

// The service's page that attaches the disc id of toc to a release (the
// service takes no direct submissions); server is the service's address.
QString SubmissionUrl(const QString& server, const TCdToc& toc);

} // namespace MusicBrainz
