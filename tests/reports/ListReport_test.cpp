// The list report laid out into pages: bands, columns, shading, blanking of
// repeated sort values, margins, orientation and page breaks.

#include "reports/ReportsFixture.h"
#include "platform/cVersion.h"
#include "reports/cListReport.h"

#include <QCoreApplication>
#include <QTranslator>

// Each test starts from three albums, two by artist A and one by B, listed in Artist (120 wide),
// Year (50) and Title (200) columns on A4 paper.
struct ListReport : ReportsFixture
{
    TrpListBase report;
    TColumnFieldRefList columns;

    ListReport()
    {
        AddAlbum("One", "A", "1990");
        AddAlbum("Two", "A", "1991");
        AddAlbum("Three", "B", "1991");
        columns.AddColumn(&F(MusicField::Artist), 120);
        columns.AddColumn(&F(MusicField::Year), 50);
        columns.AddColumn(&F(MusicField::Title), 200);
        report.SetColumns(columns);
        report.SetItems(AllAlbums());
        report.Title = QStringLiteral("My Albums");
        report.Page.PaperMM = QSizeF(210, 297);
    }
    // The texts of the detail rows of page, left to right and top to bottom.
    QList<QStringList> DetailRows(const TReportPage& page) const
    {
        QList<QStringList> rows;
        // Detail texts are the ones below the Title column header, in 8 point and black. This
        // leaves out the title, headers and footer. Without that header, no rows are found.
        const TPageText* header = page.FindText(QStringLiteral("Title"));
        for (const TPageText& t : page.Texts) {
            if (!header || t.Rect.top() <= header->Rect.top() || t.Font.pointSizeF() != 8 || t.Color != Qt::black)
                continue;
            // Texts that share a top belong to one row, and a new top opens a new row, so rows
            // come out in the page's text order.
            if (rows.isEmpty() || rowTops.isEmpty() || rowTops.last() != t.Rect.top()) {
                rows << QStringList();
                rowTops << t.Rect.top();
            }
            rows.last() << t.Text;
        }
        // rowTops is cleared so that the next call, perhaps on another page, does not join its
        // first text to this page's last row.
        rowTops.clear();
        return rows;
    }
    // It is mutable so that the const DetailRows can use it as scratch space while grouping texts
    // into rows.
    mutable QList<double> rowTops;
};

TEST_F(ListReport, TitleOnTheFirstPageOnlyPageNumbersAndTheFooter)
{
    // The 150 rows of the same values replace the three fixture albums and force page breaks.
    std::vector<TDataItem*> many;
    for (int i = 0; i < 150; ++i)
        many.push_back(AddAlbum("Many", "C", "2000"));
    report.SetItems(many);
    const TReportPages pages = LayOut(report);
    ASSERT_EQ(pages.size(), 3u);
    const QString footer = QStringLiteral("This report has been created with Quirlbeckworks Music Almanac %1, ")
                               .arg(GetVersionString());
    for (const auto& page : pages) {
        const QStringList texts = page->TextStrings();
        // The report title appears only on page 1. The column headers, right-aligned page number,
        // footer sentence and print time appear on every page.
        EXPECT_EQ(texts.contains(QStringLiteral("My Albums")), page->Number == 1);
        EXPECT_EQ(texts.count(QStringLiteral("Artist/Composer")), 1);
        const TPageText* number = page->FindText(QString::number(page->Number));
        ASSERT_NE(number, nullptr);
        EXPECT_TRUE(number->Flags & Qt::AlignRight);
        EXPECT_EQ(texts.filter(footer).size(), 1) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QLocale().toString(QDateTime(QDate(2024, 5, 6), QTime(7, 8)), QLocale::ShortFormat)));
    }
    // All 150 "Many" cells are printed, so repeated values are not blanked unless HideRepeating is
    // set.
    EXPECT_EQ(Texts(pages).count(QStringLiteral("Many")), 150);
    // A page breaks when the next row would run into the footer.
    const double h = ReportTextHeight(ReportSmallFont());
    const TPageText* footerText = pages[0]->FindText(pages[0]->TextStrings().filter(footer).first());
    double lastRowBottom = 0;
    for (const TPageText& t : pages[0]->Texts)
        if (t.Text == QLatin1String("Many"))
            lastRowBottom = t.Rect.bottom();
    EXPECT_LE(lastRowBottom, footerText->Rect.top());
    EXPECT_GT(lastRowBottom + h, footerText->Rect.top());
}

