/*
 * Lays a report's bands out into pages of positioned texts, rectangles, lines and images, and
 * supplies font helpers that measure text with a CJK fallback face. A run begins with Start;
 * Continue then calls the report's NextRow, which calls PrintBand for each band of a row.
 * PrintBand resolves label texts once through Prepare, opens pages through NewPage, holds a
 * KeepWithNext band back in FKept until the next band is placed, and hands a band too tall for the
 * room left to PlaceSplit. The page being filled lives in FPage, with FY as the next free position
 * and FBottom above the footer; FinishPage places the footer and moves the page into FPages.
 */
#include "engines/cReportEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QTextLayout>
#include <cmath>

namespace {

int TextFlags(const TReportLabel& label)
{
    // Text always hangs from the top of its rectangle, wrapping for memos and on one line
    // otherwise.
    return int(label.Alignment | Qt::AlignTop) | (label.WordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine));
}

// The lines text wraps into at width, as [start, length) runs.
std::vector<std::pair<int, int>> WrappedLines(const QString& text, const QFont& font, double width)
{
    std::vector<std::pair<int, int>> lines;
    // A text layout runs a line feed on like a space, while the page draws it
    // as a new line: laid out as a line separator (one character for one, so
    // the offsets stay), both count the same lines.
    QString laidOut = text;
    // In a CR LF pair only the LF is replaced, so the pair breaks once; a lone CR breaks on its
    // own.
    for (qsizetype i = 0; i < laidOut.size(); ++i)
        if (laidOut.at(i) == u'\n' || (laidOut.at(i) == u'\r' && (i + 1 == laidOut.size() || laidOut.at(i + 1) != u'\n')))
            laidOut[i] = QChar::LineSeparator;
    // The same face and measuring device as ReportTextHeight, so line counts and line heights
    // agree.
    QTextLayout layout(laidOut, ReportFace(font), const_cast<QPaintDevice*>(ReportMeasureDevice()));
    QTextOption option;
    // A word wider than the line is broken inside it, so every line fits the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each run is an offset into the original text, since the replacement kept one character
        // for one.
        lines.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

double WrappedHeight(const QString& text, const QFont& font, double width)
{
    if (text.isEmpty())
        return 0;
    // Three lines at a measured 14.2 each count 15, the rounded line height, making 45; an empty
    // memo adds no height.
    return double(WrappedLines(text, font, width).size()) * ReportTextHeight(font);
}

} // namespace

const QString ReportCjkFace = QStringLiteral("Noto Sans CJK JP");

QFont ReportFace(const QFont& font)
{
    QStringList families = font.families();
    // A font whose last family is already the CJK face comes back as it is, so applying ReportFace
    // twice adds nothing.
    if (!families.isEmpty() && families.constLast() == ReportCjkFace)
        return font;
    // A family the machine has under another name ("Arial") is found through
    // fontconfig only while it stands alone; behind it, the face it resolves
    // to goes first, or the glyphs of every script would come from the CJK face.
    thread_local QHash<QString, QFont> made;
    const QString key = font.key() + u'\n' + families.join(u'\n');
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    // A font without a family list starts from its single family.
    if (families.isEmpty())
        families << font.family();
    // The family actually matched joins after the requested ones unless already among them: a
    // family F that resolves to G becomes F, G, then the CJK face.
    const QString resolved = QFontInfo(font).family();
    if (!families.contains(resolved, Qt::CaseInsensitive))
        families << resolved;
    families << ReportCjkFace;
    QFont face(font);
    face.setFamilies(families);
    // The cache is emptied past 256 entries, so it never grows without bound.
    if (made.size() > 256)
        made.clear();
    made.insert(key, face);
    return face;
}

double ReportTextHeight(const QFont& font)
{
    // Rounded up to whole page units: a measured 14.2 gives 15.
    return std::ceil(QFontMetricsF(ReportFace(font), ReportMeasureDevice()).height());
}

double ReportTextWidth(const QFont& font, const QString& text)
{
    return std::ceil(QFontMetricsF(ReportFace(font), ReportMeasureDevice()).horizontalAdvance(text));
}

