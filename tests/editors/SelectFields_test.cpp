// The column and sort field selection: the fields offered per level, the
// chosen entries as copies, and the dialog driven by its controls.

#include "EditorsFixture.h"
#include "editors/fSelectFields.h"

#include <QGroupBox>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

using namespace MusicField;

namespace {

// Every test starts from two columns, Title then Artist, and one descending Artist sort key.
struct SelectFieldsFixture : EditorsFixture
{
    // A TFieldSelection works on copies of these lists, so they change only when it commits.
    TColumnFieldRefList columns;
    TSortFieldRefList sort;

    SelectFieldsFixture()
    {
        columns.AddColumn(&F(Title), 120);
        columns.AddColumn(&F(Artist), 80);
        sort.AddKey(&F(Artist), -1);
    }

    static QStringList Names(const std::vector<TFieldGroup>& groups)
    {
        QStringList out;
        for (const TFieldGroup& g : groups)
            out << g.Name;
        return out;
    }
    // Display names of the fields of the named group, or an empty list when the levels offer no
    // such group.
    static QStringList Fields(const std::vector<TFieldGroup>& groups, const QString& name)
    {
        QStringList out;
        for (const TFieldGroup& g : groups)
            if (g.Name == name)
                for (const TDataField* f : g.Fields)
                    out << f->GetDisplayName();
        return out;
    }
    // Each row's caption; in sort mode followed by + for order 1 and - for any other, so "Year+"
    // is an ascending key.
    static QStringList Rows(const TFieldSelection& s)
    {
        QStringList out;
        for (int r = 0; r < s.Count(); ++r)
            out << s.RowCaption(r) + (s.SortMode() ? (s.Order(r) == 1 ? "+" : "-") : QString());
        return out;
    }
    // Captions of the list itself, which shows what has been committed so far.
    static QStringList Captions(const TDataFieldRefList& list)
    {
        QStringList out;
        for (int i = 0; i < list.Count(); ++i)
            out << list.Ref(i)->Field->GetDisplayName();
        return out;
    }
};

} // namespace

TEST_F(SelectFieldsFixture, TheTreeOffersTheFieldsOfTheLevelByGroup)
{
    const auto albums = AvailableMusicFieldGroups(catalogue, LevelAlbum);
    const auto tracks = AvailableMusicFieldGroups(catalogue, LevelTrack);
    // Album lists: the "Album" group has no album-level field of its own, so it is left out.
    EXPECT_EQ(Names(albums), QStringList({"ID", "Main", "Recording", "Personal", "User Defined", "Collecting"}));
    // Track lists offer an Album group where album lists offer Collecting.
    EXPECT_EQ(Names(tracks), QStringList({"ID", "Main", "Recording", "Personal", "User Defined", "Album"}));
    EXPECT_TRUE(Fields(albums, "Main").contains("Label"));
    EXPECT_FALSE(Fields(albums, "Main").contains("Songwriter"));
    // Track lists: the album-only fields appear under "Album" too, sorted by caption with the group's own.
    const QStringList album = Fields(tracks, "Album");
    EXPECT_TRUE(album.contains("Label") && album.contains("Store") && album.contains("Album Name"));
    EXPECT_FALSE(album.contains("Title"));  // album and track level: in "Main" only
    EXPECT_FALSE(Fields(tracks, "Main").contains("Label"));
    // Sorting a copy without regard to case and comparing proves the group is already in that
    // order, so "Album Name" comes before "Label" and "Store".
    QStringList sorted = album;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(album, sorted);
    // The generic grouping keeps the "Album" group to its own fields.
    EXPECT_EQ(Fields(AvailableFieldGroups(catalogue, LevelTrack), "Album"),
              QStringList({"Album ID", "Album Index", "Album Name", "Album Title", "Disc Index"}));
}

