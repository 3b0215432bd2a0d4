// The album report laid out into pages: band order and heights, the cover
// frame, columnar and tabular album fields, the four tree levels (and deeper
// items), a new page per album, and notes longer than a page.

#include "reports/ReportsFixture.h"
#include "reports/cAlbumReport.h"


// Fixture and tests that lay the album report out into pages and check where each band's texts,
// images, frames and lines land. The fixture builds two albums: a deep one with notes, a disc, a
// track on the disc, a header holding a track with a subtrack that holds a further subtrack, and a
// plain one with a single disc and track. Run gives the report the same album and track columns
// and the chosen albums before each layout, so a test changes report settings first and then calls
// Run. Text fetches a text from a page and fails the test when it is missing; ImageBeside pairs a
// row of text with the image whose top matches it.
struct AlbumReport : ReportsFixture
{
    TrpAlbums report;
    TColumnFieldRefList albumFields;
    TColumnFieldRefList trackFields;
    TAlbum* deep = nullptr;
    TAlbum* plain = nullptr;

    AlbumReport()
    {
        // LevelImage is static, so it is replaced for the whole run and reset to nullptr in the
        // destructor; the red channel carries the level index, giving each level its own 32 x 32
        // picture without any files.
        TrpAlbums::LevelImage = [](int index) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(QColor(index, 0, 0));
            return image;
        };
        // A4 portrait in millimetres; the left and right positions in the tests are 15 mm in from
        // its edges.
        report.Page.PaperMM = QSizeF(210, 297);
        deep = AddAlbum("Deep", "A", "1990");
        deep->SetNotes(QStringLiteral("Recorded live"));
        TDisc* disc = AddChild<TDisc>(deep, "");
        AddChild<TTrack>(disc, "On Disc");
        THeader* header = AddChild<THeader>(disc, "Suite");
        TTrack* track = AddChild<TTrack>(header, "In Header");
        TSubTrack* sub = AddChild<TSubTrack>(track, "Part One");
        AddChild<TSubTrack>(sub, "Fifth Level");
        deep->RebuildTrackLists();
        plain = AddAlbum("Plain", "B", "1991");
        AddChild<TTrack>(AddChild<TDisc>(plain, ""), "Only");
        plain->RebuildTrackLists();
        // Five album fields, each 90 wide; the tabular test relies on Artist being the second of
        // them, one 90-wide column right of Title.
        for (int id : {MusicField::Title, MusicField::Artist, MusicField::Year, MusicField::Genre, MusicField::Label})
            albumFields.AddColumn(&F(id), 90);
        // Two track columns: Title 150 wide, then Artist 100 wide, the widths the last test checks
        // against.
        trackFields.AddColumn(&F(MusicField::Title), 150);
        trackFields.AddColumn(&F(MusicField::Artist), 100);
    }
    ~AlbumReport() override { TrpAlbums::LevelImage = nullptr; }

    TReportPages Run(std::vector<TAlbum*> albums)
    {
        // Set again on every call, so a test can Run several times with different report settings
        // and the same columns.
        report.SetAlbumFields(albumFields);
        report.SetTrackFields(trackFields);
        report.SetAlbums(std::move(albums));
        return LayOut(report);
    }
    static const TPageText& Text(const TReportPage& page, const QString& text)
    {
        const TPageText* t = page.FindText(text);
        EXPECT_NE(t, nullptr) << text.toStdString();
        // Returned when the text is missing, so the caller can go on reading its fields after the
        // failed expectation instead of dereferencing null.
        static const TPageText none;
        return t ? *t : none;
    }
    // The image drawn on the row of text.
    static const TPageImage* ImageBeside(const TReportPage& page, const TPageText& text)
    {
        for (const TPageImage& i : page.Images)
            if (qAbs(i.Rect.top() - text.Rect.top()) < 0.01)
                return &i;
        return nullptr;
    }
};

