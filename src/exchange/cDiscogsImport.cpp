#include "exchange/cDiscogsImport.h"

#include "Music/cMusicData.h"
#include "cd/cReleaseSearch.h"
#include "platform/cFloatCodec.h"
#include "shell/cGeneral.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

// ---------------------------------------------------------------- CSV

namespace Csv {

bool Parse(const QString& text, std::vector<QStringList>& records, QString& error)
{
    records.clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    QStringList record;
    QString field;
    bool atStart = true;    // nothing of the field read yet
    bool inRecord = false;  // the line holds a character or a separator
    const auto fail = [&](const QString& why) {
        records.clear();
        error = QStringLiteral("%1 (line %2)").arg(why).arg(line);
        return false;
    };
    const auto tooLong = [&] { return field.size() > MaxFieldLength; };
    const QString longField = QStringLiteral("A field is longer than %1 characters").arg(MaxFieldLength);
    const QString manyFields = QStringLiteral("A record has more than %1 fields").arg(MaxFields);
    const QString manyRecords = QStringLiteral("The text has more than %1 records").arg(MaxRecords);
    // Ends the field, and with it the record when last; false past a cap.
    const auto endField = [&](bool last, QString& why) {
        if (record.size() >= MaxFields) {
            why = manyFields;
            return false;
        }
        record << field;
        field.clear();
        if (!last)
            return true;
        if (records.size() >= size_t(MaxRecords)) {
            why = manyRecords;
            return false;
        }
        records.push_back(std::move(record));
        record.clear();
        return true;
    };
    QString why;
    while (i < n) {
        const QChar c = text.at(i++);
        if (c == u'"' && atStart) {
            const int start = line;
            for (;;) {
                if (i >= n) {
                    line = start;
                    return fail(QStringLiteral("The text ends inside a quoted field"));
                }
                const QChar q = text.at(i++);
                if (q == u'"') {
                    if (i < n && text.at(i) == u'"') {
                        field += u'"';
                        ++i;
                        continue;
                    }
                    break;
                }
                if (q == u'\n' || (q == u'\r' && (i >= n || text.at(i) != u'\n')))
                    ++line;
                field += q;
                if (tooLong())
                    return fail(longField);
            }
            atStart = false;
            inRecord = true;
        } else if (c == u',') {
            if (!endField(false, why))
                return fail(why);
            atStart = true;
            inRecord = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i < n && text.at(i) == u'\n')
                ++i;
            if (inRecord && !endField(true, why))
                return fail(why);
            atStart = true;
            inRecord = false;
            ++line;
        } else {
            field += c;
            atStart = false;
            inRecord = true;
            if (tooLong())
                return fail(longField);
        }
    }
    if (inRecord && !endField(true, why))
        return fail(why);
    return true;
}

} // namespace Csv

// ---------------------------------------------------------------- Discogs values

