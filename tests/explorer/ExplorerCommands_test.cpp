// The explorer's commands driven through the view model and the scripted port.

#include "ExplorerFixture.h"
#include "Music/cMusicPrefs.h"
#include "explorer/cExplorerCommands.h"
#include "platform/cPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Fixture that drives TExplorerCommands over the fixture's view. Preferences are kept in a
// temporary ini file, and the item editor is scripted: editing, when set, changes the item, and
// commitEdit is the editor's answer.
struct CommandsFixture : ExplorerViewFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TExplorerCommands cmd{view};
    bool commitEdit = true;
    std::function<void(TDataItem&)> editing;

    CommandsFixture()
    {
        prefs.DataFolder = folder.Path(QString());
        // The int argument of the editor is ignored here; the answer decides whether the edit is
        // committed or cancelled.
        cmd.EditItemDialog = [this](TDataItem& item, int) {
            if (editing)
                editing(item);
            return commitEdit;
        };
        view.SetFolderField(nullptr);  // the root lists every album
    }
    QString Path(const char* name) const { return folder.Path(QString::fromUtf8(name)); }
    // The calls of the save itself are cleared, so later checks of Kinds or messages see only what
    // the test triggers.
    void SaveAs(const char* name)
    {
        ui.QueuePath(Path(name));
        ASSERT_TRUE(cmd.SaveAs());
        ui.ClearCalls();
    }
    // Answers -1 when the object is on no row of the current list.
    int RowOf(const TDataObject* object) const
    {
        for (int r = 0; r < view.RowCount(); ++r)
            if (view.RowObject(r) == object)
                return r;
        return -1;
    }
    void SelectAlbum(const TDataObject* album)
    {
        // The root is selected first so that the rows list albums; a missing album fails the test.
        view.SelectNode(view.RootNode());
        const int row = RowOf(album);
        ASSERT_GE(row, 0);
        view.SetSelectedRow(row);
    }
    // The album titles of the file, in file order.
    QStringList TitlesInFile(const QString& path) const
    {
        // The file is loaded into a separate root, so the shown collection is untouched; a failed
        // load is reported and gives an empty list.
        TMusicRoot other;
        EXPECT_TRUE(other.LoadFromFile(path));
        QStringList out;
        for (int i = 0; i < other.Albums()->Count(); ++i)
            out << other.Album(i)->Title;
        return out;
    }
    QStringList Titles() const
    {
        QStringList out;
        for (int i = 0; i < root.Albums()->Count(); ++i)
            out << root.Album(i)->Title;
        return out;
    }
    QStringList Kinds() const
    {
        QStringList out;
        // Kinds of all scripted calls in order, such as "YesNoCancel", "SaveFile" and "OpenFile".
        for (const auto& c : ui.Calls())
            out << c.Kind;
        return out;
    }
};

} // namespace

TEST_F(CommandsFixture, SaveGoesToTheFileOrAsksForOne)
{
    // Unnamed: Save asks for a file; a name without extension gets ".mua".
    ui.QueuePath(Path("mine"));
    EXPECT_TRUE(cmd.Save());
    // "mine" has no extension, so ".mua" is added, and the preference for the current database
    // follows the new name.
    EXPECT_EQ(root.FileName, Path("mine.mua"));
    EXPECT_EQ(prefs.CurrentDatabase, root.FileName);
    EXPECT_EQ(Kinds(), QStringList{"SaveFile"});

    // Named: saved without asking.
    ui.ClearCalls();
    EXPECT_TRUE(cmd.Save());
    EXPECT_TRUE(ui.Calls().empty());

    // The installed demonstration collection is never overwritten.
    const QString demo = Paths::DataRoot() + QStringLiteral("Data/demo.mua");
    // After SaveAs to the demonstration path, Save asks for another file instead of writing there,
    // and the chosen file becomes the collection's name.
    QDir().mkpath(QFileInfo(demo).absolutePath());
    ui.QueuePath(demo);
    ASSERT_TRUE(cmd.SaveAs());
    ui.ClearCalls();
    ui.QueuePath(Path("copy.mua"));
    EXPECT_TRUE(cmd.Save());
    EXPECT_EQ(Kinds(), QStringList{"SaveFile"});
    EXPECT_EQ(root.FileName, Path("copy.mua"));
    // The demonstration file is removed so it does not outlast the test.
    QFile::remove(demo);
}

