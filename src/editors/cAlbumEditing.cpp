/*
 * Turns an album into the editor's plain values, writes edited values back, and supplies the small
 * texts and checks the editor shows. LoadAlbumValues fills a TAlbumValues from the album, its
 * extras and its collector block. The editor keeps that copy as loaded and later passes it, with
 * the edited copy, to StoreAlbumValues, which writes only the fields whose edited value differs,
 * through a TChangedValues bound to the album's root. Amounts travel as text and are parsed back
 * with PriceOfText, so an amount that fails to parse stops the store before any field changes.
 */
#include "editors/cAlbumEditing.h"

#include "Music/cCollectorDesk.h"
#include "Shared/cCurrencyText.h"

#include <QCoreApplication>

using namespace MusicField;

TAlbumValues LoadAlbumValues(const TAlbum& a)
{
    TAlbumValues v;
    v.Title = a.Title;
    v.TitleSort = a.TitleSort();
    v.TitleThe = a.TitleThe();
    v.Artist = TLookupChoice::Of(a.Artist);
    v.Conductor = TLookupChoice::Of(a.Conductor());
    v.Orchestra = TLookupChoice::Of(a.Orchestra());
    v.Soloists = a.Soloists;
    v.Label = TLookupChoice::Of(a.Label);
    v.IndexText = QString::number(a.Index);
    v.Year = TLookupChoice::Of(a.Year);
    v.Format = TLookupChoice::Of(a.Format);
    v.InCollection = a.InCollection;
    v.Rare = a.Rare;
    v.LabelNumber = a.LabelNumber;
    v.Studio = TLookupChoice::Of(a.Studio());
    v.Producer = TLookupChoice::Of(a.Producer());
    v.Engineer = TLookupChoice::Of(a.Engineer());
    v.RecordingDate = DaysToDate(a.RecordingDate);
    v.Tourname = a.Tourname;
    v.Mono = a.Mono;
    // Live outside 0..2 shows as 2, not set; e.g. a stored 7 loads as 2, and since the loaded copy
    // holds that same 2, an untouched box is no change when storing.
    v.Live = a.Live >= 0 && a.Live <= 2 ? a.Live : 2;
    // AD outside 0..4 shows as 4, the same way.
    v.AD = a.AD >= 0 && a.AD <= 4 ? a.AD : 4;
    // The first and second Genre credits fill the two genre boxes; they go back together as one
    // pair through store.Credits.
    v.Genre = TLookupChoice::Of(NthCredit(a.Credits(), Genre, 0));
    v.Genre2 = TLookupChoice::Of(NthCredit(a.Credits(), Genre, 1));
    v.Owner = TLookupChoice::Of(a.Owner);
    v.Location = a.Location;
    v.PurchaseDate = DaysToDate(a.PurchaseDate);
    v.PriceText = PriceText(a.Price);
    v.Store = TLookupChoice::Of(a.Store);
    // Clamped to the control's range, e.g. a stored 130 shows as 100.
    v.Rating = std::clamp(int(a.Rating), 0, 100);
    v.CoverFile = a.CoverFile;
    v.Notes = a.Notes();
    v.AlbumText1 = a.AlbumText1;
    v.AlbumText2 = a.AlbumText2;
    v.AlbumLookup1 = TLookupChoice::Of(a.AlbumLookup1);
    v.AlbumLookup2 = TLookupChoice::Of(a.AlbumLookup2);
    // Read through Collector() here; storing writes through EditCollector() instead.
    const TCollectorValues& c = a.Collector();
    v.Barcode = c.Barcode;
    v.Status = TLookupChoice::Of(a.GetStatus());
    v.LoanedTo = TLookupChoice::Of(c.LoanedTo);
    v.LoanedOn = DaysToDate(c.LoanedOn);
    v.Due = DaysToDate(c.Due);
    v.MediaCondition = TLookupChoice::Of(c.MediaCondition);
    v.SleeveCondition = TLookupChoice::Of(c.SleeveCondition);
    // A value of 0 shows as an empty box, and PriceOfText reads an empty box back as 0, so the two
    // agree.
    v.ValueText = c.Value == 0 ? QString() : PriceText(c.Value);
    v.ValuedOn = DaysToDate(c.ValuedOn);
    v.ReleaseDetails = c.ReleaseDetails;
    return v;
}

// The amount is an integer count of ten-thousandths; the text comes from FormatCurrencyText.
QString PriceText(qint64 tenThousandths)
{
    return FormatCurrencyText(tenThousandths);
}

