#pragma once
// Lending albums from the explorer: the day the loans are judged on, what the
// list and the information panel say of an album on loan, the Lend dialog's
// rules, the Lend and Return commands (one undo step each), the ready filters
// On Loan, Overdue and Wanted, and the rows of the printed loans list.

#include "Music/cMusicData.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <vector>

class TExplorerCommands;
class TExplorerView;
class TMusicExplorerView;

// ---------------------------------------------------------------- the day

// Today as loans see it: the system's day, or the one a test set.
QDate LendingToday();
// Sets the clock LendingToday asks; an empty one goes back to the system's.
void SetLendingClock(std::function<QDate()> clock);

// ---------------------------------------------------------------- words

enum class TLoanState { None, OnLoan, Overdue };

TLoanState LoanState(const TAlbum& album, const QDate& today);
// "On loan to Anna since 2026-11-02, due 2026-11-30", or for one past its
// due date "Overdue since 2026-12-01: on loan to Anna since 2026-11-02, due
// 2026-11-30"; empty when the album is not on loan.
QString LoanText(const TAlbum& album, const QDate& today);
// What the information panel says of the album's place in the collection:
// its loan, else "On your wanted list" / "On order"; empty otherwise.
QString CollectorStateText(const TAlbum& album, const QDate& today);

// ---------------------------------------------------------------- the Lend dialog's rules

class TLendForm
{
public:
    static constexpr int DefaultLoanDays = 28;

    // albums: the albums to lend (at least one); today: the day of lending.
    TLendForm(const TMusicRoot& root, std::vector<TAlbum*> albums, const QDate& today);

    QString Person;  // typed or picked
    QDate Due;       // today and four weeks, at first

    const QDate& Today() const { return FToday; }
    const std::vector<TAlbum*>& Albums() const { return FAlbums; }
    // The names of the Loaned To list, in alphabetical order.
    const QStringList& People() const { return FPeople; }
    // "Lend "Arrival"" or "Lend 3 albums: "Arrival", "Abbey Road", ..."
    QString AlbumsText() const;
    // Why the form cannot be taken as it is (no person, no due date, a due
    // date before the day of lending); empty when it can.
    QString Problem() const;

private:
    std::vector<TAlbum*> FAlbums;
    QDate FToday;
    QStringList FPeople;
};

// ---------------------------------------------------------------- commands

// The albums of the list's rows (a track row stands for its album), each
// once, in row order.
std::vector<TAlbum*> AlbumsOfRows(const TExplorerView& view, const std::vector<int>& rows);
bool AnyOnLoan(const std::vector<TAlbum*>& albums);
// The albums among albums that are not on loan: only those can be lent (an
// album on loan is returned first; its loan is never overwritten).
std::vector<TAlbum*> LendableAlbums(const std::vector<TAlbum*>& albums);

// Lends the albums to person from today until due, as one undo step, saved;
// albums on loan already keep their loan. Throws EData when the form's rules
// are not met.
void LendAlbums(TExplorerCommands& commands, TMusicRoot& root, const std::vector<TAlbum*>& albums,
                const QString& person, const QDate& due, const QDate& today);
// Takes back the albums on loan among albums, as one undo step, saved;
// answers how many came back (0: nothing changed, no step).
int ReturnAlbums(TExplorerCommands& commands, const std::vector<TAlbum*>& albums);

// ---------------------------------------------------------------- ready filters

enum class TReadyFilter { OnLoan, Overdue, Wanted };

// Shows album view with its filter replaced by the ready one, switched on:
// On Loan, every album lent to someone on the Loaned To list; Overdue, those
// whose due date lies before today; Wanted, the albums of status Wanted.
// The filter is an ordinary one: kept, described and edited like any other.
void SetReadyFilter(TMusicExplorerView& view, TReadyFilter which, const QDate& today);

// ---------------------------------------------------------------- the loans list

// The albums on loan, overdue first, then by due date, as list report rows.
std::vector<TDataObject*> LoansReportRows(const TMusicRoot& root, const QDate& today);
// The columns the printed loans list starts with: Loaned To, Artist, Title,
// Loaned On, Due (field identifiers).
std::vector<int> LoansReportColumns();
