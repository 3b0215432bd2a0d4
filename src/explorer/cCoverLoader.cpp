#include "explorer/cCoverLoader.h"

#include "editors/cCoverPicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

// ---------------------------------------------------------------- cache

TCoverCache::TCoverCache(int maxEntries, qint64 maxBytes) : FMaxEntries(maxEntries), FMaxBytes(maxBytes) {}

QString TCoverCache::Key(const QString& path, const QDateTime& modified, qint64 size)
{
    return QStringLiteral("%1\n%2\n%3").arg(path).arg(modified.toMSecsSinceEpoch()).arg(size);
}

const QImage* TCoverCache::Find(const QString& key)
{
    const auto it = FIndex.constFind(key);
    if (it == FIndex.constEnd())
        return nullptr;
    FEntries.splice(FEntries.begin(), FEntries, *it);
    return &FEntries.front().Image;
}

void TCoverCache::Insert(const QString& key, const QImage& image)
{
    if (const auto it = FIndex.constFind(key); it != FIndex.constEnd()) {
        FBytes -= (*it)->Bytes;
        FEntries.erase(*it);
    }
    const qint64 bytes = image.sizeInBytes() + key.size() * qint64(sizeof(QChar)) + 64;
    FEntries.push_front({key, image, bytes});
    FIndex.insert(key, FEntries.begin());
    FBytes += bytes;
    Trim();
}

void TCoverCache::Trim()
{
    while (!FEntries.empty() && (int(FEntries.size()) > FMaxEntries || FBytes > FMaxBytes)) {
        FBytes -= FEntries.back().Bytes;
        FIndex.remove(FEntries.back().Key);
        FEntries.pop_back();
    }
}

// ---------------------------------------------------------------- loader

TCoverLoader::TCoverLoader(int side, QObject* parent)
    : QObject(parent), FSide(side), FCache(MaxEntries, MaxBytes)
{
    // The workers leave a core to the user-interface thread (one on two cores, two at most).
    FPool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
}

TCoverLoader::~TCoverLoader()
{
    FPool.clear();
    FPool.waitForDone();
}

QImage TCoverLoader::Decode(const QString& path, int side)
{
    if (side <= 0)
        return {};
    // Read near the icon's size (a JPEG at 1/2 to 1/8 of its own): a large
    // cover costs little more than a small one.
    const qint64 enough = std::min(qint64(side) * side * 64, CoverPicture::MaxDecodedPixels);
    CoverPicture::TLoaded loaded = CoverPicture::Load(path, enough);
    // One too large for that even at 1/8 is read within the reader's own bound.
    if (loaded.Status == CoverPicture::TLoaded::LoadError && enough < CoverPicture::MaxDecodedPixels)
        loaded = CoverPicture::Load(path, CoverPicture::MaxDecodedPixels);
    if (loaded.Image.isNull())
        return {};
    return loaded.Image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TCoverLoader::TState TCoverLoader::Request(const QString& path, QImage* image)
{
    if (path.isEmpty())
        return NoCover;
    const QFileInfo info(path);
    if (!info.isFile())
        return NoCover;
    const QString key = TCoverCache::Key(path, info.lastModified(), info.size());
    if (const QImage* cached = FCache.Find(key)) {
        if (cached->isNull())
            return NoCover;
        if (image)
            *image = *cached;
        return Ready;
    }
    if (const auto it = FPending.constFind(key); it != FPending.constEnd()) {
        (*it)->LastAsked = FAsked.load();
        return Pending;
    }
    auto job = std::make_shared<TJob>();
    job->Path = path;
    job->Key = key;
    const quint64 serial = ++FAsked;
    job->LastAsked = serial;
    FPending.insert(key, job);
    // The newest first: what the view shows now comes before what it showed a moment ago.
    FPool.start(
        [this, job] {
            const bool skipped = FAsked.load() - job->LastAsked.load() > MaxBacklog;
            const QImage image = skipped ? QImage() : Decode(job->Path, FSide);
            QMetaObject::invokeMethod(this, [this, job, image, skipped] { Finished(job, image, skipped); },
                                      Qt::QueuedConnection);
        },
        int(serial & 0x3FFFFFFF));
    return Pending;
}

void TCoverLoader::Finished(const std::shared_ptr<TJob>& job, const QImage& image, bool skipped)
{
    // A job no longer pending belongs to a collection that was replaced.
    const auto it = FPending.constFind(job->Key);
    if (it == FPending.constEnd() || *it != job)
        return;
    FPending.erase(it);
    if (skipped)
        return;
    FCache.Insert(job->Key, image);
    // A file that does not decode keeps what the view shows already.
    if (!image.isNull())
        emit CoverReady(job->Path);
}

void TCoverLoader::DropPending()
{
    FPool.clear();
    FPending.clear();
}

bool TCoverLoader::WaitForDone(int ms)
{
    const bool done = FPool.waitForDone(ms);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return done && FPending.isEmpty();
}
