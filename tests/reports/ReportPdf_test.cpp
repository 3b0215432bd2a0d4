// The reports as PDF files read back by poppler (pdftotext -bbox): every
// word of a column inside its column's box, the footer's texts apart, and
// margins without room refused on the command line.

#include "platform/cVersion.h"
#include "reports/ReportsFixture.h"
#include "reports/cAlbumReport.h"
#include "reports/cListReport.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct TPdfWord
{
    int Page = 0;  // from 1
    QRectF Box;    // points
    QString Text;
};

// The words poppler finds in the PDF at path, with their boxes.
std::vector<TPdfWord> PdfWords(const QString& path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!text.waitForFinished(20000) || text.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral(
        R"x(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
    std::vector<TPdfWord> words;
    int page = 0;
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const QRegularExpressionMatch& m : word.globalMatch(out)) {
        if (m.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        words.push_back({page, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                         m.captured(5)});
    }
    return words;
}

constexpr double PointsPerUnit = 72.0 / ReportUnits::PerInch;

struct ReportPdf : ReportsFixture
{
    ReportPdf()
    {
        // The long one's title and artist are cut in both reports; the track
        // title fits the album report's page.
        TAlbum* a = AddAlbum("Northern Lights, Vol. 2 (Deluxe Edition)", "Zoë Ångström & The Midnight Orchestra", "1998");
        AddChild<TTrack>(AddChild<TDisc>(a, ""), "A Very Long Track Title That Runs On And On");
        AddAlbum("Short", "Abba", "1977");
    }
    // Lays report out into pages and writes them to a PDF file; answers its path.
    QString Write(TReport& report, const QString& name, TReportPages* laidOut = nullptr)
    {
        const QString path = folder.Path(name);
        TReportPages pages = LayOut(report);
        QString error;
        EXPECT_TRUE(WriteReportPdf(pages, path, report.Title, &error)) << error.toStdString();
        if (laidOut)
            *laidOut = std::move(pages);
        return path;
    }
    // Every word between the heights top and bottom (page units) that starts
    // in one of the columns (left edges from left) ends inside it; answers
    // the number of words checked.
    static int ExpectWordsInColumns(const std::vector<TPdfWord>& words, double left, const std::vector<double>& widths,
                                    double top, double bottom)
    {
        int checked = 0;
        for (const TPdfWord& w : words) {
            const double middle = w.Box.center().y() / PointsPerUnit;
            if (middle < top || middle >= bottom)
                continue;
            double x = left;
            for (double width : widths) {
                const double from = x * PointsPerUnit, to = (x + width) * PointsPerUnit;
                x += width;
                if (w.Box.left() + 1 < from || w.Box.left() + 1 >= to)
                    continue;
                ++checked;
                EXPECT_LE(w.Box.right(), to + 0.25) << w.Text.toStdString() << " runs past its column at " << to;
            }
        }
        return checked;
    }
    // The top of the first text on page that starts with text and begins at left.
    static double TopOf(const TReportPage& page, const QString& text, double left = -1)
    {
        for (const TPageText& t : page.Texts)
            if (t.Text.startsWith(text) && (left < 0 || std::abs(t.Rect.left() - left) < 0.01))
                return t.Rect.top();
        ADD_FAILURE() << text.toStdString() << " is not on the page";
        return 0;
    }
};

} // namespace