TEST_F(ListReport, ColumnsSitSideBySideInTheirWidthsWithUnderlinedHeaders)
{
    // With 20 mm margins, the first column starts 20 mm in. Each later column starts at the sum of
    // the widths before it: 120 for Year, and 120 + 50 = 170 for Title.
    SetMargins(report.Page, true, 20, 20, 20, 20);
    const TReportPages pages = LayOut(report);
    ASSERT_EQ(pages.size(), 1u);
    const double left = 20 * ReportUnits::PerMM;
    const TPageText* artist = pages[0]->FindText(QStringLiteral("Artist/Composer"));
    const TPageText* year = pages[0]->FindText(QStringLiteral("Year"));
    const TPageText* title = pages[0]->FindText(QStringLiteral("Title"));
    ASSERT_TRUE(artist && year && title);
    EXPECT_DOUBLE_EQ(artist->Rect.left(), left);
    EXPECT_DOUBLE_EQ(year->Rect.left(), left + 120);
    EXPECT_DOUBLE_EQ(title->Rect.left(), left + 170);
    EXPECT_DOUBLE_EQ(title->Rect.width(), 200);
    EXPECT_TRUE(artist->Font.underline());
    const TPageText* one = pages[0]->FindText(QStringLiteral("One"));
    ASSERT_NE(one, nullptr);
    EXPECT_DOUBLE_EQ(one->Rect.left(), left + 170);
    EXPECT_FALSE(one->Font.underline());
    // Title band h + 16 and column header band h + 16 above the first row.
    const double h = ReportTextHeight(ReportSmallFont());
    EXPECT_NEAR(one->Rect.top(), 20 * ReportUnits::PerMM + h + (h + 16) + (h + 16), 0.01);
}

TEST_F(ListReport, HideRepeatingBlanksEachSortFieldOnItsOwnAndASecondRunStartsClean)
{
    // Rows are sorted by Artist, then Year. Each field is blanked on its own when it equals the
    // row above. Two loses A but keeps its new 1991, and Three keeps its new B but loses 1991.
    report.HideRepeating = true;
    report.SetSortFields({{&F(MusicField::Artist), 1}, {&F(MusicField::Year), 1}});
    // Two layouts in a row must give the same rows, so the values remembered for blanking start
    // afresh with each layout.
    for (int run = 0; run < 2; ++run) {
        const TReportPages pages = LayOut(report);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(DetailRows(*pages[0]),
                  (QList<QStringList>{{"A", "1990", "One"}, {"1991", "Two"}, {"B", "Three"}}))
            << "run " << run;
    }
    // With HideRepeating off, the last row shows all three of its values again.
    report.HideRepeating = false;
    EXPECT_EQ(DetailRows(*LayOut(report)[0]).last(), (QStringList{"B", "1991", "Three"}));
}

TEST_F(ListReport, RowShadingStartsWithTheFirstRow)
{
    // With shading on, each detail row gets a filled rect, alternating from grey on the first row,
    // so three rows give grey, white, grey.
    report.RowShading = true;
    const TReportPages pages = LayOut(report);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<QColor> fills;
    for (const TPageRect& r : pages[0]->Rects)
        fills.push_back(r.Fill);
    EXPECT_EQ(fills, (std::vector<QColor>{QColor(192, 192, 192), Qt::white, QColor(192, 192, 192)}));
    report.RowShading = false;
    // With shading off, no rects are drawn at all.
    EXPECT_TRUE(LayOut(report)[0]->Rects.empty());
}

TEST_F(ListReport, MarginsInMillimetresOrTenthsOfAnInchAndOrientation)
{
    struct Case
    {
        bool mm;
        int value;
        double units;
    } cases[] = {{true, 20, 20 * ReportUnits::PerMM}, {false, 20, 2 * 96.0}, {false, 15, 1.5 * 96.0}};
    for (const Case& c : cases) {
        SetMargins(report.Page, c.mm, c.value, c.value, c.value, c.value);
        const TReportPages pages = LayOut(report);
        // The page number "1" sits at the top right inside the margins, so its top and right edges
        // measure the top and right margins.
        const TPageText* number = pages[0]->FindText(QStringLiteral("1"));
        ASSERT_NE(number, nullptr);
        EXPECT_NEAR(number->Rect.top(), c.units, 0.01);
        EXPECT_NEAR(number->Rect.right(), pages[0]->Size.width() - c.units, 0.01);
    }
    report.Page.PaperMM = QSizeF(210, 297);
    // Landscape swaps the page's sides, so the laid-out page is wider than it is high.
    report.Page.Landscape = true;
    const TReportPages pages = LayOut(report);
    EXPECT_GT(pages[0]->Size.width(), pages[0]->Size.height());
}

