/*
 * Builds and drives the album report. The constructor lays out the album-name, cover, album-field
 * and four level bands, with print callbacks that read FAlbum and FCurrent. SetAlbumFields and
 * SetTrackFields add labels whose Tag indexes FAlbumFieldOf or FTrackFieldOf. BeforeReport resets
 * the cursor state and widens the track columns to the page's room. The layout then calls NextRow
 * once per album: it sets FAlbum, prints the album bands and walks the item tree, setting FCurrent
 * for each level before printing that level's band. The field setters must run before
 * BeforeReport, because FitTrackColumns does nothing unless the header labels match the track
 * fields.
 */
#include "reports/cAlbumReport.h"

#include "Music/cMusicPrefs.h"
#include "reports/cListReport.h"
#include "shell/cGeneral.h"

#include <QCoreApplication>
#include <QSet>
#include <functional>

namespace {

// Starts from the small report font with the given boldness, then overrides size and underline.
// For example, ArialFont(11, true) is the bold small font at 11 point, not underlined.
QFont ArialFont(double points, bool bold = false, bool underline = false)
{
    QFont font = ReportSmallFont(bold);
    font.setPointSizeF(points);
    font.setUnderline(underline);
    return font;
}

// The x, in page units, where tabular album fields and every track column begin. The level images
// and lines use the space to its left: at level 3 the image spans 36 to 52 and the line runs from
// 56 to 69.
constexpr double FieldsLeft = 72;
// The side of the square cover frame. The picture sits 8 inside each edge, so it is 105 square,
// and the notes start 8 to the right of the frame.
constexpr double CoverBox = 121;
constexpr double LevelHeight = 17;

} // namespace

TrpAlbums::TrpAlbums()
{
    Title = QCoreApplication::translate("TrpAlbums", "Album Report");
    SetPageNumberAndFooter(*this);
    Page.TopMargin = Page.LeftMargin = Page.RightMargin = Page.BottomMargin = 15;

    const QFont nameFont = ArialFont(11, true);
    TReportLabel& name = AlbumName.AddLabel(0, 0, 0, QString(), nameFont);
    name.Alignment = Qt::AlignHCenter;
    // Before any album is set, FAlbum is null and the name prints empty.
    name.OnPrint = [this](const TReportLabel&) { return FAlbum ? FAlbum->GetCaption() : QString(); };
    AlbumName.Height = ReportTextHeight(nameFont) + 6;
    // The name never stays behind at the foot of a page without its album.
    AlbumName.KeepWithNext = true;

    Cover.Height = CoverBox;
    Cover.Shapes.push_back({QRectF(0, 0, CoverBox, CoverBox), false, Qt::black});
    Cover.Images.push_back({QRectF(8, 8, CoverBox - 16, CoverBox - 16), QImage(), QString(), false});
    TReportLabel& notes = Cover.AddLabel(CoverBox + 8, 0, 0, QString(), ArialFont(8, true));
    notes.WordWrap = true;
    notes.OnPrint = [this](const TReportLabel&) { return FAlbum ? FAlbum->Notes() : QString(); };
    // Decides on every print whether the picture shows. The cover file is resolved against the
    // covers folder of the music preferences, or against an empty folder when there are none. The
    // picture shows only if the file exists and loads as a non-null picture at the image
    // rectangle's size.
    Cover.BeforePrint = [this](TReportBand& band) {
        TReportImage& image = band.Images.front();
        const TMusicPrefs* prefs = MusicPrefs();
        const TResolvedFile cover = ResolveFile(FAlbum->CoverFile, prefs ? prefs->CoversFolder : QString());
        image.File = cover.FullPath;
        image.Visible = cover.Exists && !ReportPicture(cover.FullPath, image.Rect.size().toSize()).isNull();
        // Without a picture there is no frame: the notes take its place, and
        // the band is as high as they are (nothing at all without notes).
        band.Shapes.clear();
        TReportLabel& notes = band.Labels.front();
        if (image.Visible) {
            // The frame is added again on each print because the shapes were cleared above. The
            // frame set up by the constructor is therefore replaced every time.
            band.Shapes.push_back({QRectF(0, 0, CoverBox, CoverBox), false, Qt::black});
            band.Height = CoverBox;
            notes.Left = CoverBox + 8;
        } else {
            band.Height = 0;
            notes.Left = 0;
        }
    };

    // Level 0 is a sub-detail band and deeper levels are child bands. Each band has a 16-square
    // image at ImageLeft(level) and a line from 20 past the image to x = 69. Its BeforePrint picks
    // the picture from the large image index of the item printing at that level, or leaves it
    // empty when LevelImage is unset.
    for (int level = 0; level < Levels; ++level) {
        TReportBand& band = LevelBands[size_t(level)];
        band.Kind = level == 0 ? TBandKind::SubDetail : TBandKind::Child;
        band.Height = LevelHeight;
        band.Images.push_back({QRectF(ImageLeft(level), 0, 16, 16), QImage(), QString(), true});
        band.Shapes.push_back({QRectF(QPointF(ImageLeft(level) + 20, 8), QPointF(69, 8)), true, Qt::black});
        band.BeforePrint = [this, level](TReportBand& b) {
            const int index = FCurrent[size_t(level)]->GetLargeImageIndex();
            b.Images.front().Image = LevelImage ? LevelImage(index) : QImage();
        };
    }
    // Wraps each band's existing hook, which for Cover is the picture logic above. The hook is
    // captured by value before it is replaced, so it still runs after the page-break check. The
    // first of the three bands whose BeforePrint runs for an album sees FNewAlbum set and may
    // force a new page. It then clears the flag, so the later bands get ForceNewPage false.
    for (TReportBand* band : {&AlbumName, &Cover, &AlbumFields}) {
        band->BeforePrint = [this, band, hook = band->BeforePrint](TReportBand& b) {
            b.ForceNewPage = FNewAlbum && StartEachAlbumOnNewPage;
            FNewAlbum = false;
            if (hook)
                hook(b);
        };
    }
}

