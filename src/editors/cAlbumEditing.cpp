#include "editors/cAlbumEditing.h"

#include "Shared/cCurrencyText.h"

using namespace MusicField;

namespace {

TLookupItem* NthGenre(const TCreditList& credits, int n)
{
    for (int i = 0; i < credits.Count(); ++i)
        if (credits.Credit(i)->FieldID == Genre && n-- == 0)
            return credits.Credit(i)->LookupItem;
    return nullptr;
}

} // namespace

TAlbumValues LoadAlbumValues(const TAlbum& a)
{
    TAlbumValues v;
    v.Title = a.Title;
    v.TitleSort = a.TitleSort;
    v.TitleThe = a.TitleThe;
    v.Artist = TLookupChoice::Of(a.Artist);
    v.Conductor = TLookupChoice::Of(a.Conductor);
    v.Orchestra = TLookupChoice::Of(a.Orchestra);
    v.Soloists = a.Soloists;
    v.Label = TLookupChoice::Of(a.Label);
    v.IndexText = QString::number(a.Index);
    v.Year = TLookupChoice::Of(a.Year);
    v.Format = TLookupChoice::Of(a.Format);
    v.InCollection = a.InCollection;
    v.Rare = a.Rare;
    v.LabelNumber = a.LabelNumber;
    v.Studio = TLookupChoice::Of(a.Studio);
    v.Producer = TLookupChoice::Of(a.Producer);
    v.Engineer = TLookupChoice::Of(a.Engineer);
    v.RecordingDate = DaysToDate(a.RecordingDate);
    v.Tourname = a.Tourname;
    v.Mono = a.Mono;
    v.Live = a.Live >= 0 && a.Live <= 2 ? a.Live : 2;
    v.AD = a.AD >= 0 && a.AD <= 4 ? a.AD : 4;
    v.Genre = TLookupChoice::Of(NthGenre(a.Credits, 0));
    v.Genre2 = TLookupChoice::Of(NthGenre(a.Credits, 1));
    v.Owner = TLookupChoice::Of(a.Owner);
    v.Location = a.Location;
    v.PurchaseDate = DaysToDate(a.PurchaseDate);
    v.PriceText = PriceText(a.Price);
    v.Store = TLookupChoice::Of(a.Store);
    v.Rating = std::clamp(a.Rating, 0, 100);
    v.CoverFile = a.CoverFile;
    v.Notes = a.Notes;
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
    const TRootItem* root = a.GetRoot();
    const auto list = [root](int fieldID) { return root ? root->LookupListByID(fieldID) : nullptr; };
    const auto text = [](QString& member, const QString& now, const QString& was) {
        if (now != was)
            member = now;
    };
    const auto lookup = [&](TLookupItem*& member, const TLookupChoice& now, const TLookupChoice& was, int fieldID) {
        if (!(now == was))
            member = ResolveLookup(now, list(fieldID));
    };
    const auto flag = [](auto& member, auto now, auto was) {
        if (now != was)
            member = now;
    };

    text(a.Title, v.Title, loaded.Title);
    text(a.TitleSort, v.TitleSort, loaded.TitleSort);
    text(a.TitleThe, v.TitleThe, loaded.TitleThe);
    lookup(a.Artist, v.Artist, loaded.Artist, Artist);
    lookup(a.Conductor, v.Conductor, loaded.Conductor, Conductor);
    lookup(a.Orchestra, v.Orchestra, loaded.Orchestra, Orchestra);
    text(a.Soloists, v.Soloists, loaded.Soloists);
    lookup(a.Label, v.Label, loaded.Label, Label);
    if (v.IndexText != loaded.IndexText) {
        bool ok = false;
        const int index = v.IndexText.trimmed().toInt(&ok);
        a.Index = ok ? index : 0;
    }
    lookup(a.Year, v.Year, loaded.Year, Year);
    lookup(a.Format, v.Format, loaded.Format, Format);
    flag(a.InCollection, v.InCollection, loaded.InCollection);
    flag(a.Rare, v.Rare, loaded.Rare);
    text(a.LabelNumber, v.LabelNumber, loaded.LabelNumber);

    lookup(a.Studio, v.Studio, loaded.Studio, Studio);
    lookup(a.Producer, v.Producer, loaded.Producer, Producer);
    lookup(a.Engineer, v.Engineer, loaded.Engineer, Engineer);
    if (v.RecordingDate != loaded.RecordingDate)
        a.RecordingDate = DateToDays(v.RecordingDate);
    text(a.Tourname, v.Tourname, loaded.Tourname);
    flag(a.Mono, v.Mono, loaded.Mono);
    flag(a.Live, v.Live, loaded.Live);
    flag(a.AD, v.AD, loaded.AD);

    if (!(v.Genre == loaded.Genre) || !(v.Genre2 == loaded.Genre2)) {
        for (int i = a.Credits.Count() - 1; i >= 0; --i)
            if (a.Credits.Credit(i)->FieldID == Genre)
                a.Credits.Delete(i);
        for (const TLookupChoice* choice : {&v.Genre, &v.Genre2})
            if (TLookupItem* genre = ResolveLookup(*choice, list(Genre)); genre && !a.Credits.HasCredit(Genre, genre))
                a.Credits.AddCredit(Genre, genre);
    }
    lookup(a.Owner, v.Owner, loaded.Owner, Owner);
    text(a.Location, v.Location, loaded.Location);
    if (v.PurchaseDate != loaded.PurchaseDate)
        a.PurchaseDate = DateToDays(v.PurchaseDate);
    if (price)
        a.Price = *price;
    lookup(a.Store, v.Store, loaded.Store, Store);
    flag(a.Rating, v.Rating, loaded.Rating);

    text(a.CoverFile, v.CoverFile, loaded.CoverFile);
    text(a.Notes, v.Notes, loaded.Notes);
    text(a.AlbumText1, v.AlbumText1, loaded.AlbumText1);
    text(a.AlbumText2, v.AlbumText2, loaded.AlbumText2);
    lookup(a.AlbumLookup1, v.AlbumLookup1, loaded.AlbumLookup1, AlbumLookup1);
    lookup(a.AlbumLookup2, v.AlbumLookup2, loaded.AlbumLookup2, AlbumLookup2);
    a.RebuildTrackLists();
    return true;
}

QString AlbumEditorCaption(bool editMode, const QString& title, const QString& artist, const QString& year)
{
    return QStringLiteral("%1: %2 - %3 (%4)")
        .arg(editMode ? QStringLiteral("Edit Album") : QStringLiteral("Add Album"), title, artist, year);
}

void EnsureAlbumHasDisc(TAlbum& album)
{
    if (album.Children.Count() > 0)
        return;
    auto disc = std::make_unique<TDisc>(&album, &album.Children);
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
