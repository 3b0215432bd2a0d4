// Fuzzes the CSV reader of the Discogs collection and wantlist import (a
// file from outside): any text gives records within the caps or an error
// naming a line, never a crash or a hang; the import's readings of the
// header (its kind, the columns it lacks) and of the fields (artists, labels,
// formats, release details, grades, ratings) stay within their bounds.

#include "exchange/cDiscogsImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<QStringList> records;
    QString error;
    if (!Csv::Parse(text, records, error)) {
        if (!records.empty() || !error.contains(QLatin1String("(line ")))
            __builtin_trap();
        return 0;
    }
    if (records.size() > size_t(Csv::MaxRecords))
        __builtin_trap();
    qsizetype characters = 0;
    for (const QStringList& r : records) {
        if (r.isEmpty() || r.size() > Csv::MaxFields)
            __builtin_trap();
        for (const QString& f : r) {
            if (f.size() > Csv::MaxFieldLength)
                __builtin_trap();
            characters += f.size();
        }
    }
    // Fields hold no more than the text did.
    if (characters > text.size())
        __builtin_trap();
    // The import's readings of a row's fields.
    if (!records.empty() &&
        Discogs::MissingColumns(records.front()).size() >
            Discogs::KnownColumns(Discogs::IsWantlist(records.front())).size())
        __builtin_trap();
    for (size_t r = 0; r < records.size() && r < 50; ++r)
        for (const QString& f : records[r]) {
            if (Discogs::ArtistName(f).size() > f.size() || Discogs::LabelName(f).size() > f.size())
                __builtin_trap();
            // Values made of the text's parts: a kind's full name ("Cass" is "Cassette") and the
            // separators may lengthen them, never beyond twice the text's parts.
            if (Discogs::FormatOf(f).size() > 2 * f.size() + 8)
                __builtin_trap();
            if (Discogs::ReleaseDetails(f, f, f).size() > 6 * f.size() + 32)
                __builtin_trap();
            const int grade = Discogs::GradeOf(f);
            if (grade < -1 || grade > 9)
                __builtin_trap();
            const int rating = Discogs::RatingOf(f);
            if (rating != -1 && (rating < 20 || rating > 100))
                __builtin_trap();
        }
    return 0;
}
