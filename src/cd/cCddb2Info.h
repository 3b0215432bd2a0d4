#pragma once
// What the disc lookup dialog decides, without the dialog: how a record
// track's title is read (TitleOf, ArtistOf, NotesOf by title content,
// separator and notes mode), the dialog's example text, and ApplyScanDisc,
// which takes a scanned disc with its chosen record into an album.

#include "cd/cScanDisc.h"

#include <QString>

class TAlbum;
struct TDiscDbEntry;

namespace TitleLayout {
// TitleContent: 0 "Title only", 1 "Artist, then Title", 2 "Title, then Artist", 3 "Artist only".
// TitleSeparator: 0..7 = / \ - : ; ( ' "
// TrackNotesMode: 0 "As Comments", 1 "As Artist", 2 "Don't Use".
inline constexpr int SeparatorCount = 8;
QChar Separator(int index);
// ")" for "(", the quote for either quote, else none (a null QChar).
QChar ClosingOf(QChar separator);
// The example of the layout: "Title", "Artist", "Artist / Title", "Title ( Artist )"...
QString Example(int content, int separator);
} // namespace TitleLayout

QString TitleOf(const TQorCddbTrack& track, int content, int separator);
QString ArtistOf(const TQorCddbTrack& track, int content, int separator, int notesMode);
QString NotesOf(const TQorCddbTrack& track, int notesMode);

// The cover picture fetched for entry, written into folder under a name no
// file has yet (the release's MBID), becomes the album's cover file and
// thumbnail. Answers the error text, or empty (also when there is no cover).
QString KeepFetchedCover(TAlbum& album, const TDiscDbEntry& entry, const QString& folder);

// Takes disc (with its SelectedMatch and title settings) into album at the
// disc position (a new disc when the album has none there). Existing values
// are kept except the ids, TOC data, genre ids, Format and the tracks'
// lengths and starts. A MusicBrainz match adds its catalogue number and its
// fetched cover when the album has none. The album must belong to a music
// root. Every disc's track list is rebuilt before it returns.
void ApplyScanDisc(TAlbum& album, const TScanDisc& disc, int position, bool newAlbum);
