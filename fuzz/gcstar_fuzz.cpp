// Fuzzes the GCstar collection reader (an XML file from outside): any bytes
// give records within the caps or a refusal with its reason, never a crash,
// a hang or an unbounded allocation; without the file's folder no cover
// path is taken, and the values read are in the forms a record holds.

#include "Music/cMusicData.h"
#include "exchange/cGcstarImport.h"

#include <QDate>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    Import::TImportResult result;
    const bool ok = Gcstar::ReadBytes(bytes, QString(), result);
    Check(ok == result.Error.isEmpty());
    if (!ok) {
        Check(result.Albums.empty());
        return 0;
    }
    Check(result.Albums.size() <= size_t(Import::MaxAlbums));
    for (const Import::TImportedAlbum& album : result.Albums) {
        Check(album.CoverPath.isEmpty() && album.CoverBytes.isEmpty());
        for (const QString& value : album.Values)
            Check(value.size() <= Import::MaxTextLength);
        for (const QString& line : album.NoteLines)
            Check(line.size() <= Import::MaxTextLength + 300);
        Check(album.Discs.size() <= 1);
        for (const Import::TImportedDisc& disc : album.Discs) {
            Check(disc.Tracks.size() <= size_t(Gcstar::MaxTracks));
            for (const Import::TImportedTrack& track : disc.Tracks)
                Check(track.Length >= 0 && track.Length <= 100 * 3600 && track.Position >= 0);
        }
        if (album.Values.contains(MusicField::Rating)) {
            const int rating = album.Values.value(MusicField::Rating).toInt();
            Check(rating >= 10 && rating <= 100);
        }
        for (const int field : {MusicField::PurchaseDate, MusicField::LoanedOn})
            if (album.Values.contains(field))
                Check(QDate::fromString(album.Values.value(field), QStringLiteral("yyyy-MM-dd")).isValid());
    }
    return 0;
}