TEST_F(ReportPdf, NoColumnTextRunsIntoTheNextColumnInEitherReport)
{
    TColumnFieldRefList columns;
    columns.AddColumn(&F(MusicField::Title), 110);
    columns.AddColumn(&F(MusicField::Artist), 110);
    columns.AddColumn(&F(MusicField::Year), 40);
    TrpListBase list;
    list.SetColumns(columns);
    list.SetItems(AllAlbums());
    SetMargins(list.Page, true, 20, 20, 20, 20);
    TReportPages pages;
    const std::vector<TPdfWord> listWords = PdfWords(Write(list, QStringLiteral("list.pdf"), &pages));
    ASSERT_FALSE(listWords.empty());
    const double left = 20 * ReportUnits::PerMM;
    const double footer = TopOf(*pages[0], QStringLiteral("This report"));
    // The headers and both rows, from the column header down to the footer.
    EXPECT_GE(ExpectWordsInColumns(listWords, left, {110, 110, 40}, TopOf(*pages[0], QStringLiteral("Title")), footer), 8);
    QStringList texts;
    for (const TPdfWord& w : listWords)
        texts << w.Text;
    EXPECT_TRUE(texts.contains(QStringLiteral("1998")));  // whole, not merged with the artist
    EXPECT_TRUE(texts.contains(QStringLiteral("Short")));
    EXPECT_GE(texts.filter(QChar(0x2026)).size(), 2) << texts.join(' ').toStdString();

    TrpAlbums albums;
    TColumnFieldRefList trackFields;
    trackFields.AddColumn(&F(MusicField::Title), 120);
    trackFields.AddColumn(&F(MusicField::Artist), 80);
    albums.AlbumFieldLayout = TrpAlbums::Tabular;
    albums.SetAlbumFields(columns);
    albums.SetTrackFields(trackFields);
    albums.SetAlbums({root.Album(0)});
    const std::vector<TPdfWord> albumWords = PdfWords(Write(albums, QStringLiteral("albums.pdf"), &pages));
    // The tabular album fields above the track header, the track rows below it.
    const double albumLeft = 15 * ReportUnits::PerMM + 72;
    const double fields = TopOf(*pages[0], QStringLiteral("Title"), albumLeft);
    const double tracks = fields + 34;  // the fields band is 42 high, its captions 8 below its top
    EXPECT_GE(ExpectWordsInColumns(albumWords, albumLeft, {110, 110, 40}, fields, tracks), 6);
    // The track columns as laid out: widened into the room of the page, so
    // that the long track title shows whole.
    double artistLeft = 0, artistWidth = 0;
    for (const TPageText& t : pages[0]->Texts)
        if (t.Text == QLatin1String("Artist/Composer") && t.Rect.top() >= tracks - 1)
            std::tie(artistLeft, artistWidth) = std::pair(t.Rect.left(), t.Rect.width());
    EXPECT_GT(artistLeft - albumLeft, 120);
    EXPECT_GE(artistWidth, 80);  // the long artist takes what is left
    EXPECT_GE(ExpectWordsInColumns(albumWords, albumLeft, {artistLeft - albumLeft, artistWidth}, tracks,
                                   TopOf(*pages[0], QStringLiteral("This report"))), 4);
    QStringList albumTexts;
    for (const TPdfWord& w : albumWords)
        albumTexts << w.Text;
    EXPECT_TRUE(albumTexts.join(' ').contains(QStringLiteral("Runs On And On"))) << albumTexts.join(' ').toStdString();
}