QString ReportElidedText(const QFont& font, const QString& text, double width)
{
    // Widths are rounded up as ReportTextWidth rounds them: a text cut to a
    // little less fits for certain.
    const QFontMetricsF metrics(ReportFace(font), ReportMeasureDevice());
    if (std::ceil(metrics.horizontalAdvance(text)) <= width)
        return text;
    // Each pass elides to one unit less until the rounded width fits: for width 100, a cut
    // measuring 100.4 rounds to 101, so 99 is tried next. When nothing fits, the result is empty.
    for (double w = width; w > 0; w -= 1) {
        const QString shown = metrics.elidedText(text, Qt::ElideRight, w);
        if (std::ceil(metrics.horizontalAdvance(shown)) <= width)
            return shown;
    }
    return QString();
}

QString ReportDateTimeText(const QDateTime& time)
{
    // The default locale's short format, so the text follows the application's locale.
    return QLocale().toString(time, QLocale::ShortFormat);
}

TReportLabel& TReportBand::AddLabel(double left, double top, double width, const QString& caption,
                                    const QFont& font)
{
    TReportLabel label;
    label.Left = left;
    label.Top = top;
    label.Width = width;
    label.Caption = caption;
    // The font gets the CJK fallback here, so every label measures and draws with it.
    label.Font = ReportFace(font);
    Labels.push_back(std::move(label));
    // The reference points into Labels and is valid only until another label is added and the
    // vector grows.
    return Labels.back();
}

// ---------------------------------------------------------------- page set-up

QSizeF TReportPageSetup::PageSize() const
{
    QSizeF size(PaperMM.width() * ReportUnits::PerMM, PaperMM.height() * ReportUnits::PerMM);
    // Landscape swaps width and height of the portrait paper.
    return Landscape ? size.transposed() : size;
}

QMarginsF TReportPageSetup::Margins() const
{
    // Margins are kept in the set-up's units and converted to page units only here.
    const double unit = Units == Millimeters ? ReportUnits::PerMM : ReportUnits::PerInch;
    return QMarginsF(LeftMargin * unit, TopMargin * unit, RightMargin * unit, BottomMargin * unit);
}

QSizeF TReportPageSetup::LocaleDefaultPaperMM()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QSizeF(215.9, 279.4)
                                                                               : QSizeF(210, 297);
}

TReport::TReport()
{
    // The four fixed bands start with no height, so one left Enabled but unused takes no room;
    // data bands keep the default height of 20.
    PageHeader.Height = 0;
    TitleBand.Height = 0;
    ColumnHeader.Height = 0;
    PageFooter.Height = 0;
}

QString TReport::RoomError() const
{
    const QSizeF size = Page.PageSize();
    const QMarginsF margins = Page.Margins();
    const double width = size.width() - margins.left() - margins.right();
    // The room a page needs: the smallest row plus the height of every enabled fixed band.
    double needed = RowHeight();
    for (const TReportBand* band : {&PageHeader, &TitleBand, &ColumnHeader, &PageFooter})
        if (band->Enabled)
            needed += band->Height;
    const double height = size.height() - margins.top() - margins.bottom();
    if (width > 0 && height >= needed)
        return QString();
    const bool mm = Page.Units == TReportPageSetup::Millimeters;
    const double unit = mm ? ReportUnits::PerMM : ReportUnits::PerInch;
    const auto measure = [&](double units) {
        // Millimetres are floored to whole ones, inches to hundredths: 1.237 in shows as "1.23
        // in".
        return mm ? QCoreApplication::translate("TReport", "%1 mm").arg(std::floor(units / unit))
                  : QCoreApplication::translate("TReport", "%1 in").arg(std::floor(units / unit * 100) / 100);
    };
    if (width <= 0)
        return QCoreApplication::translate("TReport", "The margins leave no room on the page: the left and right "
                                                      "margins take %1 of the page's width of %2.")
            .arg(measure(margins.left() + margins.right()), measure(size.width()));
    return QCoreApplication::translate("TReport", "The margins leave too little room on the page: the headers and one "
                                                  "row need %1, the top and bottom margins leave %2 of the page's "
                                                  "height of %3.")
        .arg(measure(std::ceil(needed / unit) * unit), measure(std::max(0.0, height)), measure(size.height()));
}

// ---------------------------------------------------------------- layout

TReportLayout::TReportLayout(TReport& report) : FReport(report) {}

