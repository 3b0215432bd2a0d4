// musicalmanac-cli commands for exports and catalogue exchange.
#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "exchange/cDiscogsImport.h"
#include "exchange/cExport.h"
#include "exchange/cImportSource.h"
#include "exchange/cTableImport.h"
#include "exchange/cWebExport.h"
#include "editors/cItemEditing.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "shell/cCommandLineSupport.h"


namespace {

// Maps the word given for option name onto its value: words and values are parallel lists and def
// indexes the default word. For example, "--delimiter tab" finds "tab" at index 2 and answers
// values.at(2), a tab character; without the option, words.at(0) ";" answers ";".
QString TextOption(const TArgs& args, const QString& name, const QStringList& words, const QStringList& values,
                   int def)
{
    const QString word = args.Value(name, words.at(def));
    // indexOf compares exactly and with case, so "TAB" or " tab" finds nothing and ends in the
    // error that lists the accepted words joined by "|".
    const qsizetype at = words.indexOf(word);
    if (at < 0)
        throw ECommand{QStringLiteral("--%1 takes %2").arg(name, words.join(u'|'))};
    return values.at(at);
}

// Checks the format and the output path before anything is built, so a wrong option fails before
// rows are selected or the file is touched.
void Export(const TArgs& args, QTextStream& out)
{
    const QString format = args.Value(QStringLiteral("format"));
    const QString path = args.Value(QStringLiteral("out"));
    if (format != QLatin1String("text") && format != QLatin1String("html"))
        throw ECommand{QStringLiteral("--format takes text or html")};
    if (path.isEmpty())
        throw ECommand{QStringLiteral("--out names the file to write")};

    // Only the text exporter takes a delimiter, a qualifier, a header and a byte-order mark, and
    // only the HTML exporter takes the border; the options of the other format are read but left
    // unused.
    std::unique_ptr<TExport> exporter;
    if (format == QLatin1String("text")) {
        auto text = std::make_unique<TExportAscii>();
        text->Delimiter = TextOption(args, QStringLiteral("delimiter"), {";", ",", "tab", "space"},
                                     {";", ",", "\t", " "}, 0);
        text->Qualifier = TextOption(args, QStringLiteral("qualifier"), {"\"", "'", "none"}, {"\"", "'", ""}, 0);
        text->IncludeFieldNames = args.Has(QStringLiteral("header"));
        text->ByteOrderMark = args.Has(QStringLiteral("bom"));
        exporter = std::move(text);
    } else {
        auto html = std::make_unique<TExportHTML>();
        html->Border = !args.Has(QStringLiteral("no-border"));
        exporter = std::move(html);
    }
    // The level is read first because both the columns and the selected rows depend on it.
    const int level = LevelOption(args);
    exporter->Fields = ColumnsOption(args, level);
    const std::vector<TMusicItem*> rows = SelectRows(args, level);
    exporter->Items.assign(rows.begin(), rows.end());
    exporter->FileName = path;

    // The scripted interface is cleared, and only with --force is a Yes queued, as the answer to
    // the question the exporter may ask before it replaces OUT.
    TScriptedUserInterface& ui = Session().Ui;
    ui.ClearCalls();
    if (args.Has(QStringLiteral("force")))
        ui.QueueAnswer(TAnswer::Yes);
    const bool exported = exporter->Run();
    const QStringList messages = ui.Messages();
    // When the run fails, the messages it gave become the command's error; a failure with no
    // message is taken to be the refused replacement of an existing OUT.
    if (!exported) {
        if (!messages.isEmpty())
            throw ECommand{messages.join(u'\n')};
        throw ECommand{QStringLiteral("The file \"%1\" exists already; --force replaces it").arg(path)};
    }
    out << messages.join(u'\n') << '\n';
}

// Runs an import or export of a catalogue with every question answered Yes;
// what it reports goes to out, or is the command's error when it did not
// reach its counts (whose message starts with done).
void RunCatalogue(const std::function<void()>& run, const QString& done, QTextStream& out)
{
    // Four Yes answers are queued, so up to four questions the run may ask are answered Yes.
    TScriptedUserInterface& ui = Session().Ui;
    ui.ClearCalls();
    for (int i = 0; i < 4; ++i)
        ui.QueueAnswer(TAnswer::Yes);
    run();
    const QStringList messages = ui.Messages();
    QString text = messages.join(u'\n');
    // CR LF in the messages becomes LF, so what is written or thrown has one kind of line end.
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    // Success is judged only by the last message. It must start with done, for example "Imported "
    // or "Added ". No messages, or a last message that starts otherwise, makes the whole joined
    // text the command's error.
    if (messages.isEmpty() || !messages.last().startsWith(done))
        throw ECommand{text};
    out << text << '\n';
}

// The static_cast relies on SelectRows at LevelAlbum giving only album rows.
std::vector<const TAlbum*> AlbumsOf(const TArgs& args)
{
    std::vector<const TAlbum*> albums;
    for (TMusicItem* row : SelectRows(args, LevelAlbum))
        albums.push_back(static_cast<const TAlbum*>(row));
    return albums;
}

// Loads FILE, imports the catalogue named second (into the import's source
// member) and saves FILE when albums came in.
template <class TImport>
void ImportInto(const TArgs& args, QTextStream& out, QString TImport::*source)
{
    // FILE is loaded before the import is built, because the import is bound to Session().Root.
    // The pointer to member then lets one template set the second path into FileName for CD Player
    // or into Folder for CD Valet.
    Load(args.Files.at(0));
    TImport import(Session().Root);
    import.*source = args.Files.at(1);
    // FILE is saved only when Run answers true, so a run that added nothing leaves FILE as it was.
    RunCatalogue([&] {
        if (import.Run())
            Save(args.Files.at(0));
    }, QStringLiteral("Imported "), out);
}

// Exports pass "Added " as the message a complete run ends with. The albums are those the
// selection options pick, and the second path names the INI file.
void ExportCdPlayer(const TArgs& args, QTextStream& out)
{
    TExportMsCdPlayer exporter;
    exporter.Albums = AlbumsOf(args);
    exporter.FileName = args.Files.at(1);
    RunCatalogue([&] { exporter.Run(); }, QStringLiteral("Added "), out);
}

void ExportCdValet(const TArgs& args, QTextStream& out)
{
    TExportToCdValet exporter;
    exporter.Albums = AlbumsOf(args);
    exporter.Folder = args.Files.at(1);
    RunCatalogue([&] { exporter.Run(); }, QStringLiteral("Added "), out);
}

// Checks --cover-size before any album is selected. toInt's ok flag rejects text that is no
// number, and the range check rejects a number outside MinCoverSize to MaxCoverSize.
void ExportWeb(const TArgs& args, QTextStream& out)
{
    TWebExport exporter;
    exporter.Covers = !args.Has(QStringLiteral("no-covers"));
    if (args.Has(QStringLiteral("cover-size"))) {
        bool ok = false;
        exporter.CoverSize = args.Value(QStringLiteral("cover-size")).toInt(&ok);
        if (!ok || exporter.CoverSize < WebCatalogue::MinCoverSize || exporter.CoverSize > WebCatalogue::MaxCoverSize)
            throw ECommand{QStringLiteral("--cover-size takes a number of pixels from %1 to %2")
                               .arg(WebCatalogue::MinCoverSize)
                               .arg(WebCatalogue::MaxCoverSize)};
    }
    exporter.Albums = AlbumsOf(args);
    exporter.Folder = args.Files.at(1);
    // The catalogue title is FILE's name without its last suffix: "records.v2.xml" gives
    // "records.v2".
    exporter.Title = QFileInfo(args.Files.at(0)).completeBaseName();
    exporter.CoversFolder = CoversFolder();
    TScriptedUserInterface& ui = Session().Ui;
    ui.ClearCalls();
    if (args.Has(QStringLiteral("force")))
        ui.QueueAnswer(TAnswer::Yes);
    // Failure is handled as in Export: the messages given, else the refused replacement of an
    // existing catalogue. On success the exporter's own DoneMessage is printed, not the
    // interface's messages.
    if (!exporter.Run()) {
        const QStringList messages = ui.Messages();
        if (!messages.isEmpty())
            throw ECommand{messages.join(u'\n')};
        throw ECommand{QStringLiteral("The folder \"%1\" holds a pocket catalogue already; --force replaces it")
                           .arg(exporter.Folder)};
    }
    out << exporter.DoneMessage() << '\n';
}

// ---------------------------------------------------------------- import

QString KindNames()
{
    // The kinds of all import sources, in Sources' order, joined by "|", for the messages that ask
    // for --as.
    QStringList kinds;
    for (const auto& source : Import::Sources())
        kinds << source->Kind();
    return kinds.join(u'|');
}

// Builds non-interactive import options from the arguments, so a source does not ask what the
// command line already answers.
Import::TImportOptions ImportOptions(const TArgs& args)
{
    Import::TImportOptions options;
    options.Interactive = false;
    // --map "Column=Field,Column=Field": the field of each column, named as elsewhere.
    for (const QString& pair : args.Value(QStringLiteral("map")).split(u',', Qt::SkipEmptyParts)) {
        // lastIndexOf lets a column name hold "=": "a=b=Title" maps column "a=b" to Title. at <= 0
        // refuses a pair without "=" or with an empty column name. A column name cannot hold ","
        // because the list is split on commas first.
        const qsizetype at = pair.lastIndexOf(u'=');
        if (at <= 0 || pair.mid(at + 1).trimmed().isEmpty())
            throw ECommand{QStringLiteral("--map takes \"Column=Field,Column=Field\", not \"%1\"").arg(pair)};
        // A field as the other commands name it, else a table's own role
        // ("Track Title", "Disc Number") or a header name people use ("Band").
        const QString name = pair.mid(at + 1).trimmed();
        int field = -1;
        // FieldNamed throws ECommand for a name it does not know. Table::FieldOfName is tried
        // next, and when it answers -1 as well, the original FieldNamed error is rethrown.
        try {
            field = FieldNamed(name).ID;
        } catch (const ECommand&) {
            field = Table::FieldOfName(name);
            if (field == -1)
                throw;
        }
        options.Columns.insert(pair.left(at).trimmed(), field);
    }
    // Guessing whether rows are tracks is on only without --tracks; with it, each row is read as
    // one track.
    options.Tracks = args.Has(QStringLiteral("tracks"));
    options.TracksGuess = !options.Tracks;
    // DateOrder is set only when --dates is given, and only to dmy, mdy or ymd; otherwise the
    // options keep their own default.
    if (args.Has(QStringLiteral("dates"))) {
        options.DateOrder = args.Value(QStringLiteral("dates"));
        if (!QStringList{QStringLiteral("dmy"), QStringLiteral("mdy"), QStringLiteral("ymd")}.contains(options.DateOrder))
            throw ECommand{QStringLiteral("--dates takes dmy, mdy or ymd")};
    }
    return options;
}

// --as takes precedence and skips the existence check, so a kind can be named for a path that is
// checked only when it is read. Without --as the path must exist and Recognise picks the source
// from its content.
Import::TImportSource& SourceFor(const TArgs& args, const QString& path)
{
    if (args.Has(QStringLiteral("as"))) {
        const QString kind = args.Value(QStringLiteral("as"));
        if (Import::TImportSource* source = Import::SourceOfKind(kind))
            return *source;
        throw ECommand{QStringLiteral("--as takes %1, not \"%2\"").arg(KindNames(), kind)};
    }
    if (!QFileInfo::exists(path))
        throw ECommand{QStringLiteral("The source \"%1\" does not exist").arg(path)};
    if (Import::TImportSource* source = Import::Recognise(path))
        return *source;
    throw ECommand{QStringLiteral("No kind of source knows the file \"%1\"; name its kind with --as %2")
                       .arg(path, KindNames())};
}

// Reports each left-out row with its place and reason, then each warning, one per line, with every
// value passed through Cell.
void PrintLeftOut(const Import::TImportResult& result, QTextStream& out)
{
    for (const Import::TLeftOut& left : result.LeftOut)
        out << "left out: " << Cell(left.Place) << ": " << Cell(left.Reason) << '\n';
    for (const QString& warning : result.Warnings)
        out << "warning: " << Cell(warning) << '\n';
}

// The source and options are resolved before FILE is loaded, so a wrong option or an unknown
// source fails without loading FILE.
void ImportSource(const TArgs& args, QTextStream& out)
{
    const QString path = args.Files.at(1);
    Import::TImportSource& source = SourceFor(args, path);
    const Import::TImportOptions options = ImportOptions(args);
    Load(args.Files.at(0));
    Import::TImportResult result;
    TScriptedUserInterface& ui = Session().Ui;
    ui.ClearCalls();
    // A dry run only reads: Read fills result and nothing is added or saved. Its error becomes the
    // command's error.
    if (args.Has(QStringLiteral("dry-run"))) {
        if (!source.Read(path, options, result))
            throw ECommand{result.Error};
        if (args.Has(QStringLiteral("json"))) {
            QJsonArray leftOut;
            for (const Import::TLeftOut& left : result.LeftOut)
                leftOut.append(QJsonObject{{QStringLiteral("place"), left.Place}, {QStringLiteral("reason"), left.Reason}});
            const QJsonObject report{{QStringLiteral("kind"), source.Kind()},
                                     {QStringLiteral("albums"), Import::ToJson(result.Albums)},
                                     {QStringLiteral("leftOut"), leftOut},
                                     {QStringLiteral("warnings"), QJsonArray::fromStringList(result.Warnings)}};
            out << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Indented));
            return;
        }
        // One tab-separated line per album with its place, artist, title, year and its track
        // count, summed over all its discs.
        for (const Import::TImportedAlbum& album : result.Albums) {
            size_t tracks = 0;
            for (const Import::TImportedDisc& disc : album.Discs)
                tracks += disc.Tracks.size();
            out << Cell(album.Place) << '\t' << Cell(album.Values.value(MusicField::Artist)) << '\t'
                << Cell(album.Values.value(MusicField::Title)) << '\t' << Cell(album.Values.value(MusicField::Year))
                << '\t' << tracks << '\n';
        }
        PrintLeftOut(result, out);
        out << "would add " << result.Albums.size() << " albums (" << source.Kind() << ")\n";
        return;
    }
    // Questions an importer of its own would ask are answered Yes; what it tells is passed on.
    for (int i = 0; i < 4; ++i)
        ui.QueueAnswer(TAnswer::Yes);
    const std::vector<TAlbum*> added = source.ImportInto(Session().Root, path, options, result);
    QStringList messages = ui.Messages();
    for (QString& message : messages)
        message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The error is checked before saving, so a run that reports an error never saves FILE, even
    // when albums were added.
    if (!result.Error.isEmpty())
        throw ECommand{result.Error};
    // FILE is saved only when albums came in.
    if (!added.empty())
        Save(args.Files.at(0));
    for (const QString& message : messages)
        out << message << '\n';
    PrintLeftOut(result, out);
    out << "added " << added.size() << " albums (" << source.Kind() << ")\n";
}

} // namespace

