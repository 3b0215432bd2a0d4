// musicalmanac-cli commands for statistics.
#include "Shared/cCurrencyText.h"
#include "reports/cStats.h"
#include "shell/cCommandLineSupport.h"

namespace {

// stats FILE [--field F] [--level album|track] [--order count|name] [--json]
void PrintStats(const TArgs& args, QTextStream& out)
{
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
    TStatsEntries entries = Stats::CountMusic(root, field, level);
    Stats::Sort(entries, order);
    const TMusicTotals totals = Stats::ComputeTotals(root);
    const std::vector<TStatsRow> rows = Stats::TotalsRows(totals);
    const QString counted = level == LevelTrack ? QStringLiteral("Tracks") : QStringLiteral("Albums");

    if (!args.Has(QStringLiteral("json"))) {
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
        json.End('}');
    }
    json.End(']');
    json.Key(QStringLiteral("totals"));
    json.Begin('{');
    for (const auto& [key, value] : {std::pair{"albums", totals.Albums}, {"discs", totals.Discs},
                                     {"tracks", totals.Tracks}, {"lengthSeconds", totals.Length}}) {
        json.Key(QString::fromLatin1(key));
        json.Int(value);
    }
    // The price as the program writes amounts, without the locale's currency sign.
    json.Key(QStringLiteral("price"));
    json.Str(FormatCurrencyText(totals.Price, QLocale::c()));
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
    commands.push_back(
        {"stats", "stats FILE [--field F] [--level album|track] [--order count|name] [--json]",
         "How many albums (or tracks) carry each value of a lookup field (the first of the level when none is "
         "given), by count or by name, and the collection's totals, as the statistics window shows them.",
         1, {QStringLiteral("field"), QStringLiteral("level"), QStringLiteral("order")}, {QStringLiteral("json")},
         PrintStats});
}