std::optional<qint64> PriceOfText(const QString& text)
{
    // Blank or whitespace-only text is the amount 0, a valid answer; any other text is trimmed and
    // its parse result returned as is.
    if (text.trimmed().isEmpty())
        return 0;
    return ParseCurrencyText(text.trimmed());
}

QString InvalidPriceMessage(const QString& text)
{
    return QCoreApplication::translate("AlbumEditing", "\"%1\" is not a valid currency value").arg(text);
}

bool StoreAlbumValues(const TAlbumValues& v, const TAlbumValues& loaded, TAlbum& a)
{
    // The only value that can fail is checked before anything is stored.
    std::optional<qint64> price;
    // A box left as loaded is not parsed and price stays empty, so the stored amount is kept
    // exactly; e.g. edited text "abc" returns false with the album untouched.
    if (v.PriceText != loaded.PriceText) {
        price = PriceOfText(v.PriceText);
        if (!price)
            return false;
    }
    std::optional<qint64> value;
    if (v.ValueText != loaded.ValueText) {
        value = PriceOfText(v.ValueText);
        if (!value)
            return false;
    }
    // Lookup text is found or added in the lists of the album's root; x is the album's extras,
    // opened for writing.
    const TChangedValues store(a.GetRoot());
    TMusicExtras& x = a.EditExtras();

    store.Text(a.Title, v.Title, loaded.Title);
    store.Text(x.TitleSort, v.TitleSort, loaded.TitleSort);
    store.Text(x.TitleThe, v.TitleThe, loaded.TitleThe);
    store.Lookup(a.Artist, v.Artist, loaded.Artist, Artist);
    store.Lookup(x.Conductor, v.Conductor, loaded.Conductor, Conductor);
    store.Lookup(x.Orchestra, v.Orchestra, loaded.Orchestra, Orchestra);
    store.Text(a.Soloists, v.Soloists, loaded.Soloists);
    store.Lookup(a.Label, v.Label, loaded.Label, Label);
    // Index text that is not a whole number stores 0; e.g. " 7 " stores 7 and "12a" stores 0.
    if (v.IndexText != loaded.IndexText) {
        bool ok = false;
        const int index = v.IndexText.trimmed().toInt(&ok);
        a.Index = ok ? index : 0;
    }
    store.Lookup(a.Year, v.Year, loaded.Year, Year);
    store.Lookup(a.Format, v.Format, loaded.Format, Format);
    // Goes through SetInCollection rather than a plain assignment, since a flag changed alone also
    // sets the status.
    if (v.InCollection != loaded.InCollection)
        a.SetInCollection(v.InCollection);
    store.Value(a.Rare, v.Rare, loaded.Rare);
    store.Text(a.LabelNumber, v.LabelNumber, loaded.LabelNumber);

    store.Lookup(x.Studio, v.Studio, loaded.Studio, Studio);
    store.Lookup(x.Producer, v.Producer, loaded.Producer, Producer);
    store.Lookup(x.Engineer, v.Engineer, loaded.Engineer, Engineer);
    if (v.RecordingDate != loaded.RecordingDate)
        a.RecordingDate = DateToDays(v.RecordingDate);
    store.Text(a.Tourname, v.Tourname, loaded.Tourname);
    store.Value(a.Mono, v.Mono, loaded.Mono);
    store.Value(a.Live, v.Live, loaded.Live);
    store.Value(a.AD, v.AD, loaded.AD);

    store.Credits(x.Credits, Genre, {v.Genre, v.Genre2}, {loaded.Genre, loaded.Genre2});
    store.Lookup(a.Owner, v.Owner, loaded.Owner, Owner);
    store.Text(a.Location, v.Location, loaded.Location);
    if (v.PurchaseDate != loaded.PurchaseDate)
        a.PurchaseDate = DateToDays(v.PurchaseDate);
    // Set only when the price text changed and parsed, as checked at the top.
    if (price)
        a.Price = *price;
    store.Lookup(a.Store, v.Store, loaded.Store, Store);
    store.Value(a.Rating, v.Rating, loaded.Rating);

    store.Text(a.CoverFile, v.CoverFile, loaded.CoverFile);
    store.Text(x.Notes, v.Notes, loaded.Notes);
    store.Text(a.AlbumText1, v.AlbumText1, loaded.AlbumText1);
    store.Text(a.AlbumText2, v.AlbumText2, loaded.AlbumText2);
    store.Lookup(a.AlbumLookup1, v.AlbumLookup1, loaded.AlbumLookup1, AlbumLookup1);
    store.Lookup(a.AlbumLookup2, v.AlbumLookup2, loaded.AlbumLookup2, AlbumLookup2);

    TCollectorValues& c = a.EditCollector();
    // Compared and stored trimmed, so added spaces alone are no change.
    store.Text(c.Barcode, v.Barcode.trimmed(), loaded.Barcode.trimmed());
    store.Lookup(c.LoanedTo, v.LoanedTo, loaded.LoanedTo, LoanedTo);
    if (v.LoanedOn != loaded.LoanedOn)
        c.LoanedOn = DateToDays(v.LoanedOn);
    if (v.Due != loaded.Due)
        c.Due = DateToDays(v.Due);
    store.Lookup(c.MediaCondition, v.MediaCondition, loaded.MediaCondition, MediaCondition);
    store.Lookup(c.SleeveCondition, v.SleeveCondition, loaded.SleeveCondition, SleeveCondition);
    if (value)
        c.Value = *value;
    if (v.ValuedOn != loaded.ValuedOn)
        c.ValuedOn = DateToDays(v.ValuedOn);
    store.Text(c.ReleaseDetails, v.ReleaseDetails, loaded.ReleaseDetails);
    // Last: setting the status may give the block back.
    if (v.Status != loaded.Status)
        a.SetStatus(ResolveLookup(v.Status, store.List(Status)));
    // Empty collector and extras blocks are dropped only after every write, then the track lists
    // are rebuilt.
    a.DropEmptyCollector();
    a.DropEmptyExtras();
    a.RebuildTrackLists();
    return true;
}

