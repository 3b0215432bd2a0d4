// The collector's desk: barcode check digits, loans and "do I own this?".

#include "Music/cCollectorDesk.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- barcodes

namespace {

// The digits of text with blanks and hyphens left out; empty when anything else is in it.
QString DigitsOf(const QString& text)
{
    // Digits are kept in order; the first character that is neither a digit, a blank nor a hyphen
    // makes the whole text count as no digits, so "978-3 16" gives "978316" and "12a" gives empty.
    QString digits;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c != u' ' && c != u'-')
            return QString();
    }
    return digits;
}

// The check digit of the digits before the last, weighted 3 and 1
// alternately from the right of them (the rule of every EAN and UPC code).
int CheckDigit(QStringView body)
{
    // Walks the body from its right end, so the digit next to the check digit gets weight 3. For
    // the UPC-A body 03600029145 the sum is 58, so the check digit is (10 - 8) % 10 = 2; a sum
    // ending in 0 gives 0, not 10.
    int sum = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const int d = body[body.size() - 1 - i].unicode() - u'0';
        sum += i % 2 == 0 ? 3 * d : d;
    }
    return (10 - sum % 10) % 10;
}

int LastDigit(const QString& digits)
{
    // Only called on the 8, 12 or 13 digits CheckBarcode has counted, so digits is never empty
    // here.
    return digits.back().unicode() - u'0';
}

// The UPC-A (11 digits, without check digit) that a UPC-E code stands for.
QString ExpandUpcE(const QString& e)
{
    // e is the whole 8-digit code: ns is its first digit, m the six after it, and the eighth
    // (check) digit is not used. The sixth digit of m chooses where the zeros go: m 123456 gives 0
    // 12345 0000 6, and m 123450 gives 0 12 0 0000 345, in each case 11 digits.
    const QString ns = e.left(1), m = e.mid(1, 6);
    const QChar last = m[5];
    if (last == u'0' || last == u'1' || last == u'2')
        return ns + m.left(2) + last + QStringLiteral("0000") + m.mid(2, 3);
    if (last == u'3')
        return ns + m.left(3) + QStringLiteral("00000") + m.mid(3, 2);
    if (last == u'4')
        return ns + m.left(4) + QStringLiteral("00000") + m.mid(4, 1);
    return ns + m.left(5) + QStringLiteral("0000") + last;
}

} // namespace

TBarcodeResult CheckBarcode(const QString& text)
{
    TBarcodeResult r;
    const QString digits = DigitsOf(text.trimmed());
    // Fills r for a code of the given kind; Expected keeps the computed digit only when it differs
    // from the printed last digit and stays -1 when the code is valid.
    const auto judge = [&](const char* kind, int expected) {
        r.Kind = QString::fromLatin1(kind);
        r.Digits = digits;
        r.Check = expected == LastDigit(digits) ? TBarcodeCheck::Valid : TBarcodeCheck::WrongCheckDigit;
        r.Expected = r.Check == TBarcodeCheck::Valid ? -1 : expected;
        return r;
    };
    switch (digits.size()) {
    case 13: return judge("EAN-13", CheckDigit(QStringView(digits).left(12)));
    case 12: return judge("UPC-A", CheckDigit(QStringView(digits).left(11)));
    case 8: {
        const int ean8 = CheckDigit(QStringView(digits).left(7));
        // Eight digits that pass the EAN-8 rule are EAN-8 even when they begin with 0 or 1. Only
        // when that check fails and the first digit is 0 or 1 is the code judged as UPC-E, on the
        // check digit of the UPC-A it expands to.
        const bool upcE = digits[0] == u'0' || digits[0] == u'1';
        if (ean8 == LastDigit(digits) || !upcE)
            return judge("EAN-8", ean8);
        return judge("UPC-E", CheckDigit(ExpandUpcE(digits)));
    }
    // Any other count of digits, none included, leaves r as not a barcode, with empty Kind and
    // Digits.
    default: return r;
    }
}

QString BarcodeKey(const QString& text)
{
    const TBarcodeResult r = CheckBarcode(text);
    // A leading 0 turns the 12 UPC-A digits into the 13 of the matching EAN-13, so both forms
    // compare equal. A valid UPC-E goes the same way through its expansion plus its own check
    // digit, while one with a wrong check digit keeps its 8 digits.
    if (r.Kind == QLatin1String("UPC-A"))
        return u'0' + r.Digits;
    if (r.Kind == QLatin1String("UPC-E") && r.Check == TBarcodeCheck::Valid)
        return u'0' + ExpandUpcE(r.Digits) + r.Digits.back();
    if (!r.Digits.isEmpty())
        return r.Digits;
    // Reached when the text is no barcode: trimmed, spaces and hyphens removed and upper-cased, so
    // "ab-12" still matches "AB 12".
    QString key = text.trimmed();
    key.remove(u' ');
    key.remove(u'-');
    return key.toUpper();
}

// ---------------------------------------------------------------- dates

namespace {

// Day 0 of the file's date numbers, so day 2 is 1900-01-01.
const QDate DayZero(1899, 12, 30);

} // namespace