TEST_F(ListReport, AnEmptyListMakesNoPage)
{
    // No items means no pages at all, not one page holding only headers and footer.
    report.SetItems({});
    EXPECT_TRUE(LayOut(report).empty());
}

TEST(FitColumnWidths, TheWidestGiveWayFirstUntilTheColumnsFitTheRoom)
{
    // Worked cases: with room 300, the 50 and 100 fit and the widest gets the 150 left. With 240,
    // the 50 fits and the 190 left is split 95 and 95. With 90, each gets 30. No room gives zeros,
    // and no columns give an empty result.
    const struct
    {
        std::vector<double> Wanted;
        double Room;
        std::vector<int> Widths;
    } cases[] = {
        {{50, 100, 300}, 1000, {50, 100, 300}},  // room enough: as wanted
        {{50, 100, 300}, 450, {50, 100, 300}},
        {{50, 100, 300}, 300, {50, 100, 150}},   // the widest takes what is left
        {{50, 100, 300}, 240, {50, 95, 95}},     // two share it
        {{50, 100, 300}, 90, {30, 30, 30}},
        {{50.5, 20}, 40, {20, 20}},
        {{10, 10}, 0, {0, 0}},
        {{}, 100, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitColumnWidths(c.Wanted, c.Room), c.Widths) << c.Room;
}

// A translation may put the web address anywhere in the footer's sentence:
// the address still gives way first, and the rest of the sentence stays.
TEST(ListReportFooter, ATranslationPlacesTheAddressAndItIsStillCutFirst)
{
    // The translator answers only the footer sentence, moving the address (%3) inside parentheses.
    // Any other text comes back empty, so its source text is used.
    struct TFooterTranslator : QTranslator
    {
        // It reports that it holds translations, though it loads no file.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return qstrcmp(context, "ReportFooter") == 0 &&
                           qstrcmp(source, "This report has been created with %1 %2, %3") == 0
                       ? QStringLiteral("Erstellt mit %1 %2 (%3), danke")
                       : QString();
        }
    } german;
    const QFont font = ReportSmallFont();
    const QString address = ProductWebAddress();
    const QString lead = QStringLiteral("Erstellt mit Quirlbeckworks Music Almanac %1 (").arg(GetVersionString());
    const QString tail = QStringLiteral("), danke");
    // The English text is taken before the translator is installed. It is compared again at the
    // end, after the translator is removed.
    const QString english = ReportFooterText(font);
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    const QString whole = ReportFooterText(font);
    // This room fits the whole sentence but only half of the address, so only the address is
    // shortened, with an ellipsis placed before the tail.
    const double roomForHalf = ReportTextWidth(font, lead + tail + address.left(address.size() / 2));
    const QString cut = ReportFooterText(font, roomForHalf);
    // This room fits only the lead, which shortening the address alone cannot reach.
    const QString tiny = ReportFooterText(font, ReportTextWidth(font, lead));
    // The translator is removed before the checks, so texts made later in the process are English
    // again.
    QCoreApplication::removeTranslator(&german);

    EXPECT_TRUE(english.startsWith(QStringLiteral("This report has been created with"))) << english.toStdString();
    EXPECT_EQ(whole, lead + address + tail);
    EXPECT_TRUE(cut.startsWith(lead)) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith(QChar(0x2026) + tail)) << cut.toStdString();
    EXPECT_LE(ReportTextWidth(font, cut), roomForHalf);
    // No room even for the sentence: it is cut as a whole.
    EXPECT_TRUE(tiny.endsWith(QChar(0x2026))) << tiny.toStdString();
    EXPECT_LE(ReportTextWidth(font, tiny), ReportTextWidth(font, lead));
    EXPECT_EQ(ReportFooterText(font), english);  // without the translation, English again
}