// Clears every field label and both tag lookups. The name and cover labels stay.
void TrpAlbums::RemoveFieldLabels()
{
    AlbumFields.Labels.clear();
    TrackHeader.Labels.clear();
    for (TReportBand& band : LevelBands)
        band.Labels.clear();
    FAlbumFieldOf.clear();
    FTrackFieldOf.clear();
    FTrackWidths.clear();
}

// Columns without a field are skipped, so the tags run 0..n-1 without gaps and index FAlbumFieldOf
// directly. In columnar layout, field n gets a 104-wide caption at x = 8 and an auto-sized value
// at x = 112, both at top 8 + 17n; the third field (n = 2) sits at 42. In tabular layout, captions
// at y = 8 and values at y = 25 run side by side from FieldsLeft in the chosen widths.
void TrpAlbums::SetAlbumFields(const TColumnFieldRefList& fields)
{
    AlbumFields.Labels.clear();
    FAlbumFieldOf.clear();
    const QFont caption = ArialFont(8, false, true);
    const QFont value = ArialFont(8, true);
    // One callback serves every value label, and the label's Tag selects the field.
    auto valueText = [this](const TReportLabel& label) {
        return FAlbum ? FAlbum->GetValueAsString(*FAlbumFieldOf.at(size_t(label.Tag))) : QString();
    };
    double x = FieldsLeft;
    for (int i = 0; i < fields.Count(); ++i) {
        const TColumnField* column = fields.Column(i);
        if (!column->Field)
            continue;
        const int n = int(FAlbumFieldOf.size());
        FAlbumFieldOf.push_back(column->Field);
        const QString name = column->Field->GetDisplayName();
        if (AlbumFieldLayout == Columnar) {
            const double top = 8 + 17.0 * n;
            AlbumFields.AddLabel(8, top, 104, name, caption).Height = 17;
            TReportLabel& v = AlbumFields.AddLabel(112, top, 0, QString(), value);
            v.AutoSize = true;
            v.Height = 17;
            v.Tag = n;
            v.OnPrint = valueText;
        } else {
            // Negative chosen widths count as 0.
            const double width = std::max(0, column->Width);
            AlbumFields.AddLabel(x, 8, width, name, caption).Height = 17;
            AlbumFields.Labels.back().Elide = true;
            TReportLabel& v = AlbumFields.AddLabel(x, 25, width, QString(), value);
            v.Height = 17;
            v.Elide = true;
            v.Tag = n;
            v.OnPrint = valueText;
            x += width;
        }
    }
    // Columnar: 8 above plus 17 per field, so three fields give 59. Tabular: the value row's top
    // 25 plus its height 17, giving 42.
    AlbumFields.Height = AlbumFieldLayout == Columnar ? 17.0 * double(FAlbumFieldOf.size()) + 8 : 42;
}