TEST_F(AlbumReport, BandsInOrderWithNameCoverNotesColumnarFieldsAndTrackHeader)
{
    // A 300 x 300 picture, encoded and written as the deep album's cover, so the cover band draws
    // a frame.
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(Qt::green);
    deep->CoverFile = folder.Write(QStringLiteral("cover.jpg"), Encoded(picture));
    const TReportPages pages = Run({deep});
    ASSERT_EQ(pages.size(), 1u);
    const TReportPage& page = *pages[0];
    // The left margin in report units; every x position below is measured from it.
    const double left = 15 * ReportUnits::PerMM;
    const TPageText& name = Text(page, deep->GetCaption());
    EXPECT_TRUE(name.Flags & Qt::AlignHCenter);
    EXPECT_TRUE(name.Font.bold());
    EXPECT_EQ(name.Font.pointSizeF(), 11);
    // The name band is its bold 11 pt text's height plus 6.
    EXPECT_EQ(name.Rect.height(), ReportTextHeight(name.Font) + 6);
    // The cover band: a 121 x 121 frame right under the name band and its line.
    const TPageRect* frame = nullptr;
    // The cover frame is the only rect drawn with a valid pen; the loop keeps the last such rect
    // it finds.
    for (const TPageRect& r : page.Rects)
        if (r.Pen.isValid())
            frame = &r;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Rect, QRectF(left, name.Rect.bottom(), 121, 121));  // the name label fills its band
    ASSERT_FALSE(page.Lines.empty());
    // The first line on the page is the one under the name band, 2 above the frame's top.
    EXPECT_DOUBLE_EQ(page.Lines[0].Line.y1(), frame->Rect.top() - 2);
    const TPageText& notes = Text(page, QStringLiteral("Recorded live"));
    // The notes sit beside the frame at its top: 121 for the frame plus a gap of 8 gives 129.
    EXPECT_EQ(notes.Rect.topLeft(), QPointF(left + 129, frame->Rect.top()));
    EXPECT_TRUE(notes.Font.bold());
    // Five columnar fields: captions at 8, values at 112, 17 apart; the band is 93 high.
    const double fieldsTop = frame->Rect.bottom();
    const TPageText& genre = Text(page, QStringLiteral("Genre"));
    // Genre is the fourth field (index 3): 8 below the band's top plus three rows of 17, so 59
    // below the frame.
    EXPECT_EQ(genre.Rect.topLeft(), QPointF(left + 8, fieldsTop + 8 + 17 * 3));
    // A caption runs from 8 to where values start at 112, so it is 104 wide.
    EXPECT_EQ(genre.Rect.width(), 104);
    EXPECT_TRUE(genre.Font.underline());
    const TPageText& year = Text(page, QStringLiteral("1990"));
    EXPECT_EQ(year.Rect.topLeft(), QPointF(left + 112, fieldsTop + 8 + 17 * 2));
    // A columnar value is as wide as its own text, not the 90 of its column.
    EXPECT_EQ(year.Rect.width(), ReportTextWidth(year.Font, QStringLiteral("1990")));
    const TPageText& header = Text(page, QStringLiteral("Title"));
    // "Title" is both an album field caption and a track header: the track header is the lower one.
    double trackHeaderTop = 0;
    // Of all "Title" texts the one lowest on the page is taken as the track header.
    for (const TPageText& t : page.Texts)
        if (t.Text == QLatin1String("Title"))
            trackHeaderTop = std::max(trackHeaderTop, t.Rect.top());
    // The columnar band is 93 high: 8 at the top plus five rows of 17 (8 + 85).
    EXPECT_DOUBLE_EQ(trackHeaderTop, fieldsTop + 93);
    EXPECT_TRUE(header.Font.underline());
}

