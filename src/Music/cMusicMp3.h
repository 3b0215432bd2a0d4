#pragma once
// The tree of a scanned MP3 folder: folders and MP3 files with their tags and
// technical data, as the MP3 scanner fills it and TAlbum::FillFromMp3Folder
// turns it into an album. The ID3v1 genre list.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TMP3Folder;

// The standard ID3 genre list with the Winamp extensions: 192 entries
// (numbers 0 to 191), "Fast-Fusion" at 84 and "Latin" at 86.
const QStringList& GenreList();
inline constexpr int GenreOther = 12;

class TMp3FileItem
{
public:
    virtual ~TMp3FileItem() = default;
    virtual bool IsFolder() const = 0;

    QString Name;  // the file or folder name
    QString Path;  // the full path
    TMP3Folder* Parent = nullptr;  // none for the scanned root

    // Empty for the root; the name for an entry of the root; else the
    // parent's relative path, "/" and the name.
    QString RelativePath() const;
};

class TMP3File : public TMp3FileItem
{
public:
    bool IsFolder() const override { return false; }

    QString Artist;
    QString Album;
    QString Comment;
    int Track = 0;  // 0 when none
    QString Title;
    QString Year;
    int Genre = -1;          // the genre list's number; -1 for none
    QString GenreText;       // a genre named in the tag that the list lacks, or several ("Rock; Pop")
    int Version = 0;         // 0 MPEG 1.0, 1 MPEG 2.0, 2 MPEG 2.5
    int Layer = 3;
    qint64 Size = 0;         // bytes
    int Bitrate = 128;       // kbit/s (the average for a VBR file)
    int SampleRate = 44100;  // Hz
    int ChannelMode = 1;     // 0 Stereo, 1 Joint Stereo, 2 Dual Channel, 3 Single Channel
    int Channels = 2;        // of a file other than MP3
    qint64 DurationMs = 0;
    bool Vbr = false;

    // The rest of the tags, and the format ("MP3", "FLAC" ...).
    QString AlbumArtist;
    int TrackTotal = 0;
    int Disc = 0;  // 0 when none
    int DiscTotal = 0;
    bool Compilation = false;
    int Pictures = 0;  // embedded
    QString Format = QStringLiteral("MP3");
    // The file could not be read: it has no format, technical data or tags.
    bool Unreadable = false;
    void SetUnreadable();

    int Duration() const { return int(DurationMs / 1000); }  // whole seconds
    // The genre's name: the tag's own name, the list entry, or empty.
    QString GenreName() const;
    // Sets the genre from its name: the list's number where the list has
    // it (any case), else "Other" with the name kept; none for no name.
    // Several genres ("Rock; Pop") keep the names, with the first one's number.
    void SetGenreName(const QString& name);
    // The genres of the file, each once: several where GenreText joins them.
    QStringList GenreNames() const;
    QString SizeText() const;    // "1,235 KB"
    QString LengthText() const;  // "03:25"; empty for a file that could not be read
    // "MPEG 1.0, layer 3, 128kbps, 44kHz, Joint Stereo"; for other formats
    // "FLAC, 905kbps, 44kHz, 2 channels"; "Could not be read".
    QString TypeText() const;
    static QString VersionText(int version);
    static QString ChannelModeText(int mode);
};

// The disc number a folder name gives: "CD1", "CD 2", "Disc 3", "Disk 4"
// (any case, with or without a blank or a dash); 0 for any other name.
int DiscOfFolderName(const QString& name);

// Between several values of one field in a file's tags.
inline const QString TagValueSeparator = QStringLiteral("; ");

class TMP3Folder : public TMp3FileItem
{
public:
    bool IsFolder() const override { return true; }

    std::vector<std::unique_ptr<TMp3FileItem>> Entries;  // owned
    bool Recursive = false;  // whether its subfolders were read as well
    // Of the scanned root: the full paths of audio files and folders left out
    // because their names are not valid UTF-8 (no path stored for them
    // could name them again).
    QStringList Skipped;

    TMP3File* AddFile(const QString& name);
    TMP3Folder* AddFolder(const QString& name);
    void Clear()
    {
        Entries.clear();
        Skipped.clear();
    }
    // Sorts the folder's own entries: folders before files, each by name
    // without regard to case; files of equal names by album, then title.
    void Sort();
    // The MP3 files here and, depth first, in the subfolders.
    void CollectFiles(std::vector<const TMP3File*>& files) const;
    // Whether the folder or a folder below it holds a file.
    bool HasFiles() const;

private:
    template <class T> T* AddEntry(const QString& name);
};
