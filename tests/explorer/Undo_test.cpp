// Undo and redo of the explorer's commands: the file and the collection come
// back exactly, the view selects what the step touched.

#include "ExplorerFixture.h"
#include "Music/cMusicPrefs.h"
#include "Music/cSampleCollection.h"
#include "Shared/cUndoHistory.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cExplorerDrop.h"
#include "explorer/cExplorerMenus.h"

#include <QFile>

#include <random>

namespace {

// Adds to the view fixture the preferences, commands and drop handler, all bound to the view. The
// edit dialog is replaced by a hook that applies `editing` and always returns true, and every
// status text is collected.
struct UndoFixture : ExplorerViewFixture
{
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TExplorerCommands cmd{view};
    TExplorerDrop drop{view, cmd};
    // Set by Retitle and applied when a command opens the edit dialog; while it is empty, the
    // dialog is accepted with the item unchanged.
    std::function<void(TDataItem&)> editing;
    // Every status text the commands show, in order; tests read the last one or clear it first.
    QStringList status;

    UndoFixture()
    {
        prefs.DataFolder = folder.Path(QString());
        cmd.EditItemDialog = [this](TDataItem& item, int) {
            if (editing)
                editing(item);
            return true;
        };
        cmd.ShowStatus = [this](const QString& text) { status << text; };
        // With no folder field the root node lists every album, so Select can find any album among
        // the root's rows.
        view.SetFolderField(nullptr);  // the root lists every album
        // SaveAs takes this queued path as its answer, which gives root a FileName for File() to
        // read back.
        ui.QueuePath(folder.Path(QStringLiteral("c.mua")));
        EXPECT_TRUE(cmd.SaveAs());
        // Each test then sees only the UI calls its own commands make.
        ui.ClearCalls();
    }
    // The saved file read whole; comparing these bytes is how undo and redo are shown to restore
    // the collection exactly.
    QByteArray File() const
    {
        QFile f(root.FileName);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Exact title match, first hit. nullptr when no album has the title, which the deletion checks
    // rely on.
    TAlbum* Find(const char* title) const
    {
        for (int i = 0; i < root.Albums()->Count(); ++i)
            if (root.Album(i)->Title == QLatin1String(title))
                return root.Album(i);
        return nullptr;
    }
    // The root node is selected first so that the rows are the album list. If the album is not
    // shown, the selection stays as selecting the root left it.
    void Select(const TDataObject* album)
    {
        view.SelectNode(view.RootNode());
        for (int r = 0; r < view.RowCount(); ++r)
            if (view.RowObject(r) == album)
                view.SetSelectedRow(r);
    }
    // The lambda keeps the pointer, so title must outlive the edit; string literals do.
    void Retitle(const char* title)
    {
        editing = [title](TDataItem& item) { static_cast<TAlbum&>(item).Title = QString::fromUtf8(title); };
    }
};

} // namespace

TEST_F(UndoFixture, EveryStepComesBackByteForByteBothWaysAndNamesItself)
{
    struct Step
    {
        QString name;
        std::function<void()> run;
    };
    // The order matters: the edit renames Abbey Road to "Road", which the disc move later finds by
    // that name.
    std::vector<Step> steps{
        {"Add Album \"Fresh\"", [&] { Retitle("Fresh"); cmd.AddItem(); }},
        {"Edit Album \"Road\"", [&] { Select(Find("Abbey Road")); Retitle("Road"); cmd.EditItem(); }},
        {"Duplicate Album \"Arrival\"", [&] { Select(Find("Arrival")); cmd.DuplicateItem(); }},
        {"Delete Album \"Disraeli Gears\"", [&] {
             Select(Find("Disraeli Gears"));
             // Without this, RemoveItem would ask for confirmation.
             prefs.ConfirmItemRemoval = false;
             cmd.RemoveItem();
         }},
        {"Move Disc to Album \"Road\"", [&] { drop.DropDiscOnAlbum(Find("Arrival")->Disc(0), Find("Road")); }},
        {"Drag Album \"Unknown Tapes\" to \"Cream\"", [&] {
             // Dropping on a folder needs the artist folders shown; the root list is restored
             // afterwards.
             view.SetFolderField(FieldCatalogue()->FieldByID(MusicField::Artist));
             drop.DropOnFolder(TDragSource::List, Find("Unknown Tapes"), root.LookupListByID(MusicField::Artist)->FindByName("Cream"));
             view.SetFolderField(nullptr);
         }},
    };
    // files[0] is the file as first saved, and files[i] is the file after step i.
    std::vector<QByteArray> files{File()};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name.toStdString());
        s.run();
        files.push_back(File());
        // Each step must change the file, or the byte checks could not tell an undo from doing
        // nothing.
        ASSERT_NE(files.back(), files[files.size() - 2]);
        EXPECT_EQ(cmd.UndoCaption(), "&Undo " + s.name);
    }
    EXPECT_EQ(cmd.RedoCaption(), "&Redo");
    for (size_t i = steps.size(); i > 0; --i) {
        SCOPED_TRACE(steps[i - 1].name.toStdString());
        // Before step i is undone, redo names step i+1, the one undone last. With six steps, i=6
        // shows plain "&Redo", and i=5 shows "&Redo" followed by the drag step's name.
        EXPECT_EQ(cmd.RedoCaption(), i == steps.size() ? QStringLiteral("&Redo") : "&Redo " + steps[i].name);
        ASSERT_TRUE(cmd.Undo());
        EXPECT_TRUE(File() == files[i - 1]);
        EXPECT_EQ(status.last(), "Undone: " + steps[i - 1].name);
    }
    EXPECT_FALSE(ActionStates(view, &cmd).Undo);
    EXPECT_FALSE(cmd.Undo());
    EXPECT_EQ(Find("Disraeli Gears")->Title, "Disraeli Gears");
    // The view shows the collection as it is now, the edited album selected.
    EXPECT_EQ(view.CurrentItem(), Find("Abbey Road"));
    for (size_t i = 1; i <= steps.size(); ++i) {
        SCOPED_TRACE(steps[i - 1].name.toStdString());
        ASSERT_TRUE(cmd.Redo());
        EXPECT_TRUE(File() == files[i]);
    }
    EXPECT_FALSE(ActionStates(view, &cmd).Redo);
    EXPECT_EQ(Find("Disraeli Gears"), nullptr);
    // Road keeps its own disc and gains Arrival's first one.
    EXPECT_EQ(Find("Road")->DiscCount(), 2);
}