TEST_F(AlbumReport, TabularFieldsSitInColumnsFrom72)
{
    // Tabular fields without the cover band, so the field rows follow the name band directly.
    report.AlbumFieldLayout = TrpAlbums::Tabular;
    report.ShowCoverAndComments = false;
    const TReportPages pages = Run({plain});
    const TReportPage& page = *pages[0];
    const double left = 15 * ReportUnits::PerMM;
    const TPageText& caption = Text(page, QStringLiteral("Artist/Composer"));
    const TPageText& value = Text(page, QStringLiteral("B"));
    // Caption and value share a column: Artist is the second field, after 72 and one 90-wide Title
    // column.
    EXPECT_EQ(caption.Rect.left(), left + 72 + 90);
    EXPECT_EQ(value.Rect.left(), left + 72 + 90);
    EXPECT_EQ(value.Rect.top() - caption.Rect.top(), 17);
    // Unlike columnar values, a tabular value takes its column's full width of 90.
    EXPECT_EQ(value.Rect.width(), 90);
    const TPageText& name = Text(page, plain->GetCaption());
    // The caption row starts 8 below the name band.
    EXPECT_DOUBLE_EQ(caption.Rect.top(), name.Rect.bottom() + 8);
}

TEST_F(AlbumReport, LevelsIndentTheirImagesAndLinesWhileFieldsLineUp)
{
    const TReportPages pages = Run({deep});
    const TReportPage& page = *pages[0];
    const double left = 15 * ReportUnits::PerMM;
    // Each row's title with the level its image and line are expected to indent to.
    struct Row
    {
        const char* title;
        int level;  // 0..3; the fifth level prints on the fourth level's band
    } rows[] = {{"On Disc", 1}, {"Suite", 1}, {"In Header", 2}, {"Part One", 3}, {"Fifth Level", 3}};
    double previousTop = 0;
    for (const Row& row : rows) {
        const TPageText& text = Text(page, QString::fromUtf8(row.title));
        // Whatever the level, every title starts at 72 from the margin, so the track fields line
        // up in columns.
        EXPECT_EQ(text.Rect.left(), left + 72) << row.title;
        // Tops grow row by row, so the rows print in tree order.
        EXPECT_GT(text.Rect.top(), previousTop) << row.title;
        previousTop = text.Rect.top();
        const TPageImage* image = ImageBeside(page, text);
        ASSERT_NE(image, nullptr) << row.title;
        // The 16 x 16 image indents 12 per level: level 3, for instance, starts at left + 36.
        EXPECT_EQ(image->Rect, QRectF(left + 12 * row.level, text.Rect.top(), 16, 16)) << row.title;
        bool line = false;
        for (const TPageLine& l : page.Lines)
            line |= l.Line == QLineF(left + 20 + 12 * row.level, text.Rect.top() + 8, left + 69, text.Rect.top() + 8);
        EXPECT_TRUE(line) << row.title;
    }
    // The disc row itself is level 1, with the disc's picture.
    const TPageText& onDisc = Text(page, QStringLiteral("On Disc"));
    int discImages = 0;
    // With no cover set, the only image at the margin above the first track is the disc's own,
    // drawn at level 0.
    for (const TPageImage& i : page.Images)
        discImages += i.Rect.left() == left && i.Rect.top() < onDisc.Rect.top();
    EXPECT_EQ(discImages, 1);
}

TEST_F(AlbumReport, EachAlbumOnANewPageWithoutABlankFirstPageEvenWithoutNameAndCover)
{
    // Laid out twice, with the name and cover bands shown and then hidden.
    for (bool bands : {true, false}) {
        report.ShowAlbumNameHeader = bands;
        report.ShowCoverAndComments = bands;
        const TReportPages pages = Run({deep, plain});
        // One page per album, and with the bands hidden the first page still carries the first
        // album's tracks rather than staying blank.
        ASSERT_EQ(pages.size(), 2u) << bands;
        EXPECT_TRUE(pages[0]->TextStrings().contains(QStringLiteral("On Disc")));
        EXPECT_TRUE(pages[1]->TextStrings().contains(QStringLiteral("Only")));
        // The album's caption prints only when the name band is on.
        EXPECT_EQ(pages[0]->TextStrings().contains(deep->GetCaption()), bands);
    }
    report.StartEachAlbumOnNewPage = false;
    // Without a new page per album both fit on one page; no albums give no pages at all.
    EXPECT_EQ(Run({deep, plain}).size(), 1u);
    EXPECT_TRUE(Run({}).empty());
}