TEST_F(CommandsFixture, NewAndOpenAskExactlyWhenWorkWouldBeLost)
{
    struct Case
    {
        const char* name;
        std::function<void()> setup;
        bool asks;
    };
    // The cases run in order on one fixture, so each setup starts from the state left by the one
    // before; "last save cancelled" shows that a cancelled SaveAs puts the work at risk again.
    const Case cases[] = {
        {"unnamed with albums", [] {}, true},
        {"saved to a file", [this] { SaveAs("a.mua"); }, false},
        {"last save cancelled", [this] { SaveAs("a.mua"); ui.QueuePath(QString()); cmd.SaveAs(); ui.ClearCalls(); },
         true},
        {"unnamed and empty", [this] { ui.QueueAnswer(TAnswer::No); cmd.New(); ui.ClearCalls(); }, false},
    };
    // Cancel keeps the collection exactly when the question is asked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        EXPECT_EQ(cmd.WorkAtRisk(), c.asks);
        if (c.asks)
            ui.QueueAnswer(TAnswer::Cancel);
        // ConfirmDiscard answers true without asking when nothing is at risk; when it asks, Cancel
        // makes it answer false and the collection stays.
        EXPECT_EQ(cmd.ConfirmDiscard(), !c.asks);
        EXPECT_EQ(Kinds(), c.asks ? QStringList{"YesNoCancel"} : QStringList{});
        ui.ClearCalls();
    }
}

TEST_F(CommandsFixture, NewAfterNoDiscardsTheUnsavedCollection)
{
    ui.QueueAnswer(TAnswer::No);
    // No discards the four unsaved albums: the collection is emptied and unnamed, the root is
    // selected and no rows are left.
    EXPECT_TRUE(cmd.New());
    EXPECT_EQ(Kinds(), QStringList{"YesNoCancel"});
    EXPECT_EQ(root.Albums()->Count(), 0);
    EXPECT_TRUE(root.FileName.isEmpty());
    EXPECT_EQ(view.SelectedNode(), view.RootNode());
    EXPECT_EQ(view.RowCount(), 0);
}

TEST_F(CommandsFixture, FieldNamesAndTheRootCaptionFollowTheCollectionShown)
{
    TDataField& title = *catalogue.FieldByID(MusicField::Title);
    const auto caption = [this] {
        for (const TListColumn& c : view.Columns())
            if (c.Tag == MusicField::Title)
                return c.Caption;
        return QString("(no Title column)");
    };
    // The user's own name is in the store; the file is saved under another one.
    prefs.Store().WriteString(TDataField::FieldNamesSection, title.Name, "My Title");
    title.SetUserName("File Title");
    SaveAs("named.mua");
    // After each SaveAs the root node's caption is the file name.
    EXPECT_EQ(view.RootNode()->Caption, "named.mua");
    SaveAs("renamed.mua");
    EXPECT_EQ(view.RootNode()->Caption, "renamed.mua");

    // New reads the user's names again.
    EXPECT_TRUE(cmd.New());
    EXPECT_EQ(title.GetName(), "My Title");
    EXPECT_EQ(caption(), "My Title");
    EXPECT_EQ(view.RootNode()->Caption, root.GetCaption());

    // Open shows the names the file carries, with no folders as with folders.
    ui.QueuePath(Path("renamed.mua"));
    // Open brings the names the file carries, and the root caption becomes the file's name again.
    EXPECT_TRUE(cmd.Open());
    EXPECT_EQ(view.FolderField, nullptr);
    EXPECT_EQ(caption(), "File Title");
    EXPECT_EQ(view.RootNode()->Caption, "renamed.mua");
}