TEST_F(UndoFixture, AStepAfterAnUndoDropsTheRedoAndASaveWithoutChangeIsNoStep)
{
    Select(Find("Arrival"));
    Retitle("One");
    cmd.EditItem();
    EXPECT_TRUE(cmd.Save());
    // The save after the edit adds no step of its own.
    EXPECT_EQ(cmd.History().StepCount(), 1);
    cmd.Undo();
    EXPECT_TRUE(ActionStates(view, &cmd).Redo);
    Select(Find("Arrival"));
    Retitle("Two");
    cmd.EditItem();
    EXPECT_FALSE(ActionStates(view, &cmd).Redo);
    ASSERT_TRUE(cmd.Undo());
    EXPECT_NE(Find("Arrival"), nullptr);
    // The new edit dropped the undone "One" step, so only one step was left to undo.
    EXPECT_FALSE(cmd.Undo());
}

TEST_F(UndoFixture, OpeningAnotherFileClearsTheHistoryAndSaysSo)
{
    const QString first = root.FileName;
    Select(Find("Arrival"));
    cmd.DuplicateItem();
    ASSERT_TRUE(ActionStates(view, &cmd).Undo);
    status.clear();
    ASSERT_TRUE(cmd.Load(first));
    EXPECT_FALSE(ActionStates(view, &cmd).Undo);
    ASSERT_EQ(status.size(), 1);
    // Loading the same file again still clears a history that had steps.
    EXPECT_TRUE(status[0].contains("gone"));
    // Nothing to clear: nothing said.
    status.clear();
    ASSERT_TRUE(cmd.Load(first));
    EXPECT_TRUE(status.isEmpty());
}

