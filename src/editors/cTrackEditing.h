#pragma once
// The track editor without a window: its five modes over the album editor's
// tree, stepping through the nodes in tree order, the new items of the add
// modes, the values each control shows of a disc, header, track or
// sub-track and how they go back, the length box, the disc identifiers, and
// the lyrics and audio files.

#include "Music/cMusicData.h"
#include "editors/cItemEditing.h"

#include <functional>
#include <optional>

class TTrackTreeModel;

namespace TrackEditing {

enum TMode : int {
    EditItems = 1,     // the selected node, then Next and Previous through the tree
    AddDiscs = 2,      // new discs of the album
    AddHeaders = 3,    // new headers of the selected disc
    AddTracks = 4,     // new tracks of the selected disc or header
    AddSubTracks = 5,  // new sub-tracks of the selected track
};

// The nodes before and after item in tree order (depth first over the
// album's discs and everything under them); none at either end.
TCustomTrack* NextNode(const TCustomTrack* item);
TCustomTrack* PreviousNode(const TCustomTrack* item);

// The item under which mode adds new items when selected is the selected
// node: the album for discs, a disc for headers, a disc or header for
// tracks, a track for sub-tracks. None when mode adds nothing there.
TMusicItem* AddParent(int mode, TAlbum& album, TCustomTrack* selected);
// A new item of mode's kind with parent as its parent, not yet in its list.
std::unique_ptr<TCustomTrack> NewItem(int mode, TMusicItem* parent);

// "Edit Track 3", "Add Track(s)" and so on, followed by ": " and the title.
QString Caption(int mode, const TCustomTrack* item, const QString& title);

// ---- the length box: "mm:ss", minutes and seconds each 0 when not a number

struct TLengthParts
{
    int Minutes = 0;
    int Seconds = 0;  // may exceed 59 as typed: "03:75" is 3 minutes 75 seconds
    int Total() const { return Minutes * 60 + Seconds; }
    bool operator==(const TLengthParts&) const = default;
};
// The parts of the box's text: minutes before the colon, seconds after it;
// text without a colon is seconds. Blanks around the parts do not count.
TLengthParts ParseLengthBox(const QString& text);
// "%.2d:%.2d" of the parts (the box rewritten on leaving it).
QString FormatLengthBox(const TLengthParts& parts);
// Whether the item's length is its own (tracks, sub-tracks) rather than the
// total of its tracks (discs, headers).
bool HasOwnLength(const TCustomTrack* item);

// ---- disc identifiers

struct TDiscIds
{
    uint32_t MsId = 0;
    uint32_t CddbId = 0;
    int CddbRevision = 0;
    bool operator==(const TDiscIds&) const = default;
};
// The identifiers of item's disc (the item itself for a disc), or zeros.
TDiscIds DiscIdsOf(const TCustomTrack* item);
// The texts of the status panes: the MS ID in upper-case hexadecimal
// without leading zeros (empty for 0), the CDDB ID as eight lower-case
// hexadecimal digits, the revision in decimal.
QString MsIdText(uint32_t id);
QString CddbIdText(uint32_t id);
QString CddbRevisionText(int revision);

// ---- the values of the controls

struct TTrackValues
{
    // Main
    QString Title;
    QString TitleSort;
    QString TitleThe;
    TLookupChoice Year;
    TLookupChoice Artist;
    QString LengthText;
    TLookupChoice Songwriter;
    TLookupChoice Conductor;
    TLookupChoice Orchestra;
    // Recording
    TLookupChoice Studio;
    TLookupChoice Producer;
    TLookupChoice Engineer;
    int BPM = 0;   // 0 to 1000; 0 none
    int Live = 2;  // 0 no, 1 yes, 2 not set
    // Personal and user defined
    TLookupChoice Genre;
    TLookupChoice Genre2;
    QString Notes;
    QString TrackText1;
    TLookupChoice TrackLookup1;
    int Rating = 0;  // 0 to 100
    // Files, as stored: relative to their folders where possible
    QString LyricsFile;
    QString AudioFile;
    // A disc's identifiers (working copies); none for other items
    std::optional<TDiscIds> DiscIds;

