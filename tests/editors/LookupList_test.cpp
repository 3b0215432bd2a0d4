// The lookup list editor: usage counts, the sorted view over the list, type-
// ahead, unused entries and removal; then the window driven by its controls.

#include "EditorsFixture.h"
#include "editors/fLookupItem.h"
#include "editors/fLookupList.h"
#include "shell/cFormPlacement.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace MusicField;

namespace {

struct LookupListFixture : EditorsFixture
{
    TLookupList& artists = List(Artist);
    TLookupItem* can = Named(Artist, "Can");
    TLookupItem* doors = Named(Artist, "Doors");

    static QStringList Column(const TLookupListEditor& e, int column)
    {
        QStringList out;
        for (int r = 0; r < e.RowCount(); ++r)
            out << e.CellText(r, column);
        return out;
    }
    QStringList ListOrder() const
    {
        QStringList out;
        for (int i = 0; i < artists.Count(); ++i)
            out << artists.Lookup(i)->Name;
        return out;
    }
};

} // namespace

TEST_F(LookupListFixture, UsageIsCountedOverAlbumsAndTheirTracksWithoutInheritance)
{
    TLookupListEditor editor(root, &F(Artist));
    EXPECT_EQ(Column(editor, 1), QStringList({"Abba", "Beatles", "Can", "Cream", "Doors", "Zappa"}));
    // Abba: its album (its tracks inherit); Beatles: an album and a track of another; Cream likewise.
    EXPECT_EQ(Column(editor, 5), QStringList({"1", "2", "0", "2", "0", "0"}));
    EXPECT_EQ(editor.CountText(), "6 items");
    // Every genre credit counts.
    ASSERT_TRUE(editor.SetField(&F(Genre)));
    EXPECT_EQ(Column(editor, 1), QStringList({"Pop", "Rock"}));
    EXPECT_EQ(Column(editor, 5), QStringList({"2", "2"}));
    // Without a field: the catalogue's first lookup field.
    EXPECT_EQ(TLookupListEditor(root).Field(), &F(Year));
    EXPECT_EQ(TLookupListEditor::LookupFields().size(), 20u);  // with Status, Loaned To and the two conditions
}

TEST_F(LookupListFixture, SortingOrdersTheRowsNotTheList)
{
    TLookupListEditor editor(root, &F(Artist));
    const QStringList listOrder = ListOrder();
    editor.ColumnClick(5);
    editor.ColumnClick(5);
    EXPECT_EQ(editor.SortOrder(), -1);
    // By usage, descending; equal counts by descending identifier.
    for (int r = 0; r + 1 < editor.RowCount(); ++r) {
        const TLookupItem* a = editor.Entry(r);
        const TLookupItem* b = editor.Entry(r + 1);
        EXPECT_TRUE(a->UseCount > b->UseCount || (a->UseCount == b->UseCount && a->GetID() > b->GetID()))
            << r;
    }
    EXPECT_EQ(Column(editor, 5), QStringList({"2", "2", "1", "0", "0", "0"}));
    EXPECT_EQ(ListOrder(), listOrder);
    EXPECT_EQ(artists.FindByName("zappa"), zappa);
    editor.ColumnClick(1);
    EXPECT_EQ(editor.SortColumn(), 1);
    EXPECT_EQ(editor.SortOrder(), 1);
}

TEST_F(LookupListFixture, TypeAheadSearchesTheSortColumn)
{
    TLookupListEditor editor(root, &F(Artist));
    struct Case
    {
        int column;
        const char* typed;
        int row;
    };
    // Rows by sort name: Abba, Beatles, Can, Cream, Doors, Zappa.
    for (const Case& c : {Case{0, "c", 2}, Case{0, "CR", 3}, Case{0, "x", -1}, Case{5, "2", 1}, Case{6, "1", -1}}) {
        if (editor.SortColumn() != c.column)
            editor.ColumnClick(c.column);
        if (c.column == 5 && editor.SortOrder() != 1)
            editor.ColumnClick(5);
        SCOPED_TRACE(c.typed);
        // Usage ascending: Can, Doors, Zappa, Abba, Beatles, Cream.
        const int expected = c.column == 5 ? 4 : c.row;
        EXPECT_EQ(editor.FindRow(c.typed), expected);
    }
}

