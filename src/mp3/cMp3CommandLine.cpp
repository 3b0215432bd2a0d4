// musicalmanac-cli commands for MP3 folder scans.
#include "Music/cMusicPrefs.h"
#include "editors/cItemEditing.h"
#include "mp3/cMp3Explorer.h"
#include "mp3/cMp3Scanner.h"
#include "shell/cCommandLineSupport.h"

#include <QFileInfo>

namespace {

// Scans the folder DIR with its subfolders; a missing folder is refused.
std::unique_ptr<TMP3Folder> ScanTree(const QString& dir, int& count)
{
    // A DIR that is absent or is a file stops the command with an ECommand error before any scan
    // starts.
    if (!QFileInfo(dir).isDir())
        throw ECommand{QStringLiteral("The folder \"%1\" was not found").arg(dir)};
    auto root = std::make_unique<TMP3Folder>();
    // The root takes the absolute form of DIR, so a relative DIR is resolved against the current
    // folder.
    root->Path = QFileInfo(dir).absoluteFilePath();
    TMP3Scanner scanner;
    // The scan runs without a progress dialog, since the command has no window to show one in.
    scanner.ShowDialog = false;
    // The true argument scans subfolders too, and the number of audio files the scanner answers is
    // passed back through count.
    count = scanner.ScanFolder(root.get(), true);
    return root;
}

void Scan(const TArgs& args, QTextStream& out)
{
    int count = 0;
    const std::unique_ptr<TMP3Folder> root = ScanTree(args.Files.at(0), count);
    std::vector<const TMP3File*> files;
    // count is used only as a capacity hint here; the rows written come from the collected list.
    files.reserve(size_t(count));
    root->CollectFiles(files);
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('[');
        for (const TMP3File* f : files) {
            json.Begin('{');
            json.Key(QStringLiteral("path")), json.Str(f->RelativePath());
            json.Key(QStringLiteral("size")), json.Int(f->Size);
            // Only unreadable files get an "error" key, and every other key is still written for
            // them, with whatever values the scan left.
            if (f->Unreadable)
                json.Key(QStringLiteral("error")), json.Str(QStringLiteral("The file could not be read"));
            // Version, layer and channel mode are written only for files whose Format is "MP3";
            // every other format reports a plain channel count instead of a channel mode.
            const bool mp3 = f->Format == QLatin1String("MP3");
            if (mp3) {  // MPEG audio only
                json.Key(QStringLiteral("version")), json.Str(TMP3File::VersionText(f->Version));
                json.Key(QStringLiteral("layer")), json.Int(f->Layer);
            }
            json.Key(QStringLiteral("bitrate")), json.Int(f->Bitrate);
            json.Key(QStringLiteral("vbr")), json.Int(f->Vbr);
            json.Key(QStringLiteral("sampleRate")), json.Int(f->SampleRate);
            if (mp3)
                json.Key(QStringLiteral("channelMode")), json.Str(TMP3File::ChannelModeText(f->ChannelMode));
            else
                json.Key(QStringLiteral("channels")), json.Int(f->Channels);
            json.Key(QStringLiteral("durationMs")), json.Int(f->DurationMs);
            json.Key(QStringLiteral("length")), json.Str(f->LengthText());
            json.Key(QStringLiteral("title")), json.Str(f->Title);
            json.Key(QStringLiteral("artist")), json.Str(f->Artist);
            json.Key(QStringLiteral("album")), json.Str(f->Album);
            json.Key(QStringLiteral("year")), json.Str(f->Year);
            json.Key(QStringLiteral("track")), json.Int(f->Track);
            json.Key(QStringLiteral("genre")), json.Str(f->GenreName());
            json.Key(QStringLiteral("comment")), json.Str(f->Comment);
            json.Key(QStringLiteral("format")), json.Str(f->Format);
            json.Key(QStringLiteral("albumArtist")), json.Str(f->AlbumArtist);
            json.Key(QStringLiteral("trackTotal")), json.Int(f->TrackTotal);
            json.Key(QStringLiteral("disc")), json.Int(f->Disc);
            json.Key(QStringLiteral("discTotal")), json.Int(f->DiscTotal);
            json.Key(QStringLiteral("pictures")), json.Int(f->Pictures);
            json.End('}');
        }
        json.End(']');
        json.Flush();
        // The closing bracket has no line break of its own, so one is added to end the output with
        // a newline.
        out << '\n';
        return;
    }
    // The columns have the same names and order as the explorer list's captions.
    out << "Name\tIndex\tTitle\tArtist\tAlbum\tGenre\tYear\tSize\tLength\tType\n";
    for (const TMP3File* f : files)
        out << Cell(f->RelativePath()) << '\t' << f->Track << '\t' << Cell(f->Title) << '\t' << Cell(f->Artist)
            << '\t' << Cell(f->Album) << '\t' << Cell(f->GenreName()) << '\t' << Cell(f->Year) << '\t'
            << f->SizeText() << '\t' << f->LengthText() << '\t' << f->TypeText() << '\n';
    // The total printed is the scanner's count, not the number of rows written.
    out << count << " audio files\n";
}

