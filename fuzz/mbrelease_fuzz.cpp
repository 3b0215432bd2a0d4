// Fuzzes the readers of MusicBrainz release search and release replies
// (JSON from the network): any bytes give an error or releases whose ids are
// checked and whose counts and texts stay within their caps.

#include "cd/cMusicBrainz.h"
#include "cd/cReleaseSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    std::vector<TReleaseSummary> results;
    const bool listed = ParseReleaseSearch(json, results, error);
    if ((!listed && (error.isEmpty() || !results.empty())) || results.size() > size_t(ReleaseSearch::MaxResults))
        __builtin_trap();
    for (const TReleaseSummary& r : results)
        if (!MusicBrainz::ValidMbid(r.Id) || r.Title.size() > MusicBrainz::MaxTextLength || r.TrackCount < 0)
            __builtin_trap();
    TRelease release;
    if (ParseRelease(json, release, error)) {
        if (!MusicBrainz::ValidMbid(release.Head.Id) || release.Media.size() > size_t(MusicBrainz::MaxMedia))
            __builtin_trap();
        for (const TReleaseMedium& m : release.Media) {
            if (m.TrackCount < 0 || m.TrackCount > CdToc::MaxTracks)
                __builtin_trap();
            for (const TReleaseTrack& t : m.Tracks)
                if (m.Tracks.size() > size_t(CdToc::MaxTracks) || t.LengthMs < 0 || t.Position < 0)
                    __builtin_trap();
        }
        if (MissingTracks(release).size() > release.Media.size())
            __builtin_trap();
        // The Format list's value of the media: each medium's name at most once in a row.
        QStringList formats;
        qsizetype length = 0;
        for (const TReleaseMedium& m : release.Media) {
            formats << m.Format;
            length += m.Format.size() + 8;
        }
        if (ReleaseSearch::MediaFormat(formats).size() > length)
            __builtin_trap();
    }
    return 0;
}