TEST_F(CommandsFixture, FilterValuesCarryOverByNameOrGo)
{
    SaveAs("first.mua");
    // Another collection, where Rock has another identifier and Pop is missing.
    {
        // Jazz is added before Rock, so Rock gets another identifier than in the fixture
        // collection, and Pop is absent.
        TMusicRoot other;
        TLookupList& genres = *other.LookupListByID(MusicField::Genre);
        genres.FindOrAdd("Jazz")->GetID();
        genres.FindOrAdd("Rock")->GetID();
        auto* a = static_cast<TAlbum*>(other.MainList->AddNew());
        a->Title = "Kind of Rock";
        a->EditCredits().AddCredit(MusicField::Genre, genres.FindByName("Rock"));
        other.SaveToFile(Path("other.mua"));
    }
    // Filters of levels 2 and 3, used here for albums and tracks.
    TFilterFieldRefList& albums = *view.FilterFor(2);
    TFilterFieldRefList& tracks = *view.FilterFor(3);
    const TDataField* genre = catalogue.FieldByID(MusicField::Genre);
    albums.AddCondition(std::make_unique<TMultiCreditFilterField>(genre, &root))->Values = {rock->GetID(), pop->GetID()};
    auto* rating = albums.AddCondition(std::make_unique<TIntegerFilterField>(catalogue.FieldByID(MusicField::Rating)));
    // Rating -1 to 90 is described below as "at most 90", so -1 leaves the lower end open.
    rating->Value1 = -1;
    rating->Value2 = 90;
    albums.Enabled = tracks.Enabled = true;
    tracks.AddCondition(std::make_unique<TMultiCreditFilterField>(genre, &root))->Values = {pop->GetID()};
    // The old identifier is kept to prove Open maps Rock to the new one by its name.
    const int oldRock = rock->GetID();

    ui.QueuePath(Path("other.mua"));
    ASSERT_TRUE(cmd.Open());
    const int newRock = root.LookupListByID(MusicField::Genre)->FindByName("Rock")->GetID();
    ASSERT_NE(newRock, oldRock);
    ASSERT_EQ(albums.Count(), 2);
    // Rock is carried over under its new identifier and Pop is dropped; the rating condition and
    // the enabled state stay, and only "Kind of Rock" passes.
    EXPECT_EQ(static_cast<TMultiLookupFilterField*>(albums.Condition(0))->Values, std::vector<int>{newRock});
    EXPECT_EQ(albums.GetDescription(), "(\"Rock\" in Genre) AND (Rating at most 90)");
    EXPECT_TRUE(albums.Enabled);
    EXPECT_EQ(view.RowCount(), 1);
    // Pop is not in this collection: the track filter has nothing left.
    EXPECT_EQ(tracks.Count(), 0);
    EXPECT_FALSE(tracks.Enabled);

    EXPECT_TRUE(cmd.New());
    // The genre condition is gone and only the rating condition is left.
    EXPECT_EQ(albums.Count(), 1);  // the rating condition still applies
}

TEST_F(CommandsFixture, YesToTheQuestionSavesFirstAndACancelledSaveKeepsTheCollection)
{
    ui.QueueAnswer(TAnswer::Yes);
    // Yes asks to save first; an empty path cancels that save, so Open gives up and the four
    // albums stay.
    ui.QueuePath(QString());
    EXPECT_FALSE(cmd.Open());
    EXPECT_EQ(root.Albums()->Count(), 4);

    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::Yes);
    ui.QueuePath(Path("kept.mua"));
    ui.QueuePath(QString());  // the open picker cancelled
    EXPECT_FALSE(cmd.Open());
    // The save goes to kept.mua, then the open picker is cancelled; the saved file still holds all
    // four albums and nothing is at risk.
    EXPECT_EQ(Kinds(), (QStringList{"YesNoCancel", "SaveFile", "OpenFile"}));
    EXPECT_EQ(TitlesInFile(Path("kept.mua")).size(), 4);
    EXPECT_FALSE(cmd.WorkAtRisk());
}

