// The icon view of the main window offscreen: albums show their covers at
// 96 px once decoded, what they showed before until then, and keep that
// when the cover file is missing or broken.

#include "MainWindowFixture.h"
#include "Music/cMusicPrefs.h"
#include "Music/cSampleCollection.h"
#include "editors/cCoverPicture.h"
#include "explorer/cCoverLoader.h"
#include "explorer/fExplorerModels.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>

namespace {

struct IconViewFixture : TMainWindowBase
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    QListView* icons = nullptr;
    TCoverLoader* loader = nullptr;

    IconViewFixture()
    {
        prefs.CoversFolder = folder.Root();
        WriteCover("arrival.jpg", {300, 300});
        folder.Write(QStringLiteral("broken.jpg"), "not a picture");
        arrival->CoverFile = QStringLiteral("arrival.jpg");
        abbeyRoad->CoverFile = QStringLiteral("missing.jpg");
        disraeli->CoverFile = QStringLiteral("broken.jpg");
        ShowWindow();
        window->MusicView().SetFolderField(nullptr);
        icons = window->findChild<QListView*>(QStringLiteral("lvMainIcons"));
        loader = window->findChild<TCoverLoader*>();
        window->Action(QStringLiteral("acIconView"))->trigger();
    }
    int RowOf(const TAlbum* album) const
    {
        for (int row = 0; row < window->View().RowCount(); ++row)
            if (static_cast<TAlbum*>(window->View().RowObject(row))->Title == album->Title)
                return row;
        return -1;
    }
    QVariant Picture(int row) const
    {
        return window->ListModel()->data(window->ListModel()->index(row, 0), Qt::DecorationRole);
    }
};

TEST_F(IconViewFixture, CoversArriveInTheirOwnItemsAndBrokenOnesKeepTheirImage)
{
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(icons->isVisible());
    EXPECT_EQ(icons->iconSize(), QSize(96, 96));
    const int row = RowOf(arrival);
    ASSERT_EQ(window->View().RowCount(), 4);
    ASSERT_GE(row, 0);
    QSignalSpy changed(window->ListModel(), &QAbstractItemModel::dataChanged);

    icons->grab();  // the view paints and asks for every item's picture
    EXPECT_EQ(Picture(row).typeId(), QMetaType::QIcon);  // the album's image until the cover is there
    ASSERT_TRUE(loader->WaitForDone(10000));
    // Only the item of the decoded cover is drawn again.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), row);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), row);
    const QVariant cover = Picture(row);
    ASSERT_EQ(cover.typeId(), QMetaType::QPixmap);
    EXPECT_EQ(cover.value<QPixmap>().size(), QSize(96, 96));
    // The others keep their image, on a square of the cover's size so that the captions line up.
    for (const TAlbum* other : {abbeyRoad, disraeli, unknown}) {
        const QVariant image = Picture(RowOf(other));
        ASSERT_EQ(image.typeId(), QMetaType::QIcon) << other->Title.toStdString();
        EXPECT_EQ(image.value<QIcon>().actualSize(QSize(96, 96)), QSize(96, 96));
    }

    // The details view keeps its small images.
    window->Action(QStringLiteral("acListView"))->trigger();
    EXPECT_EQ(Picture(row).typeId(), QMetaType::QIcon);
}

TEST_F(IconViewFixture, CoversOfACollectionReplacedMeanwhileAreDropped)
{
    ASSERT_NE(loader, nullptr);
    const QString other = folder.Path(QStringLiteral("other.mua"));
    root.SaveToFile(other);
    QSignalSpy ready(loader, &TCoverLoader::CoverReady);
    icons->grab();
    ASSERT_TRUE(window->OpenCollection(other));
    ASSERT_TRUE(loader->WaitForDone(10000));
    EXPECT_EQ(ready.count(), 0);
    // The new collection's view asks again.
    icons->grab();
    ASSERT_TRUE(loader->WaitForDone(10000));
    EXPECT_EQ(ready.count(), 1);
}

// Writes a small collection whose albums have JPEG covers (one cover file
// missing, two albums without one) to the file named by
// ALMANAC_ICON_COLLECTION, the covers beside it, for tools/screenshot.sh
// icons (docs/screenshots/icon-view.png); skipped without it.
struct IconViewScreenshot : MusicFixture
{
};

TEST_F(IconViewScreenshot, WritesACollectionWithCovers)
{
    const QString out = qEnvironmentVariable("ALMANAC_ICON_COLLECTION");
    if (out.isEmpty())
        GTEST_SKIP() << "set ALMANAC_ICON_COLLECTION to a file name";
    TSampleCollectionOptions options;
    options.Albums = 24;
    options.TracksPerAlbum = 6;
    options.Artists = 12;
    options.Thumbnails = true;
    GenerateCollection(root, options);
    const QDir covers = QFileInfo(out).dir();
    for (int i = 0; i < root.MainList->Count(); ++i) {
        TAlbum* album = root.Album(i);
        if (i % 11 == 5)
            continue;  // no cover: the thumbnail shows
        const QString name = covers.filePath(QStringLiteral("cover%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        album->CoverFile = name;
        if (i == 20)
            continue;  // a cover file that is gone
        QImage image(480, 480, QImage::Format_RGB32);
        QPainter p(&image);
        const int hue = (i * 47) % 360;
        QLinearGradient gradient(0, 0, 480, 480);
        gradient.setColorAt(0, QColor::fromHsv(hue, 150, 235));
        gradient.setColorAt(1, QColor::fromHsv((hue + 140) % 360, 220, 70));
        p.fillRect(image.rect(), gradient);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv((hue + 60) % 360, 90, 250, 170));
        p.drawEllipse(QPoint(150 + (i * 37) % 180, 150 + (i * 53) % 180), 70 + i % 5 * 15, 70 + i % 5 * 15);
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setPixelSize(54);
        font.setBold(true);
        p.setFont(font);
        p.drawText(image.rect().adjusted(24, 24, -24, -24), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                   album->Title);
        p.end();
        ASSERT_TRUE(image.save(name, "JPG", 88));
        album->SetThumbnail(CoverPicture::MakeThumbnail(image));
    }
    ASSERT_TRUE(root.SaveToFile(out));
}

} // namespace
