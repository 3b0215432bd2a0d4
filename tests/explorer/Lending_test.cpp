// Lending from the explorer without a window: the words said of a loan, the
// Lend dialog's rules, and the ready filters over the view model.

#include "ExplorerFixture.h"
#include "Music/cCollectorDesk.h"
#include "explorer/cLending.h"

#include <gtest/gtest.h>

namespace {

const QDate Nov2(2026, 11, 2);

struct LendingFixture : ExplorerFixture
{
    TMusicExplorerView view{&root};

    LendingFixture() { view.RebuildTree(); }

    // The titles of the album rows the view's list shows at the root.
    QStringList ListedTitles()
    {
        view.SelectNode(view.RootNode());
        QStringList titles;
        for (int row = 0; row < view.RowCount(); ++row)
            if (auto* album = dynamic_cast<TAlbum*>(view.RowObject(row)))
                titles << album->Title;
        return titles;
    }
};

} // namespace

TEST_F(LendingFixture, ALoanIsToldInWordsOnLoanThenOverdueFromTheDayAfterItsDueDate)
{
    LendAlbum(root, *arrival, QStringLiteral("Anna"), Nov2, QDate(2026, 11, 30));
    struct Case
    {
        QDate today;
        TLoanState state;
        const char* text;
    } cases[] = {
        {QDate(2026, 11, 2), TLoanState::OnLoan, "On loan to Anna since 2026-11-02, due 2026-11-30"},
        {QDate(2026, 11, 30), TLoanState::OnLoan, "On loan to Anna since 2026-11-02, due 2026-11-30"},
        {QDate(2026, 12, 1), TLoanState::Overdue,
         "Overdue since 2026-12-01: on loan to Anna since 2026-11-02, due 2026-11-30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(LoanState(*arrival, c.today), c.state);
        EXPECT_EQ(CollectorStateText(*arrival, c.today), QString::fromUtf8(c.text));
    }
    // Each part left out when unknown; a name is taken as it is, "%2" and all.
    LendAlbum(root, *unknown, QStringLiteral("50%2 & Co"), Nov2, QDate());
    EXPECT_EQ(CollectorStateText(*unknown, QDate(2027, 1, 1)), "On loan to 50%2 & Co since 2026-11-02");
    LendAlbum(root, *abbeyRoad, QStringLiteral("Ben %1"), QDate(), QDate(2026, 11, 30));
    EXPECT_EQ(CollectorStateText(*abbeyRoad, Nov2), "On loan to Ben %1, due 2026-11-30");
    EXPECT_EQ(CollectorStateText(*abbeyRoad, QDate(2026, 12, 5)),
              "Overdue since 2026-12-01: on loan to Ben %1, due 2026-11-30");
    // Not on loan: nothing, unless the album is wanted or on order.
    EXPECT_EQ(LoanState(*disraeli, Nov2), TLoanState::None);
    EXPECT_EQ(CollectorStateText(*disraeli, Nov2), QString());
    disraeli->SetStatus(root.StatusList()->KindItem(TAlbumStatus::Wanted));
    EXPECT_EQ(CollectorStateText(*disraeli, Nov2), "On your wanted list");
    disraeli->SetStatus(root.StatusList()->KindItem(TAlbumStatus::OnOrder));
    EXPECT_EQ(CollectorStateText(*disraeli, Nov2), "On order");
}

TEST_F(LendingFixture, TheLendFormDefaultsToFourWeeksAndRefusesNoPersonOrAnEarlierDueDate)
{
    Named(MusicField::LoanedTo, "zoe");
    Named(MusicField::LoanedTo, "Anna");
    Named(MusicField::LoanedTo, "Ben");
    TLendForm form(root, {arrival, abbeyRoad, disraeli, unknown}, Nov2);
    EXPECT_EQ(form.Due, QDate(2026, 11, 30));
    EXPECT_EQ(form.People(), (QStringList{"Anna", "Ben", "zoe"}));
    EXPECT_EQ(form.AlbumsText(), "Lend 4 albums: \"Arrival\", \"Abbey Road\", \"Disraeli Gears\", ...");
    EXPECT_EQ(TLendForm(root, {arrival}, Nov2).AlbumsText(), "Lend \"Arrival\"");

    EXPECT_FALSE(form.Problem().isEmpty());  // nobody named yet
    form.Person = QStringLiteral("  ");
    EXPECT_FALSE(form.Problem().isEmpty());
    form.Person = QStringLiteral("Cleo");
    EXPECT_EQ(form.Problem(), QString());
    form.Due = Nov2;  // due the same day is allowed
    EXPECT_EQ(form.Problem(), QString());
    form.Due = Nov2.addDays(-1);
    EXPECT_EQ(form.Problem(), "The due date 2026-11-01 lies before the day of lending 2026-11-02.");
    form.Due = QDate();
    EXPECT_FALSE(form.Problem().isEmpty());
}

TEST_F(LendingFixture, ReadyFiltersShowTheAlbumsOnLoanOverdueOrWantedInAlbumView)
{
    LendAlbum(root, *arrival, QStringLiteral("Anna"), Nov2, QDate(2026, 11, 30));
    LendAlbum(root, *disraeli, QStringLiteral("Ben"), Nov2, QDate(2026, 12, 20));
    // Lent without a due date (the album editor allows it): on loan, never overdue.
    LendAlbum(root, *unknown, QStringLiteral("Ben"), Nov2, QDate());
    abbeyRoad->SetStatus(root.StatusList()->KindItem(TAlbumStatus::Wanted));
    view.SetViewLevel(LevelTrack);

    SetReadyFilter(view, TReadyFilter::OnLoan, QDate(2026, 12, 10));
    EXPECT_EQ(view.ViewLevel, LevelAlbum);
    EXPECT_TRUE(view.ItemFilter.IsActive());
    EXPECT_EQ(ListedTitles(), (QStringList{"Arrival", "Disraeli Gears", "Unknown Tapes"}));

    SetReadyFilter(view, TReadyFilter::Overdue, QDate(2026, 12, 10));
    EXPECT_EQ(ListedTitles(), (QStringList{"Arrival"}));
    SetReadyFilter(view, TReadyFilter::Overdue, QDate(2026, 12, 21));
    EXPECT_EQ(ListedTitles(), (QStringList{"Arrival", "Disraeli Gears"}));
    // A returned album leaves the ready filter's list.
    ReturnAlbum(*arrival);
    view.FilterChanged();
    EXPECT_EQ(ListedTitles(), (QStringList{"Disraeli Gears"}));

    SetReadyFilter(view, TReadyFilter::Wanted, Nov2);
    EXPECT_EQ(ListedTitles(), (QStringList{"Abbey Road"}));

    // The ready filter is kept like any other: it comes back from the settings.
    view.SaveSettings(store);
    TMusicExplorerView again(&root);
    again.RestoreSettings(store);
    again.RebuildTree();
    EXPECT_EQ(again.ItemFilter.GetDescription(), view.ItemFilter.GetDescription());
    EXPECT_TRUE(again.ItemFilter.IsActive());
}

TEST_F(LendingFixture, TheLoansListPutsOverdueFirstThenByDueDate)
{
    LendAlbum(root, *arrival, QStringLiteral("Anna"), Nov2, QDate(2026, 12, 20));
    LendAlbum(root, *abbeyRoad, QStringLiteral("Ben"), Nov2, QDate(2026, 11, 30));
    LendAlbum(root, *disraeli, QStringLiteral("Cleo"), Nov2, QDate(2026, 12, 5));
    QStringList titles;
    for (TDataObject* row : LoansReportRows(root, QDate(2026, 12, 10)))
        titles << static_cast<TAlbum*>(row)->Title;
    EXPECT_EQ(titles, (QStringList{"Abbey Road", "Disraeli Gears", "Arrival"}));
}