TEST_F(SelectFieldsFixture, CaptionsByModeAndSuffix)
{
    // The second argument is the level; the caption does not depend on it.
    TFieldSelection c(columns, 2), s(sort, 2);
    // An empty suffix adds nothing, not even a space.
    EXPECT_EQ(c.Caption(QString()), "Column Field Selection");
    EXPECT_EQ(c.Caption("for Album Lists"), "Column Field Selection for Album Lists");
    EXPECT_EQ(s.Caption("for Disc/Header/Track Lists"), "Sort Field Selection for Disc/Header/Track Lists");
    // The suffix follows after one space, so a suffix with its own leading space yields two.
    EXPECT_EQ(s.Caption(" for Index sequence"), "Sort Field Selection  for Index sequence");
}

TEST_F(SelectFieldsFixture, AddingMovingAndRemovingColumnsWorkOnCopiesUntilCommitted)
{
    TFieldSelection s(columns, LevelAlbum);
    EXPECT_FALSE(s.SortMode());
    EXPECT_EQ(s.Selected(), 0);
    // AddField returns the row the field lands on; row 1 puts Year in front of Artist.
    EXPECT_EQ(s.AddField(&F(Year), 1), 1);
    EXPECT_EQ(Rows(s), QStringList({"Title", "Year", "Artist/Composer"}));
    // A new column takes the field's default width.
    EXPECT_EQ(static_cast<const TColumnField*>(s.Entry(1))->Width, F(Year).DefaultWidth);
    // A field chosen already moves to where it was dropped instead of coming twice.
    EXPECT_EQ(s.AddField(&F(Title), -1), 2);
    EXPECT_EQ(Rows(s), QStringList({"Year", "Artist/Composer", "Title"}));
    // The target row is counted before the moved row leaves: Year, dropped at 2, ends at row 1.
    EXPECT_EQ(s.MoveRow(0, 2), 1);  // in front of Title
    EXPECT_EQ(Rows(s), QStringList({"Artist/Composer", "Year", "Title"}));
    EXPECT_EQ(s.MoveRow(2, 0), 0);
    EXPECT_EQ(Rows(s), QStringList({"Title", "Artist/Composer", "Year"}));
    // Removing the last row selects the one now last.
    s.RemoveRow(2);
    EXPECT_EQ(s.Selected(), 1);  // the last row, when the last went
    s.RemoveRow(0);
    EXPECT_EQ(s.Selected(), 0);  // the row now in its place
    EXPECT_EQ(Rows(s), QStringList({"Artist/Composer"}));
    EXPECT_EQ(Captions(columns), QStringList({"Title", "Artist/Composer"}));  // not yet committed
    s.Commit();
    EXPECT_EQ(Captions(columns), QStringList({"Artist/Composer"}));
    EXPECT_EQ(columns.Column(0)->Width, 80);  // the entry kept its width
    s.RemoveRow(0);
    // With no rows left nothing is selected.
    EXPECT_EQ(s.Selected(), -1);
    s.Commit();
    EXPECT_EQ(columns.Count(), 0);  // an empty selection is a valid list
}

TEST_F(SelectFieldsFixture, FieldsAreTheSameByIdentifierNotByCaption)
{
    // A user name can give two fields the same caption: both can be chosen.
    catalogue.FieldByID(Year)->UserName = QStringLiteral("Title");
    // The second field shares a caption with the first column but is a different field, so it is
    // added and not moved.
    TFieldSelection s(columns, LevelAlbum);
    s.AddField(&F(Year), -1);
    EXPECT_EQ(Rows(s), QStringList({"Title", "Artist/Composer", "Title"}));
}

