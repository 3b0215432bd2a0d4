// The image lists in the program's resources: every number the items and the
// view ask for has a picture of the right size, and album nodes carry the
// in-collection mark before their image.

#include "ExplorerFixture.h"
#include "Music/cMusicPrefs.h"
#include "Music/cSampleCollection.h"
#include "explorer/fExplorerModels.h"
#include "explorer/fMain.h"
#include "shell/dGlobal.h"

#include <QAction>
#include <QTreeView>

TEST(ExplorerImages, EveryImageNumberHasAPicture)
{
    // Small: sort markers, folders, root, [None], header, track, sub-track, the formats.
    for (int i = 0; i <= 64; ++i)
        EXPECT_EQ(TdmGlobal::Image(i).availableSizes().value(0), QSize(16, 16)) << i;
    // Large: numbered by the items as small / 2 - 1.
    for (int small : {2, 4, 5, 7, 9, 11, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57, 61})
        EXPECT_EQ(TdmGlobal::Image(small / 2 - 1, true).availableSizes().value(0), QSize(32, 32)) << small;
    EXPECT_TRUE(TdmGlobal::Image(65).isNull());
    // The tool bar image list: the actions' pictures 0 to 39.
    for (int i = 0; i <= 39; ++i)
        EXPECT_EQ(TdmGlobal::ToolImage(i).availableSizes().value(0), QSize(16, 16)) << i;
    EXPECT_TRUE(TdmGlobal::ToolImage(40).isNull());
    EXPECT_TRUE(TdmGlobal::ToolImage(-1).isNull());
    EXPECT_EQ(TdmGlobal::StateImage(1).size(), QSize(9, 16));
    EXPECT_EQ(TdmGlobal::StateImage(2).size(), QSize(9, 16));
    EXPECT_TRUE(TdmGlobal::StateImage(0).isNull());
}

struct TreeImagesFixture : ExplorerFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};

    // The decoration of the first album node under the first folder.
    QIcon AlbumIcon()
    {
        const QString path = folder.Path(QStringLiteral("images.mua"));
        root.SaveToFile(path);
        TfmMain window(store);
        window.RegisterOnClose = false;
        EXPECT_TRUE(window.OpenCollection(path));
        window.OpenView();
        auto* tree = window.findChild<QTreeView*>("tvMain");
        const QModelIndex folderIndex = tree->model()->index(1, 0, tree->model()->index(0, 0));
        tree->expand(folderIndex);
        return tree->model()->index(0, 0, folderIndex).data(Qt::DecorationRole).value<QIcon>();
    }
};

TEST_F(TreeImagesFixture, AlbumNodesShowTheInCollectionMarkWhenTheSettingIsOn)
{
    EXPECT_EQ(AlbumIcon().availableSizes(QIcon::Normal).value(0), QSize(25, 16));
    EXPECT_EQ(AlbumIcon().availableSizes(QIcon::Selected).value(0), QSize(25, 16));
    prefs.ShowInCollectionIndicator = false;
    EXPECT_EQ(AlbumIcon().availableSizes(QIcon::Normal).value(0), QSize(16, 16));
}

TEST_F(TreeImagesFixture, AlbumThumbnailsFollowTheLargeImageList)
{
    TMusicRoot generated;
    GenerateCollection(generated, {.Albums = 4, .TracksPerAlbum = 1, .Artists = 2, .Thumbnails = true});
    const QString path = folder.Path(QStringLiteral("thumbs.mua"));
    generated.SaveToFile(path);

    TfmMain window(store);
    window.RegisterOnClose = false;
    ASSERT_TRUE(window.OpenCollection(path));
    // Thumbnails are the large images of an album list shown as icons.
    window.OpenView();
    window.MusicView().SetFolderField(nullptr);
    window.Action(QStringLiteral("acIconView"))->trigger();
    const TAlbum* withThumbnail = nullptr;
    const TAlbum* without = nullptr;
    for (int i = 0; i < window.Root()->Albums()->Count(); ++i) {
        const TAlbum* a = window.Root()->Album(i);
        (a->ThumbnailIndex > 0 ? withThumbnail : without) = a;
    }
    ASSERT_TRUE(withThumbnail && without);
    // Thumbnails never take the number of a built-in picture.
    EXPECT_GE(withThumbnail->GetLargeImageIndex(), TfmMainBase::LargeImageCount);
    const QImage shown = window.ListImage(withThumbnail->GetLargeImageIndex(), true).pixmap(32, 32).toImage();
    const QImage thumbnail = withThumbnail->GetThumbnail();
    ASSERT_EQ(shown.size(), QSize(32, 32));
    EXPECT_EQ(shown.pixel(5, 7), thumbnail.pixel(5, 7));
    EXPECT_EQ(shown.pixel(30, 20), thumbnail.pixel(30, 20));
    // An album without one shows its format's picture.
    EXPECT_EQ(window.ListImage(without->GetLargeImageIndex(), true).cacheKey(),
              TdmGlobal::Image(without->GetLargeImageIndex(), true).cacheKey());
}