// Each field adds one header label and one label on each of the four level bands, at the same x
// and width. Label c of every band therefore belongs to column c, and FitTrackColumns relies on
// this parallel order.
void TrpAlbums::SetTrackFields(const TColumnFieldRefList& fields)
{
    TrackHeader.Labels.clear();
    for (TReportBand& band : LevelBands)
        band.Labels.clear();
    FTrackFieldOf.clear();
    FTrackWidths.clear();
    const QFont header = ArialFont(8, false, true);
    const QFont value = ArialFont(8);
    TrackHeader.Height = LevelHeight;
    double x = FieldsLeft;
    for (int i = 0; i < fields.Count(); ++i) {
        const TColumnField* column = fields.Column(i);
        if (!column->Field)
            continue;
        const int n = int(FTrackFieldOf.size());
        FTrackFieldOf.push_back(column->Field);
        const double width = std::max(0, column->Width);
        FTrackWidths.push_back(width);
        TrackHeader.AddLabel(x, 0, width, column->Field->GetDisplayName(), header).Elide = true;
        for (int level = 0; level < Levels; ++level) {
            TReportLabel& v = LevelBands[size_t(level)].AddLabel(x, 0, width, QString(), value);
            v.Elide = true;
            v.Tag = n;
            // Shows the item printing at this level. FCurrent is null before the first item, which
            // gives an empty text.
            v.OnPrint = [this, level](const TReportLabel& label) {
                const TMusicItem* item = FCurrent[size_t(level)];
                return item ? item->GetValueAsString(*FTrackFieldOf.at(size_t(label.Tag))) : QString();
            };
        }
        x += width;
    }
}

// Resets the album cursor, so each run starts again from the first album.
void TrpAlbums::BeforeReport()
{
    FAlbumRow = 0;
    FAlbum = nullptr;
    FCurrent.fill(nullptr);
    AlbumName.Enabled = ShowAlbumNameHeader;
    Cover.Enabled = ShowCoverAndComments;
    // The line under the album name runs across the band.
    const QMarginsF margins = Page.Margins();
    // The usable width is recomputed on each run, so it follows the current paper, orientation and
    // margins. The album name's underline sits 2 above the band's foot and spans this whole width.
    const double width = Page.PageSize().width() - margins.left() - margins.right();
    AlbumName.Shapes = {{QRectF(QPointF(0, AlbumName.Height - 2), QPointF(width, AlbumName.Height - 2)), true,
                         Qt::black}};
    // The track columns get the width to the right of FieldsLeft.
    FitTrackColumns(width - FieldsLeft);
}

