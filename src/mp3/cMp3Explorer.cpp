/*
 * Scans audio folders on a worker thread and turns scanned folder trees into albums. TMp3ScanTask
 * owns one thread and one scanner: Scan starts a run, or, during a run, keeps the newest request
 * and cancels the run, and Done either starts that request or publishes the result and emits
 * Finished. TMp3ExplorerList turns a tree into rows, either every file flat or the root's own
 * entries. AddMp3Album builds one album from a folder, copying a cover from a picture file beside
 * the audio or from an embedded picture. SplitAlbumFolders, ScanAlbumFolders and AddAudioFolders
 * chain scanning, splitting into album folders and adding.
 */
#include "mp3/cMp3Explorer.h"

#include "Music/cMusicData.h"
#include "mp3/cMp3Scanner.h"

#include "editors/cCoverPicture.h"
#include "shell/cGeneral.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>

// ---------------------------------------------------------------- TMp3ScanTask

TMp3ScanTask::TMp3ScanTask(QObject* parent)
    : QObject(parent), FThread(new QThread), FWorker(new QObject), FScanner(std::make_unique<TMP3Scanner>())
{
    FScanner->ShowDialog = false;
    // The scanner calls these on the worker thread; the signals go out on this one.
    FScanner->OnProgress = [this](TProcess&, int percent) {
        // The lambda runs on the worker thread, so percent is captured by value and the emit is
        // queued to run on the task's own thread.
        QMetaObject::invokeMethod(this, [this, percent] { emit Progress(percent); }, Qt::QueuedConnection);
    };
    FScanner->OnMessage = [this](TProcess&, const QString& text) {
        QMetaObject::invokeMethod(this, [this, text] { emit Message(text); }, Qt::QueuedConnection);
    };
    // Lambdas queued to FWorker run on FThread, which is how the scanner is driven only on that
    // thread.
    FWorker->moveToThread(FThread);
    FThread->setObjectName(QStringLiteral("MP3 scan"));
    FThread->start();
}

TMp3ScanTask::~TMp3ScanTask()
{
    Cancel();
    // quit lets the event in progress, a scan cut short by the cancel, finish; wait blocks until
    // then, so the scanner is no longer in use when the members are destroyed.
    FThread->quit();  // after the running scan, which the cancel cuts short
    FThread->wait();
    // The worker lives on the stopped thread and is deleted only after wait.
    delete FWorker;
    delete FThread;
}

void TMp3ScanTask::Scan(const QString& path, bool recursive)
{
    if (FRunning) {
        // Only the newest request waits; an earlier waiting one is replaced.
        FWaiting = TRequest{path, recursive};
        // The cancel reaches the scanner on its own thread, from the event
        // queue that the scan pumps between steps.
        TMP3Scanner* scanner = FScanner.get();
        QMetaObject::invokeMethod(FWorker, [scanner] { scanner->Cancel(); }, Qt::QueuedConnection);
        return;
    }
    Start(TRequest{path, recursive});
}

void TMp3ScanTask::Cancel()
{
    // Clearing the waiting request makes Done publish the cancelled run instead of starting
    // another.
    FWaiting.reset();
    if (FRunning) {
        TMP3Scanner* scanner = FScanner.get();
        QMetaObject::invokeMethod(FWorker, [scanner] { scanner->Cancel(); }, Qt::QueuedConnection);
    }
}