void TReportLayout::Start()
{
    FPages.clear();
    FPage.reset();
    FStarted = true;
    FFinished = false;
    FCancelled = false;
    FProgress = 0;
    // A time set before Start is kept; the report gets the same time so its own hooks print what
    // the labels print.
    if (!PrintTime.isValid())
        PrintTime = QDateTime::currentDateTime();
    FReport.PrintTime = PrintTime;
    FKept = nullptr;
    FKeptTexts.clear();
    // Page size and margins are read once a run, so changes to the set-up take effect only at the
    // next Start.
    FPageSize = FReport.Page.PageSize();
    FMargins = FReport.Page.Margins();
    // BeforeReport runs after all state is reset, so it may already adjust bands for this run.
    FReport.BeforeReport();
}

bool TReportLayout::Continue(qint64 budgetMs)
{
    if (!FStarted)
        Start();
    if (FFinished || FCancelled)
        return true;
    QElapsedTimer timer;
    timer.start();
    while (!FCancelled) {
        // No row left: a kept band is placed, and the open page is finished; a report that never
        // printed a band opened no page and yields none.
        if (!FReport.NextRow(*this)) {
            PlaceKept();
            if (FPage)
                FinishPage();
            FFinished = true;
            SetProgress(100);
            return true;
        }
        // The budget is checked after each row, so each call lays out at least one row; a negative
        // budget never stops early.
        if (budgetMs >= 0 && timer.elapsed() >= budgetMs)
            return false;
    }
    // Once cancelled, the page being filled stays in FPage and never reaches FPages.
    return true;
}

const TReportPages& TReportLayout::Run()
{
    Start();
    Continue(-1);
    // Run always restarts through Start, and a cancelled run answers no pages at all.
    if (FCancelled)
        FPages.clear();
    return FPages;
}

TReportPages TReportLayout::TakePages()
{
    TReportPages pages;
    pages.swap(FPages);
    return pages;
}

void TReportLayout::SetProgress(int percent)
{
    // Values are clamped to 0 to 100 and reported only on change: 120 reports 100 once.
    percent = std::clamp(percent, 0, 100);
    if (percent == FProgress)
        return;
    FProgress = percent;
    if (OnProgress)
        OnProgress(percent);
}

QString TReportLayout::LabelText(const TReportLabel& label) const
{
    switch (label.System) {
    // System texts take precedence over OnPrint and Caption; the page number is 0 while no page is
    // open.
    case TSystemText::PageNumber: return QString::number(FPage ? FPage->Number : 0);
    case TSystemText::DateTime: return ReportDateTimeText(PrintTime);
    case TSystemText::ReportTitle: return FReport.Title;
    case TSystemText::None: break;
    }
    return label.OnPrint ? label.OnPrint(label) : label.Caption;
}

double TReportLayout::Prepare(TReportBand& band, std::vector<TPlacedText>& texts)
{
    texts.clear();
    // The band keeps at least its own height; only memos make it taller.
    double height = band.Height;
    for (const TReportLabel& label : band.Labels) {
        if (!label.Visible)
            continue;
        TPlacedText t{&label, LabelText(label), {}};
        // The room from the label's left edge to the right margin.
        const double full = FPageSize.width() - FMargins.left() - FMargins.right() - label.Left;
        // With 500 units of room and Left 100, a Width of -20 gives 380, 0 gives 400, and AutoSize
        // gives the text's rounded width.
        const double width = label.AutoSize ? ReportTextWidth(label.Font, t.Text)
                             : label.Width > 0 ? label.Width
                                               : std::max(0.0, full + label.Width);
        // Without a height a label reaches the band's foot, or is 0 when it starts below it.
        double h = label.Height > 0 ? label.Height : std::max(0.0, band.Height - label.Top);
        if (label.WordWrap)
            h = std::max(h, WrappedHeight(t.Text, label.Font, width));
        else if (label.Elide)
            t.Text = ReportElidedText(label.Font, t.Text, width - ReportCellGap);
        t.Rect = QRectF(label.Left, label.Top, width, h);
        // A memo at Top 2 with 3 lines of 15 grows a 20-unit band to 47.
        height = std::max(height, label.Top + (label.WordWrap ? h : 0.0));
        texts.push_back(std::move(t));
    }
    return height;
}