double DaysOfDate(const QDate& date)
{
    // An invalid date becomes 0, which DateOfDays reads back as no date, so 1899-12-30 itself
    // cannot be kept.
    return date.isValid() ? double(DayZero.daysTo(date)) : 0.0;
}

QDate DateOfDays(double days)
{
    // 0, NaN, infinities and values beyond 3 million days either way give an invalid date. The
    // fraction is the time of day and is dropped by rounding down, so -0.5 gives 1899-12-29.
    if (days == 0 || !std::isfinite(days) || std::fabs(days) > 3.0e6)
        return QDate();
    return DayZero.addDays(qint64(std::floor(days)));
}

// ---------------------------------------------------------------- loans

void LendAlbum(TMusicRoot& root, TAlbum& album, const QString& person, const QDate& loanedOn, const QDate& due)
{
    TLookupList* people = root.LookupListByID(MusicField::LoanedTo);
    // When FindOrAdd gives no item for the trimmed name, EData is raised before the album is
    // touched.
    TLookupItem* who = people->FindOrAdd(person.trimmed());
    if (!who)
        throw EData(QCoreApplication::translate("CollectorDesk", "Name the person the album is lent to"));
    TCollectorValues& c = album.EditCollector();
    c.LoanedTo = who;
    // Invalid dates are stored as 0, meaning none.
    c.LoanedOn = DaysOfDate(loanedOn);
    c.Due = DaysOfDate(due);
}

bool ReturnAlbum(TAlbum& album)
{
    if (!album.IsOnLoan())
        return false;
    TCollectorValues& c = album.EditCollector();
    c.LoanedTo = nullptr;
    c.LoanedOn = 0;
    c.Due = 0;
    // Called only after the three loan values are cleared, so that a block holding nothing else
    // can be dropped.
    album.DropEmptyCollector();
    return true;
}

std::vector<TAlbum*> Loans(const TMusicRoot& root, const QDate& today, bool overdueOnly)
{
    // Compared with each album's Due by IsOverdue, both as day numbers.
    const double now = DaysOfDate(today);
    struct TRow
    {
        TAlbum* Album;
        bool Overdue;
        int Position;
    };
    std::vector<TRow> rows;
    for (int i = 0; i < root.MainList->Count(); ++i) {
        TAlbum* a = root.Album(i);
        if (!a->IsOnLoan())
            continue;
        const bool overdue = a->IsOverdue(now);
        if (overdue || !overdueOnly)
            rows.push_back({a, overdue, i});
    }
    // Overdue albums come before the others. Within each part, albums with a non-zero due date
    // come before those without one, the earlier date first, and ties go by place in the main
    // list.
    std::stable_sort(rows.begin(), rows.end(), [](const TRow& x, const TRow& y) {
        if (x.Overdue != y.Overdue)
            return x.Overdue;
        const double dx = x.Album->Collector().Due, dy = y.Album->Collector().Due;
        if ((dx == 0) != (dy == 0))
            return dy == 0;
        if (dx != dy)
            return dx < dy;
        return x.Position < y.Position;
    });
    std::vector<TAlbum*> albums;
    for (const TRow& r : rows)
        albums.push_back(r.Album);
    return albums;
}

// ---------------------------------------------------------------- do I own this?

std::vector<TAlbum*> AlbumsWithBarcode(const TMusicRoot& root, const QString& barcode, const TAlbum* except)
{
    std::vector<TAlbum*> found;
    const QString key = BarcodeKey(barcode);
    // Text that gives no key matches nothing, rather than every album without a barcode.
    if (key.isEmpty())
        return found;
    for (int i = 0; i < root.MainList->Count(); ++i) {
        TAlbum* a = root.Album(i);
        // Both sides go through BarcodeKey, so a UPC-A matches the EAN-13 with a leading 0, and
        // blanks or hyphens don't matter.
        if (a != except && !a->Collector().Barcode.isEmpty() && BarcodeKey(a->Collector().Barcode) == key)
            found.push_back(a);
    }
    return found;
}

TOwnedResult FindByBarcode(const TMusicRoot& root, const QString& barcode)
{
    TOwnedResult r;
    r.Albums = AlbumsWithBarcode(root, barcode);
    bool owned = false, wanted = false;
    for (const TAlbum* a : r.Albums) {
        const int kind = TStatusLookupList::KindOf(a->GetStatus());
        // Any album in the collection makes the answer Owned; otherwise any wanted or on-order
        // status makes it Wanted.
        owned = owned || a->InCollection;
        wanted = wanted || kind == int(TAlbumStatus::Wanted) || kind == int(TAlbumStatus::OnOrder);
    }
    r.Answer = owned ? TOwnedAnswer::Owned : (wanted ? TOwnedAnswer::Wanted : TOwnedAnswer::None);
    return r;
}

QString OwnedAnswerText(TOwnedAnswer answer)
{
    switch (answer) {
    case TOwnedAnswer::Owned: return QStringLiteral("owned");
    case TOwnedAnswer::Wanted: return QStringLiteral("wanted");
    case TOwnedAnswer::None: break;
    }
    // None, and any value outside the enum, falls out of the switch to "none".
    return QStringLiteral("none");
}
