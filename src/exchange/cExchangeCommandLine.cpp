// musicalmanac-cli commands for exports and catalogue exchange.
#include "exchange/cCdPlayer.h"
#include "exchange/cCdValet.h"
#include "exchange/cDiscogsImport.h"
#include "exchange/cExport.h"
#include "exchange/cWebExport.h"
#include "editors/cItemEditing.h"

#include <QFileInfo>
#include "shell/cCommandLineSupport.h"


namespace {

QString TextOption(const TArgs& args, const QString& name, const QStringList& words, const QStringList& values,
                   int def)
{
    const QString word = args.Value(name, words.at(def));
    const qsizetype at = words.indexOf(word);
    if (at < 0)
        throw ECommand{QStringLiteral("--%1 takes %2").arg(name, words.join(u'|'))};
    return values.at(at);
}

void Export(const TArgs& args, QTextStream& out)
{
    const QString format = args.Value(QStringLiteral("format"));
    const QString path = args.Value(QStringLiteral("out"));
    if (format != QLatin1String("text") && format != QLatin1String("html"))
        throw ECommand{QStringLiteral("--format takes text or html")};
    if (path.isEmpty())
        throw ECommand{QStringLiteral("--out names the file to write")};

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
    const int level = LevelOption(args);
    exporter->Fields = ColumnsOption(args, level);
    const std::vector<TMusicItem*> rows = SelectRows(args, level);
    exporter->Items.assign(rows.begin(), rows.end());
    exporter->FileName = path;

    TScriptedUserInterface& ui = Session().Ui;
    ui.ClearCalls();
    if (args.Has(QStringLiteral("force")))
        ui.QueueAnswer(TAnswer::Yes);
    const bool exported = exporter->Run();
    const QStringList messages = ui.Messages();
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
    TScriptedUserInterface& ui = Session().Ui;
    ui.ClearCalls();
    for (int i = 0; i < 4; ++i)
        ui.QueueAnswer(TAnswer::Yes);
    run();
    const QStringList messages = ui.Messages();
    QString text = messages.join(u'\n');
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    if (messages.isEmpty() || !messages.last().startsWith(done))
        throw ECommand{text};
    out << text << '\n';
}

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
    Load(args.Files.at(0));
    TImport import(Session().Root);
    import.*source = args.Files.at(1);
    RunCatalogue([&] {
        if (import.Run())
            Save(args.Files.at(0));
    }, QStringLiteral("Imported "), out);
}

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
    exporter.Title = QFileInfo(args.Files.at(0)).completeBaseName();
    exporter.CoversFolder = CoversFolder();
    TScriptedUserInterface& ui = Session().Ui;
    ui.ClearCalls();
    if (args.Has(QStringLiteral("force")))
        ui.QueueAnswer(TAnswer::Yes);
    if (!exporter.Run()) {
        const QStringList messages = ui.Messages();
        if (!messages.isEmpty())
            throw ECommand{messages.join(u'\n')};
        throw ECommand{QStringLiteral("The folder \"%1\" holds a pocket catalogue already; --force replaces it")
                           .arg(exporter.Folder)};
    }
    out << exporter.DoneMessage() << '\n';
}

} // namespace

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
                            Load(a.Files.at(0));
                            TImportDiscogs import(Session().Root);
                            import.FileName = a.Files.at(1);
                            import.AskMissingColumns = false;
                            import.Present = a.Has(QStringLiteral("add-present")) ? TImportDiscogs::TPresent::Add
                                                                                   : TImportDiscogs::TPresent::Skip;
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
