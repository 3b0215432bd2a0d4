/*
 * Fills a folder tree for the MP3 explorer in two phases. First, on the calling thread, TWalk
 * lists each folder once through file descriptors, adds TMP3Folder and TMP3File objects, and
 * queues a TJob (the file object and its raw path) for each audio file. Then ScanFolder starts
 * worker threads that run ReadFiles over the job list, and ReadFile fills each file. The workers
 * share only two atomic counters and a stop flag. The calling thread polls these for progress and
 * cancel, and joins every worker before it touches the tree again.
 */
#include "mp3/cMp3Scanner.h"

#include "mp3/cAudioFormats.h"
#include "mp3/cMp3Reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcMp3, "almanac.mp3", QtWarningMsg)

namespace {

// One file to read: the object a worker fills, and its path as bytes built from the raw entry
// names, passed to open() unchanged.
struct TJob
{
    TMP3File* File;
    QByteArray Path;
};

// A listed entry kept for sorting: Raw is the name as the folder stores it and as openat needs it;
// Name is its decoded form, used for display and for case-blind ordering.
struct TEntry
{
    QString Name;
    QByteArray Raw;
    bool Folder;
};

// The walk: lists every folder once, adds entries where a folder object is
// given (the scanned folder, and its subfolders when recursive) and counts
// the MP3 files everywhere.
class TWalk
{
public:
    TWalk(TMP3Scanner& scanner, bool recursive, TMP3Folder& root) : FScanner(scanner), FRecursive(recursive), FRoot(root) {}

    std::vector<TJob> Jobs;
    int Count = 0;

    // Reads the folder open at fd (closed here); dev is its parent's device.
    void Folder(int fd, const QByteArray& path, TMP3Folder* folder, int depth)
    {
        struct stat st;
        // The (device, inode) pair marks a folder already listed, so a folder reached a second
        // time is not listed again and a cycle cannot recurse without end.
        if (fstat(fd, &st) != 0 || FVisited.contains({quint64(st.st_dev), quint64(st.st_ino)})) {
            close(fd);
            return;
        }
        FVisited.insert({quint64(st.st_dev), quint64(st.st_ino)});
        // On success the DIR owns fd and closedir at the end closes it; every early return closes
        // fd itself.
        DIR* dir = fdopendir(fd);
        if (!dir) {
            close(fd);
            qCWarning(lcMp3, "Cannot read the folder %s: %s", path.constData(), strerror(errno));
            return;
        }
        std::vector<TEntry> entries;
        while (const dirent* e = readdir(dir)) {
            const size_t length = strlen(e->d_name);
            if (e->d_name[0] == '.')  // ".", ".." and hidden entries
                continue;
            bool isFolder = e->d_type == DT_DIR;
            bool isFile = e->d_type == DT_REG;
            if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
                // A link counts only when it names a file; a link to a folder is never followed.
                struct stat target;
                // For DT_LNK the target is stat'ed (flags 0 follows the link), yet isFolder stays
                // false. DT_UNKNOWN comes from file systems that do not fill d_type; there the
                // entry itself is stat'ed without following, so a link seen that way is neither
                // file nor folder and is dropped.
                const int flags = e->d_type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW;
                if (fstatat(dirfd(dir), e->d_name, &target, flags) == 0) {
                    isFile = S_ISREG(target.st_mode);
                    isFolder = e->d_type == DT_UNKNOWN && S_ISDIR(target.st_mode);
                }
            }
            if (!isFolder && !(isFile && TMP3Scanner::IsAudioName(e->d_name, length)))
                continue;
            const QByteArray raw(e->d_name, qsizetype(length));
            const QString name = QFile::decodeName(raw);
            if (QFile::encodeName(name) != raw) {
                // Not valid UTF-8: no path stored for it would open it again.
                const QByteArray full = path + '/' + raw;
                qCWarning(lcMp3, "Left out, its name is not valid UTF-8: %s", full.constData());
                FRoot.Skipped << QString::fromUtf8(full);
                continue;
            }
            entries.push_back({name, raw, isFolder});
        }
        // Entries are sorted only where they become objects; a count-only walk (folder null) needs
        // no order. Example: folders "b" and "A" and files "x.mp3" and "B.mp3" come out as A, b,
        // B.mp3, x.mp3. Names equal but for case fall back to the raw bytes, so the order is
        // total.
        if (folder)
            std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
                if (a.Folder != b.Folder)
                    return a.Folder;
                if (const int c = a.Name.compare(b.Name, Qt::CaseInsensitive))
                    return c < 0;
                return a.Raw < b.Raw;
            });
        for (const TEntry& entry : entries) {
            // A cancel stops the walk between entries; ScanFolder then clears the partial tree.
            if (FScanner.Cancelled())
                break;
            const QByteArray childPath = path + '/' + entry.Raw;
            if (!entry.Folder) {
                // Count grows for every audio file at any depth, even where no object is added, so
                // a non-recursive scan still answers the whole tree's total.
                ++Count;
                if (folder)
                    Jobs.push_back({folder->AddFile(entry.Name), childPath});
                continue;
            }
            TMP3Folder* child = folder ? folder->AddFolder(entry.Name) : nullptr;
            if (child)
                child->Recursive = FRecursive;
            // The subfolder object is added before the depth check, so a folder past MaxDepth
            // still shows up, empty.
            if (depth >= TMP3Scanner::MaxDepth)
                continue;
            // O_NOFOLLOW leaves a name that is now a symlink unfollowed; O_DIRECTORY rejects
            // anything that is no longer a folder.
            const int childFd = openat(dirfd(dir), entry.Raw.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (childFd < 0) {
                qCWarning(lcMp3, "Cannot read the folder %s: %s", childPath.constData(), strerror(errno));
                continue;
            }
            struct stat childStat;
            if (fstat(childFd, &childStat) != 0 || childStat.st_dev != st.st_dev) {  // a mount point
                close(childFd);
                continue;
            }
            // Without recursive, the child object stays empty, but the subtree is still walked
            // with folder null so that Count covers it.
            Folder(childFd, childPath, FRecursive ? child : nullptr, depth + 1);
        }
        closedir(dir);
        FScanner.SetPosition(0);  // pumps the event queue, so Esc reaches the scan
    }

