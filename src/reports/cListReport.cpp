/*
 * Provides shared report helpers and the list report. The helpers cover the footer text, the small
 * font, the page number and footer setup, margins, column width measuring and fitting, preview
 * cells and column-click sorting. TrpListBase prints one Detail band per item: NextRow moves
 * FCurrent through FItems, and each Detail label's Tag indexes FColumnFields for DataText. With
 * HideRepeating, DataText compares a sort-field cell with the text remembered from the previous
 * row for that field. FRemembered is therefore reset in BeforeReport and SetSortFields.
 */
#include "reports/cListReport.h"

#include "platform/cVersion.h"

#include <QCoreApplication>
#include <QSet>
#include <limits>

namespace {
// The program name, used in the footer sentence and as the list report's default title.
const QString ProductName = QStringLiteral("Quirlbeckworks Music Almanac");
} // namespace

// With a negative width, the default, the whole sentence returns unmeasured. When it does not fit,
// the address gets the width the sentence takes without it; a 300 width with a 250-wide rest
// leaves 50 for the elided address. If nothing of the address fits, the whole sentence is elided
// instead.
QString ReportFooterText(const QFont& font, double width)
{
    // One sentence, so that a language may put the address where it wants.
    const auto text = [](const QString& address) {
        return QCoreApplication::translate("ReportFooter", "This report has been created with %1 %2, %3")
            .arg(ProductName, VersionString(), address);
    };
    const QString address = ProductWebAddress();
    const QString whole = text(address);
    if (width < 0 || ReportTextWidth(font, whole) <= width)
        return whole;
    // The web address gives way first, then the rest.
    const QString shortened = ReportElidedText(font, address, width - ReportTextWidth(font, text(QString())));
    return shortened.isEmpty() ? ReportElidedText(font, whole, width) : text(shortened);
}

QFont ReportSmallFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    font.setBold(bold);
    return font;
}

// The footer's BeforePrint captures the report by reference and reads its print time and page on
// every page. The room is the width between the margins, less the time text and two cell gaps.
void SetPageNumberAndFooter(TReport& report)
{
    const QFont small = ReportSmallFont();
    const double h = ReportTextHeight(small);
    report.Page.PaperMM = TReportPageSetup::LocaleDefaultPaperMM();
    TReportLabel& number = report.PageHeader.AddLabel(0, 0, 0, QString(), small);
    number.System = TSystemText::PageNumber;
    number.Alignment = Qt::AlignRight;
    report.PageHeader.Height = h;
    // The footer text ends where the time of printing begins, measured as
    // both print when the page is finished.
    TReportLabel& footer = report.PageFooter.AddLabel(0, 0, 0, ReportFooterText(), small);
    footer.Color = Qt::gray;
    TReportLabel& time = report.PageFooter.AddLabel(0, 0, 0, QString(), small);
    time.System = TSystemText::DateTime;
    time.Alignment = Qt::AlignRight;
    time.Color = Qt::gray;
    report.PageFooter.BeforePrint = [&report](TReportBand& band) {
        TReportLabel& text = band.Labels.front();
        const double timeWidth = ReportTextWidth(text.Font, ReportDateTimeText(report.PrintTime)) + 2 * ReportCellGap;
        const QMarginsF margins = report.Page.Margins();
        const double room = report.Page.PageSize().width() - margins.left() - margins.right() - timeWidth;
        text.Width = -timeWidth;
        text.Caption = ReportFooterText(text.Font, room);
    };
    report.PageFooter.Height = h;
}

// In inches the dialog values are tenths, so 5 becomes 0.5. In millimetres, 15 stays 15.
void SetMargins(TReportPageSetup& page, bool millimeters, int top, int left, int right, int bottom)
{
    page.Units = millimeters ? TReportPageSetup::Millimeters : TReportPageSetup::Inches;
    const double divisor = millimeters ? 1.0 : 10.0;
    page.TopMargin = top / divisor;
    page.LeftMargin = left / divisor;
    page.RightMargin = right / divisor;
    page.BottomMargin = bottom / divisor;
}