QString BarcodeWarning(const QString& barcode)
{
    // Only a wrong check digit warns; every other check result, text that is no EAN or UPC
    // included, gives an empty string.
    const TBarcodeResult r = CheckBarcode(barcode);
    if (r.Check != TBarcodeCheck::WrongCheckDigit)
        return QString();
    return QCoreApplication::translate("AlbumEditing",
                                       "The check digit of the %1 barcode %2 is wrong (it should be %3). "
                                       "The barcode is kept as typed; please check it against the sleeve.")
        .arg(r.Kind, barcode.trimmed())
        .arg(r.Expected);
}

QString DuplicateBarcodeWarning(const TAlbum& album, const QString& barcode)
{
    // An album outside a TMusicRoot, or a blank barcode, never warns; the album itself is passed
    // along so that only other albums are reported.
    const auto* root = dynamic_cast<const TMusicRoot*>(album.GetRoot());
    if (!root || barcode.trimmed().isEmpty())
        return QString();
    const std::vector<TAlbum*> others = AlbumsWithBarcode(*root, barcode, &album);
    if (others.empty())
        return QString();
    QStringList names;
    // Each other album's caption is listed, joined with "; ".
    for (const TAlbum* a : others)
        names << a->GetCaption();
    return QCoreApplication::translate("AlbumEditing", "The barcode %1 is already in the collection: %2")
        .arg(barcode.trimmed(), names.join(QStringLiteral("; ")));
}

// Traced: title "", artist "X", year "1999" gives "X (1999)"; only year "1999" gives "(1999)"; all
// empty gives just "Add Album" or "Edit Album".
QString AlbumEditorCaption(bool editMode, const QString& title, const QString& artist, const QString& year)
{
    // An empty value leaves out its separator too.
    QString text = title;
    if (!artist.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + artist;
    if (!year.isEmpty())
        text += (text.isEmpty() ? QStringLiteral("(") : QStringLiteral(" (")) + year + u')';
    if (text.isEmpty())
        return editMode ? QCoreApplication::translate("AlbumEditing", "Edit Album")
                        : QCoreApplication::translate("AlbumEditing", "Add Album");
    return (editMode ? QCoreApplication::translate("AlbumEditing", "Edit Album: %1")
                     : QCoreApplication::translate("AlbumEditing", "Add Album: %1"))
        .arg(text);
}

// Does nothing when the album has any disc; otherwise adds one disc numbered 1 with the album as
// its parent.
void EnsureAlbumHasDisc(TAlbum& album)
{
    if (album.Children.Count() > 0)
        return;
    auto disc = std::make_unique<TDisc>(&album, album.Children.List());
    disc->Index = 1;
    album.Children.Add(std::move(disc));
}

// Only an album with exactly one disc whose title is still empty is changed, so a title the user
// gave the disc is never overwritten.
bool NameSingleDisc(TAlbum& album, const QString& title)
{
    if (album.Children.Count() != 1 || !album.Disc(0)->Title.isEmpty())
        return false;
    album.Disc(0)->Title = title;
    return true;
}
