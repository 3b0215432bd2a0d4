#pragma once
// TMP3Scanner: walks a folder and fills a TMP3Folder with its subfolders and
// audio files, each file with its tags and technical data (cMp3Reader for
// MP3, TagLib for the other formats: cAudioFormats).
//
// One walk of the tree on the calling (UI) thread: every folder's entries are
// listed once, sorted (folders first, then by name without regard to case),
// and counted; hidden entries are left out, directory symlinks are never
// followed, mount points never crossed, unreadable folders skipped with a log
// line; entries whose names are not valid UTF-8 are left out and named in
// the root's Skipped. The files are then read by worker threads (two small reads each)
// while the calling thread shows progress, pumps the event queue and passes
// a cancel on to the workers. The tree is not touched by the calling thread
// until the workers are done, so the result is the same as a serial read.

#include "Music/cMusicMp3.h"
#include "shell/cProcess.h"

#include <QByteArray>
#include <QCoreApplication>

class TMP3Scanner : public TProcess
{
    Q_DECLARE_TR_FUNCTIONS(TMP3Scanner)

public:
    explicit TMP3Scanner(QObject* owner = nullptr);

    // Fills folder (whose Path names the folder to read) with its entries:
    // with recursive, the whole tree; else its own files and its subfolders
    // (left empty). Answers the number of MP3 files of the whole tree either
    // way; 0, doing nothing, while a scan runs or without a folder. A
    // cancelled scan leaves the folder empty.
    int ScanFolder(TMP3Folder* folder, bool recursive);
    bool Scanning() const { return FScanning; }

    // Reads the file at path into file (size, tags, technical data). An MP3
    // file whose bytes make no sense gets the MP3 defaults, its length at the
    // default bitrate; a file that cannot be opened, or of another format
    // that no reader reads, is marked unreadable. Safe on any thread.
    static void ReadFile(TMP3File& file, const QByteArray& path);
    // The front cover embedded in a scanned file (else its first picture);
    // empty when it has none. Bounded. Safe on any thread.
    static QByteArray ReadPicture(const TMP3File& file);
    // Whether a file name names an audio file of a format the scanner reads
    // (MP3 and the formats of AudioFormats::KindOfName).
    static bool IsAudioName(const char* name, size_t length);
    // The folder a scan starts in when none is remembered: the user's Music
    // folder (XDG) when there is one, else the home folder.
    static QString DefaultFolder();

    // Threads that read files (at least 1).
    int ReadThreads = 2;
    // Folders deeper than this below the scanned one are not read.
    static constexpr int MaxDepth = 64;

    // What the scan says while it counts the files, and while it reads them.
    static QString CountingMessage() { return tr("Counting files... (ESC to cancel)"); }
    static QString ReadingMessage() { return tr("Reading file info... (ESC to cancel)"); }

private:
    bool FScanning = false;
};
