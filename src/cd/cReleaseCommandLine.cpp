// musicalmanac-cli commands for albums from MusicBrainz without a disc: the
// release search and adding a release.
#include "cd/cBarcodeLookup.h"
#include "cd/cReleaseSearch.h"
#include "editors/cItemEditing.h"
#include "platform/cSettingsStore.h"
#include "shell/cCommandLineSupport.h"

namespace {

// The client with the user's disc-database settings and --server.
std::unique_ptr<TReleaseClient> Client(const TArgs& args, TSettingsStore& store)
{
    // Each caller declares the settings store before the client, so the store the client points at
    // lives at least as long as the client.
    auto client = std::make_unique<TReleaseClient>(&store);
    client->ShowDialog = false;
    // --server replaces the MusicBrainz address before Ready() checks it. An unusable address
    // given on the command line therefore fails here, raising ECommand with 2 as its second value
    // rather than failing later at the first request.
    if (args.Has(QStringLiteral("server")))
        client->Control().Settings.MusicBrainzUrl = args.Value(QStringLiteral("server"));
    if (!client->Ready())
        throw ECommand{QStringLiteral("The server address \"%1\" is not usable.")
                           .arg(client->Control().Settings.MusicBrainzUrl),
                       2};
    return client;
}

// Exactly one of three kinds must be given, and --artist and --title count as one kind. For
// example, --barcode with --title gives 1 + 0 + 1 = 2 and is refused, and no option at all gives
// 0. Either --artist or --title may stand alone, because Query accepts either.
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
    // Query answers an empty text, with error set, for a barcode that is not 6 to 20 digits, an
    // empty catalogue number, or neither artist nor title.
    if (query.isEmpty())
        throw ECommand{error};
    return query;
}