TEST_F(UndoFixture, AFilterOnALookupValueStillAppliesAfterAnUndo)
{
    TFilterFieldRefList& albums = *view.FilterFor(2);
    const TDataField* genre = catalogue.FieldByID(MusicField::Genre);
    // The condition holds rock by its identifier; after the undo that identifier must still pick
    // the same albums.
    albums.AddCondition(std::make_unique<TMultiCreditFilterField>(genre, &root))->Values = {rock->GetID()};
    albums.Enabled = true;
    view.Reshape();
    ASSERT_EQ(Column(view), (QStringList{"Abbey Road", "Disraeli Gears"}));
    Select(Find("Abbey Road"));
    Retitle("Road");
    cmd.EditItem();
    ASSERT_TRUE(cmd.Undo());
    ASSERT_EQ(albums.Count(), 1);
    EXPECT_EQ(Column(view), (QStringList{"Abbey Road", "Disraeli Gears"}));
    EXPECT_EQ(view.CurrentItem(), Find("Abbey Road"));
}

// A thousand random commands on a generated collection, all taken back, then
// all done again: the file is the one opened, then the one left.
TEST_F(UndoFixture, AThousandRandomStepsUndoneAndRedone)
{
    // The view is detached before root is cleared and reshaped once the new collection is in
    // place.
    view.Detach();
    root.Clear();
    TSampleCollectionOptions options;
    options.Albums = 60;
    options.TracksPerAlbum = 4;
    options.Artists = 20;
    GenerateCollection(root, options);
    view.Reshape();
    prefs.ConfirmItemRemoval = false;
    // A fixed seed makes the command sequence, and so every file, the same on each run.
    std::mt19937 random(4711);
    // The titles draw from the same generator, so they follow the sequence too.
    editing = [&](TDataItem& item) { static_cast<TAlbum&>(item).Title = QStringLiteral("Title %1").arg(random() % 1000); };
    ui.QueuePath(folder.Path(QStringLiteral("g.mua")));
    ASSERT_TRUE(cmd.SaveAs());
    // The full undo below can only reach the opened file if the history keeps every step the loop
    // records.
    cmd.SetHistory(std::make_unique<TUndoHistory>(2000, qint64(1) << 32));
    const QByteArray opened = File();
    // n is taken modulo the album count; the removal guard keeps that count above zero.
    const auto album = [&](unsigned n) { return root.Album(int(n % unsigned(root.Albums()->Count()))); };
    for (int i = 0; i < 1000; ++i) {
        switch (random() % 5) {
        case 0: cmd.AddItem(); break;
        case 1: Select(album(random())); cmd.EditItem(); break;
        case 2: Select(album(random())); cmd.DuplicateItem(); break;
        case 3:
            // Albums are removed only while more than five remain, so album() never takes a modulo
            // of zero.
            if (root.Albums()->Count() > 5) {
                Select(album(random()));
                cmd.RemoveItem();
            }
            break;
        case 4: {
            TAlbum* from = album(random());
            TAlbum* to = album(random());
            // Moving a disc within one album, or from an album with no disc, is skipped.
            if (from != to && from->DiscCount() > 0)
                drop.DropDiscOnAlbum(from->Disc(0), to);
            break;
        }
        }
    }
    const int steps = cmd.History().StepCount();
    const QByteArray last = File();
    // Skipped removals and moves add no step, so there are fewer steps than commands.
    ASSERT_GT(steps, 800);  // some commands change nothing
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(cmd.Undo()) << i;
    EXPECT_TRUE(File() == opened);
    // Undoing everything brings back the sixty albums the collection was generated with.
    EXPECT_EQ(root.Albums()->Count(), 60);
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(cmd.Redo()) << i;
    EXPECT_TRUE(File() == last);
}
