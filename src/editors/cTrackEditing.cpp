/*
 * Helpers for the track editor. They walk the album's tree of discs, headers, tracks and
 * sub-tracks in display order, choose the parent and type of a new item for each add mode, format
 * the length and disc identifier texts, and copy values between an item and TTrackValues.
 * TTrackSession drives one edit dialog: Start chooses the item, Prepare backs it up, Commit stores
 * the values and appends a new item only when it differs from its blank backup, and StepNext and
 * StepPrevious move through the tree, switching between adding and editing. The last part resolves
 * the lyrics and audio folders, creates empty files and checks a file's MIME types before the
 * desktop opens it.
 */
#include "editors/cTrackEditing.h"

#include "editors/cTrackTree.h"
#include "Music/cMusicPrefs.h"
#include "platform/cPaths.h"
#include "platform/cTextCodec.h"
#include "platform/cUserInterface.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringDecoder>

using namespace MusicField;

namespace TrackEditing {

// ---------------------------------------------------------------- tree order

namespace {

// The parent as a TMusicItem. A null item, or a parent of another kind, gives none.
TMusicItem* ParentItem(const TCustomTrack* item)
{
    return item ? dynamic_cast<TMusicItem*>(item->Parent) : nullptr;
}

// The sibling offset positions away from item, or none.
TCustomTrack* Sibling(const TCustomTrack* item, int offset)
{
    const TMusicItem* parent = ParentItem(item);
    if (!parent)
        return nullptr;
    // An item its parent's children do not hold (row -1) has no siblings.
    const int row = parent->Children.IndexOf(item);
    const int other = row + offset;
    if (row < 0 || other < 0 || other >= parent->Children.Count())
        return nullptr;
    // A sibling that is not a TCustomTrack answers none.
    return dynamic_cast<TCustomTrack*>(parent->Child(other));
}

TCustomTrack* LastChild(const TMusicItem* item)
{
    const int count = item->Children.Count();
    return count > 0 ? dynamic_cast<TCustomTrack*>(item->Child(count - 1)) : nullptr;
}

} // namespace

TCustomTrack* NextNode(const TCustomTrack* item)
{
    if (!item)
        return nullptr;
    // The order is pre-order: first the children, then the next sibling, found by climbing the
    // ancestors. The loop stops at the album, which is not a TCustomTrack. From the last track of
    // disc 1, when it has no sub-tracks, the next node is disc 2.
    if (item->Children.Count() > 0)
        return dynamic_cast<TCustomTrack*>(item->Child(0));
    // The next sibling of the item or of its nearest ancestor that has one.
    for (const TCustomTrack* at = item; at; at = dynamic_cast<const TCustomTrack*>(at->Parent))
        if (TCustomTrack* next = Sibling(at, 1))
            return next;
    return nullptr;
}

TCustomTrack* PreviousNode(const TCustomTrack* item)
{
    if (!item)
        return nullptr;
    // Going back lands on the deepest last descendant of the previous sibling, the reverse of
    // NextNode.
    if (TCustomTrack* previous = Sibling(item, -1)) {
        // Its last descendant.
        while (TCustomTrack* last = LastChild(previous))
            previous = last;
        return previous;
    }
    return dynamic_cast<TCustomTrack*>(item->Parent);  // none for a disc: its parent is the album
}

// ---------------------------------------------------------------- modes

TMusicItem* AddParent(int mode, TAlbum& album, TCustomTrack* selected)
{
    const int type = selected ? selected->RecordType() : -1;  // 0 track, 1 header, 2 disc, 3 sub-track
    // Discs always go under the album. Headers go only under a selected disc, tracks under a disc
    // or a header, and sub-tracks under a track. Any other selection gives none, and Start then
    // fails.
    switch (mode) {
    case AddDiscs: return &album;
    case AddHeaders: return type == 2 ? selected : nullptr;
    case AddTracks: return type == 2 || type == 1 ? selected : nullptr;
    case AddSubTracks: return type == 0 ? selected : nullptr;
    default: return nullptr;
    }
}

std::unique_ptr<TCustomTrack> NewItem(int mode, TMusicItem* parent)
{
    // The new item is owned by the returned pointer. A null parent, or a mode that is not an add
    // mode, gives none.
    if (!parent)
        return nullptr;
    switch (mode) {
    case AddDiscs: return std::make_unique<TDisc>(parent, parent->Children.List());
    case AddHeaders: return std::make_unique<THeader>(parent, parent->Children.List());
    case AddTracks: return std::make_unique<TTrack>(parent, parent->Children.List());
    case AddSubTracks: return std::make_unique<TSubTrack>(parent, parent->Children.List());
    default: return nullptr;
    }
}

QString Caption(int mode, const TCustomTrack* item, const QString& title)
{
    switch (mode) {
    case AddDiscs: return QCoreApplication::translate("TrackEditing", "Add Disc(s): %1").arg(title);
    case AddHeaders: return QCoreApplication::translate("TrackEditing", "Add Header(s): %1").arg(title);
    case AddTracks: return QCoreApplication::translate("TrackEditing", "Add Track(s): %1").arg(title);
    case AddSubTracks: return QCoreApplication::translate("TrackEditing", "Add Subtrack(s): %1").arg(title);
    default: break;
    }
    // Edit captions number the item by its Index. A null item is captioned as track 0.
    const QString index = QString::number(item ? item->Index : 0);
    // Record types: 0 track, 1 header, 2 disc, 3 subtrack.
    switch (item ? item->RecordType() : 0) {
    case 1: return QCoreApplication::translate("TrackEditing", "Edit Header %1: %2").arg(index, title);
    case 2: return QCoreApplication::translate("TrackEditing", "Edit Disc %1: %2").arg(index, title);
    case 3: return QCoreApplication::translate("TrackEditing", "Edit Subtrack %1: %2").arg(index, title);
    default: return QCoreApplication::translate("TrackEditing", "Edit Track %1: %2").arg(index, title);
    }
}

// ---------------------------------------------------------------- length

namespace {

// A part of the length box: its digits, blanks around them allowed; 0 for
// anything else (and for more digits than a length can sensibly have).
int LengthPart(const QString& text)
{
    // Up to five digits are read after trimming. " 07 " gives 7, while "1a" and "123456" give 0.
    const QString part = text.trimmed();
    if (part.isEmpty() || part.size() > 5)
        return 0;
    for (QChar c : part)
        if (c < u'0' || c > u'9')
            return 0;
    return part.toInt();
}

} // namespace

TLengthParts ParseLengthBox(const QString& text)
{
    // Only the first colon splits the text. "3:07" gives {3, 7}, "90" gives {0, 90}, ":5" gives
    // {0, 5}, and "1:2:3" gives {1, 0} because "2:3" is not all digits.
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return {0, LengthPart(text)};
    return {LengthPart(text.left(colon)), LengthPart(text.mid(colon + 1))};
}

QString FormatLengthBox(const TLengthParts& parts)
{
    // %.2d pads each part to at least two digits, so {3, 7} gives "03:07". Longer numbers are kept
    // whole.
    return QString::asprintf("%.2d:%.2d", parts.Minutes, parts.Seconds);
}

bool HasOwnLength(const TCustomTrack* item)
{
    // Only tracks and sub-tracks hold a length of their own. For discs and headers,
    // StoreTrackValues ignores a typed length.
    return dynamic_cast<const TTrack*>(item) || dynamic_cast<const TSubTrack*>(item);
}

// ---------------------------------------------------------------- disc identifiers

TDiscIds DiscIdsOf(const TCustomTrack* item)
{
    // The identifiers of the disc that holds the item, found through GetDisc. No item, or no disc,
    // gives default identifiers.
    const TDisc* disc = item ? item->GetDisc() : nullptr;
    return disc ? TDiscIds{disc->MsId, disc->CddbId, disc->CddbRevision} : TDiscIds{};
}

QString MsIdText(uint32_t id)
{
    // Upper-case hex without padding. An id of 0 gives an empty text.
    return id ? QString::number(id, 16).toUpper() : QString();
}

QString CddbIdText(uint32_t id)
{
    // Lower-case hex padded to eight digits. 0x1a2b gives "00001a2b", and 0 gives "00000000".
    return QString::number(id, 16).rightJustified(8, u'0');
}

QString CddbRevisionText(int revision)
{
    return QString::number(revision);
}

// ---------------------------------------------------------------- values

TTrackValues LoadTrackValues(const TCustomTrack& t)
{
    TTrackValues v;
    v.Title = t.Title;
    v.TitleSort = t.TitleSort();
    v.TitleThe = t.TitleThe();
    v.Year = TLookupChoice::Of(t.Year);
    v.Artist = TLookupChoice::Of(t.Artist);
    v.LengthText = FormatLength(t.GetLength());
    v.Songwriter = TLookupChoice::Of(t.Songwriter());
    v.Conductor = TLookupChoice::Of(t.Conductor());
    v.Orchestra = TLookupChoice::Of(t.Orchestra());
    v.Studio = TLookupChoice::Of(t.Studio());
    v.Producer = TLookupChoice::Of(t.Producer());
    v.Engineer = TLookupChoice::Of(t.Engineer());
    // Values are fitted to the controls' ranges: BPM to 0..1000 and Rating to 0..100, while a Live
    // value outside 0..2 is shown as 2 instead of being clamped.
    v.BPM = std::clamp(t.BPM(), 0, 1000);
    v.Live = t.Live >= 0 && t.Live <= 2 ? t.Live : 2;
    // The first two genre credits fill the two genre boxes.
    v.Genre = TLookupChoice::Of(NthCredit(t.Credits(), Genre, 0));
    v.Genre2 = TLookupChoice::Of(NthCredit(t.Credits(), Genre, 1));
    v.Notes = t.Notes();
    v.TrackText1 = t.TrackText1();
    v.TrackLookup1 = TLookupChoice::Of(t.TrackLookup1());
    v.Rating = std::clamp(int(t.Rating), 0, 100);
    v.LyricsFile = t.LyricsFile();
    v.AudioFile = t.AudioFile;
    if (const auto* disc = dynamic_cast<const TDisc*>(&t))
        v.DiscIds = TDiscIds{disc->MsId, disc->CddbId, disc->CddbRevision};
    return v;
}

void StoreTrackValues(const TTrackValues& v, const TTrackValues& loaded, TCustomTrack& t, TRootItem* root)
{
    const TChangedValues store(root);
    TMusicExtras& x = t.EditExtras();

    store.Text(t.Title, v.Title, loaded.Title);
    store.Text(x.TitleSort, v.TitleSort, loaded.TitleSort);
    store.Text(x.TitleThe, v.TitleThe, loaded.TitleThe);
    store.Lookup(t.Year, v.Year, loaded.Year, Year);
    store.Lookup(t.Artist, v.Artist, loaded.Artist, Artist);
    // The length, BPM and disc identifiers are written only when they differ from what was loaded.
    // A clamped BPM that is shown but left unchanged leaves the stored value alone.
    if (v.LengthText != loaded.LengthText && HasOwnLength(&t))
        t.SetLength(ParseLengthBox(v.LengthText).Total());
    store.Lookup(x.Songwriter, v.Songwriter, loaded.Songwriter, Songwriter);
    store.Lookup(x.Conductor, v.Conductor, loaded.Conductor, Conductor);
    store.Lookup(x.Orchestra, v.Orchestra, loaded.Orchestra, Orchestra);

    store.Lookup(x.Studio, v.Studio, loaded.Studio, Studio);
    store.Lookup(x.Producer, v.Producer, loaded.Producer, Producer);
    store.Lookup(x.Engineer, v.Engineer, loaded.Engineer, Engineer);
    if (v.BPM != loaded.BPM)
        x.BPM = v.BPM > 0 ? v.BPM : -1;  // 0 in the box is "none"
    store.Value(t.Live, v.Live, loaded.Live);

    store.Credits(x.Credits, Genre, {v.Genre, v.Genre2}, {loaded.Genre, loaded.Genre2});
    store.Text(x.Notes, v.Notes, loaded.Notes);
    store.Text(x.TrackText1, v.TrackText1, loaded.TrackText1);
    store.Lookup(x.TrackLookup1, v.TrackLookup1, loaded.TrackLookup1, TrackLookup1);
    store.Value(t.Rating, v.Rating, loaded.Rating);

    store.Text(x.LyricsFile, v.LyricsFile, loaded.LyricsFile);
    store.Text(t.AudioFile, v.AudioFile, loaded.AudioFile);
    t.DropEmptyExtras();
    // Empty DiscIds never overwrite, and the three identifiers always change together.
    if (auto* disc = dynamic_cast<TDisc*>(&t); disc && v.DiscIds && v.DiscIds != loaded.DiscIds) {
        disc->MsId = v.DiscIds->MsId;
        disc->CddbId = v.DiscIds->CddbId;
        disc->CddbRevision = v.DiscIds->CddbRevision;
    }
}

// ---------------------------------------------------------------- TTrackSession

TTrackSession::TTrackSession(TTrackTreeModel& tree, int mode) : FTree(tree), FMode(mode), FAddMode(mode) {}

TTrackSession::~TTrackSession() = default;

TAlbum* TTrackSession::Album() const
{
    return FTree.Album();
}

bool TTrackSession::Start(TCustomTrack* selected)
{
    TAlbum* album = Album();
    if (!album)
        return false;
    // Editing needs a selected item. Adding needs a parent that AddParent accepts for the mode,
    // and then starts on a new item.
    if (FMode == EditItems) {
        if (!selected)
            return false;
        Prepare(selected);
        return true;
    }
    FParent = AddParent(FMode, *album, selected);
    if (!FParent)
        return false;
    Prepare(nullptr);
    return true;
}

void TTrackSession::Prepare(TCustomTrack* item)
{
    // In add mode the item edited is a new one, owned by FNew until Commit appends it. FBackup is
    // taken of whichever item is now edited, and WouldChange compares against it.
    if (AddMode()) {
        FNew = NewItem(FMode, FParent);
        item = FNew.get();
    }
    FItem = item;
    FBackup.Take(item);
}

bool TTrackSession::CanNext() const
{
    // While adding, Next is always possible. While editing, it is possible when a next node
    // exists, or, in a session that began by adding, on the last item added, where Next returns to
    // adding.
    return AddMode() || NextNode(FItem) != nullptr || (FAddMode != EditItems && FItem == LastAdded());
}

bool TTrackSession::CanPrevious() const
{
    return AddMode() ? LastAdded() != nullptr : PreviousNode(FItem) != nullptr;
}

TCustomTrack* TTrackSession::LastAdded() const
{
    if (!FParent || FParent->Children.Count() == 0)
        return nullptr;
    return dynamic_cast<TCustomTrack*>(FParent->Children.Item(FParent->Children.Count() - 1));
}

bool TTrackSession::WouldChange(const TTrackValues& values, const TTrackValues& loaded) const
{
    if (!FBackup.Get())
        return false;
    if (FBackup.LookupRenamed())
        return true;
    // The values are stored into a copy of the backup, which is then compared with the backup, so
    // the edited item itself is not touched. A renamed lookup counts as a change by itself.
    std::unique_ptr<TDataItem> copy = FBackup.Get()->Copy(nullptr, nullptr, false);
    auto* track = dynamic_cast<TCustomTrack*>(copy.get());
    if (!track)
        return false;
    StoreTrackValues(values, loaded, *track, Album() ? Album()->GetRoot() : nullptr);
    return !track->IsEqual(*FBackup.Get());
}

TCustomTrack* TTrackSession::Commit(const TTrackValues& values, const TTrackValues& loaded)
{
    if (!FItem)
        return nullptr;
    // A new item the user left as it came is not added.
    if (AddMode() && !WouldChange(values, loaded))
        return nullptr;
    StoreTrackValues(values, loaded, *FItem, Album() ? Album()->GetRoot() : nullptr);
    if (AddMode() && FNew) {
        // Only now does the new item join the tree. FNew is empty afterwards, so a second Commit
        // stores the values again but does not append again.
        FTree.Append(std::move(FNew), FParent);
        FAdded = true;
    }
    return FItem;
}

void TTrackSession::StepNext()
{
    TCustomTrack* next = AddMode() ? nullptr : NextNode(FItem);
    // Past the last item added, adding goes on.
    if (AddMode() || (!next && FAddMode != EditItems && FItem == LastAdded())) {
        FMode = FAddMode;
        Prepare(nullptr);
        return;
    }
    Prepare(next ? next : FItem);
}

void TTrackSession::StepPrevious()
{
    // While adding, from a new item left untouched: the parent's last item;
    // from one just added: the item before it. Edited from then on.
    TCustomTrack* previous = AddMode() && FNew ? LastAdded() : PreviousNode(FItem);
    // With nothing added yet, previous is null: the session keeps adding, and Prepare replaces the
    // new item with another fresh one.
    if (AddMode() && previous) {
        FNew.reset();
        FMode = EditItems;
    }
    Prepare(previous ? previous : FItem);
}

// ---------------------------------------------------------------- lyrics and audio files

QString LyricsFolder()
{
    // An empty preference falls back to Data/Lyrics/ under the data root. AudioFolder below
    // follows the same rule with Data/Audio/.
    if (TMusicPrefs* prefs = MusicPrefs(); prefs && !prefs->LyricsFolder.isEmpty())
        return prefs->LyricsFolder;
    return Paths::DataRoot() + QStringLiteral("Data/Lyrics/");
}

QString AudioFolder()
{
    if (TMusicPrefs* prefs = MusicPrefs(); prefs && !prefs->AudioFolder.isEmpty())
        return prefs->AudioFolder;
    return Paths::DataRoot() + QStringLiteral("Data/Audio/");
}

QString AlbumAudioFolder(const TAlbum& album)
{
    // The folder of the first track, disc by disc, whose audio file resolves to an existing file.
    // Empty when no file resolves.
    for (int d = 0; d < album.DiscCount(); ++d)
        for (const TTrack* track : album.Disc(d)->Tracks)
            if (const TResolvedFile file = ResolveFile(track->AudioFile, AudioFolder()); file.Exists)
                return QFileInfo(file.FullPath).absolutePath();
    return {};
}

QString LyricsFileName(const QString& artist, const QString& title)
{
    // Artist and title are joined by an underscore, passed through ReplaceFileNameChars as one
    // name, and given the .txt extension.
    return ReplaceFileNameChars(QStringLiteral("%1_%2").arg(artist, title)) + QStringLiteral(".txt");
}

TCreateResult CreateEmptyFile(const QString& path)
{
    if (path.isEmpty())
        return TCreateResult::Failed;
    const QFileInfo info(path);
    // An existing directory or other non-file gives Failed, and an existing file gives Existed.
    if (info.exists())
        return info.isFile() ? TCreateResult::Existed : TCreateResult::Failed;
    QFile file(path);
    // Exclusive creation: a file that appeared meanwhile is never truncated.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return TCreateResult::Created;
    // After a failed open, a file that now exists, made by someone else in between, counts as
    // Existed.
    return QFileInfo(path).isFile() ? TCreateResult::Existed : TCreateResult::Failed;
}

namespace {

// Programs, scripts and desktop entries, which the desktop may run rather than show.
bool IsProgramType(const QMimeType& type)
{
    for (const char* name : {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
                             "application/x-desktop", "application/x-ms-dos-executable",
                             "application/vnd.microsoft.portable-executable", "application/x-msi",
                             "application/x-java-archive", "application/x-object"})
        if (type.inherits(QLatin1String(name)))
            return true;
    return false;
}

// An existing regular file without the permission to run it, with its type
// by name and by content.
bool Examine(const QString& path, QMimeType& byName, QMimeType& byContent)
{
    const QFileInfo info(path);
    // An empty path, a missing file, a directory or a file with execute permission is refused at
    // once.
    if (path.isEmpty() || !info.isFile() || info.isExecutable())
        return false;
    const QMimeDatabase db;
    byName = db.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    byContent = db.mimeTypeForFile(info, QMimeDatabase::MatchContent);
    // Neither the type by extension nor the type by content may be a program type, so a program
    // renamed to .txt does not pass.
    return !IsProgramType(byName) && !IsProgramType(byContent);
}

} // namespace

bool IsLyricsFile(const QString& path)
{
    QMimeType byName, byContent;
    if (!Examine(path, byName, byContent))
        return false;
    // The name must have no known type (the default type) or a text type, and the content must be
    // text or an empty file.
    const bool nameText = byName.isDefault() || byName.inherits(QStringLiteral("text/plain"));
    const bool contentText = byContent.inherits(QStringLiteral("text/plain")) ||
                             byContent.name() == QLatin1String("application/x-zerosize");
    return nameText && contentText;
}

bool IsPlayableFile(const QString& path)
{
    QMimeType byName, byContent;
    // Every examined file that is not a program counts as playable. No audio type is required.
    return Examine(path, byName, byContent);
}

bool ConfirmPlayable(const QString& path)
{
    if (IsPlayableFile(path))
        return true;
    UserInterface().ShowInfo(
        QCoreApplication::translate("TrackEditing", "\"%1\" could be run as a program and is not opened").arg(path));
    return false;
}

// A non-const global std::function: assigning to it changes how every caller opens documents. It
// calls OpenWithShell by default.
std::function<bool(const QString&)> OpenDocument = [](const QString& path) { return OpenWithShell(path); };

QString ReadLyrics(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most maxBytes are read, so a longer file is cut off.
    const QByteArray bytes = file.read(maxBytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Not UTF-8: the Windows character set lyrics files were written in.
    if (utf8.hasError())
        text = TextCodec::DecodeAnsi(bytes);
    return text;
}

} // namespace TrackEditing
