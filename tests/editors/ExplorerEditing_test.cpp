// The explorer's Add and Edit open the album editor.

#include "editors/fAlbum.h"
#include "explorer/MainWindowFixture.h"
#include "explorer/cExplorerCommands.h"

#include <QApplication>
#include <QFile>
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
        // The single shot runs once the event loop spins, which happens inside the modal editor's
        // exec. InEditor must therefore be called before the command that opens the editor. A
        // failing ASSERT returns only from this lambda.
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
    // Cancel makes AddItem return false and leaves the album count unchanged.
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
    // A confirmed add appends the album, so it sits at index count and has one disc.
    TAlbum* added = albums.Album(count);
    EXPECT_EQ(added->Title, QStringLiteral("Wheels of Fire"));
    EXPECT_EQ(added->DiscCount(), 1);

    // Edit works on a copy: unchanged is no commit, a change takes the copy's place.
    ASSERT_EQ(window->View().CurrentItem(), added);  // the new album is selected
    // Confirming without a change makes EditItem return false.
    InEditor([](TfmAlbum& d) { d.btOk->click(); });
    EXPECT_FALSE(window->Commands().EditItem());
    InEditor([](TfmAlbum& d) {
        d.edTitle->setText(QStringLiteral("Wheels of Fire (Deluxe)"));
        d.btOk->click();
    });
    // A changed edit returns true and saves. Reloading the file shows what was written.
    ASSERT_TRUE(window->Commands().EditItem());
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(path));
    ASSERT_EQ(saved.Albums()->Count(), count + 1);
    bool found = false;
    // Every saved album is searched, so nothing depends on the album order in the file.
    for (int i = 0; i < saved.Albums()->Count(); ++i)
        found = found || saved.Album(i)->Title == QLatin1String("Wheels of Fire (Deluxe)");
    EXPECT_TRUE(found);
}

// Every stored value survives an edit: the disc database's genre numbers of
// the album, its discs and tracks, which no control shows, among them.
struct ExplorerEditKeepsValues : TMainWindowBase
{
    ExplorerEditKeepsValues()
    {
        // These genre ids and the CDDB id have no control in the editor. They are set before
        // ShowWindow so the window starts with them.
        abbeyRoad->SetGenreId(17);
        abbeyRoad->SetGenre2Id(4);
        abbeyRoad->Disc(0)->SetGenreId(17);
        abbeyRoad->Disc(0)->CddbId = 0x7a0b2c0d;
        abbeyRoad->Disc(0)->Tracks[0]->SetGenreId(9);
        abbeyRoad->Disc(0)->Tracks[1]->SetGenre2Id(3);
        ShowWindow();
    }
    static QByteArray Bytes(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened reads as empty. The test rules that out for the baseline.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ExplorerEditKeepsValues, AnEditChangedBackSavesTheFileAsItWas)
{
    // Saving first makes the file on disk the baseline that the two edits must restore byte for
    // byte.
    ASSERT_TRUE(window->Commands().Save());
    const QByteArray before = Bytes(path);
    ASSERT_FALSE(before.isEmpty());
    TMusicExplorerView& view = window->MusicView();
    view.SetFolderField(nullptr);
    // Selects every row whose title starts with "Abbey Road", so the last such row wins. The
    // prefix test still matches after the rename to "(Remaster)".
    const auto selectAbbeyRoad = [&] {
        for (int row = 0; row < view.RowCount(); ++row)
            if (auto* a = dynamic_cast<TAlbum*>(view.RowObject(row)); a && a->Title.startsWith(QLatin1String("Abbey Road")))
                view.SetSelectedRow(row);
        auto* current = dynamic_cast<TAlbum*>(view.CurrentItem());
        return current && current->Title.startsWith(QLatin1String("Abbey Road"));
    };
    // Each edit changes the title, so both calls of EditItem must return true and save. The second
    // restores the first name.
    for (const char* title : {"Abbey Road (Remaster)", "Abbey Road"}) {
        ASSERT_TRUE(selectAbbeyRoad()) << title;
        ExplorerEditingFixture::InEditor([title](TfmAlbum& d) {
            d.edTitle->setText(QString::fromLatin1(title));
            d.btOk->click();
        });
        ASSERT_TRUE(window->Commands().EditItem()) << title;
    }
    EXPECT_EQ(Bytes(path), before);
    TMusicRoot saved;
    ASSERT_TRUE(saved.LoadFromFile(path));
    // The reloaded album must still carry the genre ids that no control showed.
    for (int i = 0; i < saved.Albums()->Count(); ++i)
        if (TAlbum* a = saved.Album(i); a->Title == QLatin1String("Abbey Road")) {
            EXPECT_EQ(a->GenreId(), 17);
            EXPECT_EQ(a->Genre2Id(), 4);
            EXPECT_EQ(a->Disc(0)->GenreId(), 17);
            EXPECT_EQ(a->Disc(0)->Tracks[0]->GenreId(), 9);
            EXPECT_EQ(a->Disc(0)->Tracks[1]->Genre2Id(), 3);
        }
}

} // namespace