private:
    TMP3Scanner& FScanner;
    bool FRecursive;
    TMP3Folder& FRoot;
    QSet<std::pair<quint64, quint64>> FVisited;
};

// Each worker claims the next 32 jobs with one fetch_add, so no job is read twice and no lock is
// needed. With 70 jobs the claims are 0-31, 32-63 and 64-69; the next claim starts at 96, which is
// at least 70, and returns. stop is checked only between chunks, so after a cancel each worker
// still finishes up to 32 files. The release on done pairs with ScanFolder's acquire loads.
void ReadFiles(std::vector<TJob>& jobs, std::atomic<size_t>& next, std::atomic<size_t>& done,
               const std::atomic<bool>& stop)
{
    constexpr size_t Chunk = 32;
    while (!stop.load(std::memory_order_relaxed)) {
        const size_t first = next.fetch_add(Chunk);
        if (first >= jobs.size())
            return;
        const size_t last = std::min(jobs.size(), first + Chunk);
        for (size_t i = first; i < last; ++i)
            TMP3Scanner::ReadFile(*jobs[i].File, jobs[i].Path);
        done.fetch_add(last - first, std::memory_order_release);
    }
}

} // namespace

TMP3Scanner::TMP3Scanner(QObject* owner) : TProcess(owner) {}

bool TMP3Scanner::IsAudioName(const char* name, size_t length)
{
    return AudioFormats::KindOfName(name, length) != AudioFormats::TKind::None;
}

QString TMP3Scanner::DefaultFolder()
{
    // The desktop's music folder (XDG_MUSIC_DIR of user-dirs.dirs, else ~/Music).
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return !music.isEmpty() && QFileInfo(music).isDir() ? music : QDir::homePath();
}

