/*
 * Keeps the field names dialog's rows as pairs of a field and its pending caption, sorted by the
 * clicked column. It also copies field defaults between the defaults record and the dialog's plain
 * values. Rename changes only the rows, and only Apply writes them to the fields, so a dialog
 * closed without Apply leaves the fields untouched. The price is the one converted value: it goes
 * out as currency text and comes back parsed.
 */
#include "editors/cFieldEditors.h"

#include "Shared/cCurrencyText.h"
#include "platform/cUserInterface.h"

#include <QCoreApplication>

#include <algorithm>

// ---------------------------------------------------------------- field names

TFieldNameRows::TFieldNameRows(const TDataFieldList& catalogue)
{
    FRows.reserve(size_t(catalogue.Count()));
    for (int i = 0; i < catalogue.Count(); ++i)
        FRows.push_back({catalogue.Field(i), catalogue.Field(i)->GetName()});
    Sort();
}

void TFieldNameRows::ClickColumn(int column)
{
    if (column == FSortColumn) {
        // A second click on the current column flips ascending (1) to descending (-1) and back
        // again.
        FSortOrder = -FSortOrder;
    } else {
        // Any column other than 1 falls back to column 0, so an unexpected index sorts by caption.
        FSortColumn = column == 1 ? 1 : 0;
        FSortOrder = 1;
    }
    Sort();
}

void TFieldNameRows::Sort()
{
    const int column = FSortColumn;
    const int order = FSortOrder;
    // The sort is stable, so rows that are equal when case is ignored keep their order.
    // Multiplying by order reverses the comparison: a compare result of -1 with order -1 becomes
    // 1, so that pair no longer counts as less.
    std::stable_sort(FRows.begin(), FRows.end(), [column, order](const TRow& a, const TRow& b) {
        const QString& x = column == 0 ? a.Caption : a.Field->Name;
        const QString& y = column == 0 ? b.Caption : b.Field->Name;
        return QString::compare(x, y, Qt::CaseInsensitive) * order < 0;
    });
}

bool TFieldNameRows::Rename(int row, const QString& name)
{
    if (row < 0 || row >= int(FRows.size()))
        return false;
    TRow& target = FRows[size_t(row)];
    // A blank or whitespace-only name becomes the built-in name, which still goes through the
    // duplicate check. A name that is not blank is kept untrimmed.
    const QString wanted = name.trimmed().isEmpty() ? target.Field->BuiltInName() : name;
    for (size_t i = 0; i < FRows.size(); ++i) {
        // The row itself is skipped, so a row may be renamed to a case variant of its own caption.
        if (int(i) != row && FRows[i].Caption.compare(wanted, Qt::CaseInsensitive) == 0) {
            UserInterface().ShowInfo(ExistsMessage(wanted));
            return false;
        }
    }
    target.Caption = wanted;
    return true;
}

void TFieldNameRows::Apply() const
{
    for (const TRow& row : FRows)
        row.Field->SetUserName(row.Caption);
}

QString TFieldNameRows::ExistsMessage(const QString& name)
{
    return QCoreApplication::translate("TFieldNameRows", "Fieldname \"%1\" already exists").arg(name);
}

// ---------------------------------------------------------------- field defaults

TDefaultsValues LoadDefaultsValues(const TMusicDefaults& d)
{
    TDefaultsValues v;
    v.Year = d.DefaultYear;
    v.Format = d.DefaultFormat;
    v.InCollection = d.DefaultInCollection;
    v.Mono = d.DefaultMono;
    v.Live = d.DefaultLive;
    v.AD = d.DefaultAD;
    v.Owner = d.DefaultOwner;
    v.Genre = d.DefaultGenre;
    v.UseNowAsPurchaseDate = d.UseNowAsPurchaseDate;
    v.PriceText = FormatCurrencyText(d.DefaultPrice);
    v.Store = d.DefaultStore;
    v.Rating = d.DefaultRating;
    return v;
}

bool StoreDefaultsValues(const TDefaultsValues& v, TMusicDefaults& d)
{
    // The price is parsed before anything is written, so a bad price leaves every default as it
    // was.
    qint64 price = 0;
    if (!v.PriceText.trimmed().isEmpty()) {
        const std::optional<qint64> parsed = ParseCurrencyText(v.PriceText.trimmed());
        if (!parsed) {
            UserInterface().ShowInfo(InvalidCurrencyMessage(v.PriceText));
            return false;
        }
        price = *parsed;
    }
    d.DefaultYear = v.Year;
    d.DefaultFormat = v.Format;
    d.DefaultInCollection = v.InCollection;
    d.DefaultMono = v.Mono;
    d.DefaultLive = v.Live;
    d.DefaultAD = v.AD;
    d.DefaultOwner = v.Owner;
    d.DefaultGenre = v.Genre;
    d.UseNowAsPurchaseDate = v.UseNowAsPurchaseDate;
    d.DefaultPrice = price;
    d.DefaultStore = v.Store;
    d.DefaultRating = v.Rating;
    return true;
}

QString InvalidCurrencyMessage(const QString& text)
{
    return QCoreApplication::translate("FieldEditors", "\"%1\" is not a valid currency value").arg(text);
}
