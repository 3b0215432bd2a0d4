// musicalmanac-cli commands for statistics.
#include "Shared/cCurrencyText.h"
#include "engines/cChartImage.h"
#include "reports/cStats.h"
#include "shell/cCommandLineSupport.h"

namespace {

// The chart of entries as images: a page of as many bars as the width holds.
void WriteCharts(const TArgs& args, const TDataField& field, const TStatsEntries& entries, QTextStream& out)
{
    // Whatever ParseSize returns is only checked for validity; an invalid size ends the command
    // with the usage message.
    const QSize size = args.Has(QStringLiteral("size")) ? ChartImage::ParseSize(args.Value(QStringLiteral("size")))
                                                        : ChartImage::DefaultSize;
    if (!size.isValid())
        throw ECommand{QStringLiteral("--size takes WIDTHxHEIGHT in pixels, 1 to %1 each").arg(ChartImage::MaxSide)};
    bool ok = true;
    // --page defaults to 1; a non-number or a page below 1 is rejected before any chart is built.
    const int page = args.Value(QStringLiteral("page"), QStringLiteral("1")).toInt(&ok);
    if (!ok || page < 1)
        throw ECommand{QStringLiteral("--page takes a page number from 1")};
    QStringList labels;
    QList<qint64> values;
    // Only values with a count go on the chart, in the order of the entries, so the order chosen
    // by --order is the order of the bars.
    for (const TStatsEntry& e : entries) {
        if (e.Count > 0) {
            labels << Stats::BarLabel(*e.Item);
            values << e.Count;
        }
    }
    // Page reports how many pages the width gives through pages. A page past that count is only
    // found after the call, and it ends the command before any file is written.
    int pages = 1;
    const TChartPicture chart =
        ChartImage::Page(Stats::ChartTitle(field), labels, values, size.width(), page, &pages);
    if (page > pages)
        throw ECommand{QStringLiteral("The chart has %1 pages at this width").arg(pages)};
    // The PNG is written before the SVG, and either path may be missing; each file written gets
    // its own output line. A failed write throws, so no SVG is tried after a failed PNG.
    for (const bool svg : {false, true}) {
        const QString path = args.Value(svg ? QStringLiteral("svg") : QStringLiteral("png"));
        if (path.isEmpty())
            continue;
        QString error;
        if (!ChartImage::Write(chart, size, path, svg, error))
            throw ECommand{error};
        out << QStringLiteral("page %1 of %2, %3 values: %4\n").arg(page).arg(pages).arg(chart.Labels.size()).arg(path);
    }
}

// stats FILE [--field F] [--level album|track] [--order count|name] [--json]
//            [--png OUT.png] [--svg OUT.svg] [--size WxH] [--page N]
void PrintStats(const TArgs& args, QTextStream& out)
{
    // The options and the field are checked before the file is loaded, so a bad --order or --field
    // fails without reading the collection.
    const int level = LevelOption(args);
    const QString orderName = args.Value(QStringLiteral("order"), QStringLiteral("count"));
    if (orderName != QLatin1String("count") && orderName != QLatin1String("name"))
        throw ECommand{QStringLiteral("--order takes count or name")};
    const int order = orderName == QLatin1String("name") ? Stats::OrderByName : Stats::OrderByCount;
    const TDataField& field =
        args.Has(QStringLiteral("field")) ? FieldNamed(args.Value(QStringLiteral("field"))) : Stats::FirstLookupField(level);
    if (!Stats::IsLookupField(&field, level))
        throw ECommand{QStringLiteral("%1 is not a lookup field of the %2 level")
                           .arg(field.GetDisplayName(), level == LevelTrack ? QStringLiteral("track")
                                                                            : QStringLiteral("album"))};
    Load(args.Files.at(0));
    const TMusicRoot& root = Session().Root;
    // Counting also leaves the counts in the lookup entries' UseCount; the sort then reorders only
    // this copy of the entries.
    TStatsEntries entries = Stats::CountMusic(root, field, level);
    Stats::Sort(entries, order);
    const TMusicTotals totals = Stats::ComputeTotals(root);
    const std::vector<TStatsRow> rows = Stats::TotalsRows(totals);
    const QString counted = level == LevelTrack ? QStringLiteral("Tracks") : QStringLiteral("Albums");
    // With --png or --svg only the chart is written, and --json and the tables are ignored.
    if (args.Has(QStringLiteral("png")) || args.Has(QStringLiteral("svg")))
        return WriteCharts(args, field, entries, out);

    if (!args.Has(QStringLiteral("json"))) {
        // The tab-separated form has a header naming the field and what was counted, one line per
        // value that has a count, a blank line, and then the totals table.
        out << Cell(field.GetDisplayName()) << '\t' << counted << '\n';
        for (const TStatsEntry& e : entries)
            if (e.Count > 0)
                out << Cell(e.Item->GetCaption()) << '\t' << e.Count << '\n';
        out << '\n' << "Statistic\tValue\n";
        for (const TStatsRow& row : rows)
            out << row.Statistic << '\t' << row.Value << '\n';
        return;
    }
    TJson json(out);
    json.Begin('{');
    json.Key(QStringLiteral("field"));
    json.Str(field.GetDisplayName());
    json.Key(QStringLiteral("level"));
    json.Str(level == LevelTrack ? QStringLiteral("track") : QStringLiteral("album"));
    json.Key(QStringLiteral("order"));
    json.Str(orderName);
    json.Key(QStringLiteral("values"));
    json.Begin('[');
    for (const TStatsEntry& e : entries) {
        if (e.Count <= 0)
            continue;
        json.Begin('{');
        json.Key(QStringLiteral("id"));
        json.Int(e.Item->GetID());
        json.Key(QStringLiteral("name"));
        json.Str(e.Item->GetCaption());
        json.Key(QStringLiteral("count"));
        json.Int(e.Count);
        // Price and value sums are only gathered when albums are counted, so track counts leave
        // them out.
        if (level == LevelAlbum) {
            json.Key(QStringLiteral("price"));
            // The C locale keeps the JSON amounts the same whatever the user's locale is.
            json.Str(FormatCurrencyText(e.Price, QLocale::c()));
            json.Key(QStringLiteral("value"));
            json.Str(FormatCurrencyText(e.Value, QLocale::c()));
        }
        json.End('}');
    }
    json.End(']');
    json.Key(QStringLiteral("totals"));
    json.Begin('{');
    // The four counts go out as integers in this fixed order, and price and value follow as
    // strings.
    for (const auto& [key, value] : {std::pair{"albums", totals.Albums}, {"discs", totals.Discs},
                                     {"tracks", totals.Tracks}, {"lengthSeconds", totals.Length}}) {
        json.Key(QString::fromLatin1(key));
        json.Int(value);
    }
    // The price as the program writes amounts, without the locale's currency sign.
    json.Key(QStringLiteral("price"));
    json.Str(FormatCurrencyText(totals.Price, QLocale::c()));
    json.Key(QStringLiteral("value"));
    json.Str(FormatCurrencyText(totals.Value, QLocale::c()));
    json.End('}');
    json.Key(QStringLiteral("table"));
    json.Begin('[');
    for (const TStatsRow& row : rows) {
        json.Begin('{');
        json.Key(QStringLiteral("statistic"));
        json.Str(row.Statistic);
        json.Key(QStringLiteral("value"));
        json.Str(row.Value);
        json.End('}');
    }
    json.End(']');
    json.End('}');
    json.Flush();
    out << '\n';
}

} // namespace

void AddStatsCommands(std::vector<TCommand>& commands)
{
    // Registers PrintStats under the name stats, with its usage line and help text.
    commands.push_back(
        {"stats",
         "stats FILE [--field F] [--level album|track] [--order count|name] [--json] "
         "[--png OUT.png] [--svg OUT.svg] [--size WxH] [--page N]",
         "How many albums (or tracks) carry each value of a lookup field (the first of the level when none is "
         "given), by count or by name, and the collection's totals, as the statistics window shows them; with "
         "--png or --svg, a page of the chart as an image (1200x800 unless --size says otherwise).",
         1,
         {QStringLiteral("field"), QStringLiteral("level"), QStringLiteral("order"), QStringLiteral("png"),
          QStringLiteral("svg"), QStringLiteral("size"), QStringLiteral("page")},
         {QStringLiteral("json")},
         PrintStats});
}
