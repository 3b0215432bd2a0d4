// The scanned MP3 tree and TAlbum::FillFromMp3Folder.
#include "Music/cMusicMp3.h"

#include "Music/cMusicData.h"

#include <QDir>
#include <QLocale>
#include <algorithm>

const QStringList& GenreList()
{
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
    if (!GenreText.isEmpty())
        return GenreText;
    return Genre >= 0 && Genre < GenreList().size() ? GenreList().at(Genre) : QString();
}

QString TMP3File::SizeText() const
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(double(Size) / 1000.0, 'f', 0) + QStringLiteral(" KB");
}

QString TMP3File::LengthText() const
{
    return FormatLength(Duration());
}

QString TMP3File::VersionText(int version)
{
    static const char* const Names[] = {"MPEG 1.0", "MPEG 2.0", "MPEG 2.5"};
    return QString::fromLatin1(Names[std::clamp(version, 0, 2)]);
}

QString TMP3File::ChannelModeText(int mode)
{
    static const char* const Names[] = {"Stereo", "Joint Stereo", "Dual Channel", "Single Channel"};
    return QString::fromLatin1(Names[std::clamp(mode, 0, 3)]);
}

QString TMP3File::TypeText() const
{
    return QStringLiteral("%1, layer %2, %3kbps, %4kHz, %5")
        .arg(VersionText(Version))
        .arg(Layer)
        .arg(Bitrate)
        .arg(SampleRate / 1000)
        .arg(ChannelModeText(ChannelMode));
}

// ---------------------------------------------------------------- TMP3Folder

template <class T> T* TMP3Folder::AddEntry(const QString& name)
{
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

void TMP3Folder::CollectFiles(std::vector<const TMP3File*>& files) const
{
    for (const auto& entry : Entries) {
        if (entry->IsFolder())
            static_cast<const TMP3Folder&>(*entry).CollectFiles(files);
        else
            files.push_back(static_cast<const TMP3File*>(entry.get()));
    }
}

// ---------------------------------------------------------------- TAlbum::FillFromMp3Folder

namespace {

const QString EmptyMarker = QStringLiteral("[EMPTY]");

// Fills an album from the files of a scanned folder, keeping the artist and
// album title the files agree on.
class TMp3AlbumBuilder
{
public:
    TMp3AlbumBuilder(TMusicRoot& root, const QString& audioFolder)
        : FRoot(root), FAudioFolder(QDir::cleanPath(audioFolder))
    {
    }

    QString Artist = EmptyMarker;
    QString AlbumTitle = EmptyMarker;

    TLookupItem* Lookup(int fieldID, const QString& name) const
    {
        return FRoot.LookupListByID(fieldID)->FindOrAdd(name);
    }

    template <class T> static T* Add(TMusicItem& parent, int index, const QString& title)
    {
        auto* item = new T(&parent, &parent.Children);
        parent.Children.Add(std::unique_ptr<TDataObject>(item));
        item->Index = index;
        item->Title = title;
        return item;
    }

    void AddTrack(TMusicItem& parent, int index, const TMP3File& file)
    {
        auto* track = Add<TTrack>(parent, index, file.Title.isEmpty() ? file.Name : file.Title);
        track->Position = file.Track;
        track->Artist = Lookup(MusicField::Artist, file.Artist);
        if (TLookupItem* genre = Lookup(MusicField::Genre, file.GenreName()))
            track->Credits.AddCredit(MusicField::Genre, genre);
        track->Year = Lookup(MusicField::Year, file.Year);
        track->Notes = file.Comment;
        track->Length = file.Duration();
        track->AudioFile = AudioFileOf(file.Path);
        Agree(Artist, file.Artist);
        Agree(AlbumTitle, file.Album);
    }

    // A folder's files, depth first, under a header.
    void AddHeaderTracks(THeader& header, const TMP3Folder& folder)
    {
        std::vector<const TMP3File*> files;
        folder.CollectFiles(files);
        int index = 0;
        for (const TMP3File* file : files)
            AddTrack(header, ++index, *file);
    }

    void FillDisc(TDisc& disc, const TMP3Folder& folder)
    {
        int index = 0;
        for (const auto& entry : folder.Entries) {
            ++index;
            if (entry->IsFolder())
                AddHeaderTracks(*Add<THeader>(disc, index, entry->Name), static_cast<const TMP3Folder&>(*entry));
            else
                AddTrack(disc, index, static_cast<const TMP3File&>(*entry));
        }
    }

private:
    static void Agree(QString& candidate, const QString& value)
    {
        if (candidate == EmptyMarker)
            candidate = value;
        else if (candidate != value)
            candidate.clear();
    }

    // The path after the audio folder when it lies inside it, else the full path.
    QString AudioFileOf(const QString& path) const
    {
        if (!FAudioFolder.isEmpty() && FAudioFolder != QLatin1String(".")) {
            const QString prefix = FAudioFolder.endsWith(u'/') ? FAudioFolder : FAudioFolder + u'/';
            if (path.startsWith(prefix) && path.size() > prefix.size())
                return path.mid(prefix.size());
        }
        return path;
    }

    TMusicRoot& FRoot;
    QString FAudioFolder;
};

} // namespace

void TAlbum::FillFromMp3Folder(const TMP3Folder& folder, const QString& audioFolder)
{
    auto* root = dynamic_cast<TMusicRoot*>(GetRoot());
    if (!root)
        throw EData(QStringLiteral("The album is not part of a music collection"));
    // A fresh album: the identifier and index number stay, everything else goes.
    const int id = ID, index = Index;
    Children.FreeAll();
    Credits.FreeAll();
    Title.clear();
    Artist = Year = Studio = Producer = Engineer = Conductor = Orchestra = nullptr;
    Format = Label = Owner = Store = AlbumLookup1 = AlbumLookup2 = nullptr;
    Notes.clear();
    Clear();
    ID = id;
    Index = index;
    ApplyDefaults();

    TMp3AlbumBuilder builder(*root, audioFolder);
    Format = builder.Lookup(MusicField::Format, QStringLiteral("MP3"));
    int discNumber = 0;
    size_t i = 0;
    for (; i < folder.Entries.size() && folder.Entries[i]->IsFolder(); ++i) {
        const auto& sub = static_cast<const TMP3Folder&>(*folder.Entries[i]);
        builder.FillDisc(*TMp3AlbumBuilder::Add<TDisc>(*this, ++discNumber, sub.Name), sub);
    }
    if (i < folder.Entries.size()) {
        TDisc* other = TMp3AlbumBuilder::Add<TDisc>(*this, ++discNumber, QStringLiteral("Other Files"));
        int position = 0;
        for (; i < folder.Entries.size(); ++i) {
            const TMp3FileItem& entry = *folder.Entries[i];
            if (entry.IsFolder())  // a folder among the files: its files join the disc
                builder.AddHeaderTracks(*TMp3AlbumBuilder::Add<THeader>(*other, ++position, entry.Name),
                                        static_cast<const TMP3Folder&>(entry));
            else
                builder.AddTrack(*other, ++position, static_cast<const TMP3File&>(entry));
        }
    }
    const auto agreed = [](const QString& s) { return !s.isEmpty() && s != EmptyMarker; };
    Artist = builder.Lookup(MusicField::Artist, agreed(builder.Artist) ? builder.Artist : QStringLiteral("Various"));
    Title = agreed(builder.AlbumTitle) ? builder.AlbumTitle : folder.Name;
    if (DiscCount() == 1)
        Disc(0)->Title = Title;
    RebuildTrackLists();
}