TEST_F(CommandsFixture, OpenOfAnUnreadableFileBringsThePreviousCollectionBack)
{
    SaveAs("good.mua");
    QFile bad(Path("bad.mua"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a collection");
    bad.close();

    ui.QueuePath(Path("bad.mua"));
    // A file that cannot be read as a collection fails Open, and the file name, albums, current
    // database and root selection of the previous collection return.
    EXPECT_FALSE(cmd.Open());
    EXPECT_EQ(root.FileName, Path("good.mua"));
    EXPECT_EQ(root.Albums()->Count(), 4);
    EXPECT_EQ(prefs.CurrentDatabase, Path("good.mua"));
    EXPECT_EQ(view.SelectedNode(), view.RootNode());
}

TEST_F(CommandsFixture, AddCommitsOrLeavesNoTrace)
{
    SaveAs("c.mua");
    root.NextIndex = 7;
    // The cancelled add runs first, so the committed album is the last one and takes NextIndex 7,
    // which then becomes 8.
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        commitEdit = commit;
        editing = [](TDataItem& item) { static_cast<TAlbum&>(item).Title = QStringLiteral("Fresh"); };
        EXPECT_EQ(cmd.AddItem(), commit);
        EXPECT_EQ(Titles().contains("Fresh"), commit);
        // A committed add saves the file at once; a cancelled one leaves neither the collection
        // nor the file changed.
        EXPECT_EQ(TitlesInFile(root.FileName).contains("Fresh"), commit);
        EXPECT_EQ(root.NextIndex, commit ? 8 : 7);
    }
    TAlbum* fresh = root.Album(root.Albums()->Count() - 1);
    EXPECT_EQ(fresh->Index, 7);
    EXPECT_EQ(view.CurrentItem(), fresh);
}

TEST_F(CommandsFixture, EditPutsTheCopyBackInPlace)
{
    SaveAs("c.mua");
    SelectAlbum(abbeyRoad);
    const int id = abbeyRoad->ID;
    const int index = abbeyRoad->Index;

    commitEdit = false;
    editing = [](TDataItem& item) { static_cast<TAlbum&>(item).Title = QStringLiteral("Changed"); };
    // A cancelled edit leaves the album as it was, so the editor works on a copy.
    EXPECT_FALSE(cmd.EditItem());
    EXPECT_EQ(abbeyRoad->Title, "Abbey Road");

    commitEdit = true;
    EXPECT_TRUE(cmd.EditItem());
    // The committed copy takes the album's place, position 1, with its ID and Index kept, and the
    // file is saved.
    EXPECT_EQ(Titles(), (QStringList{"Arrival", "Changed", "Disraeli Gears", "Unknown Tapes"}));
    EXPECT_EQ(TitlesInFile(root.FileName), Titles());
    EXPECT_EQ(root.Album(1)->ID, id);
    EXPECT_EQ(root.Album(1)->Index, index);
    EXPECT_EQ(view.CurrentItem(), root.Album(1));
}

TEST_F(CommandsFixture, DuplicateGetsANewIdentifierAndTheNextIndex)
{
    SaveAs("c.mua");
    SelectAlbum(arrival);
    root.NextIndex = 20;
    EXPECT_TRUE(cmd.DuplicateItem());
    // The duplicate is appended after the four albums, gets a new ID and Index 20 from NextIndex,
    // and NextIndex moves on to 21.
    TAlbum* dup = root.Album(4);
    EXPECT_EQ(dup->Title, "Arrival");
    EXPECT_NE(dup->ID, arrival->ID);
    EXPECT_EQ(dup->Index, 20);
    EXPECT_EQ(root.NextIndex, 21);
    EXPECT_EQ(view.CurrentItem(), dup);
    EXPECT_EQ(TitlesInFile(root.FileName).count("Arrival"), 2);
}

TEST_F(CommandsFixture, RemoveAsksAsTheRowAndThePreferenceSay)
{
    struct Case
    {
        const char* name;
        bool trackRow;
        bool confirm;
        TAnswer answer;
        QString question;  // empty: none asked
        bool removed;
    };
    const QString item = TExplorerCommands::RemoveItemQuestion();
    const QString whole = TExplorerCommands::RemoveAlbumOfPartQuestion("Disraeli Gears - Cream");
    // An album row asks RemoveItemQuestion only when the preference asks for confirmation; a track
    // row always asks whether to remove the whole album, whatever the preference.
    const Case cases[] = {
        {"album, confirmed, No", false, true, TAnswer::No, item, false},
        {"album, confirmed, Yes", false, true, TAnswer::Yes, item, true},
        {"album, no confirmation", false, false, TAnswer::No, QString(), true},
        {"track, no confirmation, No", true, false, TAnswer::No, whole, false},
        {"track, Yes", true, false, TAnswer::Yes, whole, true},
    };
    SaveAs("c.mua");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that removed the album recreates it, saves, and reshapes the view so the next
        // case finds its row.
        if (root.Albums()->IndexOf(disraeli) < 0) {
            disraeli = Album("Disraeli Gears", cream, {rock});
            Track(Disc(disraeli), "Sunshine", 1);
            disraeli->RebuildTrackLists();
            ASSERT_TRUE(cmd.Save());
            view.Reshape();
        }
        prefs.ConfirmItemRemoval = c.confirm;
        SelectAlbum(disraeli);
        if (c.trackRow) {
            // Opening the album's row and selecting row 0 puts the view on one of its tracks.
            view.OpenRow(view.SelectedRow());
            view.SetSelectedRow(0);
            ASSERT_NE(view.CurrentTrack(), nullptr);
        }
        ui.ClearCalls();
        // An answer is queued only when a question is expected.
        if (!c.question.isEmpty())
            ui.QueueAnswer(c.answer);
        EXPECT_EQ(cmd.RemoveItem(), c.removed);
        QStringList asked;
        for (const auto& call : ui.Calls())
            asked << call.Text;
        EXPECT_EQ(asked, c.question.isEmpty() ? QStringList{} : QStringList{c.question});
        // A removal is saved at once, so the file shows it.
        EXPECT_EQ(TitlesInFile(root.FileName).contains("Disraeli Gears"), !c.removed);
    }
}

