#pragma once
// The import of GCstar music collections (".gcs"): an XML file whose root
// <collection type="GCmusics"> holds an <item> per album. An item keeps its
// single values as attributes (title, artist, release, label, format,
// composer, producer, origin, added, rating, borrower, lendDate, cover,
// ...) and its lists and long texts as child elements: <genre> and
// <tracks> as rows of <line><col>..</col></line> (a track's columns are
// its number, title and length), <comment> as text. Dates are written
// dd/mm/yyyy; the rating goes from 0 to 10; a borrower "none" means the
// album is at home. Collections of other kinds (GCbooks, GCfilms, ...)
// are refused by their kind.
//
// Items become albums: title, artist, year (of the release date), label,
// format, genres, the tracks as one disc, producer, the composer as each
// track's songwriter (kept in the notes when there are no tracks), the
// date added as the purchase date, the rating, the comment (the notes), the
// location and the loan (borrower, lent on). Every other value is kept as
// a line "Name: value" of the notes; the item's id is not.
//
// The cover is taken only from the collection's own folder: the path the
// item gives, relative to the file, or a file of that name beside the file
// or in its "<name>_pictures" folder; a cover elsewhere is reported.
//
// The file comes from outside: at most Import::MaxFileSize bytes,
// Import::MaxAlbums items, values of Import::MaxTextLength characters, and
// the XML reader's entity expansion is bounded.

#include "exchange/cImportSource.h"

namespace Gcstar {

inline constexpr int MaxTracks = 999;

// Reads a GCstar collection's bytes into result; covers are looked for
// beside fileName (none when it is empty). Answers false with result.Error
// when the bytes are refused as a whole.
bool ReadBytes(const QByteArray& bytes, const QString& fileName, Import::TImportResult& result,
               const Import::TProgressFn& progress = {});

} // namespace Gcstar

std::unique_ptr<Import::TImportSource> MakeGcstarSource();
