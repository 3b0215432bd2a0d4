// The scanned MP3 tree and TAlbum::FillFromMp3Folder.
#include "Music/cMusicMp3.h"

#include "Music/cMusicData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QLocale>
#include <algorithm>
#include <climits>

const QStringList& GenreList()
{
    // The list is built once, on the first call, and shared by every later call; a genre's number
    // is its position here, which GenreName reads and SetGenreName writes, so the order of the
    // entries carries meaning.
    static const QStringList list = {
        "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal",
        "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial",
        "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop",
        "Vocal", "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game",
        "Sound Clip", "Gospel", "Noise", "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative",
        "Instrumental Pop", "Instrumental Rock", "Ethnic", "Gothic", "Darkwave", "Techno-Industrial",
        "Electronic", "Pop-Folk", "Eurodance", "Dream", "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40",
        "Christian Rap", "Pop/Funk", "Jungle", "Native American", "Cabaret", "New Wave", "Psychedelic", "Rave",
        "Showtunes", "Trailer", "Lo-Fi", "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical",
        "Rock & Roll", "Hard Rock", "Folk", "Folk/Rock", "National Folk", "Swing", "Fast-Fusion", "Bebob",
        "Latin", "Revival", "Celtic", "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock",
        "Psychedelic Rock", "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic",
        "Humour", "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus",
        "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad", "Power Ballad",
        "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo", "A Cappella", "Euro-House",
        "Dance Hall", "Goa", "Drum & Bass", "Club-House", "Hardcore", "Terror", "Indie", "BritPop", "Afro-Punk",
        "Polsk Punk", "Beat", "Christian Gangsta Rap", "Heavy Metal", "Black Metal", "Crossover",
        "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", "Thrash Metal", "Anime", "JPop",
        "Synthpop", "Abstract", "Art Rock", "Baroque", "Bhangra", "Big Beat", "Breakbeat", "Chillout",
        "Downtempo", "Dub", "EBM", "Eclectic", "Electro", "Electroclash", "Emo", "Experimental", "Garage",
        "Global", "IDM", "Illbient", "Industro-Goth", "Jam Band", "Krautrock", "Leftfield", "Lounge",
        "Math Rock", "New Romantic", "Nu-Breakz", "Post-Punk", "Post-Rock", "Psytrance", "Shoegaze",
        "Space Rock", "Trop Rock", "World Music", "Neoclassical", "Audiobook", "Audio Theatre",
        "Neue Deutsche Welle", "Podcast", "Indie Rock", "G-Funk", "Dubstep", "Garage Rock", "Psybient"};
    return list;
}

// Climbs the parent chain by recursion; the scanned root itself has no parent and gives empty, so
// its own name never appears. Example: root/CD1/01.mp3 gives "CD1/01.mp3".
QString TMp3FileItem::RelativePath() const
{
    if (!Parent)
        return QString();
    if (!Parent->Parent)
        return Name;
    return Parent->RelativePath() + u'/' + Name;
}

// ---------------------------------------------------------------- TMP3File

QString TMP3File::GenreName() const
{
    // A stored text wins over the number; an out-of-range number, -1 included, gives empty.
    if (!GenreText.isEmpty())
        return GenreText;
    return Genre >= 0 && Genre < GenreList().size() ? GenreList().at(Genre) : QString();
}

void TMP3File::SetGenreName(const QString& name)
{
    const QStringList& genres = GenreList();
    // Only the first of several joined names is looked up: "rock; Pop" looks up "rock".
    const QString first = name.section(TagValueSeparator, 0, 0);
    const auto it = std::find_if(genres.begin(), genres.end(),
                                 [&](const QString& g) { return g.compare(first, Qt::CaseInsensitive) == 0; });
    // Example "rock; Pop": "rock" matches "Rock" regardless of case and takes its number, and
    // since first differs from name, GenreText keeps "rock; Pop". An unknown "Shanty" gives
    // GenreOther with GenreText "Shanty". An empty name gives -1 and empty text. The comparison
    // first == name is case-sensitive, so a lone "rock" also keeps its own spelling in GenreText.
    Genre = it != genres.end() ? int(it - genres.begin()) : first.isEmpty() ? -1 : GenreOther;
    GenreText = it != genres.end() && first == name ? QString() : name;
}