void TReportLayout::NewPage()
{
    // Opening a page first completes the current one, footer included.
    if (FPage)
        FinishPage();
    FPage = std::make_unique<TReportPage>();
    FPage->Number = int(FPages.size()) + 1;
    FPage->Size = FPageSize;
    FPageHasData = false;
    FY = FMargins.top();
    const double bottom = FPageSize.height() - FMargins.bottom();
    std::vector<TPlacedText> footer;
    // The footer is prepared here only for its height; FinishPage runs its BeforePrint and Prepare
    // again when it places it at FBottom.
    FBottom = bottom - (FReport.PageFooter.Enabled ? Prepare(FReport.PageFooter, footer) : 0.0);
    for (TReportBand* band : {&FReport.PageHeader, &FReport.TitleBand, &FReport.ColumnHeader}) {
        // Headers stack down from the top margin; the title band appears on page 1 only.
        if (band == &FReport.TitleBand && FPage->Number != 1)
            continue;
        PlaceFixedBand(*band, FY);
    }
    FDataTop = FY;
}

void TReportLayout::FinishPage()
{
    // Placed at FBottom rather than FY, so the footer never moves the next free position.
    PlaceFixedBand(FReport.PageFooter, FBottom);
    FPages.push_back(std::move(FPage));
    if (OnPageReady)
        OnPageReady(int(FPages.size()));
}

void TReportLayout::PlaceFixedBand(TReportBand& band, double top)
{
    if (!band.Enabled)
        return;
    if (band.BeforePrint)
        band.BeforePrint(band);
    std::vector<TPlacedText> texts;
    const double height = Prepare(band, texts);
    Place(band, texts, top, height);
    // Only a band placed at the free position advances it: headers stack, the footer does not.
    if (top == FY)
        FY += height;
}

void TReportLayout::PrintBand(TReportBand& band)
{
    if (!band.Enabled)
        return;
    // Reset before the hook runs, so only this print's BeforePrint can force a page break.
    band.ForceNewPage = false;
    if (band.BeforePrint)
        band.BeforePrint(band);
    // BeforePrint may disable the band, which then prints nothing for this row.
    if (!band.Enabled)
        return;
    // The first band opens the first page; a forced break on a page without data would leave an
    // empty page and is skipped.
    if (!FPage || (band.ForceNewPage && FPageHasData))
        NewPage();
    // Texts are asked for once: their hooks may remember what they printed.
    std::vector<TPlacedText> texts;
    const double height = Prepare(band, texts);
    // An earlier kept band is placed first; this one is held with its texts and height and placed
    // with whatever band prints next.
    if (band.KeepWithNext) {
        PlaceKept();
        FKept = &band;
        FKeptTexts = std::move(texts);
        FKeptHeight = height;
        return;
    }
    // A band kept back goes to the next page with this one when the two do
    // not fit here; on a page of their own, this one is split if it must be.
    const double kept = FKept ? FKeptHeight : 0.0;
    // With FY 700, kept 30, height 80 and FBottom 780, the pair needs 810, so both move to a new
    // page; on a page without data they stay and the band is split.
    if (FY + kept + height > FBottom && FPageHasData)
        NewPage();
    PlaceKept();
    // Even on a fresh page the band may not fit; it is then split across pages.
    if (FY + height > FBottom) {
        PlaceSplit(band, texts, height);
    } else {
        Place(band, texts, FY, height);
        FY += height;
    }
    FPageHasData = true;
}

void TReportLayout::PlaceKept()
{
    if (!FKept)
        return;
    if (FY + FKeptHeight > FBottom && FPageHasData)
        NewPage();
    // A band taller than the whole page is cut at its foot.
    const double height = std::clamp(FBottom - FY, 0.0, FKeptHeight);
    Place(*FKept, FKeptTexts, FY, height);
    FY += height;
    FKept = nullptr;
    FKeptTexts.clear();
    FPageHasData = true;
}

void TReportLayout::AddText(const TPlacedText& t, double left, double top, const QRectF& clip)
{
    // A transparent label without text leaves nothing on the page.
    if (t.Text.isEmpty() && t.Label->Transparent)
        return;
    // Band coordinates become page coordinates, clipped to the band; a text clipped away entirely
    // is dropped.
    QRectF rect = t.Rect.translated(left, top).intersected(clip);
    if (rect.isEmpty())
        return;
    // A background is drawn only for an opaque label with a valid colour.
    if (!t.Label->Transparent && t.Label->Background.isValid())
        FPage->Rects.push_back({rect, t.Label->Background, QColor()});
    if (!t.Text.isEmpty())
        FPage->Texts.push_back({rect, t.Text, ReportFace(t.Label->Font), t.Label->Color, TextFlags(*t.Label)});
}

