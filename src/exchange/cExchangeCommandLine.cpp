// musicalmanac-cli commands for exports and catalogue exchange.
#include "exchange/cExport.h"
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
}