void Search(const TArgs& args, QTextStream& out)
{
    // The query is built before the settings store is opened, so bad arguments fail before any
    // settings or network are touched.
    const QString query = QueryOf(args);
    TSettingsStore store(TSettingsStore::DefaultUserPath(), true);
    const std::unique_ptr<TReleaseClient> client = Client(args, store);
    std::vector<TReleaseSummary> found;
    if (!client->Search(query, found))
        throw ECommand{client->ErrorText()};
    // The JSON form is one object holding the query and a releases array. Each release lists its
    // text fields in a fixed order and then trackCount as a number.
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        json.Key(QStringLiteral("query"));
        json.Str(query);
        json.Key(QStringLiteral("releases"));
        json.Begin('[');
        for (const TReleaseSummary& r : found) {
            json.Begin('{');
            // Each pair holds a C-string key and the summary's QString. The key is turned into a
            // QString for TJson::Key.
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
    // In the text form, a count line is followed by one tab-separated line per release. The
    // columns follow the help text, with tracks before barcode; Id and Year are written without
    // Cell.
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
    // Files[0] is the collection and Files[1] the MBID. The collection is loaded before the client
    // is made, so a file that cannot be loaded fails before any request.
    const QString mbid = args.Files.at(1);
    Load(args.Files.at(0));
    TSettingsStore store(TSettingsStore::DefaultUserPath(), true);
    const std::unique_ptr<TReleaseClient> client = Client(args, store);
    TRelease release;
    if (!client->Fetch(mbid, release))
        throw ECommand{client->ErrorText()};
    TScriptedUserInterface& ui = Session().Ui;
    // TakeRelease asks a yes/no question when FindReleaseAlbum already finds the MBID. --force
    // queues Yes as that answer, and a null album from AddRelease is reported as the refusal.
    ui.ClearCalls();
    if (args.Has(QStringLiteral("force")))
        ui.QueueAnswer(TAnswer::Yes);
    TAlbum* album = AddRelease(Session().Root, release, CoversFolder());
    if (!album)
        throw ECommand{QStringLiteral("The release %1 is in the collection already; --force adds it again").arg(mbid)};
    // FILE is saved only after the album was added. The scripted UI's collected messages, such as
    // the warnings TakeRelease shows, are printed after it.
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

// Found is split by the owned answer: a barcode the collection marks as Wanted reads "wanted", any
// other reads "found". The final return covers values outside the enum's cases.
QString ResultWord(const TStackEntry& e)
{
    switch (e.Result) {
    case TStackResult::Waiting: return QStringLiteral("not looked up");
    case TStackResult::NotABarcode: return QStringLiteral("not a barcode");
    case TStackResult::Owned: return QStringLiteral("owned");
    case TStackResult::Found: return e.Owned.Answer == TOwnedAnswer::Wanted ? QStringLiteral("wanted")
                                                                            : QStringLiteral("found");
    case TStackResult::Several: return QStringLiteral("several");
    case TStackResult::None: return QStringLiteral("none");
    case TStackResult::Failed: return QStringLiteral("failed");
    }
    return QString();
}

void LookUpBarcodes(const TArgs& args, QTextStream& out)
{
    const QString file = args.Files.at(0);
    QString text, error;
    if (!BarcodeStack::ReadFile(args.Files.at(1), text, error))
        throw ECommand{error};
    // Steps run in this order. LIST is read before FILE is loaded. CheckCollection answers the
    // barcodes FILE already holds before LookUp asks the service for the rest.
    Load(file);
    TSettingsStore store(TSettingsStore::DefaultUserPath(), true);
    const std::unique_ptr<TReleaseClient> client = Client(args, store);
    TBarcodeStack stack;
    stack.SetText(text);
    stack.CheckCollection(Session().Root);
    stack.LookUp(*client);
    std::vector<TAlbum*> added;
    QStringList warnings;
    // --add acts only when at least one entry is chosen, and FILE is saved only in that case.
    if (args.Has(QStringLiteral("add")) && stack.ChosenCount() > 0) {
        if (!stack.AddChosen(Session().Root, *client, CoversFolder(), added, warnings, error))
            throw ECommand{error};
        Save(file);
    }
    const std::vector<TStackEntry>& entries = stack.Entries();
    if (args.Has(QStringLiteral("json"))) {
        TJson json(out);
        json.Begin('{');
        json.Key(QStringLiteral("barcodes"));
        json.Begin('[');
        for (const TStackEntry& e : entries) {
            json.Begin('{');
            json.Key(QStringLiteral("barcode"));
            json.Str(e.Text);
            json.Key(QStringLiteral("result"));
            json.Str(ResultWord(e));
            json.Key(QStringLiteral("count"));
            json.Int(e.Count);
            json.Key(QStringLiteral("checkDigit"));
            // Any check result other than Valid or WrongCheckDigit is written as "none".
            json.Str(e.Check.Check == TBarcodeCheck::Valid             ? QStringLiteral("valid")
                     : e.Check.Check == TBarcodeCheck::WrongCheckDigit ? QStringLiteral("wrong")
                                                                       : QStringLiteral("none"));
            json.Key(QStringLiteral("releases"));
            json.Begin('[');
            for (const TReleaseSummary& r : e.Releases) {
                json.Begin('{');
                for (const auto& [key, value] : {std::pair{"id", r.Id}, {"title", r.Title}, {"artist", r.Artist},
                                                 {"year", r.Year}, {"format", r.Format}, {"barcode", r.Barcode}}) {
                    json.Key(QString::fromLatin1(key));
                    json.Str(value);
                }
                json.End('}');
            }
            json.End(']');
            json.Key(QStringLiteral("albums"));
            json.Begin('[');
            // Owned albums and added albums are written as their album indexes, not as objects.
            for (const TAlbum* a : e.Owned.Albums)
                json.Int(a->Index);
            json.End(']');
            // Only a Failed entry carries an error key.
            if (e.Result == TStackResult::Failed) {
                json.Key(QStringLiteral("error"));
                json.Str(e.Error);
            }
            json.End('}');
        }
        json.End(']');
        json.Key(QStringLiteral("added"));
        json.Begin('[');
        for (const TAlbum* a : added)
            json.Int(a->Index);
        json.End(']');
        json.End('}');
        json.Flush();
        out << '\n';
    } else {
        for (const TStackEntry& e : entries) {
            QStringList cells{Cell(e.Text), ResultWord(e), Cell(e.ResultText())};
            for (const TReleaseSummary& r : e.Releases)
                cells << r.Id;
            out << cells.join(u'\t') << '\n';
        }
        out << stack.Summary() << '\n';
        for (const QString& w : warnings)
            out << w << '\n';
        if (!added.empty())
            out << QStringLiteral("Added %1 %2 and saved the collection")
                       .arg(added.size())
                       .arg(added.size() == 1 ? QStringLiteral("album") : QStringLiteral("albums"))
                << '\n';
    }
    // This check comes after all output, so partial results are printed before the command fails
    // for barcodes still Waiting.
    if (stack.WaitingCount() > 0)
        throw ECommand{QStringLiteral("The look-up stopped before every barcode was looked up")};
}

} // namespace

void AddReleaseCommands(std::vector<TCommand>& commands)
{
    // Each entry gives the command name, its usage, its help text, a count (0 for search, 2 for
    // the FILE-taking commands), the options taking a value, the flag options and the handler.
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
    commands.push_back(
        {"lookup-barcodes", "lookup-barcodes FILE LIST [--server URL] [--add] [--json]",
         "Looks up the barcodes of the text file LIST (one a line): each one FILE holds is answered from FILE, the "
         "others are searched in MusicBrainz, one request a second. Prints a line a barcode (the barcode, found, "
         "several, none, owned, wanted, not a barcode or failed, the answer in words, the MBIDs of the releases) and "
         "a summary. --add adds the releases of the barcodes of one release each as albums and saves FILE.",
         2, {QStringLiteral("server")}, {QStringLiteral("add"), QStringLiteral("json")}, LookUpBarcodes});
}