// Returns without change when there are no track fields or the header labels no longer match them.
// For each column, the wanted width is the widest text among the header, measured in the header
// font, and every value in all albums' trees, measured in the value font, plus the gap. That is
// never less than the chosen width. FitColumnWidths shrinks the wanted widths into the room. Each
// column then takes the larger of its chosen and fitted width, so the total can exceed the room
// when the chosen widths alone do.
void TrpAlbums::FitTrackColumns(double room)
{
    const size_t columns = FTrackFieldOf.size();
    if (columns == 0 || TrackHeader.Labels.size() != columns)
        return;
    // The width each column's texts need: its header and every value of the
    // albums' trees, each text measured once.
    std::vector<double> wanted(columns);
    const QFont headerFont = TrackHeader.Labels.front().Font;
    // Without level labels, the header font stands in for the value font.
    const QFont valueFont = LevelBands[0].Labels.empty() ? headerFont : LevelBands[0].Labels.front().Font;
    for (size_t c = 0; c < columns; ++c) {
        const TDataField& field = *FTrackFieldOf[c];
        double widest = ReportTextWidth(headerFont, field.GetDisplayName());
        QSet<QString> measured;
        // A column that needs the whole room already needs no more measuring.
        const std::function<void(const TMusicItem&)> walk = [&](const TMusicItem& parent) {
            // The check in this loop, and in the album loop below, stops measuring a column once
            // its widest text plus the gap reaches the room. Deeper calls stop too, because they
            // test the same condition.
            for (int i = 0; i < parent.Children.Count() && widest + ReportCellGap < room; ++i) {
                const TMusicItem* child = parent.Child(i);
                const QString text = child->GetValueAsString(field);
                if (!measured.contains(text)) {
                    measured.insert(text);
                    widest = std::max(widest, ReportTextWidth(valueFont, text));
                }
                walk(*child);
            }
        };
        for (size_t a = 0; a < FAlbums.size() && widest + ReportCellGap < room; ++a)
            walk(*FAlbums[a]);
        wanted[c] = std::max(FTrackWidths[c], widest + ReportCellGap);
    }
    const std::vector<int> fitted = FitColumnWidths(wanted, room);
    double x = FieldsLeft;
    for (size_t c = 0; c < columns; ++c) {
        const double width = std::max(FTrackWidths[c], double(fitted[c]));
        // Moves label c on all five bands together.
        for (TReportBand* band : {&TrackHeader, &LevelBands[0], &LevelBands[1], &LevelBands[2], &LevelBands[3]}) {
            band->Labels[c].Left = x;
            band->Labels[c].Width = width;
        }
        x += width;
    }
}

double TrpAlbums::RowHeight() const
{
    return (ShowAlbumNameHeader ? AlbumName.Height : 0.0) + LevelHeight;
}

// Prints one album per call: name, cover and album fields, then the track header and tree only
// when the album has children. Progress is the share of albums done; the 3rd of 8 gives 3·100/8 =
// 37. The product is taken in 64 bits.
bool TrpAlbums::NextRow(TReportLayout& layout)
{
    if (FAlbumRow >= FAlbums.size())
        return false;
    FAlbum = FAlbums[FAlbumRow++];
    // Set before the bands print, so that the first band's wrapper can start a new page.
    FNewAlbum = true;
    layout.PrintBand(AlbumName);
    layout.PrintBand(Cover);
    layout.PrintBand(AlbumFields);
    if (!FAlbum->Children.IsEmpty()) {
        layout.PrintBand(TrackHeader);
        PrintChildren(layout, *FAlbum, 0);
    }
    layout.SetProgress(int(qint64(FAlbumRow) * 100 / qint64(FAlbums.size())));
    return true;
}

// Prints depth-first: each child, then all of its descendants, so rows come out in tree order. A
// child at level 5 uses band 3, and because deeper items share that band and its FCurrent slot,
// each one overwrites the slot before it prints.
void TrpAlbums::PrintChildren(TReportLayout& layout, const TMusicItem& parent, int level)
{
    // Items deeper than the fourth level print on the fourth level's band.
    const size_t band = size_t(std::min(level, Levels - 1));
    for (int i = 0; i < parent.Children.Count(); ++i) {
        const TMusicItem* child = parent.Child(i);
        FCurrent[band] = child;
        layout.PrintBand(LevelBands[band]);
        PrintChildren(layout, *child, level + 1);
    }
}