TEST_F(CommandsFixture, ReassignIndexNumbersInTheChosenOrderAndSaves)
{
    SaveAs("c.mua");
    // Indexes start in reverse, 10 down to 7, so renumbering has to change each of them.
    for (int i = 0; i < 4; ++i)
        root.Album(i)->Index = 10 - i;
    cmd.SelectSortFields = [this](TSortFieldRefList& fields, int level, const QString&) {
        EXPECT_EQ(level, 2);
        fields.FreeAll();
        // Title with -1 orders the albums from Z to A, as the expected titles show.
        fields.AddKey(&F(MusicField::Title), -1);
        return true;
    };
    EXPECT_TRUE(cmd.ReassignIndex());
    EXPECT_EQ(Titles(), (QStringList{"Unknown Tapes", "Disraeli Gears", "Arrival", "Abbey Road"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(root.Album(i)->Index, i + 1);
    // Albums are renumbered 1 to 4 in the chosen order and NextIndex follows as 5; the file is
    // saved in that order.
    EXPECT_EQ(root.NextIndex, 5);
    EXPECT_EQ(TitlesInFile(root.FileName), Titles());
}

TEST_F(CommandsFixture, BuildACollectionFromNothing)
{
    ui.QueueAnswer(TAnswer::No);  // the four unsaved albums may go
    ASSERT_TRUE(cmd.New());
    EXPECT_EQ(root.Albums()->Count(), 0);
    root.NextIndex = 1;
    ui.QueuePath(Path("new collection"));
    for (const char* title : {"First", "Second"}) {
        editing = [title](TDataItem& item) { static_cast<TAlbum&>(item).Title = QString::fromUtf8(title); };
        // The first add asks for the file once and names it "new collection.mua"; the second add
        // saves to it without asking.
        ASSERT_TRUE(cmd.AddItem());  // the first add asks for the file
    }
    EXPECT_EQ(root.FileName, Path("new collection.mua"));
    EXPECT_FALSE(cmd.WorkAtRisk());

    // Nothing is at risk, so New asks nothing; reopening shows the two albums in the order added,
    // with their indexes and NextIndex 3.
    ASSERT_TRUE(cmd.New());
    ui.QueuePath(Path("new collection.mua"));
    ASSERT_TRUE(cmd.Open());
    EXPECT_EQ(Titles(), (QStringList{"First", "Second"}));
    EXPECT_EQ(root.Album(0)->Index, 1);
    EXPECT_EQ(root.Album(1)->Index, 2);
    EXPECT_EQ(root.NextIndex, 3);
    EXPECT_EQ(Column(view), (QStringList{"First", "Second"}));
}

TEST_F(CommandsFixture, ActionsFollowTheView)
{
    TActionStates atRoot = ActionStates(view);
    // At the root with no folder field there is nothing to go up to and nothing to show all of,
    // while list commands are on.
    EXPECT_FALSE(atRoot.Up);
    EXPECT_FALSE(atRoot.ShowAll);
    EXPECT_TRUE(atRoot.ListCommands);
    EXPECT_TRUE(atRoot.BrowseCurrentList);
    EXPECT_TRUE(atRoot.ListViewChecked);
    EXPECT_FALSE(atRoot.EnableFilter);
    EXPECT_TRUE(atRoot.AlbumList);
    EXPECT_TRUE(atRoot.AlbumViewChecked);
    EXPECT_FALSE(atRoot.TrackViewChecked);

    view.SetSelectedRow(-1);
    // With no row selected there is no item to edit.
    EXPECT_FALSE(ActionStates(view).EditItem);
    SelectAlbum(arrival);
    EXPECT_TRUE(ActionStates(view).EditItem);

    view.SetFolderField(&F(MusicField::Artist));
    TActionStates folders = ActionStates(view);
    // With Artist as folder field the rows are artists, so album-list commands are off; a real
    // artist row allows editing the lookup item, the none row does not.
    EXPECT_TRUE(folders.ShowAll);
    EXPECT_FALSE(folders.ListCommands);
    EXPECT_FALSE(folders.AlbumList);
    view.SetSelectedRow(RowOf(abba));
    EXPECT_TRUE(ActionStates(view).EditLookupItemFromList);
    view.SetSelectedRow(RowOf(view.NoneItem()));
    EXPECT_FALSE(ActionStates(view).EditLookupItemFromList);

    // Inside an artist's folder Up is possible and the folder's lookup item can be edited from the
    // tree.
    Select(Folder(abba));
    TActionStates inFolder = ActionStates(view);
    EXPECT_TRUE(inFolder.Up);
    EXPECT_TRUE(inFolder.EditLookupItemFromTree);
}