TEST_F(LookupListFixture, RemovingKeepsTheEntriesInUseAndNamesThem)
{
    TLookupListEditor editor(root, &F(Artist));
    // Can, Cream and Doors: Cream is in use (first by a track of Arrival).
    ui.QueueAnswer(TAnswer::Yes);
    const auto removal = editor.RemoveRows({2, 3, 4});
    EXPECT_EQ(ui.Calls().front().Text, "Are you sure you want to remove the 3 selected items?");
    EXPECT_EQ(ui.Messages(), QStringList({"The item\n\"Cream\"\ncan not be removed because it is still used in album\n\"" +
                                          arrival->GetCaption() + "\""}));
    EXPECT_EQ(removal.Removed, 2);
    EXPECT_EQ(Column(editor, 1), QStringList({"Abba", "Beatles", "Cream", "Zappa"}));
    EXPECT_EQ(removal.Select, 3);  // the entry after the last one removed
    EXPECT_EQ(ListOrder(), QStringList({"Abba", "Beatles", "Cream", "Zappa"}));
    EXPECT_TRUE(editor.Changed);
    // The removed entries stay alive for whoever still shows them.
    auto removed = editor.TakeRemoved();
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].get(), can);

    // One entry: its own question and message; No removes nothing.
    ui.ClearCalls();
    ui.QueueAnswer(TAnswer::Yes);
    EXPECT_EQ(editor.RemoveRows({1}).Removed, 0);
    EXPECT_EQ(ui.Calls().front().Text, "Are you sure you want to remove item \"Beatles\"?");
    EXPECT_EQ(ui.Messages(), QStringList({"The item\n\"Beatles\"\ncan not be removed because it is still used by \n\"" +
                                          abbeyRoad->GetCaption() + "\""}));
    ui.QueueAnswer(TAnswer::No);
    EXPECT_EQ(editor.RemoveRows({3}).Removed, 0);
    ui.QueueAnswer(TAnswer::Yes);
    const auto last = editor.RemoveRows({3});
    EXPECT_EQ(last.Removed, 1);
    EXPECT_EQ(last.Select, 2);  // past the end: the last row
    // The shown counts are those of the last count.
    EXPECT_EQ(Column(editor, 5), QStringList({"1", "2", "2"}));
}

// ---------------------------------------------------------------- the window

namespace {

struct LookupListWindowFixture : LookupListFixture
{
    std::unique_ptr<TfmLookupListBase> window;
    QTableView* table = nullptr;

    void Open(const TDataField* field)
    {
        window = std::make_unique<TfmLookupListBase>(nullptr, root, field);
        window->show();
        table = window->findChild<QTableView*>("lvList");
        ASSERT_NE(table, nullptr);
    }
    QAction* Act(const char* name) const { return window->findChild<QAction*>(name); }
    QString Text(const char* name) const { return window->findChild<QLabel*>(name)->text(); }
    QString CurrentName() const { return table->currentIndex().siblingAtColumn(1).data().toString(); }
    QStringList Names() const
    {
        QStringList out;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            out << table->model()->index(r, 1).data().toString();
        return out;
    }
    void SelectRows(std::initializer_list<int> rows)
    {
        table->clearSelection();
        for (int r : rows)
            table->selectionModel()->select(table->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->setCurrentIndex(table->model()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
    }
    // Answers the item editor with a display name (empty: Cancel).
    static void AnswerItemEditor(const QString& name, QString* caption = nullptr)
    {
        OnModal<TfmLookupItemBase>([=](TfmLookupItemBase* d) {
            if (caption)
                *caption = d->windowTitle();
            if (name.isEmpty()) {
                d->reject();
                return;
            }
            d->findChild<QLineEdit*>("edName")->setText(name);
            QTest::mouseClick(d->findChild<QPushButton*>("btOK"), Qt::LeftButton);
        });
    }
};

} // namespace

TEST_F(LookupListWindowFixture, ShowsTheListWithCountsAndSwitchesLists)
{
    Open(&F(Artist));
    EXPECT_EQ(window->windowTitle(), "Lookup Lists");
    auto* button = window->findChild<QToolButton*>("btLookupLists");
    EXPECT_EQ(button->text(), "List: Artist/Composer");
    EXPECT_EQ(Text("pnCount"), "6 items");
    EXPECT_EQ(CurrentName(), "Abba");
    EXPECT_TRUE(Act("acEdit")->isEnabled() && Act("acRemove")->isEnabled());
    EXPECT_EQ(table->model()->headerData(5, Qt::Horizontal).toString(), "Used");
    QCoreApplication::sendPostedEvents();
    const int buttonWidth = button->width();

    // "Used" twice: descending, the indicator with it.
    table->horizontalHeader()->sectionClicked(5);
    table->horizontalHeader()->sectionClicked(5);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), 5);
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(table->model()->index(0, 5).data().toString(), "2");

