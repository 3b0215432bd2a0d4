// Lending in the main window offscreen, on a day the test sets: the Lend
// dialog from the keyboard alone, Return, one undo step each, the marks and
// words of albums on loan and overdue, the ready filters and the loans list.

#include "MainWindowFixture.h"
#include "Music/cCollectorDesk.h"
#include "Music/cMusicPrefs.h"
#include "Music/cSampleCollection.h"
#include "editors/ModalDialog.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cLending.h"
#include "explorer/fLend.h"
#include "platform/cUserInterface.h"
#include "reports/fPrintList.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct LendingWindowFixture : TMainWindowBase
{
    // The preferences file lives in the fixture's folder, so each run writes its settings apart
    // from any other.
    TMusicPrefs prefs{folder.Path(QStringLiteral("prefs.ini"))};
    TScriptedUserInterface ui;
    // Declared after ui, so ui is already built when scope is made and is destroyed only after
    // scope.
    TScopedUserInterface scope{ui};
    // The clock lambda reads this member on every call, so a test moves the lending day by
    // assigning to today, with no new clock.
    QDate today{2026, 11, 2};

    LendingWindowFixture()
    {
        prefs.DataFolder = folder.Path(QString());
        // The lambda captures this, which is why the destructor clears the clock before the
        // fixture goes away.
        SetLendingClock([this] { return today; });
    }
    ~LendingWindowFixture() override { SetLendingClock({}); }

    // The window on the fixture's collection, every album in one list.
    void Show()
    {
        ShowWindow();
        window->miFoldersClick(0);
    }
    QAction* Act(const char* name) const { return window->findChild<QAction*>(QString::fromUtf8(name)); }
    // Scans column 0 of the list row by row. When no row has the title, it records a non-fatal
    // failure and returns -1; index(-1, 0) is then an invalid index, and the test goes on instead
    // of crashing.
    int RowOf(const QString& title) const
    {
        for (int row = 0; row < list->model()->rowCount(); ++row)
            if (list->model()->index(row, 0).data().toString() == title)
                return row;
        ADD_FAILURE() << "no row " << title.toStdString();
        return -1;
    }
    // The first title becomes the current row. Each further title is added with Select | Rows,
    // which adds a row without clearing those already chosen.
    void Select(const QStringList& titles)
    {
        list->setFocus();
        list->setCurrentIndex(list->model()->index(RowOf(titles.first()), 0));
        for (const QString& t : titles.mid(1))
            list->selectionModel()->select(list->model()->index(RowOf(t), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // For a missing title the index is invalid, so the result is an invalid QVariant as well as a
    // recorded failure.
    QVariant Cell(const QString& title, int role) const
    {
        return list->model()->index(RowOf(title), 0).data(role);
    }
    // Searches the window's collection, not the fixture's root, and returns nullptr for an unknown
    // title.
    TAlbum* Album(const QString& title) const
    {
        TMusicRoot* r = window->Root();
        for (int i = 0; i < r->MainList->Count(); ++i)
            if (r->Album(i)->Title == title)
                return r->Album(i);
        return nullptr;
    }
    // The collection as its file holds it now.
    std::unique_ptr<TMusicRoot> Saved() const
    {
        auto saved = std::make_unique<TMusicRoot>();
        EXPECT_TRUE(saved->LoadFromFile(path));
        return saved;
    }
    // Returns the borrower's caption, or an empty string when the album is not on loan. It returns
    // "?" when no album has the title, so a missing album never passes as "not lent".
    static QString LentTo(const TMusicRoot& r, const QString& title)
    {
        for (int i = 0; i < r.MainList->Count(); ++i)
            if (r.Album(i)->Title == title)
                return r.Album(i)->IsOnLoan() ? r.Album(i)->Collector().LoanedTo->GetCaption() : QString();
        return QStringLiteral("?");
    }
    // Keys go where the dialog's focus is, as a user's would.
    static void Type(QWidget* dialog, const QString& text)
    {
        // ASSERT in a void helper returns early on failure, before a null widget would be given to
        // QTest.
        ASSERT_NE(dialog->focusWidget(), nullptr);
        QTest::keyClicks(dialog->focusWidget(), text);
    }
    static void Key(QWidget* dialog, Qt::Key key)
    {
        ASSERT_NE(dialog->focusWidget(), nullptr);
        QTest::keyClick(dialog->focusWidget(), key);
    }
};

} // namespace

TEST_F(LendingWindowFixture, TwoAlbumsAreLentFromTheKeyboardAloneAsOneUndoStep)
{
    // Anna and Ben are put in the LoanedTo list before the window is shown, so the person box has
    // names to complete from.
    Named(MusicField::LoanedTo, "Anna");
    Named(MusicField::LoanedTo, "Ben");
    Show();
    Select({"Arrival", "Disraeli Gears"});
    EXPECT_TRUE(Act("acLend")->isEnabled());
    EXPECT_FALSE(Act("acReturn")->isEnabled());  // neither is on loan

    // Proves the handler ran; without it, a dialog that never opened would pass every check inside
    // the lambda.
    bool shown = false;
    WhenModal<TfmLend>([&](TfmLend* d) {
        shown = true;
        // Makes the dialog the active window, so the keys sent to its focus widget are handled as
        // a user's would be.
        d->activateWindow();
        EXPECT_EQ(d->lbAlbums->text(), "Lend 2 albums: \"Arrival\", \"Disraeli Gears\"");
        // 2026-11-02 plus 28 days gives 2026-11-30.
        EXPECT_EQ(d->deDue->date(), QDate(2026, 11, 30));  // four weeks from today
        // Enter without a name: the dialog stays and says why.
        Key(d, Qt::Key_Return);
        ASSERT_TRUE(d->isVisible());
        EXPECT_FALSE(d->lbProblem->text().isEmpty());
        // The name takes the focus; "be" completes to the Ben of the list.
        Type(d, QStringLiteral("be"));
        EXPECT_EQ(d->cbPerson->currentText().toLower(), "ben");
        Key(d, Qt::Key_Tab);
        // The focus may be on the date edit's inner editor rather than on the date edit itself, so
        // either one is accepted.
        EXPECT_TRUE(d->focusWidget() == d->deDue || d->deDue->isAncestorOf(d->focusWidget()));
        Key(d, Qt::Key_Up);  // the year: a loan of a year and four weeks
        // Now that a name is given, Return accepts and the dialog closes.
        Key(d, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    // Ctrl+L, as the user presses it over the list.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(list, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(shown);

    // An empty pointer stands for the window's collection and Saved() for the file, so the same
    // checks prove the loan was both shown and saved.
    for (const auto& r : {std::unique_ptr<TMusicRoot>(), Saved()}) {
        const TMusicRoot& shownOrSaved = r ? *r : *window->Root();
        EXPECT_EQ(LentTo(shownOrSaved, "Arrival"), "Ben");
        EXPECT_EQ(LentTo(shownOrSaved, "Disraeli Gears"), "Ben");
        EXPECT_EQ(LentTo(shownOrSaved, "Abbey Road"), "");
    }
    // The loan day is the fixture's clock, not the real date.
    EXPECT_EQ(DateOfDays(Album("Arrival")->Collector().LoanedOn), today);
    EXPECT_EQ(DateOfDays(Album("Disraeli Gears")->Collector().Due), QDate(2027, 11, 30));
    EXPECT_TRUE(Act("acReturn")->isEnabled());

    // One step takes both back, and brings both again.
    EXPECT_EQ(window->Commands().UndoCaption(), "&Undo Lend 2 Albums");
    ASSERT_TRUE(window->Commands().Undo());
    EXPECT_EQ(LentTo(*window->Root(), "Arrival"), "");
    EXPECT_EQ(LentTo(*window->Root(), "Disraeli Gears"), "");
    // Undo also rewrites the file, not only the collection in memory.
    EXPECT_EQ(LentTo(*Saved(), "Arrival"), "");
    ASSERT_TRUE(window->Commands().Redo());
    EXPECT_EQ(LentTo(*window->Root(), "Disraeli Gears"), "Ben");
}

TEST_F(LendingWindowFixture, CancelledOrEscapedLendChangesNothing)
{
    Show();
    Select({"Arrival"});
    // "Cleo" is in no list, so this also checks that typing a new name adds nothing once the
    // dialog is escaped.
    WhenModal<TfmLend>([&](TfmLend* d) {
        d->activateWindow();
        Type(d, QStringLiteral("Cleo"));
        Key(d, Qt::Key_Escape);
    });
    Act("acLend")->trigger();
    EXPECT_EQ(LentTo(*window->Root(), "Arrival"), "");
    // No undo step means no command ran at all.
    EXPECT_FALSE(window->Commands().CanUndo());
    // A name typed into a dialog that was left is never added to the LoanedTo list.
    EXPECT_EQ(window->Root()->LookupListByID(MusicField::LoanedTo)->FindByName(QStringLiteral("Cleo")), nullptr);
}

TEST_F(LendingWindowFixture, TheListAndTheInformationPanelTellOnLoanOverdueAndWanted)
{
    // Lent on 2026-11-02 and due 2026-11-30. With the day moved to 2026-11-10, the loan is current
    // and not overdue.
    LendAlbum(root, *arrival, QStringLiteral("Anna"), today, QDate(2026, 11, 30));
    abbeyRoad->SetStatus(root.StatusList()->KindItem(TAlbumStatus::Wanted));
    today = QDate(2026, 11, 10);
    Show();

    EXPECT_EQ(Cell("Arrival", Qt::ToolTipRole).toString(), "On loan to Anna since 2026-11-02, due 2026-11-30");
    EXPECT_EQ(Cell("Abbey Road", Qt::ToolTipRole).toString(), "On your wanted list");
    // An album neither lent nor wanted has no tooltip at all, not an empty one.
    EXPECT_FALSE(Cell("Disraeli Gears", Qt::ToolTipRole).isValid());
    EXPECT_FALSE(Cell("Arrival", Qt::ForegroundRole).isValid());  // not overdue: no colour
    // The mark is a picture of its own, not the plain album image.
    const QImage plain = Cell("Disraeli Gears", Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    const QImage lent = Cell("Arrival", Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    const QImage wanted = Cell("Abbey Road", Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    EXPECT_NE(plain, lent);
    EXPECT_NE(lent, wanted);

    Select({"Arrival"});
    // The information panel's label, looked up by its object name.
    auto* loan = window->findChild<QLabel*>("lbLoan");
    ASSERT_NE(loan, nullptr);
    EXPECT_TRUE(loan->isVisible());
    EXPECT_EQ(loan->text(), "On loan to Anna since 2026-11-02, due 2026-11-30");

    // Past the due date, by the clock alone.
    today = QDate(2026, 12, 5);
    // Nothing in the collection changed, so a refresh is what makes the list read the clock again.
    Act("acRefresh")->trigger();
    // Selecting the album again brings the panel up to date with the new day.
    Select({"Arrival"});
    EXPECT_EQ(Cell("Arrival", Qt::ToolTipRole).toString(),
              "Overdue since 2026-12-01: on loan to Anna since 2026-11-02, due 2026-11-30");
    EXPECT_TRUE(Cell("Arrival", Qt::ForegroundRole).isValid());
    EXPECT_TRUE(Cell("Arrival", Qt::BackgroundRole).isValid());  // the colour with the ground it was chosen for
    EXPECT_NE(Cell("Arrival", Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(), lent);
    EXPECT_EQ(loan->text(), "Overdue since 2026-12-01: on loan to Anna since 2026-11-02, due 2026-11-30");

    Select({"Disraeli Gears"});
    // The label hides for an album that is not on loan.
    EXPECT_FALSE(loan->isVisible());
}

TEST_F(LendingWindowFixture, ReturnIsEnabledOnlyForAnAlbumOnLoanAndIsOneUndoStep)
{
    LendAlbum(root, *arrival, QStringLiteral("Anna"), today, QDate(2026, 11, 30));
    // Due on 2026-11-30, so the loan is overdue on 2026-12-05.
    today = QDate(2026, 12, 5);
    Show();
    Select({"Disraeli Gears"});
    EXPECT_FALSE(Act("acReturn")->isEnabled());
    Select({"Arrival"});
    EXPECT_FALSE(Act("acLend")->isEnabled());  // returned first, never lent over
    Select({"Disraeli Gears", "Arrival"});
    // Return is on when any selected album is on loan, even with a free one among them.
    EXPECT_TRUE(Act("acReturn")->isEnabled());
    // Lending both lends the one that is free; the other keeps its loan.
    WhenModal<TfmLend>([&](TfmLend* d) {
        // The label names only the free album, with no count.
        EXPECT_EQ(d->lbAlbums->text(), "Lend \"Disraeli Gears\"");
        // The name is set directly and OK clicked, since this case checks which albums are lent,
        // not the keyboard.
        d->cbPerson->setEditText(QStringLiteral("Cleo"));
        d->btOK->click();
    });
    Act("acLend")->trigger();
    EXPECT_EQ(LentTo(*window->Root(), "Disraeli Gears"), "Cleo");
    EXPECT_EQ(LentTo(*window->Root(), "Arrival"), "Anna");
    // The lend of Disraeli Gears is undone first, so Return then has just one album on loan in the
    // selection.
    ASSERT_TRUE(window->Commands().Undo());
    Select({"Disraeli Gears", "Arrival"});
    Act("acReturn")->trigger();
    EXPECT_EQ(LentTo(*window->Root(), "Arrival"), "");
    EXPECT_EQ(LentTo(*Saved(), "Arrival"), "");
    EXPECT_FALSE(Cell("Arrival", Qt::ToolTipRole).isValid());
    // Only the album that was on loan is returned, so the caption names it alone.
    EXPECT_EQ(window->Commands().UndoCaption(), "&Undo Return Album \"Arrival\"");
    ASSERT_TRUE(window->Commands().Undo());
    EXPECT_EQ(LentTo(*window->Root(), "Arrival"), "Anna");
    // Undo brings back the loan's due date as well as the borrower.
    EXPECT_EQ(DateOfDays(Album("Arrival")->Collector().Due), QDate(2026, 11, 30));
}

TEST_F(LendingWindowFixture, ReadyFiltersAndTheLoansListFromTheMenus)
{
    // Arrival is due 2026-12-20 and Disraeli Gears 2026-11-30. On 2026-12-10 only Disraeli Gears
    // is overdue.
    LendAlbum(root, *arrival, QStringLiteral("Anna"), today, QDate(2026, 12, 20));
    LendAlbum(root, *disraeli, QStringLiteral("Ben"), today, QDate(2026, 11, 30));
    unknown->SetStatus(root.StatusList()->KindItem(TAlbumStatus::Wanted));
    today = QDate(2026, 12, 10);
    Show();

    // Sorted, so the checks do not depend on the list's order.
    const auto titles = [this] {
        QStringList out;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            out << list->model()->index(row, 0).data().toString();
        out.sort();
        return out;
    };
    Act("acFilterOverdue")->trigger();
    EXPECT_EQ(titles(), (QStringList{"Disraeli Gears"}));
    // A ready filter switches filtering on.
    EXPECT_TRUE(Act("acEnableFilter")->isChecked());
    Act("acFilterOnLoan")->trigger();
    // Each ready filter replaces the one before it rather than narrowing it: on loan gives both
    // lent albums.
    EXPECT_EQ(titles(), (QStringList{"Arrival", "Disraeli Gears"}));
    Act("acFilterWanted")->trigger();
    EXPECT_EQ(titles(), (QStringList{"Unknown Tapes"}));
    // Turning filtering off shows all four albums again.
    Act("acEnableFilter")->trigger();
    EXPECT_EQ(titles().size(), 4);

    // The loans list: who has what since when, overdue first.
    bool shown = false;
    WhenModal<TfmPrintListBase>([&](TfmPrintListBase* d) {
        shown = true;
        EXPECT_EQ(d->findChild<QLineEdit*>("edTitle")->text(), "Loans");
        QList<int> fields;
        for (int c = 0; c < d->Columns().Count(); ++c)
            fields << d->Columns().Column(c)->Field->ID;
        const std::vector<int> columns = LoansReportColumns();
        EXPECT_EQ(fields, QList<int>(columns.begin(), columns.end()));
        auto* rows = d->findChild<QTreeView*>("lvRepDef");
        ASSERT_NE(rows, nullptr);
        // Only the two albums on loan are listed.
        ASSERT_EQ(rows->model()->rowCount(), 2);
        // Ben's loan is the overdue one, so his row comes before Anna's.
        EXPECT_EQ(rows->model()->index(0, 0).data().toString(), "Ben");
        EXPECT_EQ(rows->model()->index(1, 0).data().toString(), "Anna");
        // Compared with the album's own text for Due, so the check follows that field's format
        // rather than a fixed one.
        EXPECT_EQ(rows->model()->index(0, 4).data().toString(),
                  disraeli->GetValueAsString(*FieldCatalogue()->FieldByID(MusicField::Due)));
    });
    Act("acLoansList")->trigger();
    EXPECT_TRUE(shown);
}

// Not a check: writes the collection of the loans screenshot
// (tools/screenshot-loans.sh), lent and wanted as of the real day.
TEST(LoansScreenshot, WritesACollectionWithLoans)
{
    const QString out = qEnvironmentVariable("ALMANAC_LOANS_COLLECTION");
    // Without the variable the test is skipped, so an ordinary run writes nothing.
    if (out.isEmpty())
        GTEST_SKIP() << "set ALMANAC_LOANS_COLLECTION to a file name";
    TMusicRoot root;
    TSampleCollectionOptions options;
    options.Albums = 40;
    options.TracksPerAlbum = 8;
    options.Artists = 14;
    GenerateCollection(root, options);
    // Loans are set relative to the real day, so the file shows the same mix of current and
    // overdue loans whenever it is written.
    const QDate today = QDate::currentDate();
    struct Loan
    {
        int album;
        const char* person;
        int lentDaysAgo;
        int dueInDays;
    } loans[] = {{1, "Anna", 42, -14}, {4, "Ben", 10, 18}, {7, "Anna", 3, 25}, {12, "Cleo", 60, -32}, {15, "Ben", 20, 8}};
    for (const Loan& l : loans)
        LendAlbum(root, *root.Album(l.album), QString::fromUtf8(l.person), today.addDays(-l.lentDaysAgo),
                  today.addDays(l.dueInDays));
    // These albums differ from the lent ones, so no album is both wanted and on loan.
    for (int i : {2, 9, 17})
        root.Album(i)->SetStatus(root.StatusList()->KindItem(TAlbumStatus::Wanted));
    ASSERT_TRUE(root.SaveToFile(out));
}
