// musicalmanac-cli commands for albums from MusicBrainz without a disc: the
// release search and adding a release.
#include "cd/cReleaseSearch.h"
#include "editors/cItemEditing.h"
#include "platform/cSettingsStore.h"
#include "shell/cCommandLineSupport.h"

namespace {

// The client with the user's disc-database settings and --server.
std::unique_ptr<TReleaseClient> Client(const TArgs& args, TSettingsStore& store)
{
    auto client = std::make_unique<TReleaseClient>(&store);
    client->ShowDialog = false;
    if (args.Has(QStringLiteral("server")))
        client->Control().Settings.MusicBrainzUrl = args.Value(QStringLiteral("server"));
    if (!client->Ready())
        throw ECommand{QStringLiteral("The server address \"%1\" is not usable.")
                           .arg(client->Control().Settings.MusicBrainzUrl),
                       2};
    return client;
}

QString QueryOf(const TArgs& args)
{
    using K = ReleaseSearch::TKind;
    const bool barcode = args.Has(QStringLiteral("barcode")), catno = args.Has(QStringLiteral("catno"));
    const bool names = args.Has(QStringLiteral("artist")) || args.Has(QStringLiteral("title"));
    if (int(barcode) + int(catno) + int(names) != 1)
        throw ECommand{QStringLiteral("search takes one of --barcode, --catno, or --artist and --title")};
    QString error;
    const QString query = barcode ? ReleaseSearch::Query(K::Barcode, args.Value(QStringLiteral("barcode")), {}, error)
                          : catno ? ReleaseSearch::Query(K::CatalogNumber, args.Value(QStringLiteral("catno")), {}, error)
                                  : ReleaseSearch::Query(K::ArtistTitle, args.Value(QStringLiteral("artist")),
                                                         args.Value(QStringLiteral("title")), error);
    if (query.isEmpty())
        throw ECommand{error};
    return query;
}

void Search(const TArgs& args, QTextStream& out)
{
    const QString query = QueryOf(args);
    TSettingsStore store(TSettingsStore::DefaultUserPath(), true);
    const std::unique_ptr<TReleaseClient> client = Client(args, store);
    std::vector<TReleaseSummary> found;
    if (!client->Search(query, found))
        throw ECommand{client->ErrorText()};
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        json.Key(QStringLiteral("query"));
        json.Str(query);
        json.Key(QStringLiteral("releases"));
        json.Begin('[');
        for (const TReleaseSummary& r : found) {
            json.Begin('{');
            for (const auto& [key, value] :
                 {std::pair{"id", r.Id}, {"title", r.Title}, {"artist", r.Artist}, {"year", r.Year},
                  {"country", r.Country}, {"label", r.Label}, {"catalogNumber", r.CatalogNumber},
                  {"format", r.Format}, {"barcode", r.Barcode}}) {
                json.Key(QString::fromLatin1(key));
                json.Str(value);
            }
            json.Key(QStringLiteral("trackCount"));
            json.Int(r.TrackCount);
            json.End('}');
        }
        json.End(']');
        json.End('}');
        json.Flush();
        out << '\n';
        return;
    }
    out << (found.empty()       ? QStringLiteral("No release found")
            : found.size() == 1 ? QStringLiteral("Found one release")
                                : QStringLiteral("Found %1 releases").arg(found.size()))
        << '\n';
    for (const TReleaseSummary& r : found)
        out << QStringList{r.Id, Cell(r.Title), Cell(r.Artist), r.Year, Cell(r.Country), Cell(r.Label),
                           Cell(r.CatalogNumber), Cell(r.Format), QString::number(r.TrackCount), Cell(r.Barcode)}
                   .join(u'\t')
            << '\n';
}

void AddReleaseCommand(const TArgs& args, QTextStream& out)
{
    const QString mbid = args.Files.at(1);
    Load(args.Files.at(0));
    TSettingsStore store(TSettingsStore::DefaultUserPath(), true);
    const std::unique_ptr<TReleaseClient> client = Client(args, store);
    TRelease release;
    if (!client->Fetch(mbid, release))
        throw ECommand{client->ErrorText()};
    TScriptedUserInterface& ui = Session().Ui;
    ui.ClearCalls();
    if (args.Has(QStringLiteral("force")))
        ui.QueueAnswer(TAnswer::Yes);
    TAlbum* album = AddRelease(Session().Root, release, CoversFolder());
    if (!album)
        throw ECommand{QStringLiteral("The release %1 is in the collection already; --force adds it again").arg(mbid)};
    Save(args.Files.at(0));
    for (const QString& message : ui.Messages())
        out << message << '\n';
    out << QStringLiteral("Added album %1: %2 / %3 (%4 discs, %5 tracks)")
               .arg(album->Index)
               .arg(Cell(release.Head.Artist), Cell(album->Title))
               .arg(album->DiscCount())
               .arg(album->GetTrackCount())
        << '\n';
}

} // namespace

void AddReleaseCommands(std::vector<TCommand>& commands)
{
    commands.push_back(
        {"search", "search (--barcode B | --catno C | --artist A --title T) [--server URL] [--json]",
         "Searches MusicBrainz's releases (the server of the disc-database settings, or the one given) by barcode, "
         "catalogue number, or artist and title, and prints them one a line: MBID, title, artist, year, country, "
         "label, catalogue number, format, tracks, barcode.",
         0,
         {QStringLiteral("barcode"), QStringLiteral("catno"), QStringLiteral("artist"), QStringLiteral("title"),
          QStringLiteral("server")},
         {QStringLiteral("json")}, Search});
    commands.push_back(
        {"add-release", "add-release FILE MBID [--server URL] [--force]",
         "Reads the MusicBrainz release MBID with its front cover, adds it to FILE as an album (a disc per medium) "
         "and saves FILE. A release FILE holds already is added again only with --force.",
         2, {QStringLiteral("server")}, {QStringLiteral("force")}, AddReleaseCommand});
}