void TMp3ScanTask::Start(const TRequest& request)
{
    FRunning = true;
    // The previous result is dropped as soon as a new run starts.
    FResult.reset();
    TMP3Scanner* scanner = FScanner.get();
    QMetaObject::invokeMethod(FWorker, [this, scanner, request] {
        // The folder is wrapped in a shared_ptr so the lambdas stay copyable for invokeMethod
        // while the tree moves from the worker thread to the owner thread.
        auto folder = std::make_shared<std::unique_ptr<TMP3Folder>>(std::make_unique<TMP3Folder>());
        (*folder)->Path = request.Path;
        const int total = scanner->ScanFolder(folder->get(), request.Recursive);
        const bool cancelled = scanner->Cancelled();
        // Dropped, with the folder, when the task is gone by then.
        QMetaObject::invokeMethod(this, [this, folder, total, cancelled] { Done(folder, total, cancelled); },
                                  Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void TMp3ScanTask::Done(const std::shared_ptr<std::unique_ptr<TMP3Folder>>& folder, int total, bool cancelled)
{
    FRunning = false;
    // A waiting request supersedes this run: its folder is dropped and no Finished is emitted.
    if (FWaiting) {
        const TRequest next = *FWaiting;
        FWaiting.reset();
        Start(next);
        return;
    }
    FResult = std::move(*folder);  // the worker is done with it
    emit Finished(total, cancelled);
}

// ---------------------------------------------------------------- TMp3ExplorerList

QString TMp3ExplorerList::ColumnCaption(int column)
{
    static const char* const Captions[ColumnCount] = {
        QT_TR_NOOP("Name"),  QT_TR_NOOP("Index"), QT_TR_NOOP("Title"), QT_TR_NOOP("Artist"), QT_TR_NOOP("Album"),
        QT_TR_NOOP("Genre"), QT_TR_NOOP("Year"),  QT_TR_NOOP("Size"),  QT_TR_NOOP("Length"), QT_TR_NOOP("Type")};
    // A column outside 0..ColumnCount-1 gets an empty caption.
    return column >= 0 && column < ColumnCount ? tr(Captions[column]) : QString();
}

void TMp3ExplorerList::Fill(TMP3Folder* root, bool flat)
{
    // Resetting first leaves an empty list with no files when root is null.
    FRows.clear();
    FFileCount = 0;
    FFlat = flat;
    if (!root)
        return;
    // The tree is sorted before rows are built, since rows keep its order.
    root->Sort();
    if (flat) {
        std::vector<const TMP3File*> files;
        root->CollectFiles(files);
        FRows.reserve(files.size());
        for (const TMP3File* file : files)
            FRows.push_back({file, file->RelativePath()});
        FFileCount = Count();
        return;
    }
    FRows.reserve(root->Entries.size());
    for (const auto& entry : root->Entries) {
        // Non-flat rows are the root's own entries, folders included, but only files count towards
        // FFileCount.
        FRows.push_back({entry.get(), entry->Name});
        FFileCount += entry->IsFolder() ? 0 : 1;
    }
}

QString TMp3ExplorerList::Cell(int row, int column) const
{
    const TRow& r = Row(row);
    // Folder rows fill only the Name column.
    if (column == Name)
        return r.Caption;
    if (r.Entry->IsFolder())
        return QString();
    const auto& f = static_cast<const TMP3File&>(*r.Entry);
    switch (column) {
    // "%2d" pads the track to two characters: 7 becomes " 7", 12 stays "12".
    case Index: return QString::asprintf("%2d", f.Track);
    case Title: return f.Title;
    case Artist: return f.Artist;
    case Album: return f.Album;
    case Genre: return f.GenreName();
    case Year: return f.Year;
    case Size: return f.SizeText();
    case Length: return f.LengthText();
    case Type: return f.TypeText();
    default: return QString();
    }
}

QString TMp3ExplorerList::StatusText(int total) const
{
    if (FFlat)
        return tr("%1 audio files").arg(FFileCount);
    // total counts the whole tree, for example total 30 with 4 files in the root reads "4 audio
    // files (26 audio files found in subfolders)".
    return tr("%1 audio files (%2 audio files found in subfolders)").arg(FFileCount).arg(total - FFileCount);
}

// ---------------------------------------------------------------- AddMp3Album

namespace {

// The bytes of a picture file beside the audio files, at most the cover
// reader's limit; empty for none.
QByteArray FolderPictureFile(const QString& folder)
{
    // Matches only these four base names with a jpg, jpeg or png extension in any case:
    // "Cover.JPG" matches, "cover1.jpg" does not.
    static const QRegularExpression pattern(QStringLiteral("^(cover|folder|front|album)\\.(jpe?g|png)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::Name);
    names.removeIf([](const QString& name) { return !pattern.match(name).hasMatch(); });
    // cover before folder, front and album
    static const QStringList order = {"cover", "folder", "front", "album"};
    // Names are ranked by the position of their lowercased base name in order ("Folder.png" gives
    // "folder", rank 1); the stable sort keeps entryList's name order among equal ranks.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return order.indexOf(QFileInfo(a).completeBaseName().toLower()) <
               order.indexOf(QFileInfo(b).completeBaseName().toLower());
    });
    for (const QString& name : names) {
        QFile file(folder + u'/' + name);
        // A file over the limit is passed over for the next name rather than being read cut short.
        if (file.size() <= CoverPicture::MaxFileSize && file.open(QIODevice::ReadOnly))
            return file.read(CoverPicture::MaxFileSize);
    }
    return {};
}

// Writes a picture to base with the extension of its kind, or to "base (n)"
// when that is taken, and loads it; a picture that does not load is removed
// again. A file of one of those names that already holds the same bytes is
// taken as it is: the same cover is not copied twice. Answers the file's
// name, or empty; written tells whether the file was written here.
QString CopyPicture(const QByteArray& bytes, const QString& base, QImage* thumbnail, bool* written)
{
    if (written)
        *written = false;
    if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(base).absolutePath()))
        return {};
    // Any bytes without the PNG signature are written as .jpg.
    const QString extension = bytes.startsWith("\x89PNG") ? QStringLiteral(".png") : QStringLiteral(".jpg");
    // Tries base.jpg, then "base (2).jpg", and so on up to "base (999).jpg".
    for (int n = 1; n < 1000; ++n) {
        const QString path = base + (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString()) + extension;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The open failed for another reason than the file existing, so no later name is
            // tried.
            if (!file.exists())
                return {};
            // Taken: the same picture is used again, another one gives way to the next name.
            QFile existing(path);
            // Reading one byte more than bytes holds means a longer file can never compare equal.
            if (existing.size() != bytes.size() || !existing.open(QIODevice::ReadOnly) ||
                existing.read(bytes.size() + 1) != bytes)
                continue;
            existing.close();
            const CoverPicture::TLoaded loaded = CoverPicture::Load(path);
            if (loaded.Status != CoverPicture::TLoaded::Loaded)
                return {};
            if (thumbnail)
                *thumbnail = loaded.Thumbnail;
            return path;
        }
        const bool complete = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        // A short write counts as a failed load, so the partial file is removed.
        const CoverPicture::TLoaded loaded = complete ? CoverPicture::Load(path) : CoverPicture::TLoaded();
        if (loaded.Status != CoverPicture::TLoaded::Loaded) {
            QFile::remove(path);
            return {};
        }
        if (thumbnail)
            *thumbnail = loaded.Thumbnail;
        if (written)
            *written = true;
        return path;
    }
    return {};
}

} // namespace

QString CopyFolderCover(const TMP3Folder& folder, const QString& coversFolder, const QString& name, QImage* thumbnail,
                        bool* written)
{
    // The cover file is named after name, or after the folder when name is empty, with characters
    // unfit for file names replaced.
    const QString base = QDir(coversFolder).filePath(ReplaceFileNameChars(name.isEmpty() ? folder.Name : name));
    if (QString copy = CopyPicture(FolderPictureFile(folder.Path), base, thumbnail, written); !copy.isEmpty())
        return copy;
    std::vector<const TMP3File*> files;
    folder.CollectFiles(files);
    const auto withPicture = std::find_if(files.begin(), files.end(), [](const TMP3File* f) { return f->Pictures > 0; });
    // The first collected file that reports at least one embedded picture supplies the cover.
    return withPicture == files.end() ? QString() : CopyPicture(TMP3Scanner::ReadPicture(**withPicture), base, thumbnail, written);
}

TAlbum* AddMp3Album(TMusicRoot& root, const TMP3Folder& folder, const QString& audioFolder,
                    const QString& coversFolder, const std::function<bool(TAlbum&)>& edit, QStringList* leftOut)
{
    TMainDataList& list = *root.MainList;
    auto* album = static_cast<TAlbum*>(list.AddNew());
    album->ApplyDefaults();
    list.AssignNextIndex(*album);
    album->FillFromMp3Folder(folder, audioFolder, leftOut);
    QImage thumbnail;
    bool written = false;
    // The album's title, just filled from the folder, names the cover file.
    const QString cover = CopyFolderCover(folder, coversFolder, album->Title, &thumbnail, &written);
    if (!cover.isEmpty()) {
        album->CoverFile = MakeRelative(cover, coversFolder);
        album->SetThumbnail(thumbnail);
    }
    // A null edit callback is treated as a cancel.
    if (!edit || !edit(*album)) {
        list.Remove(album);  // freed: a cancelled new album leaves no trace
        // Only a file written by this call is removed.
        if (written)
            QFile::remove(cover);  // a cover that was there before stays
        return nullptr;
    }
    // The index advances only for albums that are kept.
    root.AdvanceIndex();
    return album;
}

// ---------------------------------------------------------------- album folders

namespace {

// Whether every file below folder names the same album (a non-empty one).
bool OneAlbumTag(const TMP3Folder& folder)
{
    std::vector<const TMP3File*> files;
    folder.CollectFiles(files);
    // Album names compare without case, so "Abbey Road" and "abbey road" count as one album.
    return !files.empty() && !files.front()->Album.isEmpty() &&
           std::all_of(files.begin(), files.end(), [&](const TMP3File* f) {
               return f->Album.compare(files.front()->Album, Qt::CaseInsensitive) == 0;
           });
}

void Split(std::unique_ptr<TMP3Folder> folder, std::vector<std::unique_ptr<TMP3Folder>>& albums)
{
    if (!folder->HasFiles())
        return;
    bool ownFiles = false, allDiscs = true;
    std::vector<TMP3Folder*> subfolders;  // those that hold audio files
    for (const auto& entry : folder->Entries) {
        if (!entry->IsFolder()) {
            ownFiles = true;
            continue;
        }
        auto* sub = static_cast<TMP3Folder*>(entry.get());
        if (!sub->HasFiles())
            continue;
        subfolders.push_back(sub);
        allDiscs = allDiscs && DiscOfFolderName(sub->Name) > 0;
    }
    // One folder below: the album is there (or further down), where its cover lies.
    if (ownFiles || subfolders.empty() || allDiscs || (subfolders.size() > 1 && OneAlbumTag(*folder))) {
        folder->Parent = nullptr;
        albums.push_back(std::move(folder));
        return;
    }
    for (auto& entry : folder->Entries) {
        if (!entry->IsFolder())
            continue;
        // Each subfolder is taken out of the parent's Entries, leaving an empty entry behind in
        // the parent, which is destroyed when this call returns.
        std::unique_ptr<TMP3Folder> sub(static_cast<TMP3Folder*>(entry.release()));
        sub->Parent = nullptr;
        Split(std::move(sub), albums);
    }
}

} // namespace

std::vector<std::unique_ptr<TMP3Folder>> SplitAlbumFolders(std::unique_ptr<TMP3Folder> scanned)
{
    std::vector<std::unique_ptr<TMP3Folder>> albums;
    if (scanned)
        Split(std::move(scanned), albums);
    return albums;
}

std::vector<std::unique_ptr<TMP3Folder>> ScanAlbumFolders(const QStringList& folders, QStringList* skipped)
{
    std::vector<std::unique_ptr<TMP3Folder>> albums;
    TMP3Scanner scanner;
    for (const QString& path : folders) {
        auto folder = std::make_unique<TMP3Folder>();
        folder->Path = QFileInfo(path).absoluteFilePath();
        // One scanner serves every folder; a cancel stops the whole loop, dropping the folder
        // being scanned but keeping albums found before it.
        const int count = scanner.ScanFolder(folder.get(), true);
        if (scanner.Cancelled())
            break;
        if (skipped)
            *skipped << folder->Skipped;
        if (count == 0) {
            // A folder without any audio file is itself reported as skipped.
            if (skipped)
                *skipped << path;
            continue;
        }
        for (auto& album : SplitAlbumFolders(std::move(folder)))
            albums.push_back(std::move(album));
    }
    return albums;
}

std::vector<TAlbum*> AddAlbumFolders(TMusicRoot& root, const std::vector<const TMP3Folder*>& albums,
                                     const QString& audioFolder, const QString& coversFolder, QStringList* leftOut)
{
    std::vector<TAlbum*> added;
    for (const TMP3Folder* folder : albums) {
        QStringList unread;
        // The callback always accepts, so every folder becomes an album; each one's unread files
        // are gathered separately.
        if (TAlbum* album = AddMp3Album(root, *folder, audioFolder, coversFolder, [](TAlbum&) { return true; }, &unread))
            added.push_back(album);
        if (leftOut)
            *leftOut << unread;
    }
    return added;
}

std::vector<TAlbum*> AddAudioFolders(TMusicRoot& root, const QStringList& folders, const QString& audioFolder,
                                     const QString& coversFolder, QStringList* skipped)
{
    // albums owns the folder trees, so the raw pointers in list stay valid throughout
    // AddAlbumFolders.
    const std::vector<std::unique_ptr<TMP3Folder>> albums = ScanAlbumFolders(folders, skipped);
    std::vector<const TMP3Folder*> list;
    for (const auto& album : albums)
        list.push_back(album.get());
    // No leftOut list is passed, so files that could not be read are not reported to the caller.
    return AddAlbumFolders(root, list, audioFolder, coversFolder);
}