    QAction* genre = nullptr;
    for (QAction* a : button->menu()->actions())
        if (a->text() == "Genre")
            genre = a;
    ASSERT_NE(genre, nullptr);
    genre->trigger();
    EXPECT_EQ(button->text(), "List: Genre");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(button->width(), buttonWidth);  // the buttons after it stay in place
    EXPECT_TRUE(genre->isChecked());
    EXPECT_EQ(table->horizontalHeader()->sortIndicatorSection(), 5);  // the order stays
    EXPECT_EQ(Names().size(), 2);
    EXPECT_EQ(Text("pnCount"), "2 items");

    // Type-ahead in the sort column.
    table->horizontalHeader()->sectionClicked(1);
    table->setFocus();
    QTest::keyClicks(table, "ro");
    EXPECT_EQ(CurrentName(), "Rock");
    EXPECT_EQ(Text("pnSearch"), "ro");
}

TEST_F(LookupListWindowFixture, OpensWideEnoughForEveryToolBarButton)
{
    // None of the buttons, Close (the last) least of all, is put away behind
    // the extension arrow: neither at the designed size nor after a narrower
    // size was stored.
    for (const bool narrowStored : {false, true}) {
        if (narrowStored) {
            QWidget narrow;
            narrow.resize(400, 300);
            ASSERT_TRUE(PlacementStore::Write(prefs.Store(), "fmLookupList", narrow.saveGeometry()));
        }
        Open(&F(Artist));
        auto* bar = window->findChild<QToolBar*>("ToolBar");
        ASSERT_NE(bar, nullptr);
        QCoreApplication::sendPostedEvents();
        for (QAction* a : bar->actions()) {
            if (!a->isSeparator()) {
                EXPECT_TRUE(bar->widgetForAction(a) && bar->widgetForAction(a)->isVisible())
                    << a->text().toStdString() << (narrowStored ? " (narrow size stored)" : "");
            }
        }
        window.reset();
    }
}

