// The collector's commands of musicalmanac-cli: lend, return, loans, owned.

#include "shell/cCommandLineSupport.h"

#include "Music/cCollectorDesk.h"

namespace {

// --today (for scripts and tests), else the clock's day.
QDate Today(const TArgs& args)
{
    // Without --today the system clock's date is used. A malformed date throws with the extra
    // value 2, as the other date errors here do.
    if (!args.Has(QStringLiteral("today")))
        return QDate::currentDate();
    const QDate d = QDate::fromString(args.Value(QStringLiteral("today")), Qt::ISODate);
    if (!d.isValid())
        throw ECommand{QStringLiteral("--today takes a date YYYY-MM-DD"), 2};
    return d;
}

// Turns a stored day count into YYYY-MM-DD; a day count that gives no valid date prints as an
// empty text.
QString Iso(double days)
{
    const QDate d = DateOfDays(days);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// Matches the album's Index field, not its position in the list, and returns the first album that
// carries it. It reads Session().Root, so the collection must be loaded first.
TAlbum& AlbumOption(const TArgs& args)
{
    if (!args.Has(QStringLiteral("album")))
        throw ECommand{QStringLiteral("Name the album with --album INDEX")};
    bool ok = false;
    const int index = args.Value(QStringLiteral("album")).toInt(&ok);
    if (!ok)
        throw ECommand{QStringLiteral("--album takes the album's index number")};
    const TMusicRoot& root = Session().Root;
    for (int i = 0; i < root.MainList->Count(); ++i)
        if (root.Album(i)->Index == index)
            return *root.Album(i);
    throw ECommand{QStringLiteral("The collection has no album %1").arg(index)};
}

QString Quoted(const TAlbum& a)
{
    return u'"' + Cell(a.GetCaption()) + u'"';
}

// The person and the dates are checked before the file is loaded, so bad options fail without
// reading the collection.
void Lend(const TArgs& args, QTextStream& out)
{
    const QString file = args.Files.at(0);
    const QDate today = Today(args);
    const QString person = args.Value(QStringLiteral("to")).trimmed();
    if (person.isEmpty())
        throw ECommand{QStringLiteral("Name the person with --to NAME")};
    // The due date defaults to four weeks (28 days) after the day of lending.
    QDate due = today.addDays(28);
    if (args.Has(QStringLiteral("due"))) {
        due = QDate::fromString(args.Value(QStringLiteral("due")), Qt::ISODate);
        if (!due.isValid())
            throw ECommand{QStringLiteral("--due takes a date YYYY-MM-DD"), 2};
        // A due date on the day of lending itself is accepted; only an earlier one is turned down.
        if (due < today)
            throw ECommand{QStringLiteral("The due date %1 lies before the day of lending %2")
                               .arg(due.toString(Qt::ISODate), today.toString(Qt::ISODate)), 2};
    }
    Load(file);
    TAlbum& album = AlbumOption(args);
    // An album already on loan is refused, naming its current borrower and the day it was lent,
    // and the file is not saved.
    if (album.IsOnLoan())
        throw ECommand{QStringLiteral("Album %1 is on loan to %2 since %3; return it first")
                           .arg(album.Index)
                           .arg(album.Collector().LoanedTo->GetCaption(), Iso(album.Collector().LoanedOn))};
    LendAlbum(Session().Root, album, person, today, due);
    Save(file);
    // The borrower is printed from the album's LoanedTo entry after lending, not from the --to
    // text as typed.
    out << "lent album " << album.Index << ' ' << Quoted(album) << " to "
        << album.Collector().LoanedTo->GetCaption() << " on " << today.toString(Qt::ISODate) << ", due "
        << due.toString(Qt::ISODate) << '\n';
}

void Return(const TArgs& args, QTextStream& out)
{
    const QString file = args.Files.at(0);
    Load(file);
    TAlbum& album = AlbumOption(args);
    // The borrower is read before ReturnAlbum changes the loan, so the message can still name
    // them. The IsOnLoan test keeps LoanedTo from being read when there is no loan.
    const QString who = album.IsOnLoan() ? album.Collector().LoanedTo->GetCaption() : QString();
    // ReturnAlbum gives false for an album not on loan; the command then fails before Save, so the
    // file is unchanged.
    if (!ReturnAlbum(album))
        throw ECommand{QStringLiteral("Album %1 is not on loan").arg(album.Index)};
    Save(file);
    out << "returned album " << album.Index << ' ' << Quoted(album) << " from " << who << '\n';
}

void ListLoans(const TArgs& args, QTextStream& out)
{
    const QDate today = Today(args);
    Load(args.Files.at(0));
    // Today as a day count, the form IsOverdue compares against the album's stored dates.
    const double now = DaysOfDate(today);
    // Loans does both the filtering and the ordering; --overdue is passed as a plain flag.
    const std::vector<TAlbum*> loans = Loans(Session().Root, today, args.Has(QStringLiteral("overdue")));
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        json.Key(QStringLiteral("today"));
        json.Str(today.toString(Qt::ISODate));
        json.Key(QStringLiteral("loans"));
        json.Begin('[');
        for (const TAlbum* a : loans) {
            json.Begin('{');
            json.Key(QStringLiteral("index"));
            json.Int(a->Index);
            json.Key(QStringLiteral("album"));
            json.Str(a->GetCaption());
            json.Key(QStringLiteral("loanedTo"));
            json.Str(a->Collector().LoanedTo->GetCaption());
            json.Key(QStringLiteral("loanedOn"));
            json.Str(Iso(a->Collector().LoanedOn));
            json.Key(QStringLiteral("due"));
            json.Str(Iso(a->Collector().Due));
            json.Key(QStringLiteral("overdue"));
            json.Bool(a->IsOverdue(now));
            json.End('}');
        }
        json.End(']');
        json.End('}');
        json.Flush();
        out << '\n';
        return;
    }
    // A header row, then one tab-separated row per loan; captions go through Cell, as in the other
    // text outputs.
    out << "Index\tAlbum\tLoaned To\tLoaned On\tDue\tOverdue\n";
    for (const TAlbum* a : loans)
        out << a->Index << '\t' << Cell(a->GetCaption()) << '\t' << Cell(a->Collector().LoanedTo->GetCaption())
            << '\t' << Iso(a->Collector().LoanedOn) << '\t' << Iso(a->Collector().Due) << '\t'
            << (a->IsOverdue(now) ? "yes" : "no") << '\n';
}

QString CheckText(const TBarcodeResult& r)
{
    switch (r.Check) {
    case TBarcodeCheck::Valid: return QStringLiteral("valid");
    case TBarcodeCheck::WrongCheckDigit: return QStringLiteral("wrong check digit");
    // NotABarcode, and any value the switch does not name, both end up as "not a barcode".
    case TBarcodeCheck::NotABarcode: break;
    }
    return QStringLiteral("not a barcode");
}

void Owned(const TArgs& args, QTextStream& out)
{
    // The barcode is required before the file is loaded.
    const QString code = args.Value(QStringLiteral("barcode")).trimmed();
    if (code.isEmpty())
        throw ECommand{QStringLiteral("Give the barcode with --barcode CODE")};
    Load(args.Files.at(0));
    // Checking the code and searching for it are done separately, so albums can still be found for
    // a code whose check digit is wrong.
    const TBarcodeResult check = CheckBarcode(code);
    const TOwnedResult found = FindByBarcode(Session().Root, code);
    const QString location = QStringLiteral("Location");
    // The Location field is looked up once and read as text for each album found.
    const TDataField& locationField = FieldNamed(location);
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        json.Key(QStringLiteral("status"));
        json.Str(OwnedAnswerText(found.Answer));
        json.Key(QStringLiteral("check"));
        json.Str(CheckText(check));
        json.Key(QStringLiteral("albums"));
        json.Begin('[');
        for (const TAlbum* a : found.Albums) {
            json.Begin('{');
            json.Key(QStringLiteral("index"));
            json.Int(a->Index);
            json.Key(QStringLiteral("album"));
            json.Str(a->GetCaption());
            json.Key(QStringLiteral("status"));
            // An album may have no status; it then prints as an empty string.
            json.Str(a->GetStatus() ? a->GetStatus()->GetCaption() : QString());
            json.Key(QStringLiteral("location"));
            json.Str(a->GetValueAsString(locationField));
            json.Key(QStringLiteral("barcode"));
            json.Str(a->Collector().Barcode);
            json.End('}');
        }
        json.End(']');
        json.End('}');
        json.Flush();
        out << '\n';
        return;
    }
    out << OwnedAnswerText(found.Answer) << '\n';
    for (const TAlbum* a : found.Albums)
        out << a->Index << '\t' << Cell(a->GetCaption()) << '\t'
            << Cell(a->GetStatus() ? a->GetStatus()->GetCaption() : QString()) << '\t'
            << Cell(a->GetValueAsString(locationField)) << '\n';
    // The warning goes to standard error so that standard output keeps only the answer. The JSON
    // branch returns before this point, so JSON output never gets the warning.
    if (check.Check == TBarcodeCheck::WrongCheckDigit) {
        QTextStream err(stderr);
        err << "warning: " << code << " has a wrong check digit for " << check.Kind << " (expected "
            << check.Expected << ")\n";
    }
}

} // namespace