QStringList TMP3File::GenreNames() const
{
    // Example "Rock; Pop ; Rock": the split gives "Rock", "Pop ", "Rock"; trimming gives "Rock",
    // "Pop", "Rock"; removeDuplicates keeps the first of equal names (case-sensitive), giving
    // "Rock", "Pop". removeAll drops parts that were blanks only.
    QStringList names = GenreName().split(TagValueSeparator, Qt::SkipEmptyParts);
    for (QString& name : names)
        name = name.trimmed();
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

void TMP3File::SetUnreadable()
{
    // Only the technical values are reset; the tag fields are left as they were.
    Unreadable = true;
    Format.clear();
    Version = Layer = ChannelMode = 0;
    Bitrate = SampleRate = Channels = 0;
    DurationMs = 0;
    Vbr = false;
}

QString TMP3File::SizeText() const
{
    QLocale locale;
    // Grouping is forced on, so thousands are always separated. KB here means 1000 bytes and the
    // value is rounded: 1,234,567 bytes gives "1,235 KB" in an English locale.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return QCoreApplication::translate("TMP3File", "%1 KB").arg(locale.toString(double(Size) / 1000.0, 'f', 0));
}

QString TMP3File::LengthText() const
{
    return Unreadable ? QString() : FormatLength(Duration());
}

QString TMP3File::VersionText(int version)
{
    static const char* const Names[] = {"MPEG 1.0", "MPEG 2.0", "MPEG 2.5"};
    // std::clamp keeps any value inside the array: -1 shows "MPEG 1.0" and 7 "MPEG 2.5".
    return QString::fromLatin1(Names[std::clamp(version, 0, 2)]);
}

QString TMP3File::ChannelModeText(int mode)
{
    static const char* const Names[] = {"Stereo", "Joint Stereo", "Dual Channel", "Single Channel"};
    // Out-of-range modes are clamped the same way, to "Stereo" or "Single Channel".
    return QString::fromLatin1(Names[std::clamp(mode, 0, 3)]);
}

QString TMP3File::TypeText() const
{
    if (Unreadable)
        return QCoreApplication::translate("TMP3File", "Could not be read");
    // MPEG version, layer and channel mode only apply to MP3, so other formats show the channel
    // count instead. SampleRate / 1000 truncates: 22050 Hz shows 22.
    if (Format != QLatin1String("MP3"))
        return QCoreApplication::translate("TMP3File", "%1, %2kbps, %3kHz, %4 channels")
            .arg(Format)
            .arg(Bitrate)
            .arg(SampleRate / 1000)
            .arg(Channels);
    return QCoreApplication::translate("TMP3File", "%1, layer %2, %3kbps, %4kHz, %5")
        .arg(VersionText(Version))
        .arg(Layer)
        .arg(Bitrate)
        .arg(SampleRate / 1000)
        .arg(ChannelModeText(ChannelMode));
}

// ---------------------------------------------------------------- TMP3Folder

template <class T> T* TMP3Folder::AddEntry(const QString& name)
{
    // The entry's path is this folder's path plus "/" and the name, and Parent points back here.
    // Entries takes ownership; the returned pointer stays valid until Clear or the folder's
    // destruction. Duplicate names are not checked.
    auto entry = std::make_unique<T>();
    entry->Name = name;
    entry->Path = Path + u'/' + name;
    entry->Parent = this;
    T* raw = entry.get();
    Entries.push_back(std::move(entry));
    return raw;
}

TMP3File* TMP3Folder::AddFile(const QString& name)
{
    return AddEntry<TMP3File>(name);
}

TMP3Folder* TMP3Folder::AddFolder(const QString& name)
{
    return AddEntry<TMP3Folder>(name);
}

void TMP3Folder::Sort()
{
    // stable_sort keeps scan order among entries equal on every key. Two folders whose names
    // differ only in case keep their scan order.
    std::stable_sort(Entries.begin(), Entries.end(), [](const auto& a, const auto& b) {
        if (a->IsFolder() != b->IsFolder())
            return a->IsFolder();
        if (const int c = a->Name.compare(b->Name, Qt::CaseInsensitive))
            return c < 0;
        if (a->IsFolder())
            return false;
        const auto& fa = static_cast<const TMP3File&>(*a);
        const auto& fb = static_cast<const TMP3File&>(*b);
        if (const int c = fa.Album.compare(fb.Album, Qt::CaseInsensitive))
            return c < 0;
        return fa.Title.compare(fb.Title, Qt::CaseInsensitive) < 0;
    });
}

bool TMP3Folder::HasFiles() const
{
    // Stops at the first file found. A folder holding only empty folders counts as having none.
    return std::any_of(Entries.begin(), Entries.end(), [](const auto& entry) {
        return !entry->IsFolder() || static_cast<const TMP3Folder&>(*entry).HasFiles();
    });
}

void TMP3Folder::CollectFiles(std::vector<const TMP3File*>& files) const
{
    // Depth first, in entry order: after Sort a folder's subfolders come first, so their files
    // come before the folder's own files. The pointers borrow from the tree and must not outlive
    // it.
    for (const auto& entry : Entries) {
        if (entry->IsFolder())
            static_cast<const TMP3Folder&>(*entry).CollectFiles(files);
        else
            files.push_back(static_cast<const TMP3File*>(entry.get()));
    }
}

// ---------------------------------------------------------------- TAlbum::FillFromMp3Folder

int DiscOfFolderName(const QString& name)
{
    // Accepts "cd", "disc" or "disk", one optional blank, underscore or dash, any leading zeros,
    // then 1 to 999. "CD 02" gives 2 and "Disc_10" gives 10; "CD0" and "CD 1000" find no match and
    // give 0.
    static const QRegularExpression pattern(QStringLiteral("^(?:cd|dis[ck])[ _-]?0*([1-9][0-9]{0,2})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(name.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

namespace {

// The value most files give (empty values left out); of equal counts the one
// met first. count receives its number of files.
template <class F> QString MostCommon(const std::vector<const TMP3File*>& files, F valueOf, int* count = nullptr)
{
    // Because only a strictly higher count replaces the best, the value that reaches the top count
    // first wins. Example A, B, B, A: B reaches 2 first and wins. With no files, or only empty
    // values, the result is empty and the count is 0.
    QHash<QString, int> counts;
    QString best;
    int bestCount = 0;
    for (const TMP3File* file : files) {
        const QString value = valueOf(*file);
        if (value.isEmpty())
            continue;
        const int n = ++counts[value];
        if (n > bestCount)
            best = value, bestCount = n;
    }
    if (count)
        *count = bestCount;
    return best;
}

// A file with the disc it goes to.
struct TPlacedFile
{
    const TMP3File* File;
    // Always above 0, because PlaceByDiscNumbers only adds positive discs.
    int Disc;
};

// Fills an album from the files of a scanned folder.
class TMp3AlbumBuilder
{
public:
    // canonicalFilePath resolves links and is empty for a path that does not exist. The
    // constructor collects every file, records the unreadable ones' full paths in collection
    // order, and only then drops them, so FFiles holds only readable files.
    TMp3AlbumBuilder(TMusicRoot& root, const TMP3Folder& folder, const QString& audioFolder)
        : FRoot(root), FAudioFolder(QDir::cleanPath(audioFolder)),
          FCanonicalAudioFolder(QFileInfo(audioFolder).canonicalFilePath()),
          FCanonicalRoot(QFileInfo(folder.Path).canonicalFilePath())
    {
        folder.CollectFiles(FFiles);
        for (const TMP3File* file : FFiles)
            if (file->Unreadable)
                FLeftOut << file->Path;
        Readable(FFiles);
    }

    // The files that could not be read, which the album leaves out.
    const QStringList& LeftOut() const { return FLeftOut; }

    // Drops the files that could not be read.
    static void Readable(std::vector<const TMP3File*>& files)
    {
        std::erase_if(files, [](const TMP3File* f) { return f->Unreadable; });
    }

    const std::vector<const TMP3File*>& Files() const { return FFiles; }

    TLookupItem* Lookup(int fieldID, const QString& name) const
    {
        // The list is dereferenced without a check, so fieldID must name a lookup list of the
        // root.
        return FRoot.LookupListByID(fieldID)->FindOrAdd(name);
    }

    template <class T> static T* Add(TMusicItem& parent, int index, const QString& title)
    {
        // The item is made with its parent and the parent's list, and Children then owns it.
        // Callers pass Count() + 1 (or DiscCount() + 1) computed before the add, so Index is the
        // new child's 1-based position.
        auto* item = new T(&parent, parent.Children.List());
        parent.Children.Add(std::unique_ptr<TDataObject>(item));
        item->Index = index;
        item->Title = title;
        return item;
    }

    // The name of the subfolder of the scanned folder that holds file; empty
    // for a file of the scanned folder itself.
    static QString TopFolder(const TMP3File& file)
    {
        const TMp3FileItem* top = &file;
        // Stops at the entry whose parent is the scanned root. root/CD1/Extra/a.mp3 gives "CD1"; a
        // file directly in the root stays itself and gives empty.
        while (top->Parent && top->Parent->Parent)
            top = top->Parent;
        return top != &file ? top->Name : QString();
    }

    // Every file's disc from its disc-number tag or, without one, from the
    // name of the subfolder of the scanned folder it lies in; false, placing
    // nothing, when a file has neither.
    bool PlaceByDiscNumbers(std::vector<TPlacedFile>& placed) const
    {
        for (const TMP3File* file : FFiles) {
            const int disc = file->Disc > 0 ? file->Disc : DiscOfFolderName(TopFolder(*file));
            // One file without a disc makes the whole album fall back to subfolders, so discs are
            // never partly numbered. Example: files tagged 1 and 2 plus an untagged file in
            // "Bonus" give false. With no readable files the loop adds nothing and returns true,
            // so the album gets no discs.
            if (disc <= 0) {
                placed.clear();
                return false;
            }
            placed.push_back({file, disc});
        }
        return true;
    }

    // One disc per disc number, in number order, titled by the one subfolder
    // its files lie in, else "Disc n".
    void FillByDiscNumbers(TAlbum& album, std::vector<TPlacedFile> placed)
    {
        // stable_sort keeps collection order within a disc. Each run of equal numbers becomes one
        // disc.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const TPlacedFile& a, const TPlacedFile& b) { return a.Disc < b.Disc; });
        for (size_t first = 0; first < placed.size();) {
            size_t last = first;
            std::vector<const TMP3File*> files;
            QString folder = TopFolder(*placed[first].File);
            for (; last < placed.size() && placed[last].Disc == placed[first].Disc; ++last) {
                files.push_back(placed[last].File);
                if (TopFolder(*placed[last].File) != folder)
                    folder.clear();
            }
            // The folder is cleared as soon as two files of the run lie in different top folders,
            // or when the first file lies in the scanned folder itself (its TopFolder is empty).
            // Gaps are closed: tag numbers 1 and 3 give discs with Index 1 and 2, the second
            // titled "Disc 3" unless a single folder names it.
            const QString title = folder.isEmpty() ? QStringLiteral("Disc %1").arg(placed[first].Disc) : folder;
            AddTracks(NewDisc(album, title), files);
            first = last;
        }
    }

    // Leading subfolders become discs (deeper folders headers), the files
    // after them (and folders among those) the disc "Other Files".
    void FillBySubfolders(TAlbum& album, const TMP3Folder& folder)
    {
        // Only the leading run of folders becomes discs. After Sort that run is every subfolder;
        // otherwise folders after the first file go to "Other Files". A subfolder without readable
        // files still gets a disc, with no tracks.
        size_t i = 0;
        for (; i < folder.Entries.size() && folder.Entries[i]->IsFolder(); ++i) {
            const auto& sub = static_cast<const TMP3Folder&>(*folder.Entries[i]);
            FillContainer(NewDisc(album, sub.Name), sub, 0);
        }
        if (i < folder.Entries.size())
            FillContainer(NewDisc(album, QStringLiteral("Other Files")), folder, i);
    }

private:
    TDisc& NewDisc(TAlbum& album, const QString& title)
    {
        // Positions start again on each disc; headers share the disc's count.
        FLastPosition = 0;
        return *Add<TDisc>(album, album.DiscCount() + 1, title);
    }

    // A disc or header: its folders from entry first on as headers holding
    // every file below them, and its files as tracks.
    void FillContainer(TMusicItem& parent, const TMP3Folder& folder, size_t first)
    {
        // Files met before a folder are added before that folder's header, keeping entry order:
        // tracks, header, tracks. A header receives every readable file at any depth below its
        // folder. No header is made when there are none.
        std::vector<const TMP3File*> files;
        for (size_t i = first; i < folder.Entries.size(); ++i) {
            const TMp3FileItem& entry = *folder.Entries[i];
            if (!entry.IsFolder()) {
                if (!static_cast<const TMP3File&>(entry).Unreadable)
                    files.push_back(static_cast<const TMP3File*>(&entry));
                continue;
            }
            AddTracks(parent, files);
            files.clear();
            std::vector<const TMP3File*> below;
            static_cast<const TMP3Folder&>(entry).CollectFiles(below);
            Readable(below);
            if (!below.empty())
                AddTracks(*Add<THeader>(parent, parent.Children.Count() + 1, entry.Name), below);
        }
        AddTracks(parent, files);
    }

    // Tracks in the order of their track numbers (the given order among
    // equal numbers, files without a number after the others). A track's
    // position is its number while that is above the disc's positions so
    // far; a number that collides with them, or none, takes the next free
    // position, so a disc's positions are distinct.
    void AddTracks(TMusicItem& parent, std::vector<const TMP3File*> files)
    {
        // Files without a number sort as INT_MAX, so they come last.
        std::stable_sort(files.begin(), files.end(), [](const TMP3File* a, const TMP3File* b) {
            return (a->Track > 0 ? a->Track : INT_MAX) < (b->Track > 0 ? b->Track : INT_MAX);
        });
        for (const TMP3File* file : files) {
            auto* track = Add<TTrack>(parent, parent.Children.Count() + 1, file->Title.isEmpty() ? file->Name : file->Title);
            // Example: numbers 1, 2, 2, 5 and none give positions 1, 2, 3, 5, 6. The second 2 is
            // not above 2, so it takes 3; the missing number, 0, takes 5 + 1.
            FLastPosition = file->Track > FLastPosition ? file->Track : FLastPosition + 1;
            track->Position = FLastPosition;
            track->Artist = Lookup(MusicField::Artist, file->Artist);
            // One genre credit per distinct name. A null lookup is skipped.
            for (const QString& name : file->GenreNames())
                if (TLookupItem* genre = Lookup(MusicField::Genre, name))
                    track->EditCredits().AddCredit(MusicField::Genre, genre);
            track->Year = Lookup(MusicField::Year, file->Year);
            track->SetNotes(file->Comment);
            track->Length = file->Duration();
            track->AudioFile = AudioFileOf(*file);
        }
    }

    // The path after the audio folder when the file lies inside it (also
    // where either is reached through a link), else the full path.
    QString AudioFileOf(const TMP3File& file) const
    {
        const auto inside = [](const QString& folder, const QString& path) {
            // An unset audio folder, or ".", never makes a path relative. The trailing "/" keeps
            // "/music2/a" out of "/music". The size check keeps a path equal to the prefix from
            // giving empty. Example: "/home/u/Audio" and "/home/u/Audio/Rock/a.mp3" give
            // "Rock/a.mp3".
            if (folder.isEmpty() || folder == QLatin1String("."))
                return QString();
            const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
            return path.startsWith(prefix) && path.size() > prefix.size() ? path.mid(prefix.size()) : QString();
        };
        if (QString relative = inside(FAudioFolder, file.Path); !relative.isEmpty())
            return relative;
        // Second try: the canonical scanned root plus the file's relative path is compared with
        // the canonical audio folder, so a link in either path still matches. It is skipped when
        // the scanned folder no longer exists.
        if (!FCanonicalRoot.isEmpty()) {
            const QString real = FCanonicalRoot + u'/' + file.RelativePath();
            if (QString relative = inside(FCanonicalAudioFolder, real); !relative.isEmpty())
                return relative;
        }
        return file.Path;
    }

    TMusicRoot& FRoot;
    QString FAudioFolder, FCanonicalAudioFolder, FCanonicalRoot;
    std::vector<const TMP3File*> FFiles;  // the files that could be read
    QStringList FLeftOut;
    int FLastPosition = 0;  // of the disc being filled
};

} // namespace

void TAlbum::FillFromMp3Folder(const TMP3Folder& folder, const QString& audioFolder, QStringList* leftOut)
{
    // The check comes before anything is cleared, so a failing album is left unchanged.
    auto* root = dynamic_cast<TMusicRoot*>(GetRoot());
    if (!root)
        throw EData(QStringLiteral("The album is not part of a music collection"));
    // A fresh album: the identifier and index number stay, everything else goes.
    const int id = ID, index = Index;
    Children.FreeAll();
    ClearExtras();
    Title.clear();
    Artist = Year = nullptr;
    Format = Label = Owner = Store = AlbumLookup1 = AlbumLookup2 = nullptr;
    Clear();
    ID = id;
    Index = index;
    ApplyDefaults();

    TMp3AlbumBuilder builder(*root, folder, audioFolder);
    const std::vector<const TMP3File*>& files = builder.Files();
    if (leftOut)
        *leftOut = builder.LeftOut();
    std::vector<TPlacedFile> placed;
    // Disc numbers win only when every readable file has one; otherwise the folder layout decides.
    if (builder.PlaceByDiscNumbers(placed))
        builder.FillByDiscNumbers(*this, std::move(placed));
    else
        builder.FillBySubfolders(*this, folder);

    const QString format = MostCommon(files, [](const TMP3File& f) { return f.Format; });
    Format = format.isEmpty() ? nullptr : builder.Lookup(MusicField::Format, format);
    // The album artist tag, when the files that carry one agree and are at
    // least half of all; else the artist of at least half the tracks; else,
    // or for a compilation, "Various".
    int artistCount = 0;
    QString artist = MostCommon(files, [](const TMP3File& f) { return f.AlbumArtist; }, &artistCount);
    const auto carriers = std::count_if(files.begin(), files.end(), [](const TMP3File* f) { return !f->AlbumArtist.isEmpty(); });
    // Example with 10 files: 6 carrying "X" gives X (6 equals the carriers, and 12 is at least
    // 10). 4 carrying "X" is under half. 5 "X" and 1 "Y" disagree. Both of these fall through to
    // the track artists.
    if (artistCount < int(carriers) || artistCount * 2 < int(files.size()))
        artist.clear();
    if (artist.isEmpty()) {
        const bool compilation = std::any_of(files.begin(), files.end(), [](const TMP3File* f) { return f->Compilation; });
        artist = MostCommon(files, [](const TMP3File& f) { return f.Artist; }, &artistCount);
        if (compilation || artistCount * 2 < int(files.size()))
            artist = QStringLiteral("Various");
    }
    // With no files the count is 0 and 0 < 0 is false, so artist stays empty and becomes "Various"
    // here.
    Artist = builder.Lookup(MusicField::Artist, artist.isEmpty() ? QStringLiteral("Various") : artist);
    // The year and genre most tracks give.
    Year = builder.Lookup(MusicField::Year, MostCommon(files, [](const TMP3File& f) { return f.Year; }));
    // Only each file's first genre counts toward the album's genre.
    const QString genre = MostCommon(files, [](const TMP3File& f) { return f.GenreNames().value(0); });
    if (TLookupItem* item = genre.isEmpty() ? nullptr : builder.Lookup(MusicField::Genre, genre))
        EditCredits().AddCredit(MusicField::Genre, item);
    // The album title the files agree on, else the folder's name.
    QString title = files.empty() ? QString() : files.front()->Album;
    // The comparison is case-sensitive, and an empty album tag on one file counts as a
    // disagreement. No files, or no album tags, give the folder name.
    if (std::any_of(files.begin(), files.end(), [&](const TMP3File* f) { return f->Album != title; }))
        title.clear();
    Title = title.isEmpty() ? folder.Name : title;
    // A single disc takes the album's title, replacing "Other Files", a folder name or "Disc n".
    if (DiscCount() == 1)
        Disc(0)->Title = Title;
    RebuildTrackLists();
}
