// The explorer's Add and Edit open the album editor.

#include "editors/fAlbum.h"
#include "explorer/MainWindowFixture.h"
#include "explorer/cExplorerCommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

struct ExplorerEditingFixture : TMainWindowBase
{
    ExplorerEditingFixture() { ShowWindow(); }

    // Runs steps in the album editor once the explorer has opened it.
    static void InEditor(const std::function<void(TfmAlbum&)>& steps)
    {
        QTimer::singleShot(0, [steps] {
            auto* dialog = qobject_cast<TfmAlbum*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
        });
    }
};

TEST_F(ExplorerEditingFixture, AddAndEditThroughTheAlbumEditor)
{
    TAlbumList& albums = *window->Root()->Albums();
    const int count = albums.Count();
    InEditor([](TfmAlbum& d) { d.btCancel->click(); });
    EXPECT_FALSE(window->Commands().AddItem());
    EXPECT_EQ(albums.Count(), count);

    InEditor([](TfmAlbum& d) {
        EXPECT_TRUE(d.windowTitle().startsWith(QStringLiteral("Add Album")));
        d.edTitle->setText(QStringLiteral("Wheels of Fire"));
        d.btOk->click();
    });
    ASSERT_TRUE(window->Commands().AddItem());
    ASSERT_EQ(albums.Count(), count + 1);
    TAlbum* added = albums.Album(count);
    EXPECT_EQ(added->Title, QStringLiteral("Wheels of Fire"));
    EXPECT_EQ(added->DiscCount(), 1);

    // Edit works on a copy: unchanged is no commit, a change takes the copy's place.
    ASSERT_EQ(window->View().CurrentItem(), added);  // the new album is selected
    InEditor([](TfmAlbum& d) { d.btOk->click(); });
    EXPECT_FALSE(window->Commands().EditItem());
    InEditor([](TfmAlbum& d) {
        d.edTitle->setText(QStringLiteral("Wheels of Fire (Deluxe)"));
        d.btOk->click();
    });
    ASSERT_TRUE(window->Commands().EditItem());
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(path));
    ASSERT_EQ(saved.Albums()->Count(), count + 1);
    bool found = false;
    for (int i = 0; i < saved.Albums()->Count(); ++i)
        found = found || saved.Album(i)->Title == QLatin1String("Wheels of Fire (Deluxe)");
    EXPECT_TRUE(found);
}

} // namespace
