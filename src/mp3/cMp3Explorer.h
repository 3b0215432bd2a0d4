#pragma once
// What the MP3 explorer window shows and does, without a window:
// TMp3ScanTask runs the MP3 scanner on a thread of its own, so the window
// stays usable while a folder is read; TMp3ExplorerList holds the rows of the
// file list (a folder's entries, or every file below it) with their texts;
// AddMp3Album turns a scanned folder into a new album of the collection.

#include "Music/cMusicMp3.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

class QImage;
class QThread;
class TAlbum;
class TMP3Scanner;
class TMusicRoot;

// Scans one folder at a time on a worker thread. A request made while a scan
// runs cancels it and waits: the last request is scanned once the running
// one has stopped, so the result always belongs to the last folder asked for.
// Progress, messages and the result reach the owner's thread as signals.
class TMp3ScanTask : public QObject
{
    Q_OBJECT
public:
    explicit TMp3ScanTask(QObject* parent = nullptr);
    // Cancels a running scan and waits for the worker to stop.
    ~TMp3ScanTask() override;

    void Scan(const QString& path, bool recursive);
    // Cancels the running scan and drops a waiting request.
    void Cancel();
    bool Running() const { return FRunning; }

    // The scanned folder of the last Finished; the task keeps it until the
    // next scan starts.
    TMP3Folder* Result() const { return FResult.get(); }
    std::unique_ptr<TMP3Folder> TakeResult() { return std::move(FResult); }

signals:
    void Progress(int percent);
    void Message(const QString& text);
    // A scan ended: total is the number of MP3 files of the whole tree; a
    // cancelled scan leaves an empty folder. Not sent for a scan that was
    // cancelled in favour of a waiting request.
    void Finished(int total, bool cancelled);

private:
    struct TRequest
    {
        QString Path;
        bool Recursive = false;
    };
    void Start(const TRequest& request);
    void Done(const std::shared_ptr<std::unique_ptr<TMP3Folder>>& folder, int total, bool cancelled);

    QThread* FThread = nullptr;
    QObject* FWorker = nullptr;  // lives on the thread; runs the scans
    std::unique_ptr<TMP3Scanner> FScanner;
    std::unique_ptr<TMP3Folder> FResult;
    std::optional<TRequest> FWaiting;
    bool FRunning = false;
};

// The rows of the explorer's file list. Not flat: the root's own entries,
// subfolders first. Flat: every file below the root, depth first, captioned
// by its path relative to the root.
class TMp3ExplorerList
{
    Q_DECLARE_TR_FUNCTIONS(TMp3ExplorerList)

public:
    enum EColumn { Name, Index, Title, Artist, Album, Genre, Year, Size, Length, Type, ColumnCount };
    static QString ColumnCaption(int column);

    struct TRow
    {
        const TMp3FileItem* Entry;
        QString Caption;
    };

    // Sorts the root's own entries and lists them; none clears the list.
    void Fill(TMP3Folder* root, bool flat);
    void Clear() { FRows.clear(); }
    int Count() const { return int(FRows.size()); }
    const TRow& Row(int row) const { return FRows.at(size_t(row)); }
    // The cell's text; empty for a folder's columns after the name.
    QString Cell(int row, int column) const;
    // The number of file rows.
    int FileCount() const { return FFileCount; }
    // "%d audio files" flat, else "%d audio files (%d audio files found in
    // subfolders)" with the file rows and the rest of total.
    QString StatusText(int total) const;

private:
    std::vector<TRow> FRows;
    int FFileCount = 0;
    bool FFlat = false;
};

// The album's cover from a scanned folder: a picture file in it named
// cover, folder, front or album (.jpg, .jpeg, .png, any case), else the front
// cover embedded in its files (else their first picture). The picture must
// load through the cover picture reader; it is copied into coversFolder
// under a name of its own, unless a file there of the album's name (or
// "name (n)") holds the same bytes already: that one is taken. Answers the
// file's full name, or empty; thumbnail receives the album's thumbnail of
// it; written tells whether the file was written here.
QString CopyFolderCover(const TMP3Folder& folder, const QString& coversFolder, const QString& name, QImage* thumbnail,
                        bool* written = nullptr);

// Adds a new album to the collection, with its defaults, filled from folder
// (audio file names relative to audioFolder) with its cover copied into
// coversFolder, and lets edit confirm it: on true the collection's next
// index advances and the album is answered; on false the album is removed
// and freed with the cover copied for it (a cover that was there before
// stays), and none is answered. The windows and the command line make
// albums of folders through here. leftOut receives the files that could not
// be read, which the album leaves out.
TAlbum* AddMp3Album(TMusicRoot& root, const TMP3Folder& folder, const QString& audioFolder,
                    const QString& coversFolder, const std::function<bool(TAlbum&)>& edit,
                    QStringList* leftOut = nullptr);

// Takes a scanned folder apart into its album folders. A folder is one
// album when it holds audio files itself, when the folders below it that
// hold audio files are all disc folders ("CD1", "Disc 2"), or when they are
// several and every file below it names the same album; a folder that holds no audio files
// itself is otherwise taken apart into the album folders below it. Each
// album folder comes out as a scanned folder of its own (the root of its
// files' relative paths), in the order of the scan; folders without audio
// files are left out.
std::vector<std::unique_ptr<TMP3Folder>> SplitAlbumFolders(std::unique_ptr<TMP3Folder> scanned);

// Scans each folder with its subfolders and takes it apart into its album
// folders. skipped receives the folders without audio files, and of the
// files whose names are not valid UTF-8 their paths.
std::vector<std::unique_ptr<TMP3Folder>> ScanAlbumFolders(const QStringList& folders, QStringList* skipped = nullptr);

// Adds each album folder as an album through AddMp3Album, confirmed at once.
// Answers the albums added; leftOut receives the files that could not be read.
std::vector<TAlbum*> AddAlbumFolders(TMusicRoot& root, const std::vector<const TMP3Folder*>& albums,
                                     const QString& audioFolder, const QString& coversFolder,
                                     QStringList* leftOut = nullptr);

// Scans each folder and adds each album folder found in it (SplitAlbumFolders)
// as an album: folders dropped onto the main window. Answers the albums
// added; skipped receives the folders without audio files.
std::vector<TAlbum*> AddAudioFolders(TMusicRoot& root, const QStringList& folders, const QString& audioFolder,
                                     const QString& coversFolder, QStringList* skipped = nullptr);
