// Both reports of the generated 200-album collection as PDF, checked by
// poppler's pdfinfo, and the copies in docs/reports checked the same way.
// With ALMANAC_REPORT_DOCS set to a folder, the PDFs and a PNG of each first
// page (pdftoppm) are written there: that is how docs/reports is made.

#include "Music/cSampleCollection.h"
#include "reports/ReportsFixture.h"
#include "reports/cAlbumReport.h"
#include "reports/cListReport.h"
#include "shell/dGlobal.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
const QString DocsFolder = QDir::cleanPath(QStringLiteral(ALMANAC_TEST_DATA "/../../docs/reports"));
} // namespace

struct ReportDocs : ReportsFixture
{
    std::vector<TDataItem*> items;
    std::vector<TAlbum*> albums;
    TColumnFieldRefList columns;

    ReportDocs()
    {
        TSampleCollectionOptions options;
        options.Albums = 200;
        GenerateCollection(root, options);
        for (int i = 0; i < root.Albums()->Count(); ++i) {
            items.push_back(root.Album(i));
            albums.push_back(root.Album(i));
        }
        columns.AddDefaultColumns();
        TrpAlbums::LevelImage = [](int index) { return TdmGlobal::Image(index, true).pixmap(32, 32).toImage(); };
    }
    ~ReportDocs() override { TrpAlbums::LevelImage = nullptr; }

    // Writes report as name.pdf (and name.png with ALMANAC_REPORT_DOCS);
    // answers the number of pages laid out.
    int Write(TReport& report, const QString& name)
    {
        report.Page.PaperMM = QSizeF(210, 297);
        TReportLayout layout(report);
        layout.PrintTime = QDateTime(QDate(2026, 12, 13), QTime(6, 0));
        const TReportPages& pages = layout.Run();
        const QString target = qEnvironmentVariable("ALMANAC_REPORT_DOCS", folder.Root());
        const QString pdf = target + QLatin1Char('/') + name + QStringLiteral(".pdf");
        QString error;
        EXPECT_TRUE(WriteReportPdf(pages, pdf, report.Title, &error)) << error.toStdString();
        EXPECT_EQ(PdfPages(pdf), int(pages.size())) << name.toStdString();
        if (qEnvironmentVariableIsSet("ALMANAC_REPORT_DOCS")) {
            QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                           QStringLiteral("80"), QStringLiteral("-singlefile"),
                                                           pdf, target + QLatin1Char('/') + name});
        }
        return int(pages.size());
    }
};

TEST_F(ReportDocs, BothReportsOfTheGeneratedCollectionAreValidPdfsAsInTheDocs)
{
    TrpListBase list;
    list.SetColumns(columns);
    list.SetSortFields({{&F(MusicField::Artist), 1}, {&F(MusicField::Year), 1}});
    std::vector<TDataItem*> sorted = items;
    SortDataItems(sorted, {{&F(MusicField::Artist), 1}, {&F(MusicField::Year), 1}});
    list.SetItems(sorted);
    list.HideRepeating = true;
    list.RowShading = true;
    const int listPages = Write(list, QStringLiteral("list-report"));
    EXPECT_EQ(listPages, 3);

    TrpAlbums album;
    album.SetAlbumFields(columns);
    album.SetTrackFields(columns);
    album.SetAlbums(albums);
    album.StartEachAlbumOnNewPage = false;
    const int albumPages = Write(album, QStringLiteral("album-report"));
    EXPECT_GT(albumPages, 20);

    // The copies in the docs are whole PDFs of as many pages, with their first page as a picture.
    EXPECT_EQ(PdfPages(DocsFolder + QStringLiteral("/list-report.pdf")), listPages);
    EXPECT_EQ(PdfPages(DocsFolder + QStringLiteral("/album-report.pdf")), albumPages);
    EXPECT_TRUE(QFileInfo::exists(DocsFolder + QStringLiteral("/list-report.png")));
    EXPECT_TRUE(QFileInfo::exists(DocsFolder + QStringLiteral("/album-report.png")));
}
