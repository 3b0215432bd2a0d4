// Fuzzes the reader of MusicBrainz discid replies (JSON from the network):
// any bytes give an error or matches whose ids are checked and whose tracks
// stay within the disc's track count, never a crash or a hang.

#include "cd/cMusicBrainz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int trackCount = 1 + data[0] % 99;
    const QByteArray json(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    std::vector<TDiscDbEntryPtr> matches;
    QString error;
    const bool ok = MusicBrainz::ParseDiscIdReply(json, QStringLiteral("2M.6jw90u2kbQdpSjzxCbrObnsQ-"), trackCount,
                                                  matches, error);
    if (!ok && (error.isEmpty() || !matches.empty()))
        __builtin_trap();
    if (matches.size() > size_t(MusicBrainz::MaxReleases))
        __builtin_trap();
    for (const TDiscDbEntryPtr& e : matches)
        if (!MusicBrainz::ValidMbid(e->ReleaseId) || e->Tracks.size() > size_t(trackCount) ||
            e->Title.size() > MusicBrainz::MaxTextLength || e->Barcode.size() > MusicBrainz::MaxTextLength ||
            e->Format.size() > qsizetype(MusicBrainz::MaxMedia) * (MusicBrainz::MaxTextLength + 8))
            __builtin_trap();
    // A fetched cover goes through the same bounded decoders.
    MusicBrainz::DecodeCover(json);
    return 0;
}