TEST_F(SelectFieldsFixture, SortKeysStartAscendingAndSwitchDirection)
{
    TFieldSelection s(sort, LevelAlbum);
    ASSERT_TRUE(s.SortMode());
    s.AddField(&F(Year), -1);
    // The stored key keeps its descending order, while the new key starts ascending.
    EXPECT_EQ(Rows(s), QStringList({"Artist/Composer-", "Year+"}));
    // The row image follows the direction: 4 for the descending key, 3 for the ascending one.
    EXPECT_EQ(s.RowImage(0), 4);
    EXPECT_EQ(s.RowImage(1), 3);
    // ToggleOrder flips a key's direction; SetOrder sets it outright.
    s.ToggleOrder(1);
    s.SetOrder(0, 1);
    EXPECT_EQ(Rows(s), QStringList({"Artist/Composer+", "Year-"}));
    s.Commit();
    ASSERT_EQ(sort.Count(), 2);
    EXPECT_EQ(sort.Key(0)->Order, 1);
    EXPECT_EQ(sort.Key(1)->Order, -1);
}

// ---------------------------------------------------------------- the dialog

namespace {

struct SelectFieldsDialogFixture : SelectFieldsFixture
{
    TfmSelectFields dialog;
    QTreeView* tree = nullptr;
    QListView* list = nullptr;

