#pragma once
// The report engine: a report is a set of bands (page header, title, column
// header, page footer, and the data bands its rows print) holding positioned
// labels, lines, frames and images. The engine asks the report for data row by
// row; each row prints one or more data bands. TReportLayout lays the report
// out into pages (cReportPage.h) incrementally, so that the first page can be
// shown before the last one is laid out, with progress and cancel.

#include "engines/cReportPage.h"

#include <QDateTime>
#include <QMarginsF>
#include <functional>

enum class TBandKind { PageHeader, Title, ColumnHeader, Detail, Master, SubDetail, Child, PageFooter };

// Texts the engine supplies itself.
enum class TSystemText { None, PageNumber, DateTime, ReportTitle };

struct TReportLabel
{
    double Left = 0;
    double Top = 0;
    double Width = 100;  // 0: to the right margin; less: that much short of it
    double Height = 0;  // 0: to the bottom of the band
    QString Caption;
    QFont Font;
    QColor Color = Qt::black;
    QColor Background;  // shown unless Transparent
    bool Transparent = true;
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool AutoSize = false;  // width follows the text
    bool WordWrap = false;  // a memo: wraps within Width, the band grows with it
    // A column's cell: a text wider than the label ends in an ellipsis and
    // keeps ReportCellGap clear of the label's right edge, so it never runs
    // into the next column.
    bool Elide = false;
    bool Visible = true;
    int Tag = 0;
    TSystemText System = TSystemText::None;
    // Supplies the text when the label prints (instead of Caption).
    std::function<QString(const TReportLabel&)> OnPrint;
};

struct TReportShape
{
    QRectF Rect;          // a frame (Line false) or a line from top-left to bottom-right
    bool Line = false;
    QColor Color = Qt::black;
};

struct TReportImage
{
    QRectF Rect;
    QImage Image;  // or
    QString File;  // a picture file, read when the page is drawn (ReportPicture)
    bool Visible = true;
};

class TReportBand
{
public:
    explicit TReportBand(TBandKind kind = TBandKind::Detail) : Kind(kind) {}

    TBandKind Kind;
    double Height = 20;
    QColor Color;  // fill; invalid for none
    bool Enabled = true;
    std::vector<TReportLabel> Labels;
    std::vector<TReportShape> Shapes;
    std::vector<TReportImage> Images;
    // Called before the band prints; may change texts, colour, or set ForceNewPage.
    std::function<void(TReportBand&)> BeforePrint;
    // Start a new page before this band (only when the page holds data already);
    // reset before every BeforePrint.
    bool ForceNewPage = false;
    // Printed on the same page as the band printed after it (a heading that
    // is never left alone at the foot of a page).
    bool KeepWithNext = false;

    TReportLabel& AddLabel(double left, double top, double width, const QString& caption, const QFont& font);
};

// Paper, orientation and margins.
struct TReportPageSetup
{
    enum TUnits { Millimeters, Inches };

    QSizeF PaperMM{210, 297};  // portrait width and height
    bool Landscape = false;
    TUnits Units = Millimeters;
    double TopMargin = 20, LeftMargin = 20, RightMargin = 20, BottomMargin = 20;  // in Units

    // The size of the page in page units, turned for landscape.
    QSizeF PageSize() const;
    // The margins in page units (left, top, right, bottom).
    QMarginsF Margins() const;
    // The locale's default paper: Letter where the measurement system is US, else A4.
    static QSizeF LocaleDefaultPaperMM();
};

class TReportLayout;

class TReport
{
public:
    TReport();
    virtual ~TReport() = default;
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    QString Title;
    TReportPageSetup Page;
    // The time of printing, set when laying out starts.
    QDateTime PrintTime;
    TReportBand PageHeader{TBandKind::PageHeader};
    TReportBand TitleBand{TBandKind::Title};      // first page only
    TReportBand ColumnHeader{TBandKind::ColumnHeader};
    TReportBand PageFooter{TBandKind::PageFooter};