namespace Discogs {

QString ArtistName(const QString& artist)
{
    static const QRegularExpression suffix(QStringLiteral("\\s+\\(\\d+\\)(?=\\s*(,|&|/|\\+|$)|\\s+(and|feat|vs)\\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return QString(artist).remove(suffix).trimmed();
}

QString FirstEntry(const QString& list)
{
    const QString first = list.section(u',', 0, 0).trimmed();
    return first.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0 ? QString() : first;
}

QString FormatOf(const QString& format)
{
    static const QRegularExpression quantity(QStringLiteral("^\\d+\\s*x\\s*"), QRegularExpression::CaseInsensitiveOption);
    return ReleaseSearch::FormatKind(FirstEntry(format).remove(quantity));
}

int RatingOf(const QString& rating)
{
    bool ok = false;
    const int stars = rating.trimmed().toInt(&ok);
    return ok && stars >= 1 && stars <= 5 ? stars * 20 : -1;
}

QString ReleaseIdOf(const TAlbum& album)
{
    static const QRegularExpression line(QStringLiteral("^Discogs release: (\\d{1,12})$"),
                                         QRegularExpression::MultilineOption);
    return line.match(album.Notes()).captured(1);
}

} // namespace Discogs

// ---------------------------------------------------------------- import

namespace {

// The columns of the export, by their names in the header.
struct TColumns
{
    QHash<QString, qsizetype> Index;  // lower-case name -> position
    const QStringList* Row = nullptr;

    QString operator()(const char* name) const
    {
        const qsizetype i = Index.value(QString::fromLatin1(name).toLower(), -1);
        return Row && i >= 0 && i < Row->size() ? Row->at(i).trimmed() : QString();
    }
};

QString ImportedMessage(int imported, int skipped)
{
    QString text = QStringLiteral("Imported %1 albums").arg(imported);
    if (skipped > 0)
        text += QStringLiteral("\r\nSkipped %1 albums because they were already in your Music Almanac database.")
                    .arg(skipped);
    return text;
}

QString YearOf(const QString& released)
{
    static const QRegularExpression year(QStringLiteral("^(\\d{4})"));
    const QString y = year.match(released).captured(1);
    return y == QLatin1String("0000") ? QString() : y;
}

double DateOf(const QString& added)
{
    QDate date = QDate::fromString(added.left(10), Qt::ISODate);
    return date.isValid() ? FloatCodec::DateTimeToDays(QDateTime(date, QTime(0, 0))) : 0;
}

} // namespace

TImportDiscogs::TImportDiscogs(TMusicRoot& root, QObject* owner) : TProcess(owner), FRoot(root)
{
}

bool TImportDiscogs::Run()
{
    Imported = Skipped = 0;
    Added.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowInfo(QStringLiteral("The file \"%1\" cannot be read: %2").arg(FileName, file.errorString()));
        return false;
    }
    if (file.size() > Csv::MaxFileSize) {
        ShowInfo(QStringLiteral("The file \"%1\" is larger than %2 MiB.").arg(FileName).arg(Csv::MaxFileSize >> 20));
        return false;
    }
    QString text = QString::fromUtf8(file.read(Csv::MaxFileSize));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<QStringList> records;
    QString error;
    if (!Csv::Parse(text, records, error)) {
        ShowInfo(QStringLiteral("The file \"%1\" cannot be read as CSV: %2.").arg(FileName, error));
        return false;
    }
    TColumns column;
    if (!records.empty())
        for (qsizetype i = 0; i < records.front().size(); ++i)
            column.Index.insert(records.front().at(i).trimmed().toLower(), i);
    if (!column.Index.contains(QStringLiteral("artist")) || !column.Index.contains(QStringLiteral("title"))) {
        ShowInfo(QStringLiteral("The file \"%1\" is not a Discogs collection export: it has no Artist and Title "
                                "columns.")
                     .arg(FileName));
        return false;
    }

    QSet<QString> present;
    for (int i = 0; i < FRoot.Albums()->Count(); ++i)
        if (const QString id = Discogs::ReleaseIdOf(*FRoot.Album(i)); !id.isEmpty())
            present.insert(id);
    const auto lookup = [this](int fieldID, const QString& name) {
        return FRoot.LookupListByID(fieldID)->FindOrAdd(name.trimmed());
    };
    static const QRegularExpression number(QStringLiteral("^\\d{1,12}$"));
    Max = int(records.size()) - 1;
    SetCaption(QStringLiteral("Importing the Discogs collection"));
    TRun run(*this);
    for (size_t r = 1; r < records.size() && !Cancelled(); ++r) {
        SetPosition(int(r));
        column.Row = &records[r];
        const QString artist = Discogs::ArtistName(column("Artist"));
        const QString title = column("Title");
        if (artist.isEmpty() && title.isEmpty())
            continue;
        const QString release = number.match(column("release_id")).hasMatch() ? column("release_id") : QString();
        if (!release.isEmpty() && present.contains(release)) {
            ++Skipped;
            continue;
        }
        TAlbumList& list = *FRoot.Albums();
        auto* album = static_cast<TAlbum*>(list.AddNew());
        list.AssignNextIndex(*album);
        FRoot.AdvanceIndex();
        album->ApplyDefaults();
        album->Title = title;
        album->Artist = lookup(MusicField::Artist, artist);
        if (TLookupItem* label = lookup(MusicField::Label, Discogs::FirstEntry(column("Label"))))
            album->Label = label;
        album->LabelNumber = Discogs::FirstEntry(column("Catalog#"));
        if (TLookupItem* year = lookup(MusicField::Year, YearOf(column("Released"))))
            album->Year = year;
        if (TLookupItem* format = lookup(MusicField::Format, Discogs::FormatOf(column("Format"))))
            album->Format = format;
        album->Rating = Discogs::RatingOf(column("Rating"));
        if (const double added = DateOf(column("Date Added")); added > 0)
            album->PurchaseDate = added;
        QStringList notes;
        for (const auto& [label, name] : {std::pair{"", "Collection Notes"},
                                          {"Media condition: ", "Collection Media Condition"},
                                          {"Sleeve condition: ", "Collection Sleeve Condition"},
                                          {"Discogs folder: ", "CollectionFolder"}})
            if (const QString value = column(name); !value.isEmpty())
                notes << QString::fromLatin1(label) + value;
        if (!release.isEmpty()) {
            notes << Discogs::ReleaseNote + release;
            present.insert(release);
        }
        album->SetNotes(notes.join(QStringLiteral("\r\n")));
        Added.push_back(album);
        ++Imported;
    }
    ShowInfo(ImportedMessage(Imported, Skipped));
    return Imported > 0;
}

// ---------------------------------------------------------------- completion

QString TDiscogsCompletion::Message() const
{
    QString text = QStringLiteral("Completed %1 albums from MusicBrainz").arg(Completed);
    if (NotFound > 0)
        text += QStringLiteral("\r\n%1 albums were not found.").arg(NotFound);
    if (Cancelled)
        text += QStringLiteral("\r\nCancelled.");
    if (!Error.isEmpty())
        text += QStringLiteral("\r\nStopped: ") + Error;
    return text;
}

QString CompleteQuestion(int albums)
{
    return QStringLiteral("%1 albums have no track lists yet. Complete them from MusicBrainz now? MusicBrainz is "
                          "asked once a second, so this takes about %2 seconds.")
        .arg(albums)
        .arg(albums * 2);
}

std::vector<TAlbum*> AlbumsToComplete(const TMusicRoot& root)
{
    std::vector<TAlbum*> albums;
    for (int i = 0; i < root.Albums()->Count(); ++i)
        if (TAlbum* album = root.Album(i); album->DiscCount() == 0 && !Discogs::ReleaseIdOf(*album).isEmpty())
            albums.push_back(album);
    return albums;
}

TDiscogsCompletion CompleteFromMusicBrainz(TReleaseClient& client, const std::vector<TAlbum*>& albums,
                                           const QString& coversFolder)
{
    TDiscogsCompletion done;
    client.Max = int(albums.size());
    client.SetCaption(QStringLiteral("Completing albums from MusicBrainz"));
    TProcess::TRun run(client);
    for (size_t i = 0; i < albums.size() && done.Error.isEmpty(); ++i) {
        TAlbum& album = *albums[i];
        client.SetPosition(int(i));
        client.SetMessage(QStringLiteral("%1 (%2 of %3)").arg(album.Title).arg(i + 1).arg(albums.size()));
        QString error;
        const QString title = ReleaseSearch::Query(ReleaseSearch::TKind::ArtistTitle, {}, album.Title, error);
        const QString by = album.LabelNumber.isEmpty()
                               ? ReleaseSearch::Query(ReleaseSearch::TKind::ArtistTitle,
                                                      album.Artist ? album.Artist->Name : QString(), {}, error)
                               : ReleaseSearch::Query(ReleaseSearch::TKind::CatalogNumber, album.LabelNumber, {}, error);
        std::vector<TReleaseSummary> found;
        if (title.isEmpty() || !client.Search(by.isEmpty() ? title : by + QStringLiteral(" AND ") + title, found)) {
            if (client.Cancelled())
                break;
            if (title.isEmpty()) {
                ++done.NotFound;
                continue;
            }
            done.Error = client.ErrorText();
            break;
        }
        const auto match = std::find_if(found.begin(), found.end(), [&](const TReleaseSummary& r) {
            return r.Title.simplified().compare(album.Title.simplified(), Qt::CaseInsensitive) == 0;
        });
        TRelease release;
        if (match == found.end()) {
            ++done.NotFound;
            continue;
        }
        if (!client.Fetch(match->Id, release, album.CoverFile.isEmpty())) {
            if (!client.Cancelled())
                done.Error = client.ErrorText();
            break;
        }
        if (const QString kept = ApplyRelease(album, release, coversFolder, true); !kept.isEmpty())
            done.Error = kept;
        ++done.Completed;
    }
    done.Cancelled = client.Cancelled();
    client.SetPosition(client.Max);
    return done;
}
