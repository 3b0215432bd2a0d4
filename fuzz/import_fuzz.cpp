// Fuzzes what an import reads of outside bytes besides each kind's own
// reader: every kind's look at a file's first bytes, the values of a record
// in their text forms and the cover pictures records bring. Any bytes must
// give a score from 0 to 100, an album whose values are those that are in
// their forms (each other one told), and a stored cover with its thumbnail or
// a reason, never a crash, a hang or an unbounded allocation.

#include "Music/cMusicData.h"
#include "exchange/cImportSource.h"

#include <QDir>
#include <cstdlib>
#include <iterator>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TMusicGlobalDataFieldList catalogue;
    static TMusicRoot root;
    static const QString covers = QDir::temp().filePath(QStringLiteral("almanac-import-fuzz-%1").arg(getpid()));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));

    for (const auto& source : Import::Sources()) {
        const int score = source->Recognise(bytes, QStringLiteral("fuzz.bin"));
        if (score < 0 || score > 100)
            std::abort();
    }

    // The first bytes as the texts of a few fields, the whole as the cover.
    Import::TImportedAlbum record;
    const QList<QByteArray> parts = bytes.left(4096).split('\n');
    const int fields[] = {MusicField::PurchaseDate, MusicField::Price, MusicField::Rating, MusicField::Genre,
                          MusicField::AD, MusicField::Mono, MusicField::Title};
    int problems = 0;
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(fields)); ++i) {
        const QString text = QString::fromUtf8(parts.at(i));
        record.Values.insert(fields[i], text);
        problems += Import::ValueProblem(fields[i], text).isEmpty() ? 0 : 1;
    }
    record.CoverBytes = bytes;
    QStringList warnings;
    const std::vector<TAlbum*> added = Import::AddImported(root, {record}, covers, &warnings);
    if (added.size() != 1)
        std::abort();
    const bool stored = !added[0]->CoverFile.isEmpty();
    // Each value not in its form is told, and so is a cover that did not come.
    if (warnings.size() != problems + (stored || bytes.isEmpty() ? 0 : 1))
        std::abort();
    if (stored != added[0]->HasThumbnail())
        std::abort();
    if (stored)
        QDir(covers).removeRecursively();
    root.Clear();
    return 0;
}