void TReportLayout::Place(const TReportBand& band, const std::vector<TPlacedText>& texts, double top,
                          double height)
{
    const double left = FMargins.left();
    const double width = FPageSize.width() - FMargins.left() - FMargins.right();
    const QRectF area(left, top, width, height);
    // The band's fill spans the printable width, and a band of no height draws none.
    if (band.Color.isValid() && height > 0)
        FPage->Rects.push_back({area, band.Color, QColor()});
    for (const TReportShape& s : band.Shapes) {
        // Shapes are offset like texts but not clipped: a line goes corner to corner, a frame has
        // an outline only.
        const QRectF r = s.Rect.translated(left, top);
        if (s.Line)
            FPage->Lines.push_back({QLineF(r.topLeft(), r.bottomRight()), s.Color, 1});
        else
            FPage->Rects.push_back({r, QColor(), s.Color});
    }
    for (const TReportImage& i : band.Images)
        if (i.Visible && (!i.Image.isNull() || !i.File.isEmpty()))
            FPage->Images.push_back({i.Rect.translated(left, top), i.Image, i.File});
    // Texts may overhang the band's width but never its height.
    const QRectF clip(0, top, FPageSize.width(), height);
    for (const TPlacedText& t : texts)
        AddText(t, left, top, clip);
}

void TReportLayout::PlaceSplit(const TReportBand& band, std::vector<TPlacedText>& texts, double height)
{
    // What fits goes on this page: the band without its memos, then each memo
    // line by line, continued at the top of the following pages.
    std::vector<TPlacedText> memos;
    std::vector<TPlacedText> fixed;
    // Texts are moved out of the caller's vector, which is left holding moved-from entries.
    for (TPlacedText& t : texts)
        (t.Label->WordWrap ? memos : fixed).push_back(std::move(t));
    // The band's fixed part is cut at FBottom when it runs past it.
    const double bandEnd = std::min(FY + height, FBottom);
    const int firstPage = FPage->Number;
    Place(band, fixed, FY, bandEnd - FY);
    const double bandTop = FY;
    for (const TPlacedText& memo : memos) {
        const auto lines = WrappedLines(memo.Text, memo.Label->Font, memo.Rect.width());
        const double lineHeight = std::max(1.0, ReportTextHeight(memo.Label->Font));
        // On the band's first page each memo starts at its own top; after a page break it
        // continues at the top of the data area.
        double y = FPage->Number == firstPage ? bandTop + memo.Rect.top() : FY;
        size_t next = 0;
        while (next < lines.size()) {
            // With FBottom 780, y 700 and line height 15, five lines fit here.
            int fit = int((FBottom - y) / lineHeight);
            // No room here but the page holds something above: move on; at the data area's top at
            // least one line is placed so the loop always advances.
            if (fit <= 0 && y > FDataTop) {  // not one more line here: on to the next page
                NewPage();
                y = FY;
                continue;
            }
            fit = std::max(1, fit);  // a line taller than the page is cut
            const size_t end = std::min(lines.size(), next + size_t(fit));
            const int from = lines[next].first;
            // The part runs from the first line's start to the last line's end; trimming drops the
            // line breaks at its edges.
            const int to = lines[end - 1].first + lines[end - 1].second;
            TPlacedText part{memo.Label, memo.Text.mid(from, to - from).trimmed(),
                             QRectF(memo.Rect.left(), 0, memo.Rect.width(), double(end - next) * lineHeight)};
            // The part is clipped to the room between y and the footer.
            AddText(part, FMargins.left(), y, QRectF(0, y, FPageSize.width(), FBottom - y));
            next = end;
            if (next < lines.size()) {
                NewPage();
                y = FY;
            } else {
                // FY only grows, so the longest memo of the last page decides where the next band
                // starts.
                FY = std::max(FY, y + part.Rect.height());
            }
        }
    }
    // A band that ended on its first page still takes its full height, cut at FBottom.
    if (FPage->Number == firstPage)
        FY = std::max(FY, bandEnd);
}