TEST_F(LookupListWindowFixture, AddAndEditGoThroughTheItemEditor)
{
    Open(&F(Artist));
    QString caption;
    AnswerItemEditor("Eagles", &caption);
    Act("acAdd")->trigger();
    EXPECT_EQ(caption, "Add Artist/Composer");
    EXPECT_EQ(CurrentName(), "Eagles");
    EXPECT_EQ(Text("pnCount"), "7 items");
    EXPECT_EQ(table->currentIndex().siblingAtColumn(5).data().toString(), "0");
    EXPECT_TRUE(window->Editor().Changed);

    // A cancelled add leaves nothing behind.
    AnswerItemEditor(QString());
    Act("acAdd")->trigger();
    EXPECT_EQ(artists.Count(), 7);

    // Renaming onto another entry's name is refused with the message; then a new name.
    SelectRows({0});
    OnModal<TfmLookupItemBase>([this](TfmLookupItemBase* d) {
        EXPECT_EQ(d->windowTitle(), "Edit Artist/Composer");
        auto* name = d->findChild<QLineEdit*>("edName");
        auto* ok = d->findChild<QPushButton*>("btOK");
        name->setText(QStringLiteral("cream"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(ui.Messages(), QStringList({"cream is already in the list."}));
        EXPECT_TRUE(d->isVisible());
        name->setText(QStringLiteral("Zz Abba"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    Act("acEdit")->trigger();
    EXPECT_EQ(CurrentName(), "Zz Abba");
    // Enter edits too, Insert adds.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    caption.clear();
    AnswerItemEditor(QString(), &caption);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(caption, "Edit Artist/Composer");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    AnswerItemEditor(QString(), &caption);
    QTest::keyClick(table, Qt::Key_Insert);
    EXPECT_EQ(caption, "Add Artist/Composer");
    EXPECT_EQ(Names().last(), "Zz Abba");
    EXPECT_EQ(table->currentIndex().siblingAtColumn(5).data().toString(), "1");  // its usage stays
    EXPECT_EQ(artists.Lookup(artists.Count() - 1), abba);  // the list is in sort-name order again
}

TEST_F(LookupListWindowFixture, RemoveAndSelectUnused)
{
    Open(&F(Artist));
    // Rows: Abba, Beatles, Can, Cream, Doors, Zappa.
    Act("acSelectUnused")->trigger();
    EXPECT_EQ(ui.Messages(), QStringList({TLookupListEditor::UnusedMessage(3)}));
    EXPECT_EQ(ui.Messages().first(), "Found and selected 3 unused items. Use \"Remove Selected Items (Del)\" to "
                                     "remove them from the list.");
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 3);
    EXPECT_EQ(CurrentName(), "Can");

    // Unused and used together: the unused go.
    ui.ClearCalls();
    SelectRows({1, 2, 4});
    ui.QueueAnswer(TAnswer::Yes);
    Act("acRemove")->trigger();
    EXPECT_EQ(ui.Messages().size(), 1);  // Beatles stays
    EXPECT_EQ(Names(), QStringList({"Abba", "Beatles", "Cream", "Zappa"}));
    EXPECT_EQ(CurrentName(), "Zappa");
    EXPECT_EQ(Text("pnCount"), "4 items");

    // A used one alone: kept, the table unchanged.
    ui.ClearCalls();
    SelectRows({0});
    ui.QueueAnswer(TAnswer::Yes);
    Act("acRemove")->trigger();
    EXPECT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(Names().size(), 4);
    EXPECT_EQ(CurrentName(), "Abba");

    SelectRows({3});
    ui.QueueAnswer(TAnswer::Yes);
    Act("acRemove")->trigger();
    EXPECT_EQ(Names(), QStringList({"Abba", "Beatles", "Cream"}));
    EXPECT_EQ(CurrentName(), "Cream");

    // Nothing unused left: no message, nothing selected.
    ui.ClearCalls();
    Act("acSelectUnused")->trigger();
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_FALSE(table->selectionModel()->hasSelection());
    EXPECT_FALSE(Act("acEdit")->isEnabled() || Act("acRemove")->isEnabled());
}

TEST_F(LookupListWindowFixture, ColumnWidthsAreStoredOnClose)
{
    prefs.Store().WriteInteger(TfmLookupListBase::StoreSection, "Col1Width", 222);
    Open(&F(Artist));
    EXPECT_EQ(table->columnWidth(1), 222);
    EXPECT_EQ(table->columnWidth(0), 150);
    table->setColumnWidth(0, 77);
    window->findChild<QAction*>("acClose")->trigger();
    EXPECT_EQ(prefs.Store().ReadInteger(TfmLookupListBase::StoreSection, "Col0Width", 0), 77);
    EXPECT_FALSE(PlacementStore::Read(prefs.Store(), "fmLookupList").isEmpty());
}