void TMP3Scanner::ReadFile(TMP3File& file, const QByteArray& path)
{
    const AudioFormats::TKind kind = AudioFormats::KindOfName(path.constData(), size_t(path.size()));
    // Only MP3 files are opened here; other formats are stat'ed by path and handed to
    // AudioFormats::Read with that path.
    const int fd = kind == AudioFormats::TKind::Mp3 ? open(path.constData(), O_RDONLY | O_CLOEXEC) : -1;
    struct stat st;
    // A path that cannot be stat'ed or names no regular file is marked unreadable before Size is
    // set.
    if ((fd < 0 ? stat(path.constData(), &st) : fstat(fd, &st)) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            close(fd);
        file.SetUnreadable();
        return;
    }
    file.Size = st.st_size;
    if (kind != AudioFormats::TKind::Mp3) {
        // No reader knows the file: it says so, and gets no MP3 values.
        if (!AudioFormats::Read(kind, path, file))
            file.SetUnreadable();
        return;
    }
    // An MP3 that could be stat'ed but not opened is still unreadable, though its Size is already
    // set.
    if (fd < 0) {
        file.SetUnreadable();
        return;
    }
    // The descriptor stays open only for this read; TFileSource takes its size from this fstat.
    const Mp3::TInfo info = Mp3::Read(Mp3::TFileSource(fd, st.st_size));
    close(fd);
    file.Version = info.Version;
    file.Layer = info.Layer;
    file.Bitrate = info.Bitrate;
    file.SampleRate = info.SampleRate;
    file.ChannelMode = info.ChannelMode;
    file.DurationMs = info.DurationMs;
    file.Vbr = info.Vbr;
    file.Title = info.Title;
    file.Artist = info.Artist;
    file.Album = info.Album;
    file.Year = info.Year;
    file.Comment = info.Comment;
    file.Track = info.Track;
    file.Genre = info.Genre;
    file.GenreText = info.GenreText;
    file.AlbumArtist = info.AlbumArtist;
    file.TrackTotal = info.TrackTotal;
    file.Disc = info.Disc;
    file.DiscTotal = info.DiscTotal;
    file.Compilation = info.Compilation;
    file.Pictures = info.Pictures;
}

QByteArray TMP3Scanner::ReadPicture(const TMP3File& file)
{
    // encodeName turns the stored QString back into the bytes the walk opened; this round trip
    // holds because the walk kept only names that encode back to their raw bytes.
    const QByteArray path = QFile::encodeName(file.Path);
    const AudioFormats::TKind kind = AudioFormats::KindOfName(path.constData(), size_t(path.size()));
    if (kind != AudioFormats::TKind::Mp3)
        return AudioFormats::ReadPicture(kind, path, Mp3::MaxPicture);
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st;
    QByteArray picture;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        picture = Mp3::ReadPicture(Mp3::TFileSource(fd, st.st_size)).Data;
    close(fd);
    return picture;
}

// FScanning refuses a nested scan, since the walk pumps the event queue; TEnd resets the flag on
// every return path.
int TMP3Scanner::ScanFolder(TMP3Folder* folder, bool recursive)
{
    if (FScanning || !folder)
        return 0;
    FScanning = true;
    struct TEnd
    {
        bool& Flag;
        ~TEnd() { Flag = false; }
    } end{FScanning};
    TRun run(*this);

    // Trailing slashes are dropped so that fileName() sees the last component: "/music/rock/"
    // gives Name "rock". A bare "/" is kept.
    while (folder->Path.size() > 1 && folder->Path.endsWith(u'/'))
        folder->Path.chop(1);
    folder->Name = QFileInfo(folder->Path).fileName();
    folder->Recursive = recursive;
    folder->Clear();

    SetMessage(CountingMessage());
    Max = 0;
    TWalk walk(*this, recursive, *folder);
    const QByteArray path = QFile::encodeName(folder->Path);
    // The scanned folder is opened without O_NOFOLLOW, so a root given as a symlink is followed;
    // only links below it are not.
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        qCWarning(lcMp3, "Cannot read the folder %s: %s", path.constData(), strerror(errno));
    else
        walk.Folder(fd, path, folder, 0);

    if (!Cancelled() && !walk.Jobs.empty()) {
        SetMessage(ReadingMessage());
        // Max switches from 0 (counting) to the number of jobs, so progress runs over the files to
        // read.
        Max = int(walk.Jobs.size());
        std::atomic<size_t> next{0}, done{0};
        std::atomic<bool> stop{false};
        std::vector<std::thread> workers;
        const int threads = std::clamp(ReadThreads, 1, 16);
        for (int i = 0; i < threads; ++i)
            workers.emplace_back(ReadFiles, std::ref(walk.Jobs), std::ref(next), std::ref(done), std::cref(stop));
        // Progress and cancel while the workers read.
        while (done.load(std::memory_order_acquire) < walk.Jobs.size() && !stop) {
            // The calling thread polls every 2 ms instead of blocking on the workers, so
            // SetPosition keeps pumping events and an Esc can set stop. The loop also ends once
            // stop is set, and join then waits for the chunks still in flight.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            SetPosition(int(done.load(std::memory_order_acquire)));
            if (Cancelled())
                stop = true;
        }
        for (std::thread& worker : workers)
            worker.join();
        SetPosition(Max);
    }
    // A cancel in either phase leaves the folder empty, yet the count walked so far is still
    // returned.
    if (Cancelled())
        folder->Clear();
    return walk.Count;
}