    // Called once before laying out starts (footer text, counters, remembered values).
    virtual void BeforeReport() {}
    // Prints the bands of the next row through layout; false when no row is left.
    virtual bool NextRow(TReportLayout& layout) = 0;
    // The height of the smallest row the report prints: the page must hold
    // the headers and one such row.
    virtual double RowHeight() const { return 0; }

    // Why the page set-up leaves no room for the headers and one row; empty
    // when it does.
    QString RoomError() const;
};

class TReportLayout
{
public:
    explicit TReportLayout(TReport& report);

    // The time printed by date-and-time labels (set before Start to fix it).
    QDateTime PrintTime;
    // Called when a page is complete (its number), and when progress changes.
    std::function<void(int page)> OnPageReady;
    std::function<void(int percent)> OnProgress;

    // Calls the report's BeforeReport and clears what an earlier run laid out.
    void Start();
    // Lays out rows until the report ends, it is cancelled, or budgetMs have
    // passed (negative: no limit). Answers true when nothing is left to do.
    bool Continue(qint64 budgetMs = -1);
    // Start and Continue to the end; answers the pages (empty when cancelled).
    const TReportPages& Run();
    bool Finished() const { return FFinished; }
    void Cancel() { FCancelled = true; }
    bool Cancelled() const { return FCancelled; }
    int Progress() const { return FProgress; }

    // Complete pages; while laying out, the page being filled is not among them.
    const TReportPages& Pages() const { return FPages; }
    int PageCount() const { return int(FPages.size()); }
    // Hands the complete pages over to the caller.
    TReportPages TakePages();

    // For the report's NextRow:
    void PrintBand(TReportBand& band);
    void SetProgress(int percent);

private:
    struct TPlacedText
    {
        const TReportLabel* Label;
        QString Text;
        QRectF Rect;  // band coordinates
    };

    void NewPage();
    void FinishPage();
    void PlaceFixedBand(TReportBand& band, double top);
    // Resolves the band's label texts into texts and answers the band's height.
    double Prepare(TReportBand& band, std::vector<TPlacedText>& texts);
    void Place(const TReportBand& band, const std::vector<TPlacedText>& texts, double top, double height);
    // Places a band taller than the room on a fresh page: its memos continue
    // on the following pages.
    void PlaceSplit(const TReportBand& band, std::vector<TPlacedText>& texts, double height);
    // Places the band kept back for the band after it, if any.
    void PlaceKept();
    QString LabelText(const TReportLabel& label) const;
    void AddText(const TPlacedText& t, double left, double top, const QRectF& clip);

    TReport& FReport;
    TReportPages FPages;
    std::unique_ptr<TReportPage> FPage;
    QSizeF FPageSize;
    QMarginsF FMargins;
    double FY = 0;           // next free position on the page
    double FDataTop = 0;     // where the data area starts (below the headers)
    double FBottom = 0;      // where the data area ends (above the footer)
    // A band kept back to print on the page of the band after it.
    const TReportBand* FKept = nullptr;
    std::vector<TPlacedText> FKeptTexts;
    double FKeptHeight = 0;
    bool FPageHasData = false;
    bool FStarted = false;
    bool FFinished = false;
    bool FCancelled = false;
    int FProgress = 0;
};

// The face that prints what the report's own faces lack: Chinese, Japanese
// and Korean text (fonts-noto-cjk, which tools/deps.sh installs), in its
// Japanese forms.
extern const QString ReportCjkFace;
// font with ReportCjkFace behind its own families, so that a glyph its faces
// lack is taken from there and not from whatever face the machine offers.
// Labels get it when added; measuring and drawing apply it too.
QFont ReportFace(const QFont& font);
// The height of a line of text in font, in page units.
double ReportTextHeight(const QFont& font);
// The width of text in font, in page units.
double ReportTextWidth(const QFont& font, const QString& text);
// text cut to width with an ellipsis at the end, in font (page units).
QString ReportElidedText(const QFont& font, const QString& text, double width);
// The date and time as date-and-time labels print it.
QString ReportDateTimeText(const QDateTime& time);
// The room an eliding label keeps clear at its right edge, in page units.
inline constexpr double ReportCellGap = 4;