// Row 0 always shows its text. A later cell is blank only when the field is one of the sort keys
// and the previous row's text for it is the same.
QString ListPreviewCell(const std::vector<TDataItem*>& items, int row, const TDataField& field, bool hideRepeating,
                        const TSortKeys& sortKeys)
{
    const QString text = items.at(size_t(row))->GetValueAsString(field);
    if (!hideRepeating || row == 0)
        return text;
    const bool sortField =
        std::any_of(sortKeys.begin(), sortKeys.end(), [&](const TSortKey& key) { return key.Field == &field; });
    return sortField && items[size_t(row - 1)]->GetValueAsString(field) == text ? QString() : text;
}

// When that field is the sole key, its order is negated, from 1 to -1 or back. Any other state is
// replaced by one ascending key on the field.
void SortByColumnClick(TSortFieldRefList& sortFields, const TDataField* field)
{
    if (sortFields.Count() == 1 && sortFields.Key(0)->Field == field) {
        sortFields.Key(0)->Order = -sortFields.Key(0)->Order;
        return;
    }
    sortFields.FreeAll();
    sortFields.AddKey(field, 1);
}

// Headers are measured underlined, as the column header labels use the underlined data font. A
// column without a field gets just the gap.
std::vector<double> ColumnTextWidths(const std::vector<TDataItem*>& items, const TColumnFieldRefList& columns,
                                     const QFont& font)
{
    QFont underlined(font);
    underlined.setUnderline(true);
    std::vector<double> widths;
    for (int c = 0; c < columns.Count(); ++c) {
        const TDataField* field = columns.Column(c)->Field;
        double widest = field ? ReportTextWidth(underlined, field->GetDisplayName()) : 0.0;
        // Columns repeat their values: each text is measured once.
        QSet<QString> measured;
        for (TDataItem* item : items) {
            if (!field)
                break;
            const QString text = item->GetValueAsString(*field);
            if (!measured.contains(text)) {
                measured.insert(text);
                widest = std::max(widest, ReportTextWidth(font, text));
            }
        }
        widths.push_back(widest + ReportCellGap);
    }
    return widths;
}

// Worked example: wanted widths [50, 100, 200] with a room of 240. Sorted, the first share is
// 240/3 = 80; 50 fits, leaving 190. The next share is 190/2 = 95, and 100 exceeds it, so the cap
// is 95 and the result is 50, 95, 95. When every width fits, the cap stays at the maximum and only
// flooring applies. A negative room counts as 0, which caps every positive width at 0.
std::vector<int> FitColumnWidths(const std::vector<double>& wanted, double room)
{
    std::vector<double> sorted(wanted);
    std::sort(sorted.begin(), sorted.end());
    // The share of the widest columns: what is left of the room once the
    // narrower ones have theirs, divided among them.
    double cap = std::numeric_limits<double>::max();
    double left = std::max(0.0, room);
    for (size_t i = 0; i < sorted.size(); ++i) {
        const double share = left / double(sorted.size() - i);
        if (sorted[i] > share) {
            cap = share;
            break;
        }
        left -= sorted[i];
    }
    std::vector<int> widths;
    for (double w : wanted)
        widths.push_back(int(std::floor(std::min(w, cap))));
    return widths;
}

// The title band's label prints the report title, centred, 8 below the band's top. FRow has
// already been advanced when Detail prints, so the first row (FRow 1) is shaded and the second is
// white.
TrpListBase::TrpListBase()
{
    Title = ProductName;
    SetPageNumberAndFooter(*this);
    TReportLabel& title = TitleBand.AddLabel(0, 8, 0, QString(), ReportSmallFont());
    title.System = TSystemText::ReportTitle;
    title.Alignment = Qt::AlignHCenter;
    SetFonts(ReportSmallFont(), ReportSmallFont());
    Detail.BeforePrint = [this](TReportBand& band) {
        if (RowShading)
            band.Color = FRow % 2 == 1 ? ReportShadeColor : QColor(Qt::white);
    };
}

