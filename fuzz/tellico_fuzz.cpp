// Fuzzes the Tellico collection reader (a file from outside: a zip archive
// holding tellico.xml, or the XML itself): any bytes give records within
// the caps or a refusal with its reason, never a crash, a hang or an
// unbounded allocation; the values read are in the forms a record holds.

#include "Music/cMusicData.h"
#include "exchange/cTellicoImport.h"

#include <QDate>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool IsDate(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    Import::TImportResult result;
    const bool ok = Tellico::ReadBytes(bytes, result);
    Check(ok == result.Error.isEmpty());
    if (!ok) {
        Check(result.Albums.empty());
        return 0;
    }
    Check(result.Albums.size() <= size_t(Import::MaxAlbums));
    for (const Import::TImportedAlbum& album : result.Albums) {
        Check(!album.Place.isEmpty());
        for (const QString& value : album.Values)
            Check(value.size() <= Import::MaxTextLength);
        for (const QString& line : album.NoteLines)
            Check(line.size() <= Import::MaxTextLength + 300);
        Check(album.CoverBytes.size() <= Import::MaxImageSize);
        Check(album.Discs.size() <= size_t(Tellico::MaxDiscs));
        for (const Import::TImportedDisc& disc : album.Discs) {
            Check(disc.Tracks.size() <= size_t(Tellico::MaxTracksPerDisc));
            for (const Import::TImportedTrack& track : disc.Tracks)
                Check(track.Length >= 0 && track.Length <= 100 * 3600);
        }
        if (album.Values.contains(MusicField::Rating)) {
            const int rating = album.Values.value(MusicField::Rating).toInt();
            Check(rating >= 1 && rating <= 100);
        }
        for (const int field : {MusicField::PurchaseDate, MusicField::LoanedOn, MusicField::Due})
            if (album.Values.contains(field))
                Check(IsDate(album.Values.value(field)));
        if (album.Values.contains(MusicField::Price)) {
            bool number = false;
            album.Values.value(MusicField::Price).toDouble(&number);
            Check(number);
        }
    }
    return 0;
}