TEST_F(ReportPdf, TheFooterEndsBeforeTheTimeOfPrintingAndItsWebAddressGivesWay)
{
    const QString time = ReportDateTimeText(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
    const qsizetype timeWords = time.split(u' ', Qt::SkipEmptyParts).size();
    const QString lead = QStringLiteral("This report has been created with Quirlbeckworks Music Almanac %1,")
                             .arg(VersionString());
    // The whole text on a landscape page; on a portrait page its web
    // address cut short; with wide margins the rest of it as well.
    enum { Whole, AddressCut, AllCut };
    const struct
    {
        bool Landscape;
        int Margin;
        int Fit;
    } cases[] = {{true, 20, Whole}, {false, 20, AddressCut}, {false, 60, AllCut}};
    for (const auto& c : cases) {
        TrpListBase list;
        TColumnFieldRefList columns;
        columns.AddColumn(&F(MusicField::Title), 80);
        list.SetColumns(columns);
        list.SetItems(AllAlbums());
        list.Page.PaperMM = QSizeF(210, 297);
        list.Page.Landscape = c.Landscape;
        SetMargins(list.Page, true, 20, c.Margin, c.Margin, 20);
        std::vector<TPdfWord> words = PdfWords(Write(list, QStringLiteral("footer%1.pdf").arg(c.Fit)));
        ASSERT_FALSE(words.empty());
        // The footer's line is the lowest; its last words are the time.
        const double bottom = std::max_element(words.begin(), words.end(), [](const TPdfWord& a, const TPdfWord& b) {
                                  return a.Box.top() < b.Box.top();
                              })->Box.top();
        std::erase_if(words, [&](const TPdfWord& w) { return std::abs(w.Box.top() - bottom) > 1; });
        std::sort(words.begin(), words.end(), [](const TPdfWord& a, const TPdfWord& b) { return a.Box.left() < b.Box.left(); });
        ASSERT_GT(qsizetype(words.size()), timeWords);
        const auto firstTime = words.end() - timeWords;
        QStringList footer, printedTime;
        for (auto w = words.begin(); w != words.end(); ++w)
            (w < firstTime ? footer : printedTime) << w->Text;
        EXPECT_EQ(printedTime.join(u' '), time);
        const QString text = footer.join(u' ');
        EXPECT_LT((firstTime - 1)->Box.right() + 2, firstTime->Box.left()) << text.toStdString();
        const QString whole = lead + u' ' + ProductWebAddress();
        EXPECT_EQ(text == whole, c.Fit == Whole) << text.toStdString();
        EXPECT_EQ(text.startsWith(lead), c.Fit != AllCut) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("This report has been created with"))) << text.toStdString();
        EXPECT_EQ(text.endsWith(QChar(0x2026)), c.Fit != Whole) << text.toStdString();
    }
}

TEST_F(ReportPdf, TheCommandLineRefusesMarginsThatLeaveNoRoomForARow)
{
    const QString mua = folder.Path(QStringLiteral("c.mua"));
    root.SaveToFile(mua);
    const QString pdf = folder.Path(QStringLiteral("out.pdf"));
    const TCliRun refused = Cli({"report", mua, "--kind", "list", "--landscape", "--margins", "100", "--out", pdf});
    EXPECT_NE(refused.Code, 0);
    EXPECT_TRUE(refused.Err.contains(QStringLiteral("The margins leave too little room"))) << refused.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    const TCliRun albums = Cli({"report", mua, "--kind", "albums", "--landscape", "--margins", "100", "--out", pdf});
    EXPECT_NE(albums.Code, 0);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Portrait A4 or Letter leaves room at 100 mm: every page holds its rows.
    const QString portraitPdf = folder.Path(QStringLiteral("portrait.pdf"));
    const TCliRun portrait = Cli({"report", mua, "--kind", "list", "--margins", "100", "--out", portraitPdf});
    ASSERT_EQ(portrait.Code, 0) << portrait.Err.toStdString();
    EXPECT_EQ(PdfPages(portraitPdf), 1);
}

// Japanese titles print: the PDF embeds the CJK face for them and reads back
// as the same text, beside the Latin text in its own face.
TEST_F(ReportPdf, JapaneseTextPrintsInTheCjkFace)
{
    const QString japanese = QString::fromUtf8("\u65E5\u672C\u306E\u30B8\u30E3\u30BA");  // "Japanese jazz"
    AddAlbum(japanese.toUtf8().constData(), "Abba", "1980");
    TColumnFieldRefList columns;
    columns.AddColumn(&F(MusicField::Title), 110);
    columns.AddColumn(&F(MusicField::Artist), 110);
    TrpListBase list;
    list.SetColumns(columns);
    list.SetItems(AllAlbums());
    const QString path = Write(list, QStringLiteral("japanese.pdf"));

    // Qt's PDF writer names a glyph the CJK face shares between a character
    // and its radical (U+65E5 and U+2F47) by either, which reads the same
    // after compatibility normalisation.
    QStringList words;
    for (const TPdfWord& w : PdfWords(path))
        words << w.Text.normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(words.contains(japanese)) << words.join(u' ').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Abba")));

    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {path});
    ASSERT_TRUE(fonts.waitForFinished(20000));
    const QString listed = QString::fromUtf8(fonts.readAllStandardOutput());
    EXPECT_TRUE(listed.contains(QStringLiteral("NotoSansCJKjp"), Qt::CaseInsensitive)) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("LiberationSans"))) << listed.toStdString();
}
