#pragma once
// What the disc submission dialog sends, without the dialog: the
// disc-database record of one disc of an album.

#include "cd/cScanDisc.h"

class TAlbum;

namespace SubmitTitle {
// How the record's title is made from the album's and the disc's titles.
enum : int { AlbumTitle = 0, DiscTitle = 1, AlbumAndDiscTitle = 2 };
} // namespace SubmitTitle

struct TSubmissionOptions
{
    bool Headers = true;       // tracks under a titled header are "Header - Track"
    int TitleMode = SubmitTitle::AlbumTitle;
    bool TrackNotes = false;
    bool Notes = false;
};

// Makes the record of the album's disc at position the only match of
// scanned (its matches are removed first; without such a disc it has none).
// A scan without a TOC string takes the disc's stored one.
void BuildSubmissionRecord(const TAlbum& album, TScanDisc& scanned, int position, const TSubmissionOptions& options);
