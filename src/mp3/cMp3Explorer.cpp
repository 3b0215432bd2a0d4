#include "mp3/cMp3Explorer.h"

#include "Music/cMusicData.h"
#include "mp3/cMp3Scanner.h"

#include <QThread>

// ---------------------------------------------------------------- TMp3ScanTask

TMp3ScanTask::TMp3ScanTask(QObject* parent)
    : QObject(parent), FThread(new QThread), FWorker(new QObject), FScanner(std::make_unique<TMP3Scanner>())
{
    FScanner->ShowDialog = false;
    // The scanner calls these on the worker thread; the signals go out on this one.
    FScanner->OnProgress = [this](TProcess&, int percent) {
        QMetaObject::invokeMethod(this, [this, percent] { emit Progress(percent); }, Qt::QueuedConnection);
    };
    FScanner->OnMessage = [this](TProcess&, const QString& text) {
        QMetaObject::invokeMethod(this, [this, text] { emit Message(text); }, Qt::QueuedConnection);
    };
    FWorker->moveToThread(FThread);
    FThread->setObjectName(QStringLiteral("MP3 scan"));
    FThread->start();
}

TMp3ScanTask::~TMp3ScanTask()
{
    Cancel();
    FThread->quit();  // after the running scan, which the cancel cuts short
    FThread->wait();
    delete FWorker;
    delete FThread;
}

void TMp3ScanTask::Scan(const QString& path, bool recursive)
{
    if (FRunning) {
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
    FWaiting.reset();
    if (FRunning) {
        TMP3Scanner* scanner = FScanner.get();
        QMetaObject::invokeMethod(FWorker, [scanner] { scanner->Cancel(); }, Qt::QueuedConnection);
    }
}

void TMp3ScanTask::Start(const TRequest& request)
{
    FRunning = true;
    FResult.reset();
    TMP3Scanner* scanner = FScanner.get();
    QMetaObject::invokeMethod(FWorker, [this, scanner, request] {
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
    static const char* const Captions[ColumnCount] = {"Name", "Index", "Title", "Artist", "Album",
                                                      "Genre", "Year",  "Size",  "Length", "Type"};
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(Captions[column]) : QString();
}

void TMp3ExplorerList::Fill(TMP3Folder* root, bool flat)
{
    FRows.clear();
    FFileCount = 0;
    FFlat = flat;
    if (!root)
        return;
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
        FRows.push_back({entry.get(), entry->Name});
        FFileCount += entry->IsFolder() ? 0 : 1;
    }
}

QString TMp3ExplorerList::Cell(int row, int column) const
{
    const TRow& r = Row(row);
    if (column == Name)
        return r.Caption;
    if (r.Entry->IsFolder())
        return QString();
    const auto& f = static_cast<const TMP3File&>(*r.Entry);
    switch (column) {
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
        return QStringLiteral("%1 MP3 files").arg(FFileCount);
    return QStringLiteral("%1 MP3 files (%2 MP3 files found in subfolders)").arg(FFileCount).arg(total - FFileCount);
}

// ---------------------------------------------------------------- AddMp3Album

TAlbum* AddMp3Album(TMusicRoot& root, const TMP3Folder& folder, const QString& audioFolder,
                    const std::function<bool(TAlbum&)>& edit)
{
    TMainDataList& list = *root.MainList;
    auto* album = static_cast<TAlbum*>(list.AddNew());
    album->ApplyDefaults();
    list.AssignNextIndex(*album);
    album->FillFromMp3Folder(folder, audioFolder);
    if (!edit || !edit(*album)) {
        list.Remove(album);  // freed: a cancelled new album leaves no trace
        return nullptr;
    }
    root.AdvanceIndex();
    return album;
}
