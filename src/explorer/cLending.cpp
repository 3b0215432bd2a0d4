// Lending albums from the explorer: words, the Lend dialog's rules, the
// commands, the ready filters and the loans list.

#include "explorer/cLending.h"

#include "Music/cCollectorDesk.h"
#include "explorer/cExplorerCommands.h"
#include "explorer/cMusicExplorerView.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSet>

#include <algorithm>

// ---------------------------------------------------------------- the day

namespace {

std::function<QDate()>& Clock()
{
    // Empty until SetLendingClock sets it; as a function-local static it is built on first use,
    // whatever order the statics of other files are set up in.
    static std::function<QDate()> clock;
    return clock;
}

QString Iso(double days)
{
    // Empty text when DateOfDays gives an invalid date, so a day count without a date fills its
    // placeholder with nothing.
    const QDate d = DateOfDays(days);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// Fills the placeholders %1 ... %9 of a text in one pass, each with the value
// of its number; a text may leave some of them out (QString::arg would shift
// the others). The values are taken as they are, "%" and all.
QString Fill(const QString& text, const QStringList& values)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '%' is replaced only when the next character is a digit from 1 up to the number of
        // values: with four values, "due %3" gives "due " plus the third value, while "%0", "%5",
        // a final '%' or a '%' before a letter are copied as they stand; "%12" becomes the first
        // value followed by "2".
        const int n = text[i] == u'%' && i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (n >= 1 && n <= values.size()) {
            out += values[n - 1];
            // Skips the digit just consumed, so it is not copied as well.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString Quoted(const TAlbum& album)
{
    return u'"' + album.Title + u'"';
}

} // namespace

QDate LendingToday()
{
    // Uses the clock set through SetLendingClock when there is one, else the system date, so every
    // lending rule can be run against a fixed day.
    return Clock() ? Clock()() : QDate::currentDate();
}

void SetLendingClock(std::function<QDate()> clock)
{
    // Passing an empty function restores the system date.
    Clock() = std::move(clock);
}

// ---------------------------------------------------------------- words

TLoanState LoanState(const TAlbum& album, const QDate& today)
{
    // An album not on loan has no loan state, whatever its dates say.
    if (!album.IsOnLoan())
        return TLoanState::None;
    // The overdue test is made on the day count of today, the same count the dates are stored in.
    return album.IsOverdue(DaysOfDate(today)) ? TLoanState::Overdue : TLoanState::OnLoan;
}

QString LoanText(const TAlbum& album, const QDate& today)
{
    const TLoanState state = LoanState(album, today);
    if (state == TLoanState::None)
        return QString();
    const TCollectorValues& c = album.Collector();
    // Whole sentences, by what is known: [overdue][lent on][due].
    static const char* const texts[2][2][2] = {
        {{QT_TRANSLATE_NOOP("Lending", "On loan to %1"), QT_TRANSLATE_NOOP("Lending", "On loan to %1, due %3")},
         {QT_TRANSLATE_NOOP("Lending", "On loan to %1 since %2"),
          QT_TRANSLATE_NOOP("Lending", "On loan to %1 since %2, due %3")}},
        {{QT_TRANSLATE_NOOP("Lending", "Overdue since %4: on loan to %1"),
          QT_TRANSLATE_NOOP("Lending", "Overdue since %4: on loan to %1, due %3")},
         {QT_TRANSLATE_NOOP("Lending", "Overdue since %4: on loan to %1 since %2"),
          QT_TRANSLATE_NOOP("Lending", "Overdue since %4: on loan to %1 since %2, due %3")}}};
    // The sentence is picked as texts[overdue][lent-on known][due known]: an album on loan, not
    // overdue, with no lent-on day but a due day gives texts[0][0][1], "On loan to %1, due %3",
    // which leaves %2 out, hence Fill rather than arg.
    const bool overdue = state == TLoanState::Overdue;
    // Overdue from the day after the due date.
    const QString since = overdue ? DateOfDays(c.Due).addDays(1).toString(Qt::ISODate) : QString();
    // The four values line up with the placeholders: %1 the person's caption, %2 the lent-on day,
    // %3 the due day, %4 the first overdue day.
    return Fill(QCoreApplication::translate("Lending", texts[overdue][c.LoanedOn != 0][c.Due != 0]),
                {c.LoanedTo->GetCaption(), Iso(c.LoanedOn), Iso(c.Due), since});
}

QString CollectorStateText(const TAlbum& album, const QDate& today)
{
    // A loan text wins over the wanted and on-order texts.
    const QString loan = LoanText(album, today);
    if (!loan.isEmpty())
        return loan;
    // Any status kind other than Wanted or OnOrder, and an album without a status, give empty
    // text.
    switch (TStatusLookupList::KindOf(album.GetStatus())) {
    case int(TAlbumStatus::Wanted): return QCoreApplication::translate("Lending", "On your wanted list");
    case int(TAlbumStatus::OnOrder): return QCoreApplication::translate("Lending", "On order");
    default: return QString();
    }
}

// ---------------------------------------------------------------- the Lend dialog's rules

TLendForm::TLendForm(const TMusicRoot& root, std::vector<TAlbum*> albums, const QDate& today)
    : Due(today.addDays(DefaultLoanDays)), FAlbums(std::move(albums)), FToday(today)
{
    // Lookup items that are null or have an empty caption are not offered as people.
    if (const TLookupList* people = root.LookupListByID(MusicField::LoanedTo))
        for (int i = 0; i < people->Count(); ++i)
            if (const TLookupItem* who = people->Lookup(i); who && !who->GetCaption().isEmpty())
                FPeople << who->GetCaption();
    // Sorted case-insensitively by the locale's collation; removeDuplicates then drops only exact
    // repeats, keeping the first, so names that differ only in case both stay.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(FPeople.begin(), FPeople.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    FPeople.removeDuplicates();
}

QString TLendForm::AlbumsText() const
{
    // One album is named on its own; several give the count and the first three quoted titles,
    // with "..." after them when there are more: five albums give "Lend 5 albums: "A", "B", "C",
    // ...".
    if (FAlbums.size() == 1)
        return QCoreApplication::translate("Lending", "Lend %1").arg(Quoted(*FAlbums.front()));
    QStringList titles;
    constexpr size_t shown = 3;
    for (size_t i = 0; i < FAlbums.size() && i < shown; ++i)
        titles << Quoted(*FAlbums[i]);
    if (FAlbums.size() > shown)
        titles << QStringLiteral("...");
    return QCoreApplication::translate("Lending", "Lend %1 albums: %2")
        .arg(QString::number(FAlbums.size()), titles.join(QStringLiteral(", ")));
}

QString TLendForm::Problem() const
{
    // The checks run in this order and the first that fails is answered; an empty text means the
    // form may be applied.
    if (Person.trimmed().isEmpty())
        return QCoreApplication::translate("Lending", "Name the person the albums are lent to.");
    if (!Due.isValid())
        return QCoreApplication::translate("Lending", "Give the day the albums are due back.");
    // A due day equal to the day of lending passes; only an earlier one is refused.
    if (Due < FToday)
        return QCoreApplication::translate("Lending", "The due date %1 lies before the day of lending %2.")
            .arg(Due.toString(Qt::ISODate), FToday.toString(Qt::ISODate));
    return QString();
}

// ---------------------------------------------------------------- commands

std::vector<TAlbum*> AlbumsOfRows(const TExplorerView& view, const std::vector<int>& rows)
{
    std::vector<TAlbum*> albums;
    QSet<const TAlbum*> seen;
    for (int row : rows) {
        // Rows outside the view are skipped, as are rows whose object is not a TMusicItem or has
        // no album.
        if (row < 0 || row >= view.RowCount())
            continue;
        const auto* item = dynamic_cast<const TMusicItem*>(view.RowObject(row));
        TAlbum* album = item ? item->GetAlbum() : nullptr;
        // Several rows of one album give it once, in the order of its first row.
        if (album && !seen.contains(album)) {
            seen.insert(album);
            albums.push_back(album);
        }
    }
    return albums;
}

bool AnyOnLoan(const std::vector<TAlbum*>& albums)
{
    return std::any_of(albums.begin(), albums.end(), [](const TAlbum* a) { return a->IsOnLoan(); });
}

std::vector<TAlbum*> LendableAlbums(const std::vector<TAlbum*>& albums)
{
    std::vector<TAlbum*> free;
    // Keeps the given order, leaving out albums already on loan.
    std::copy_if(albums.begin(), albums.end(), std::back_inserter(free), [](const TAlbum* a) { return !a->IsOnLoan(); });
    return free;
}

namespace {

QList<int> IdsOf(const std::vector<TAlbum*>& albums)
{
    QList<int> ids;
    for (const TAlbum* a : albums)
        ids << a->GetID();
    return ids;
}

} // namespace

void LendAlbums(TExplorerCommands& commands, TMusicRoot& root, const std::vector<TAlbum*>& selected,
                const QString& person, const QDate& due, const QDate& today)
{
    // Albums already on loan are dropped without a message; with none left, nothing is done and no
    // step is named.
    const std::vector<TAlbum*> albums = LendableAlbums(selected);
    if (albums.empty())
        return;
    TLendForm form(root, albums, today);
    form.Person = person;
    form.Due = due;
    // The form is checked before any album changes, so a bad person or due day throws EData and
    // leaves every album as it was.
    if (const QString problem = form.Problem(); !problem.isEmpty())
        throw EData(problem);
    // A single album takes a step name from StepName; several are named by their count.
    const QString name = albums.size() == 1
                             ? commands.StepName(QStringLiteral("Lend"), *albums.front())
                             : QCoreApplication::translate("Lending", "Lend %1 Albums").arg(albums.size());
    commands.NameStep(name, IdsOf(albums));
    TAlbum* first = albums.front();
    commands.ChangeAndSave(
        [&] {
            for (TAlbum* a : albums)
                LendAlbum(root, *a, person, today, due);
        },
        [first] { return first; });
}

int ReturnAlbums(TExplorerCommands& commands, const std::vector<TAlbum*>& albums)
{
    std::vector<TAlbum*> lent;
    std::copy_if(albums.begin(), albums.end(), std::back_inserter(lent), [](const TAlbum* a) { return a->IsOnLoan(); });
    // Albums not on loan are ignored; the answer is how many were returned, 0 when none was on
    // loan.
    if (lent.empty())
        return 0;
    const QString name = lent.size() == 1 ? commands.StepName(QStringLiteral("Return"), *lent.front())
                                          : QCoreApplication::translate("Lending", "Return %1 Albums").arg(lent.size());
    commands.NameStep(name, IdsOf(lent));
    TAlbum* first = lent.front();
    commands.ChangeAndSave(
        [&] {
            for (TAlbum* a : lent)
                ReturnAlbum(*a);
        },
        [first] { return first; });
    return int(lent.size());
}

// ---------------------------------------------------------------- ready filters

namespace {

const TDataField* FieldOf(int id)
{
    const TGlobalDataFieldList* catalogue = FieldCatalogue();
    // Null when there is no field catalogue.
    return catalogue ? catalogue->FieldByID(id) : nullptr;
}

// Every album lent to someone: its Loaned To is one of the list's people.
void AddLentCondition(TFilterFieldRefList& filter, const TMusicRoot& root)
{
    auto lent = std::make_unique<TMultiLookupFilterField>(FieldOf(MusicField::LoanedTo), &root);
    // The condition lists the ID of every person in the Loaned To list; without that list it is
    // added with no values.
    if (const TLookupList* people = root.LookupListByID(MusicField::LoanedTo))
        for (int i = 0; i < people->Count(); ++i)
            lent->Values.push_back(people->Lookup(i)->GetID());
    filter.AddCondition(std::move(lent));
}

} // namespace

void SetReadyFilter(TMusicExplorerView& view, TReadyFilter which, const QDate& today)
{
    TMusicRoot& root = *view.MusicRoot();
    // Ready filters work on albums, so the view is first switched to the album level.
    if (view.ViewLevel != LevelAlbum)
        view.SetViewLevel(LevelAlbum);
    TFilterFieldRefList& filter = view.ItemFilter;
    // Any earlier conditions are dropped, so each ready filter replaces the one before.
    filter.FreeAll();
    filter.Combination = 0;
    filter.Enabled = true;
    switch (which) {
    case TReadyFilter::OnLoan: AddLentCondition(filter, root); break;
    case TReadyFilter::Overdue: {
        AddLentCondition(filter, root);
        // Due on any day up to yesterday (an album without a due date is never overdue).
        auto due = std::make_unique<TDateFilterField>(FieldOf(MusicField::Due));
        // The range runs from this fixed early day up to yesterday, so an album due today is not
        // matched.
        due->Value1 = DaysOfDate(QDate(1899, 12, 31));
        due->Value2 = DaysOfDate(today.addDays(-1));
        filter.AddCondition(std::move(due));
        break;
    }
    case TReadyFilter::Wanted: {
        auto wanted = std::make_unique<TMultiLookupFilterField>(FieldOf(MusicField::Status), &root);
        // Without a status list or a Wanted item the condition is added with no values.
        if (const TStatusLookupList* statuses = root.StatusList())
            if (const TLookupItem* item = statuses->KindItem(TAlbumStatus::Wanted))
                wanted->Values.push_back(item->GetID());
        filter.AddCondition(std::move(wanted));
        break;
    }
    }
    // Called once all conditions are in place, after the level change.
    view.FilterChanged();
}

// ---------------------------------------------------------------- the loans list

std::vector<TDataObject*> LoansReportRows(const TMusicRoot& root, const QDate& today)
{
    std::vector<TDataObject*> rows;
    // The albums Loans answers, in its order, as rows of the report.
    for (TAlbum* a : Loans(root, today, false))
        rows.push_back(a);
    return rows;
}

std::vector<int> LoansReportColumns()
{
    // The column order of the loans list, the person first.
    return {MusicField::LoanedTo, MusicField::Artist, MusicField::Title, MusicField::LoanedOn, MusicField::Due};
}