TEST_F(AlbumReport, NotesLongerThanAPageContinueOnTheNextPage)
{
    QStringList lines;
    // Three hundred lines, more than one page can hold.
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("Line %1 of the notes").arg(i);
    plain->SetNotes(lines.join('\n'));
    const TReportPages pages = Run({plain});
    ASSERT_GE(pages.size(), 2u);
    QString printed;
    // Word-wrapped texts are the pieces of the notes; joined across all pages and compared with
    // whitespace simplified, they must give back the whole notes, so no line is lost or doubled at
    // a page break.
    for (const auto& page : pages)
        for (const TPageText& t : page->Texts)
            if (t.Flags & Qt::TextWordWrap)
                printed += t.Text + QLatin1Char('\n');
    EXPECT_EQ(printed.simplified(), plain->Notes().simplified());
    // The tracks follow the notes on the last page.
    EXPECT_TRUE(pages.back()->TextStrings().contains(QStringLiteral("Only")));

    // A line break in the notes is a line on paper too: the notes' box is as
    // tall as the lines the page draws, so none is cut off.
    QStringList shortLines;
    for (int i = 0; i < 20; ++i)
        shortLines << QString::number(i);
    // Only the break after "9" becomes CR LF, since the last line, "19", has no break after it; a
    // height of exactly 20 lines shows CR LF counts as one break, not two.
    plain->SetNotes(shortLines.join(QStringLiteral("\n")).replace(QStringLiteral("9\n"), QStringLiteral("9\r\n")));
    const TReportPages shortNotes = Run({plain});
    // The first word-wrapped text on the first page is the notes' box.
    const auto memo = std::find_if(shortNotes[0]->Texts.begin(), shortNotes[0]->Texts.end(),
                                   [](const TPageText& t) { return t.Flags & Qt::TextWordWrap; });
    ASSERT_NE(memo, shortNotes[0]->Texts.end());
    EXPECT_EQ(memo->Rect.height(), 20 * ReportTextHeight(memo->Font));
}

TEST_F(AlbumReport, TheAlbumNameGoesToTheNextPageWithACoverBandThatMoves)
{
    QStringList lines;
    // Forty lines of notes, enough that they no longer fit below two deep albums.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("Line %1 of the notes").arg(i);
    plain->SetNotes(lines.join('\n'));
    report.StartEachAlbumOnNewPage = false;
    // Two albums fill most of the first page; the third's notes do not fit under them.
    const TReportPages pages = Run({deep, deep, plain});
    ASSERT_GE(pages.size(), 2u);
    for (const auto& page : pages) {
        // On every page the plain album's name and the start of its notes appear together or not
        // at all, so the name never stays behind on the page before.
        const bool name = page->FindText(plain->GetCaption());
        const bool notes = !page->TextStrings().filter(QStringLiteral("Line 0 of the notes")).isEmpty();
        EXPECT_EQ(name, notes) << "page " << page->Number << ": " << page->TextStrings().join('|').toStdString();
    }
}