// Expects one label each in the title band and the page header, placed by the constructor and
// SetPageNumberAndFooter. The title band is the text height plus 16, which leaves 8 above and 8
// below the label. Existing column and data labels take the new fonts, and FDataFont serves labels
// added later.
void TrpListBase::SetFonts(const QFont& titleFont, const QFont& dataFont)
{
    const double titleHeight = ReportTextHeight(titleFont);
    const double dataHeight = ReportTextHeight(dataFont);
    TitleBand.Height = titleHeight + 16;
    TitleBand.Labels[0].Font = titleFont;
    TitleBand.Labels[0].Height = titleHeight;
    PageHeader.Height = dataHeight;
    PageHeader.Labels[0].Font = dataFont;
    ColumnHeader.Height = dataHeight + 16;
    Detail.Height = dataHeight;
    QFont underlined(dataFont);
    underlined.setUnderline(true);
    for (TReportLabel& label : ColumnHeader.Labels)
        label.Font = underlined;
    for (TReportLabel& label : Detail.Labels)
        label.Font = dataFont;
    FDataFont = dataFont;
}

void TrpListBase::RemoveColumnLabels()
{
    ColumnHeader.Labels.clear();
    Detail.Labels.clear();
    FColumnFields.clear();
}

// Columns without a field are skipped, so the tags stay dense. The labels use the data font
// current at the time of the call. Header labels take Detail's height as it is then, and a later
// SetFonts does not change that height.
void TrpListBase::SetColumns(const TColumnFieldRefList& columns)
{
    RemoveColumnLabels();
    QFont underlined(FDataFont);
    underlined.setUnderline(true);
    double x = 0;
    for (int i = 0; i < columns.Count(); ++i) {
        const TColumnField* column = columns.Column(i);
        if (!column->Field)
            continue;
        const double width = std::max(0, column->Width);
        TReportLabel& header = ColumnHeader.AddLabel(x, 0, width, column->Field->GetDisplayName(), underlined);
        header.Height = Detail.Height;
        header.Elide = true;
        TReportLabel& data = Detail.AddLabel(x, 0, width, QString(), FDataFont);
        data.Elide = true;
        data.Tag = int(FColumnFields.size());
        data.OnPrint = [this](const TReportLabel& label) { return DataText(label); };
        FColumnFields.push_back(column->Field);
        x += width;
    }
}

void TrpListBase::SetSortFields(const TSortKeys& keys)
{
    FSortFields.clear();
    for (const TSortKey& key : keys)
        FSortFields.push_back(key.Field);
    FRemembered.assign(FSortFields.size(), QString());
}

// A second run starts again from the first item with nothing remembered. When shading is off, the
// band gets a default-constructed colour.
void TrpListBase::BeforeReport()
{
    FRow = 0;
    FCurrent = nullptr;
    FRemembered.assign(FSortFields.size(), QString());
    Detail.Color = RowShading ? QColor(Qt::white) : QColor();
}

bool TrpListBase::NextRow(TReportLayout& layout)
{
    if (FRow >= FItems.size())
        return false;
    FCurrent = FItems[FRow++];
    layout.SetProgress(int(qint64(FRow) * 100 / qint64(FItems.size())));
    layout.PrintBand(Detail);
    return true;
}

// Only the first sort-field entry for this field is checked. If its remembered text equals this
// row's text, the cell is blank; otherwise the text is remembered for the next row. Fields that
// are not sort fields always show their text.
QString TrpListBase::DataText(const TReportLabel& label)
{
    const TDataField* field = FColumnFields.at(size_t(label.Tag));
    QString text = FCurrent ? FCurrent->GetValueAsString(*field) : QString();
    if (!HideRepeating)
        return text;
    for (size_t i = 0; i < FSortFields.size(); ++i) {
        if (FSortFields[i] != field)
            continue;
        if (FRemembered[i] == text)
            return QString();
        FRemembered[i] = text;
        break;
    }
    return text;
}