    // Setup comes before show, and the wait for exposure lets the view geometry used by clicks and
    // visualRect be laid out.
    void Open(TDataFieldRefList& fields, int level, const QString& suffix = {})
    {
        dialog.Setup(fields, level, suffix);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        tree = dialog.findChild<QTreeView*>("tvFields");
        list = dialog.findChild<QListView*>("lvFields");
        ASSERT_TRUE(tree && list);
    }
    // Searches two levels, the groups and the fields under them, and returns the first field whose
    // text equals the caption, or an invalid index; a group's own name is never matched.
    QModelIndex TreeField(const QString& caption) const
    {
        QAbstractItemModel* m = tree->model();
        for (int g = 0; g < m->rowCount(); ++g)
            for (int f = 0; f < m->rowCount(m->index(g, 0)); ++f) {
                const QModelIndex i = m->index(f, 0, m->index(g, 0));
                if (i.data().toString() == caption)
                    return i;
            }
        return {};
    }
    QStringList ListRows() const
    {
        QStringList out;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            out << list->model()->index(r, 0).data().toString();
        return out;
    }
    // What a drop does: the dragged data handed to the model of the target.
    void DropFieldOnList(const QString& caption, int row)
    {
        const QModelIndex field = TreeField(caption);
        ASSERT_TRUE(field.isValid()) << caption.toStdString();
        // mimeData returns a new object that the caller owns; the unique_ptr deletes it.
        std::unique_ptr<QMimeData> data(tree->model()->mimeData({field}));
        // Row -1 drops on no item, which adds the field at the end of the list.
        const QModelIndex on = row >= 0 ? list->model()->index(row, 0) : QModelIndex();
        list->model()->dropMimeData(data.get(), Qt::CopyAction, -1, -1, on);
    }
    void DragRowTo(QAbstractItemView* target, int row)
    {
        // Drags the list's current row and asserts the target takes it before dropping.
        std::unique_ptr<QMimeData> data(list->model()->mimeData({list->currentIndex()}));
        const QModelIndex on = row >= 0 ? target->model()->index(row, 0) : QModelIndex();
        ASSERT_TRUE(target->model()->canDropMimeData(data.get(), Qt::CopyAction, -1, -1, on));
        target->model()->dropMimeData(data.get(), Qt::CopyAction, -1, -1, on);
    }
    void DoubleClick(QAbstractItemView* view, const QModelIndex& index)
    {
        view->scrollTo(index);
        const QPoint at = view->visualRect(index).center();
        // An item view takes a double click after a press on the same item.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    QString Selected() const { return list->currentIndex().data().toString(); }
};

} // namespace

TEST_F(SelectFieldsDialogFixture, ColumnsArePickedMovedAndRemovedByDragging)
{
    Open(columns, LevelTrack, "for Disc/Header/Track Lists");
    EXPECT_EQ(dialog.windowTitle(), "Column Field Selection for Disc/Header/Track Lists");
    // The direction group is hidden in column mode.
    EXPECT_FALSE(dialog.findChild<QGroupBox*>("rgOrder")->isVisible());
    EXPECT_EQ(ListRows(), QStringList({"Title", "Artist/Composer"}));
    EXPECT_EQ(Selected(), "Title");
    EXPECT_EQ(tree->currentIndex().data().toString(), "ID");  // the first node

    DropFieldOnList("Label", 1);  // an album field, offered for track lists
    EXPECT_EQ(ListRows(), QStringList({"Title", "Label", "Artist/Composer"}));
    EXPECT_EQ(Selected(), "Label");
    DropFieldOnList("Title", -1);  // chosen already: moves to the end
    EXPECT_EQ(ListRows(), QStringList({"Label", "Artist/Composer", "Title"}));
    EXPECT_EQ(Selected(), "Title");
    // Dragging the current row, Title, onto row 0 of the list itself moves it there.
    DragRowTo(list, 0);
    EXPECT_EQ(ListRows(), QStringList({"Title", "Label", "Artist/Composer"}));
    // A row dragged onto the tree goes; the row in its place is selected.
    DragRowTo(tree, -1);
    EXPECT_EQ(ListRows(), QStringList({"Label", "Artist/Composer"}));
    EXPECT_EQ(Selected(), "Label");
    // The tree takes no fields from itself, and a double click adds at the end.
    std::unique_ptr<QMimeData> field(tree->model()->mimeData({TreeField("Year")}));
    // The tree refuses data that came from itself.
    EXPECT_FALSE(tree->model()->canDropMimeData(field.get(), Qt::CopyAction, -1, -1, {}));
    DoubleClick(tree, TreeField("Year"));
    EXPECT_EQ(ListRows(), QStringList({"Label", "Artist/Composer", "Year"}));

    // Nothing has been committed before OK.
    EXPECT_EQ(Captions(columns), QStringList({"Title", "Artist/Composer"}));
    QTest::mouseClick(dialog.findChild<QPushButton*>("btOk"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Captions(columns), QStringList({"Label", "Artist/Composer", "Year"}));
}

TEST_F(SelectFieldsDialogFixture, ColumnsArePickedMovedAndRemovedWithTheKeyboard)
{
    Open(columns, LevelAlbum);
    ASSERT_EQ(ListRows(), QStringList({"Title", "Artist/Composer"}));
    const auto button = [this](const char* name) { return dialog.findChild<QPushButton*>(name); };
    tree->setCurrentIndex(TreeField("Label"));
    // Insert on the tree adds its current field at the end, as the Add button does.
    QTest::keyClick(tree, Qt::Key_Insert);
    tree->setCurrentIndex(TreeField("Year"));
    button("btAddField")->click();
    EXPECT_EQ(ListRows(), QStringList({"Title", "Artist/Composer", "Label", "Year"}));
    EXPECT_EQ(Selected(), "Year");
    // Ctrl+Up and Move Up each move the selected row one up, taking Year from row 3 to row 1.
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    button("btMoveUp")->click();
    EXPECT_EQ(ListRows(), QStringList({"Title", "Year", "Artist/Composer", "Label"}));
    // Move Down and two Ctrl+Down take Year from row 1 to row 3; the second Ctrl+Down has nothing
    // below it to pass.
    button("btMoveDown")->click();
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);  // the last stays last
    EXPECT_EQ(ListRows(), QStringList({"Title", "Artist/Composer", "Label", "Year"}));
    list->setCurrentIndex(list->model()->index(0, 0));
    // Delete and Remove each remove the current row; after Title goes, Artist/Composer takes its
    // place, is selected, and goes too.
    QTest::keyClick(list, Qt::Key_Delete);
    button("btRemoveField")->click();
    EXPECT_EQ(ListRows(), QStringList({"Label", "Year"}));
    button("btOk")->click();
    EXPECT_EQ(Captions(columns), QStringList({"Label", "Year"}));
}

TEST_F(SelectFieldsDialogFixture, SortDirectionByDoubleClickAndRadioGroup)
{
    Open(sort, LevelAlbum, " for Index sequence");
    EXPECT_EQ(dialog.windowTitle(), "Sort Field Selection  for Index sequence");
    auto* group = dialog.findChild<QGroupBox*>("rgOrder");
    auto* ascending = dialog.findChild<QRadioButton*>("rbAscending");
    auto* descending = dialog.findChild<QRadioButton*>("rbDescending");
    EXPECT_TRUE(group->isVisible() && group->isEnabled());
    EXPECT_TRUE(descending->isChecked());  // the stored key is descending

    DropFieldOnList("Year", -1);
    EXPECT_TRUE(ascending->isChecked());   // a new key starts ascending
    // A double click on a row flips its direction.
    DoubleClick(list, list->model()->index(1, 0));
    EXPECT_TRUE(descending->isChecked());
    EXPECT_EQ(dialog.Selection()->Order(1), -1);
    // Selecting another row shows that row's direction; row 0 is the stored descending key.
    list->setCurrentIndex(list->model()->index(0, 0));
    EXPECT_TRUE(descending->isChecked());
    // The radio button sets the direction of the current row only.
    QTest::mouseClick(ascending, Qt::LeftButton);
    EXPECT_EQ(dialog.Selection()->Order(0), 1);
    // No row: the group cannot be used.
    DragRowTo(tree, -1);
    DragRowTo(tree, -1);
    EXPECT_FALSE(group->isEnabled());

    // Cancel leaves the list as it was.
    QTest::mouseClick(dialog.findChild<QPushButton*>("btCancel"), Qt::LeftButton);
    ASSERT_EQ(sort.Count(), 1);
    EXPECT_EQ(sort.Key(0)->Order, -1);
}

TEST_F(SelectFieldsFixture, ExecuteShowsTheStoredSizeAndStoresItOnCancelToo)
{
    TSettingsStore& s = prefs.Store();
    // The dialog must open at the stored size.
    s.WriteInteger(TfmSelectFieldsBase::StoreSection, "Width", 600);
    s.WriteInteger(TfmSelectFieldsBase::StoreSection, "Height", 400);
    QString caption;
    QSize size;
    // The action runs while Execute waits on the modal dialog.
    OnModal<TfmSelectFieldsBase>([&](TfmSelectFieldsBase* d) {
        caption = d->windowTitle();
        size = d->size();
        d->resize(640, 420);
        QTest::mouseClick(d->findChild<QPushButton*>("btCancel"), Qt::LeftButton);
    });
    // Execute returns false on Cancel, yet the size the dialog was given is still stored.
    EXPECT_FALSE(TfmSelectFields::Execute(columns, LevelAlbum, nullptr, "for Album Lists"));
    EXPECT_EQ(caption, "Column Field Selection for Album Lists");
    EXPECT_EQ(size, QSize(600, 400));
    EXPECT_EQ(s.ReadInteger(TfmSelectFieldsBase::StoreSection, "Width", 0), 640);
    EXPECT_EQ(s.ReadInteger(TfmSelectFieldsBase::StoreSection, "Height", 0), 420);
    // A tree width is stored as well, though the test never sets it.
    EXPECT_GT(s.ReadInteger(TfmSelectFieldsBase::StoreSection, "TreeWidth", 0), 0);

    OnModal<TfmSelectFieldsBase>([&](TfmSelectFieldsBase* d) {
        // Changes made through the selection reach the list once OK commits.
        d->Selection()->RemoveRow(0);
        QTest::mouseClick(d->findChild<QPushButton*>("btOk"), Qt::LeftButton);
    });
    EXPECT_TRUE(TfmSelectFields::Execute(columns, LevelAlbum, nullptr));
    EXPECT_EQ(Captions(columns), QStringList({"Artist/Composer"}));
}