TEST_F(AlbumReport, TheCoverIsDrawnFromItsFileReducedOrLeftOutWhenItCannotBeRead)
{
    // A large 1200 x 900 picture; the second album's file holds only the first 200 bytes of its
    // encoding, which cannot be decoded.
    QImage picture(1200, 900, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QByteArray jpeg = Encoded(picture);
    deep->CoverFile = folder.Write(QStringLiteral("cover.jpg"), jpeg);
    plain->CoverFile = folder.Write(QStringLiteral("broken.jpg"), jpeg.left(200));
    const TReportPages pages = Run({deep, plain});
    ASSERT_EQ(pages.size(), 2u);
    auto cover = [](const TReportPage& page) -> const TPageImage* {
        // The cover image is the one drawn in a 105 x 105 box.
        for (const TPageImage& i : page.Images)
            if (i.Rect.size() == QSizeF(105, 105))
                return &i;
        return nullptr;
    };
    ASSERT_NE(cover(*pages[0]), nullptr);
    // The picture drawn for that box is reduced from 1200 x 900 to 210 x 210, twice the box's size
    // on each side.
    const QImage drawn = ReportPicture(cover(*pages[0])->File, QSize(105, 105));
    EXPECT_EQ(drawn.size(), QSize(210, 210));
    // The unreadable cover leaves out both the image and its frame.
    EXPECT_EQ(cover(*pages[1]), nullptr);
    const auto frames = [](const TReportPage& page) {
        return std::count_if(page.Rects.begin(), page.Rects.end(), [](const TPageRect& r) { return r.Pen.isValid(); });
    };
    EXPECT_EQ(frames(*pages[0]), 1);
    EXPECT_EQ(frames(*pages[1]), 0);  // no picture, no empty frame
}

TEST_F(AlbumReport, WithoutACoverTheNotesTakeItsPlaceAndTrackColumnsTakeTheRoomOfThePage)
{
    // A title far wider than its chosen 150, one wider than the whole page.
    TTrack* onDisc = deep->Disc(0)->Tracks[0];
    onDisc->Title = QStringLiteral("A Rather Long Title of a Track That Goes On and On");
    plain->Disc(0)->Tracks[0]->Title = QString(400, u'w');
    const double left = 15 * ReportUnits::PerMM;
    // The right edge of the printable area, 15 mm in from the 210 mm paper width.
    const double right = (210 - 15) * ReportUnits::PerMM;
    const TReportPages pages = Run({deep, plain});
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages)
        for (const TPageRect& r : page->Rects)
            EXPECT_FALSE(r.Pen.isValid()) << "a frame without a cover on page " << page->Number;
    const TReportPage& page = *pages[0];
    const TPageText& name = Text(page, deep->GetCaption());
    const TPageText& notes = Text(page, QStringLiteral("Recorded live"));
    // The notes take the cover's place, starting at the margin right under the name.
    EXPECT_EQ(notes.Rect.topLeft(), QPointF(left, name.Rect.bottom()));
    // The fields follow the notes, not a 121-high box.
    const TPageText& genre = Text(page, QStringLiteral("Genre"));
    // Genre, the fourth field, is no lower than 8 + 17 * 3 below the notes (plus 1 of tolerance),
    // so the field band starts below the notes and not below a 121-high box.
    EXPECT_LT(genre.Rect.top(), notes.Rect.bottom() + 8 + 17 * 3 + 1);

    // The long title whole; the artist column moved right of it and still on the page.
    const TPageText& title = Text(page, onDisc->Title);
    EXPECT_GT(title.Rect.width(), 150);
    double artistLeft = 0;
    // "Artist/Composer" is also an album field caption; the rightmost one is the track column
    // header.
    for (const TPageText& t : page.Texts)
        if (t.Text == QLatin1String("Artist/Composer"))
            artistLeft = std::max(artistLeft, t.Rect.left());
    // The artist column starts no earlier than the long title's drawn end.
    EXPECT_GE(artistLeft, title.Rect.left() + ReportTextWidth(title.Font, onDisc->Title));
    EXPECT_LE(artistLeft + 100, right + 0.5);
    // Every track column ends on the page; the artist column keeps its 100.
    for (const TPageText& t : page.Texts)
        EXPECT_LE(t.Rect.right(), right + 0.5) << t.Text.toStdString();
}
