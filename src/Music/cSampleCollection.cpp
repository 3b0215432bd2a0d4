/*
 * Fills a music root with a reproducible random collection: one mt19937 seeded from the options
 * drives every random choice, so equal options give equal data. Artists, genres, labels and a CD
 * format are created first, and each album then draws its artist, year, genre and label from those
 * lists. Each album gets one disc whose tracks carry consecutive start frames, and the disc's
 * lead-out and TOC are derived from them. The root is cleared first and left empty when the counts
 * are invalid.
 */
#include "Music/cSampleCollection.h"

#include <QImage>
#include <random>

namespace {

const char* const Words[] = {"Blue", "Night", "River", "Echo", "Golden", "Silent", "Morning", "Fire", "Dance",
                             "Stone", "Heart", "Winter", "Summer", "Light", "Shadow", "Road", "Dream", "Storm",
                             "Ocean", "Garden", "City", "Moon", "Sun", "Wild", "Paper", "Glass", "Velvet", "Iron"};

QString Phrase(std::mt19937& rng, int words)
{
    // Words are drawn uniformly with repetition and joined by single spaces; a count of 0 gives an
    // empty string.
    std::uniform_int_distribution<int> pick(0, int(std::size(Words)) - 1);
    QString s;
    for (int i = 0; i < words; ++i) {
        if (i)
            s += u' ';
        s += QLatin1String(Words[pick(rng)]);
    }
    return s;
}

} // namespace

void GenerateCollection(TMusicRoot& root, const TSampleCollectionOptions& options)
{
    // The clear comes before the check, so invalid options leave an empty root and not the old
    // collection.
    root.Clear();
    if (options.Albums <= 0 || options.Artists <= 0 || options.TracksPerAlbum < 0)
        return;
    std::mt19937 rng(options.Seed);
    TLookupList* artists = root.LookupListByID(MusicField::Artist);
    TLookupList* genres = root.LookupListByID(MusicField::Genre);
    TLookupList* labels = root.LookupListByID(MusicField::Label);
    TLookupList* years = root.LookupListByID(MusicField::Year);
    TLookupList* formats = root.LookupListByID(MusicField::Format);

    std::vector<TLookupItem*> artistItems, genreItems, labelItems;
    for (int i = 0; i < options.Artists; ++i) {
        auto* a = static_cast<TLookupItem*>(artists->AddNew());
        a->FirstName = Phrase(rng, 1);
        // Appending the index to the last name keeps artists apart even when the drawn words
        // repeat.
        a->LastName = Phrase(rng, 1) + QString::number(i);
        a->GenerateNameFromNameParts();
        artistItems.push_back(a);
    }
    // There are at most 40 genres and 300 labels, and never more than one per album. The trailing
    // number keeps FindOrAdd from merging two draws of the same word.
    const int genreCount = std::min(40, options.Albums), labelCount = std::min(300, options.Albums);
    for (int i = 0; i < genreCount; ++i)
        genreItems.push_back(genres->FindOrAdd(Phrase(rng, 1) + QStringLiteral(" Genre ") + QString::number(i)));
    for (int i = 0; i < labelCount; ++i)
        labelItems.push_back(labels->FindOrAdd(Phrase(rng, 2) + QStringLiteral(" Records ") + QString::number(i)));
    TLookupItem* cd = formats->FindOrAdd(QStringLiteral("CD"));

    QImage thumb(32, 32, QImage::Format_RGB32);
    std::uniform_int_distribution<int> artistPick(0, options.Artists - 1), genrePick(0, genreCount - 1),
        labelPick(0, labelCount - 1),
        yearPick(0, years->Count() - 1), lengthPick(90, 600), ratingPick(-1, 100);
    for (int n = 0; n < options.Albums; ++n) {
        auto* album = static_cast<TAlbum*>(root.MainList->AddNew());
        album->Index = n + 1;
        album->Title = Phrase(rng, 3);
        album->Artist = artistItems[size_t(artistPick(rng))];
        album->Year = years->Lookup(yearPick(rng));
        album->EditCredits().AddCredit(MusicField::Genre, genreItems[size_t(genrePick(rng))]);
        album->Label = labelItems[size_t(labelPick(rng))];
        album->Format = cd;
        album->LabelNumber = QStringLiteral("LN-%1").arg(n);
        // For album 1234: 1234 % 1000 * 100 = 23400, so the price is 99900 + 23400 = 123300, and
        // the purchase date is 36000 + 1234.
        album->Price = 99900 + n % 1000 * 100;
        album->PurchaseDate = 36000 + n % 5000;
        album->Rating = ratingPick(rng);
        album->SetNotes(n % 3 == 0 ? Phrase(rng, 8) : QString());
        if (options.Thumbnails && n % 2 == 0) {
            // Even albums get a solid colour taken from n: for n = 258, red is 2, green is 1 and
            // blue is always 128.
            thumb.fill(qRgb(n & 0xFF, (n >> 8) & 0xFF, 128));
            album->SetThumbnail(thumb);
        }
        auto* disc = new TDisc(album, album->Children.List());
        album->Children.Add(std::unique_ptr<TDataObject>(disc));
        disc->Index = 1;
        disc->MsId = uint32_t(rng());
        disc->CddbId = uint32_t(rng());
        // Start frames run on from 150 as Length times 75 per track. With lengths 200 and 300, the
        // tracks start at 150 and 15150, and the lead-out is 37650.
        int frame = 150;
        for (int t = 0; t < options.TracksPerAlbum; ++t) {
            auto* track = new TTrack(disc, disc->Children.List());
            disc->Children.Add(std::unique_ptr<TDataObject>(track));
            track->Position = t + 1;
            track->Index = t + 1;
            track->Title = Phrase(rng, 2);
            track->Length = lengthPick(rng);
            track->StartFrame = frame;
            frame += track->Length * 75;
            // Tracks 1, 6, 11 and so on (t = 0, 5, 10) get their own artist; the rest have none.
            if (t % 5 == 0)
                track->Artist = artistItems[size_t(artistPick(rng))];
        }
        disc->LeadOut = frame;
        disc->RebuildTrackList();
        disc->TocString = disc->ComputeTocString();
    }
    // Albums took indexes 1..Albums, so the next free index follows the last one.
    root.NextIndex = options.Albums + 1;
}
