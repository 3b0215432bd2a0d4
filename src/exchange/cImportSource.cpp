#include "exchange/cImportSource.h"

#include "exchange/cTableImport.h"

#include <QFile>
#include <QJsonArray>

namespace Import {

// Each kind's factory, defined beside its reader.
namespace {

using TFactory = std::unique_ptr<TImportSource> (*)();

// The kinds in the order menus show them.
const TFactory Factories[] = {
    nullptr,  // placeholder until the first kind is registered
    MakeTableSource,
};

} // namespace

std::vector<TAlbum*> TImportSource::ImportInto(TMusicRoot& root, const QString& fileName,
                                               const TImportOptions& options, TImportResult& result,
                                               const TProgressFn& progress)
{
    if (!Read(fileName, options, result, progress) || result.Cancelled)
        return {};
    return AddImported(root, result.Albums, QString());
}

const std::vector<std::unique_ptr<TImportSource>>& Sources()
{
    static const std::vector<std::unique_ptr<TImportSource>> sources = [] {
        std::vector<std::unique_ptr<TImportSource>> made;
        for (TFactory factory : Factories)
            if (factory)
                made.push_back(factory());
        return made;
    }();
    return sources;
}

TImportSource* SourceOfKind(const QString& kind)
{
    for (const auto& source : Sources())
        if (source->Kind() == kind)
            return source.get();
    return nullptr;
}

TImportSource* Recognise(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray head = file.read(64 * 1024);
    TImportSource* best = nullptr;
    int bestScore = 0;
    for (const auto& source : Sources())
        if (const int score = source->Recognise(head, fileName); score > bestScore) {
            best = source.get();
            bestScore = score;
        }
    return best;
}

std::vector<TAlbum*> AddImported(TMusicRoot&, const std::vector<TImportedAlbum>&, const QString&)
{
    return {};  // to be built: records into albums
}

QJsonArray ToJson(const std::vector<TImportedAlbum>&)
{
    return {};  // to be built
}

} // namespace Import
