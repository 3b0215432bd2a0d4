// Importing another collection and switching the filter, through the view
// model with the scripted port.

#include "ExplorerFixture.h"
#include "Music/cMusicPrefs.h"
#include "explorer/cExplorerCommands.h"

#include <QFile>

namespace {

struct ImportFixture : ExplorerViewFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TExplorerCommands cmd{view};
    QString path = folder.Path(QStringLiteral("mine.mua"));

    ImportFixture()
    {
        prefs.DataFolder = folder.Path(QString());
        // The queued path is the answer the scripted picker gives SaveAs, so each test starts from
        // a collection already written to mine.mua; clearing the calls afterwards keeps that save
        // out of what the tests check.
        ui.QueuePath(path);
        EXPECT_TRUE(cmd.SaveAs());
        ui.ClearCalls();
    }
    static QStringList Titles(const TMusicRoot& r)
    {
        QStringList out;
        for (int i = 0; i < r.Albums()->Count(); ++i)
            out << r.Album(i)->Title;
        return out;
    }
    // Reloads from disk, so a check through it sees what was written rather than the collection in
    // memory.
    QStringList TitlesInFile() const
    {
        TMusicRoot saved;
        EXPECT_TRUE(saved.LoadFromFile(path));
        return Titles(saved);
    }
};

TEST_F(ImportFixture, ImportMergesTheOtherFileAndSaves)
{
    // Another collection with one album.
    const QString otherPath = folder.Path(QStringLiteral("other.mua"));
    {
        TMusicRoot other;
        auto* a = static_cast<TAlbum*>(other.MainList->AddNew());
        a->Title = QStringLiteral("Hot Rats");
        a->Artist = other.LookupListByID(MusicField::Artist)->FindOrAdd(QStringLiteral("Zappa"));
        other.SaveToFile(otherPath);
    }
    // Bytes that are no collection, for the case where the picked file cannot be read.
    const QByteArray bad("not a collection");
    QFile badFile(folder.Path(QStringLiteral("bad.mua")));
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write(bad);
    badFile.close();

    struct Case
    {
        const char* name;
        QString picked;  // empty: the picker cancelled
        bool merged;
    };
    const Case cases[] = {
        {"picker cancelled", QString(), false},
        {"unreadable file", badFile.fileName(), false},
        {"other collection", otherPath, true},
    };
    // Taken once: the cases run in order, so the cancelled and unreadable picks must leave both
    // the collection and the file as they were before the merge adds "Hot Rats" after the existing
    // titles.
    const QStringList before = Titles(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.QueuePath(c.picked);
        EXPECT_EQ(cmd.ImportOtherCollection(), c.merged);
        const QStringList expected = c.merged ? before + QStringList{"Hot Rats"} : before;
        EXPECT_EQ(Titles(root), expected);
        EXPECT_EQ(TitlesInFile(), expected);
        // Whether or not anything merged, the list is rebuilt and the selection is back on the
        // root.
        EXPECT_TRUE(view.ListReady);
        EXPECT_EQ(view.SelectedNode(), view.RootNode());
    }
    // The merged album's artist is one of this collection's folders.
    EXPECT_TRUE(Captions(view.RootNode()).contains("Zappa"));
}

TEST_F(ImportFixture, FilterSwitchTurnsTheConditionsOnAndOff)
{
    // The saved bytes are kept so the end of the test can show that toggling never rewrote the
    // file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    EXPECT_FALSE(cmd.ToggleFilter());  // no condition: nothing to switch
    auto condition = std::make_unique<TStringFilterField>(&F(MusicField::Title));
    condition->SearchText = "Road";
    view.ItemFilter.AddCondition(std::move(condition));
    // The condition is added switched off, so the first toggle turns it on; with "Road" only Abbey
    // Road matches, leaving the single Beatles folder.
    view.ItemFilter.Enabled = false;
    view.FilterChanged();
    Select(Folder(cream));

    EXPECT_TRUE(cmd.ToggleFilter());
    EXPECT_TRUE(ActionStates(view).EnableFilterChecked);
    EXPECT_EQ(Captions(view.RootNode()), QStringList{"Beatles"});
    // The Cream folder selected before is filtered away, so the selection falls back to the root.
    EXPECT_EQ(view.SelectedNode(), view.RootNode());

    EXPECT_TRUE(cmd.ToggleFilter());
    EXPECT_FALSE(ActionStates(view).EnableFilterChecked);
    EXPECT_EQ(Captions(view.RootNode()).size(), 4);
    // Switching the filter is a matter of the view: the file is not written.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
}

} // namespace
