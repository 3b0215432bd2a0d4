// musicalmanac-cli commands for printed reports.
#include "reports/cAlbumReport.h"
#include "reports/cListReport.h"
#include "shell/cCommandLineSupport.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

// Adds each field as a column with its default width, in the given order.
void Columns(TColumnFieldRefList& list, const QList<const TDataField*>& fields)
{
    for (const TDataField* field : fields)
        list.AddColumn(field, field->DefaultWidth);
}

// Checks the options before building anything, and throws ECommand with a message for each one
// that is wrong.
void Report(const TArgs& args, QTextStream& out)
{
    const QString kind = args.Value(QStringLiteral("kind"), QStringLiteral("list"));
    const QString path = args.Value(QStringLiteral("out"));
    if (path.isEmpty())
        throw ECommand{QStringLiteral("report needs --out FILE.pdf")};
    // An existing output file is refused unless --force is given.
    if (QFileInfo::exists(path) && !args.Has(QStringLiteral("force")))
        throw ECommand{QStringLiteral("The file \"%1\" exists already").arg(path)};
    if (kind != QLatin1String("list") && kind != QLatin1String("albums"))
        throw ECommand{QStringLiteral("--kind is list or albums, not \"%1\"").arg(kind)};
    bool ok = true;
    // The default of -1 keeps the report's own margins. Any negative value passes the check and
    // acts the same, while text that is not a number or values above 100 are rejected.
    const double margin = args.Value(QStringLiteral("margins"), QStringLiteral("-1")).toDouble(&ok);
    if (!ok || margin > 100)
        throw ECommand{QStringLiteral("--margins takes millimetres from 0 to 100")};

    std::unique_ptr<TReport> report;
    int rowCount = 0;
    // The level chooses album or track rows. The columns and the selected rows both follow that
    // level, and --title replaces the default title.
    if (kind == QLatin1String("list")) {
        const int level = LevelOption(args);
        auto list = std::make_unique<TrpListBase>();
        TColumnFieldRefList columns;
        Columns(columns, ColumnsOption(args, level));
        list->SetColumns(columns);
        std::vector<TMusicItem*> rows = SelectRows(args, level);
        rowCount = int(rows.size());
        list->SetSortFields(SortKeysFrom(args.Value(QStringLiteral("sort"))));
        list->SetItems(std::vector<TDataItem*>(rows.begin(), rows.end()));
        list->RowShading = args.Has(QStringLiteral("shading"));
        list->HideRepeating = args.Has(QStringLiteral("hide-repeating"));
        if (args.Has(QStringLiteral("title")))
            list->Title = args.Value(QStringLiteral("title"));
        report = std::move(list);
    } else {
        auto albums = std::make_unique<TrpAlbums>();
        TColumnFieldRefList albumFields;
        TColumnFieldRefList trackFields;
        Columns(albumFields, ColumnsOption(args, LevelAlbum));
        // The track columns come from --track-columns when it is given, otherwise from the default
        // track columns of an empty argument set.
        Columns(trackFields, args.Has(QStringLiteral("track-columns"))
                                 ? FieldsOfLevel(LevelTrack, args.Value(QStringLiteral("track-columns")))
                                 : ColumnsOption(TArgs(), LevelTrack));
        albums->AlbumFieldLayout = args.Has(QStringLiteral("tabular")) ? TrpAlbums::Tabular : TrpAlbums::Columnar;
        albums->SetAlbumFields(albumFields);
        albums->SetTrackFields(trackFields);
        std::vector<TAlbum*> selected;
        // The rows selected at album level are cast to albums.
        for (TMusicItem* item : SelectRows(args, LevelAlbum))
            selected.push_back(static_cast<TAlbum*>(item));
        rowCount = int(selected.size());
        albums->SetAlbums(std::move(selected));
        report = std::move(albums);
    }
    report->Page.Landscape = args.Has(QStringLiteral("landscape"));
    // One value sets all four margins.
    if (margin >= 0)
        report->Page.TopMargin = report->Page.LeftMargin = report->Page.RightMargin = report->Page.BottomMargin =
            margin;
    // A non-empty room error stops the command before any layout.
    if (const QString room = report->RoomError(); !room.isEmpty())
        throw ECommand{room};

    QElapsedTimer timer;
    timer.start();
    TReportLayout layout(*report);
    const TReportPages& pages = layout.Run();
    // With no pages, the command reports that there is nothing to print, returns normally and
    // writes no file.
    if (pages.empty()) {
        out << "nothing to print: no rows\n";
        return;
    }
    QString error;
    if (!WriteReportPdf(pages, path, report->Title, &error))
        throw ECommand{error};
    out << QStringLiteral("%1 rows, %2 pages in %3 ms: %4\n")
               .arg(rowCount)
               .arg(pages.size())
               .arg(timer.elapsed())
               .arg(path);
}

} // namespace

// Registers the report command with its name, usage, description, the options that take values,
// the flag options and Report as the handler.
void AddReportCommands(std::vector<TCommand>& commands)
{
    commands.push_back(
        {"report",
         "report FILE --kind list|albums --out OUT.pdf [--level album|track] [--columns A,B,...] "
         "[--track-columns A,B,...] [--sort F,-F,...] [--where COND]... [--any] [--case] [--title TEXT] "
         "[--landscape] [--shading] [--hide-repeating] [--tabular] [--margins MM] [--force]",
         "The list report or the album report of the selected rows as a PDF file.",
         1,
         {QStringLiteral("kind"), QStringLiteral("out"), QStringLiteral("level"), QStringLiteral("columns"),
          QStringLiteral("track-columns"), QStringLiteral("sort"), QStringLiteral("where"), QStringLiteral("title"),
          QStringLiteral("margins")},
         {QStringLiteral("any"), QStringLiteral("case"), QStringLiteral("landscape"), QStringLiteral("shading"),
          QStringLiteral("hide-repeating"), QStringLiteral("tabular"), QStringLiteral("force")},
         Report});
}
