#include "editors/cAlbumEditing.h"

#include "Shared/cCurrencyText.h"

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
    v.Live = a.Live >= 0 && a.Live <= 2 ? a.Live : 2;
    v.AD = a.AD >= 0 && a.AD <= 4 ? a.AD : 4;
    v.Genre = TLookupChoice::Of(NthCredit(a.Credits(), Genre, 0));
    v.Genre2 = TLookupChoice::Of(NthCredit(a.Credits(), Genre, 1));
    v.Owner = TLookupChoice::Of(a.Owner);
    v.Location = a.Location;
    v.PurchaseDate = DaysToDate(a.PurchaseDate);
    v.PriceText = PriceText(a.Price);
    v.Store = TLookupChoice::Of(a.Store);
    v.Rating = std::clamp(int(a.Rating), 0, 100);
    v.CoverFile = a.CoverFile;
    v.Notes = a.Notes();
    v.AlbumText1 = a.AlbumText1;
    v.AlbumText2 = a.AlbumText2;
    v.AlbumLookup1 = TLookupChoice::Of(a.AlbumLookup1);
    v.AlbumLookup2 = TLookupChoice::Of(a.AlbumLookup2);
    return v;
}

QString PriceText(qint64 tenThousandths)
{
    return FormatCurrencyText(tenThousandths);
}

std::optional<qint64> PriceOfText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    return ParseCurrencyText(text.trimmed());
}

QString InvalidPriceMessage(const QString& text)
{
    return u'"' + text + QStringLiteral("\" is not a valid currency value");
}

bool StoreAlbumValues(const TAlbumValues& v, const TAlbumValues& loaded, TAlbum& a)
{
    // The only value that can fail is checked before anything is stored.
    std::optional<qint64> price;
    if (v.PriceText != loaded.PriceText) {
        price = PriceOfText(v.PriceText);
        if (!price)
            return false;
    }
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
    if (v.IndexText != loaded.IndexText) {
        bool ok = false;
        const int index = v.IndexText.trimmed().toInt(&ok);
        a.Index = ok ? index : 0;
    }
    store.Lookup(a.Year, v.Year, loaded.Year, Year);
    store.Lookup(a.Format, v.Format, loaded.Format, Format);
    store.Value(a.InCollection, v.InCollection, loaded.InCollection);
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
    a.DropEmptyExtras();
    a.RebuildTrackLists();
    return true;
}

QString AlbumEditorCaption(bool editMode, const QString& title, const QString& artist, const QString& year)
{
    // An empty value leaves out its separator too.
    QString text = title;
    if (!artist.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" - ")) + artist;
    if (!year.isEmpty())
        text += (text.isEmpty() ? QStringLiteral("(") : QStringLiteral(" (")) + year + u')';
    const QString prefix = editMode ? QStringLiteral("Edit Album") : QStringLiteral("Add Album");
    return text.isEmpty() ? prefix : prefix + QStringLiteral(": ") + text;
}

void EnsureAlbumHasDisc(TAlbum& album)
{
    if (album.Children.Count() > 0)
        return;
    auto disc = std::make_unique<TDisc>(&album, album.Children.List());
    disc->Index = 1;
    album.Children.Add(std::move(disc));
}

bool NameSingleDisc(TAlbum& album, const QString& title)
{
    if (album.Children.Count() != 1 || !album.Disc(0)->Title.isEmpty())
        return false;
    album.Disc(0)->Title = title;
    return true;
}