void ImportAudio(const TArgs& args, QTextStream& out)
{
    // FILE is loaded before DIR is scanned, and it is saved back to the same path only after the
    // album has been added.
    Load(args.Files.at(0));
    int count = 0;
    const std::unique_ptr<TMP3Folder> root = ScanTree(args.Files.at(1), count);
    // An empty DIR is refused, so neither an album without tracks is added nor FILE saved.
    if (count == 0)
        throw ECommand{QStringLiteral("There are no audio files in \"%1\"").arg(args.Files.at(1))};
    const TMusicPrefs* prefs = MusicPrefs();
    // Without preferences the audio folder starts out empty.
    QString audioFolder = prefs ? prefs->AudioFolder : QString();
    if (args.Has(QStringLiteral("audio-folder")))  // relative to the current folder
        audioFolder = QFileInfo(args.Value(QStringLiteral("audio-folder"))).absoluteFilePath();
    // The same album as the MP3 explorer's Create New Album, confirmed at once.
    QStringList leftOut;
    // The edit callback always answers true, so AddMp3Album keeps the album and never returns null
    // here; leftOut gathers the files that could not be read.
    TAlbum* album =
        AddMp3Album(Session().Root, *root, audioFolder, CoversFolder(), [](TAlbum&) { return true; }, &leftOut);
    Save(args.Files.at(0));
    out << "added album " << album->Index << " \"" << album->Title << "\": " << album->DiscCount() << " discs, "
        << album->GetTrackCount() << " tracks\n";
    for (const QString& path : leftOut)
        out << "left out, it could not be read: " << path << '\n';
}

} // namespace

void AddMp3Commands(std::vector<TCommand>& commands)
{
    // Each entry gives the name, usage, help text, count of positional arguments, options that
    // take a value, flags, and handler; "json" is a flag.
    commands.push_back({"scan", "scan DIR [--json]",
                        "Every audio file in DIR and its subfolders with its tags and technical data, "
                        "tab-separated or as JSON.",
                        1, {}, {QStringLiteral("json")}, Scan});
    commands.push_back({"import-audio", "import-audio FILE DIR [--audio-folder FOLDER]",
                        "Adds DIR as one album, as Create New Album does, and saves; audio file paths are made "
                        "relative to FOLDER.",
                        2, {QStringLiteral("audio-folder")}, {}, ImportAudio});
    // import-mp3 runs the same handler with the same arguments and option as import-audio.
    commands.push_back({"import-mp3", "import-mp3 FILE DIR [--audio-folder FOLDER]", "The former name of import-audio.",
                        2, {QStringLiteral("audio-folder")}, {}, ImportAudio});
}