// Each entry gives the command's name, usage and help, the number of file arguments, the options
// that take values, the flags, and the handler.
void AddExchangeCommands(std::vector<TCommand>& commands)
{
    commands.push_back(
        {"export",
         "export FILE --format text|html --out OUT [--level album|track] [--columns F,F...] "
         "[--delimiter ;|,|tab|space] [--qualifier '\"'|\"'\"|none] [--header] [--bom] [--no-border] "
         "[--sort F,-F...] [--where COND]... [--any] [--case] [--force]",
         "Writes the rows that list would show as delimited text (UTF-8, lines ended by CR LF; default delimiter ; "
         "and qualifier \", a qualifier inside a value doubled) or as an HTML table. An existing OUT is replaced "
         "only with --force, and only once everything was written.",
         1,
         {QStringLiteral("format"), QStringLiteral("out"), QStringLiteral("level"), QStringLiteral("columns"),
          QStringLiteral("delimiter"), QStringLiteral("qualifier"), QStringLiteral("sort"), QStringLiteral("where")},
         {QStringLiteral("header"), QStringLiteral("bom"), QStringLiteral("no-border"), QStringLiteral("any"),
          QStringLiteral("case"), QStringLiteral("force")},
         Export});
    // The selection options and flags shared by the commands that pick albums as list would.
    const QStringList selection = {QStringLiteral("sort"), QStringLiteral("where")};
    const QStringList selectionFlags = {QStringLiteral("any"), QStringLiteral("case")};
    commands.push_back(
        {"export-web",
         "export-web FILE OUTDIR [--where COND]... [--any] [--case] [--sort F,-F...] [--no-covers] [--cover-size PX] "
         "[--force]",
         "Writes the albums that list would show as a pocket catalogue: a folder with index.html, the catalogue "
         "data, the page's style sheet and script and JPEG cover thumbnails (160 px unless --cover-size), which a "
         "browser opens from the file system, offline. An existing catalogue in OUTDIR is replaced in one step, only "
         "with --force; a folder holding other files is never replaced.",
         2,
         {QStringLiteral("sort"), QStringLiteral("where"), QStringLiteral("cover-size")},
         {QStringLiteral("any"), QStringLiteral("case"), QStringLiteral("no-covers"), QStringLiteral("force")},
         ExportWeb});
    commands.push_back(
        {"import",
         "import FILE SOURCE [--as KIND] [--map \"Column=Field,Column=Field\"] [--tracks] [--dates dmy|mdy|ymd] "
         "[--dry-run] [--json]",
         "Adds the albums of another program's catalogue or a list of one's own to FILE and saves it; the kind "
         "(table, tellico, gcstar, discogs, cdplayer, cdvalet, legacy) is found from SOURCE's content unless --as "
         "names it. --map names the field of a table's columns (fields named as list names them), --tracks reads "
         "one row as one track, --dates the order of day, month and year. Rows that cannot be read are left out and "
         "named with their place and the reason; --dry-run shows the albums that would be added (as JSON with "
         "--json) and changes nothing.",
         2, {QStringLiteral("as"), QStringLiteral("map"), QStringLiteral("dates")},
         {QStringLiteral("tracks"), QStringLiteral("dry-run"), QStringLiteral("json")}, ImportSource});
    commands.push_back({"import-cdplayer", "import-cdplayer FILE INI",
                        "Adds the CDs of a CD Player catalogue (CdPlayer.ini) that FILE lacks as albums and saves "
                        "FILE; CDs whose media identity FILE holds already are skipped. INI is only read.",
                        2, {}, {},
                        [](const TArgs& a, QTextStream& out) {
                            ImportInto(a, out, &TImportMsCdPlayer::FileName);
                        }});
    commands.push_back({"export-cdplayer", "export-cdplayer FILE INI [--sort F,-F...] [--where COND]... [--any] [--case]",
                        "Writes the discs of the albums that list would show into the CD Player catalogue INI "
                        "(created when missing; its other sections and lines are kept, the previous file is kept "
                        "as INI.bak). Discs without a media identity are skipped.",
                        2, selection, selectionFlags, ExportCdPlayer});
    commands.push_back({"import-cdvalet", "import-cdvalet FILE DIR",
                        "Adds the CDs of the CD Valet database in DIR (CDValet.toc and CDValet.dat) that FILE lacks "
                        "as albums and saves FILE. The database is only read, under its lock.",
                        2, {}, {},
                        [](const TArgs& a, QTextStream& out) {
                            ImportInto(a, out, &TImportFromCdValet::Folder);
                        }});
    commands.push_back({"import-discogs", "import-discogs FILE CSV [--add-present]",
                        "Adds the releases of a Discogs collection export (CSV), or of a wantlist export as Wanted "
                        "albums, as albums without discs and saves FILE; rows imported before (same release_id and Date Added) are skipped and counted, "
                        "another copy of a release is another album. Releases FILE holds from elsewhere (same "
                        "catalogue number and title) are skipped unless --add-present. Known columns the file "
                        "lacks are named first.",
                        2, {}, {QStringLiteral("add-present")},
                        [](const TArgs& a, QTextStream& out) {
                            // FILE is loaded before the import is built on Session().Root. Missing
                            // columns are only reported, since no one can answer on the command
                            // line. Present is set to Add or Skip, so the import never asks about
                            // releases FILE holds from elsewhere.
                            Load(a.Files.at(0));
                            TImportDiscogs import(Session().Root);
                            import.FileName = a.Files.at(1);
                            import.AskMissingColumns = false;
                            import.Present = a.Has(QStringLiteral("add-present")) ? TImportDiscogs::TPresent::Add
                                                                                   : TImportDiscogs::TPresent::Skip;
                            // A run is taken as complete only when its last message starts with
                            // "Imported ". FILE is saved only when albums were added.
                            RunCatalogue([&] {
                                if (import.Run())
                                    Save(a.Files.at(0));
                            }, QStringLiteral("Imported "), out);
                        }});
    commands.push_back({"export-cdvalet", "export-cdvalet FILE DIR [--sort F,-F...] [--where COND]... [--any] [--case]",
                        "Appends the discs of the albums that list would show to the CD Valet database in DIR, "
                        "under its lock; discs already there or without scan data are skipped.",
                        2, selection, selectionFlags, ExportCdValet});
}
