#pragma once
// The import of Tellico collections: a ".tc" file (a zip archive holding
// tellico.xml and the covers under images/) or the XML file alone.
//
// The XML's root <tellico> holds one <collection type="N">; only music
// collections (type 4) are read, anything else is refused by its kind. Its
// <fields> name each field and give its title and type; each <entry> holds
// an element per field: the value as text, several values inside a plural
// element (<artists><artist>..</artist></artists>), table rows as
// <column> children (or "a::b::c" in old files), dates as <year>, <month>
// and <day>. Entries become albums: title, artists, labels, year, genres,
// medium (the format), the track tables "track", "track2", ... (title,
// artist, length) as discs 1, 2, ..., rating, comments (the notes),
// purchase date and price, the cover (base64 in <images>, or a file of the
// archive's images/ folder) and the loans of <borrowers> (loaned to, on,
// due). Every other field with a value is kept as a line "Title: value" of
// the notes; the entry's id and its created and modified dates, which only
// Tellico keeps, are not.
//
// The file comes from outside: at most Import::MaxFileSize bytes (also
// what the archive's XML inflates to), Import::MaxAlbums entries, values
// of Import::MaxTextLength characters and covers of Import::MaxImageSize
// bytes; the XML reader expands no external entity and stops an internal
// one that grows past CatalogueXml::EntityExpansionLimit.

#include "exchange/cImportSource.h"

namespace Tellico {

inline constexpr int MusicCollectionType = 4;
inline constexpr int MaxDiscs = 99;            // track fields "track" .. "track99"
inline constexpr int MaxTracksPerDisc = 999;

// The name of a Tellico collection type ("book", "video", ...).
QString CollectionTypeName(int type);

// Reads a Tellico file's bytes (the archive or the XML) into result.
// Answers false with result.Error when the bytes are refused as a whole.
bool ReadBytes(const QByteArray& bytes, Import::TImportResult& result, const Import::TProgressFn& progress = {});

} // namespace Tellico

std::unique_ptr<Import::TImportSource> MakeTellicoSource();