void AddCollectorCommands(std::vector<TCommand>& commands)
{
    // Options taking a value come first, then switches; lend has no switches, and loans and owned
    // take json as a switch.
    commands.push_back({"lend", "lend FILE --album INDEX --to NAME [--due YYYY-MM-DD] [--today YYYY-MM-DD]",
                        "Lends the album of that index to a person (added to the Loaned To list when new) from "
                        "today (or --today) until --due, by default in 4 weeks, and saves. An album on loan must "
                        "be returned first.",
                        1,
                        {QStringLiteral("album"), QStringLiteral("to"), QStringLiteral("due"), QStringLiteral("today")},
                        {},
                        Lend});
    commands.push_back({"return", "return FILE --album INDEX", "Takes the album of that index back from loan and saves.",
                        1, {QStringLiteral("album")}, {}, Return});
    commands.push_back({"loans", "loans FILE [--overdue] [--json] [--today YYYY-MM-DD]",
                        "The albums on loan, overdue first, each part by due date: index, album, person, since, due, "
                        "overdue; --overdue only the overdue ones.",
                        1, {QStringLiteral("today")}, {QStringLiteral("overdue"), QStringLiteral("json")}, ListLoans});
    commands.push_back({"owned", "owned FILE --barcode CODE [--json]",
                        "Do I own this? \"owned\" when an album of that barcode is in the collection (or for sale), "
                        "\"wanted\" when one is wanted or on order, else \"none\"; then the albums found (index, "
                        "album, status, location). UPC-A, UPC-E and EAN-13 forms of a code match each other; a wrong "
                        "check digit is warned about on standard error.",
                        1, {QStringLiteral("barcode")}, {QStringLiteral("json")}, Owned});
}
