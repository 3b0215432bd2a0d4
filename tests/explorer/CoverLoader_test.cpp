// The icon view's covers without a window: decoded on the worker at icon
// size, cached by file state, missing and broken files answered as no cover,
// and results of a replaced collection dropped.

#include "explorer/cCoverLoader.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QByteArray Jpeg(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Encoded(image);
}

struct CoverLoaderFixture : ::testing::Test
{
    TTempFolder folder;
    TCoverLoader loader{96};
    QSignalSpy ready{&loader, &TCoverLoader::CoverReady};

    // The state of path once every decode has ended.
    TCoverLoader::TState Settled(const QString& path, QImage* image = nullptr)
    {
        EXPECT_TRUE(loader.WaitForDone(10000));
        return loader.Request(path, image);
    }
};

TEST_F(CoverLoaderFixture, DecodesOnTheWorkerAtIconSizeAndKeepsTheCover)
{
    const QString path = folder.Write(QStringLiteral("wide.jpg"), Jpeg({400, 200}, Qt::darkRed));
    QImage cover;
    EXPECT_EQ(loader.Request(path, &cover), TCoverLoader::Pending);
    EXPECT_TRUE(cover.isNull());
    EXPECT_EQ(loader.Request(path), TCoverLoader::Pending);  // asked again while decoding: one decode
    EXPECT_EQ(Settled(path, &cover), TCoverLoader::Ready);
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(0).toString(), path);
    EXPECT_EQ(cover.size(), QSize(96, 48));
    EXPECT_GT(QColor(cover.pixel(48, 24)).red(), 100);
    EXPECT_EQ(loader.Cache().Count(), 1);
}

TEST(CoverDecode, FitsAnyPictureIntoTheSquare)
{
    TTempFolder folder;
    const QString square = folder.Write(QStringLiteral("square.jpg"), Jpeg({1000, 1000}, Qt::darkGreen));
    const QString tall = folder.Write(QStringLiteral("tall.png"), [] {
        QImage image(20, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return Encoded(image, "PNG");
    }());
    // 1000 x 1000 is more than 64 icons of 8 px even at 1/8: read at the reader's own bound.
    EXPECT_EQ(TCoverLoader::Decode(square, 8).size(), QSize(8, 8));
    EXPECT_EQ(TCoverLoader::Decode(square, 96).size(), QSize(96, 96));
    EXPECT_EQ(TCoverLoader::Decode(tall, 96).size(), QSize(48, 96));  // small ones grow to the square
    EXPECT_TRUE(TCoverLoader::Decode(square, 0).isNull());
}

TEST_F(CoverLoaderFixture, MissingAndBrokenFilesHaveNoCover)
{
    const QByteArray good = Jpeg({200, 200}, Qt::blue);
    const struct { const char* name; QByteArray bytes; } broken[] = {
        {"truncated.jpg", good.left(good.size() * 2 / 3)},
        {"garbage.jpg", QByteArray("\xFF\xD8\xFF garbage", 12)},
        {"empty.png", QByteArray()},
        {"text.jpg", QByteArray("not a picture at all")},
    };
    EXPECT_EQ(loader.Request(QString()), TCoverLoader::NoCover);
    EXPECT_EQ(loader.Request(folder.Path(QStringLiteral("missing.jpg"))), TCoverLoader::NoCover);
    EXPECT_EQ(loader.Request(folder.Root()), TCoverLoader::NoCover);  // a folder
    for (const auto& b : broken) {
        const QString path = folder.Write(QString::fromLatin1(b.name), b.bytes);
        loader.Request(path);
        EXPECT_EQ(Settled(path), TCoverLoader::NoCover) << b.name;
    }
    EXPECT_EQ(ready.count(), 0);  // nothing to draw again
    // A broken file is remembered as such: asking again decodes nothing.
    for (const auto& b : broken)
        EXPECT_EQ(loader.Request(folder.Path(QString::fromLatin1(b.name))), TCoverLoader::NoCover);
    EXPECT_TRUE(loader.WaitForDone(10000));
    EXPECT_EQ(ready.count(), 0);
    EXPECT_EQ(loader.Cache().Count(), int(std::size(broken)));
}

TEST_F(CoverLoaderFixture, AChangedFileIsDecodedAgain)
{
    const QString path = folder.Write(QStringLiteral("cover.jpg"), Jpeg({200, 200}, Qt::red));
    loader.Request(path);
    QImage cover;
    ASSERT_EQ(Settled(path, &cover), TCoverLoader::Ready);
    EXPECT_EQ(cover.size(), QSize(96, 96));

    // Replaced by a taller picture; the time is set apart so that the change shows
    // even where the file system keeps whole seconds.
    folder.Write(QStringLiteral("cover.jpg"), Jpeg({100, 200}, Qt::green));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(loader.Request(path), TCoverLoader::Pending);
    ASSERT_EQ(Settled(path, &cover), TCoverLoader::Ready);
    EXPECT_EQ(cover.size(), QSize(48, 96));

    // A file that breaks falls back to no cover.
    folder.Write(QStringLiteral("cover.jpg"), "broken");
    EXPECT_EQ(loader.Request(path), TCoverLoader::Pending);
    EXPECT_EQ(Settled(path), TCoverLoader::NoCover);
}

TEST_F(CoverLoaderFixture, ResultsForAReplacedCollectionAreDropped)
{
    const QString path = folder.Write(QStringLiteral("cover.jpg"), Jpeg({300, 300}, Qt::gray));
    ASSERT_EQ(loader.Request(path), TCoverLoader::Pending);
    loader.DropPending();
    EXPECT_TRUE(loader.WaitForDone(10000));
    EXPECT_EQ(ready.count(), 0);
    EXPECT_EQ(loader.Cache().Count(), 0);
    // The new collection asks again and gets it.
    EXPECT_EQ(loader.Request(path), TCoverLoader::Pending);
    EXPECT_EQ(Settled(path), TCoverLoader::Ready);
    EXPECT_EQ(ready.count(), 1);
}

TEST(CoverCache, KeepsTheMostRecentlyUsedWithinItsBounds)
{
    const QImage cover(96, 96, QImage::Format_ARGB32_Premultiplied);
    const qint64 oneCover = cover.sizeInBytes();
    TCoverCache byCount(3, oneCover * 100);
    for (const char* key : {"a", "b", "c"})
        byCount.Insert(QString::fromLatin1(key), cover);
    EXPECT_NE(byCount.Find(QStringLiteral("a")), nullptr);  // a is now the most recent
    byCount.Insert(QStringLiteral("d"), cover);
    EXPECT_EQ(byCount.Count(), 3);
    EXPECT_EQ(byCount.Find(QStringLiteral("b")), nullptr);
    for (const char* key : {"a", "c", "d"})
        EXPECT_NE(byCount.Find(QString::fromLatin1(key)), nullptr) << key;

    TCoverCache byBytes(100, oneCover * 5 / 2);
    for (const char* key : {"a", "b", "c", "d"})
        byBytes.Insert(QString::fromLatin1(key), cover);
    EXPECT_EQ(byBytes.Count(), 2);
    EXPECT_LE(byBytes.Bytes(), oneCover * 5 / 2);
    byBytes.Insert(QStringLiteral("d"), QImage());  // replacing an entry keeps the count right
    EXPECT_EQ(byBytes.Count(), 2);

    EXPECT_NE(TCoverCache::Key(QStringLiteral("/c.jpg"), QDateTime::fromSecsSinceEpoch(1), 10),
              TCoverCache::Key(QStringLiteral("/c.jpg"), QDateTime::fromSecsSinceEpoch(2), 10));
}

} // namespace