    bool operator==(const TTrackValues&) const = default;
};

// The values the controls show for item.
TTrackValues LoadTrackValues(const TCustomTrack& item);
// Stores the values that differ from loaded into item; lookup text is found
// or added in root's lookup lists. The length goes into tracks and
// sub-tracks only, the identifiers into discs only.
void StoreTrackValues(const TTrackValues& values, const TTrackValues& loaded, TCustomTrack& item, TRootItem* root);

// ---- the editing session: the item under edit, Next, Previous, commits

class TTrackSession
{
public:
    // Works on the tree (and its album); mode as above.
    TTrackSession(TTrackTreeModel& tree, int mode);
    ~TTrackSession();

    // Starts at the selected node: false when mode cannot start there (no
    // node to edit, no disc to add headers to, ...).
    bool Start(TCustomTrack* selected);

    int Mode() const { return FMode; }
    bool AddMode() const { return FMode != EditItems; }
    TAlbum* Album() const;
    TMusicItem* Parent() const { return FParent; }
    // The item whose values the controls show; a new one is not yet in its
    // parent's list.
    TCustomTrack* Item() const { return FItem; }
    // The copy taken when the item was prepared.
    const TItemBackup& Backup() const { return FBackup; }
    TItemBackup& Backup() { return FBackup; }

    bool CanNext() const;
    bool CanPrevious() const;

    // Whether storing values into the item would change it: they are tried
    // on a copy of the backup, the item itself stays as it is.
    bool WouldChange(const TTrackValues& values, const TTrackValues& loaded) const;

    // Stores values into the item and, in the add modes, appends it to its
    // parent (the tree shows it). Answers the committed item; a new item
    // left untouched is not added (nullptr).
    TCustomTrack* Commit(const TTrackValues& values, const TTrackValues& loaded);
    // Whether a commit of this session added an item.
    bool Added() const { return FAdded; }
    // After a commit: the next node in tree order (edit mode; stays when
    // there is none) or a fresh new item under the same parent. Past the last
    // item of an adding session, adding goes on.
    void StepNext();
    // After a commit: the previous node in tree order; while adding, the
    // parent's last item, edited from then on.
    void StepPrevious();

private:
    void Prepare(TCustomTrack* item);
    // The last item of the parent new items go to; null when it has none.
    TCustomTrack* LastAdded() const;

    TTrackTreeModel& FTree;
    int FMode;
    int FAddMode;  // the mode the session started in
    TMusicItem* FParent = nullptr;
    bool FAdded = false;
    TCustomTrack* FItem = nullptr;
    std::unique_ptr<TCustomTrack> FNew;  // the new item until it is committed
    TItemBackup FBackup;
};

// ---- lyrics and audio files

// The folders of lyrics and audio files from the preferences (the data
// folder's Lyrics and Audio when unset).
QString LyricsFolder();
QString AudioFolder();
// The folder of the first of the album's tracks whose audio file exists (a
// folder made into an album, say); empty when none has one.
QString AlbumAudioFolder(const TAlbum& album);

// The proposed lyrics file name "artist_title.txt" with every character
// that cannot stand in a file name replaced by a blank.
QString LyricsFileName(const QString& artist, const QString& title);

enum class TCreateResult { Created, Existed, Failed };
// Creates an empty file at path; an existing file is left exactly as it is
// (never truncated, never removed) and answers Existed.
TCreateResult CreateEmptyFile(const QString& path);

// Whether path is an existing regular file that may be shown or played: plain
// text by name and by content for lyrics, any file for audio (the track's
// audio file may be of any format the desktop plays); never a program, a
// script or a desktop entry, which the desktop could run.
bool IsLyricsFile(const QString& path);
bool IsPlayableFile(const QString& path);
// The one check before an audio file is played, wherever it is played: an
// existing file that IsPlayableFile refuses is not opened, and the user is
// told why. Answers whether the file may be opened.
bool ConfirmPlayable(const QString& path);

// Opens a checked file with the desktop's program for it; replaceable for
// the tests. Answers whether the desktop took it.
extern std::function<bool(const QString& path)> OpenDocument;

// The text of a lyrics file for the memo: read as UTF-8 unless it is not,
// else as Latin-1; at most maxBytes are read.
QString ReadLyrics(const QString& path, qint64 maxBytes = 1 << 20);

} // namespace TrackEditing
