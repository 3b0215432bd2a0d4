#include "reports/cListReport.h"

#include "platform/cVersion.h"

namespace {
const QString ProductName = QStringLiteral("Quirlbeckworks Music Almanac");
const QString ProductWebAddress = QStringLiteral("https://www.quirlbeckworks.example/music/");
} // namespace

QString ReportFooterText()
{
    return QStringLiteral("This report has been created with %1 %2, %3")
        .arg(ProductName, VersionString(), ProductWebAddress);
}

QFont ReportSmallFont(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    font.setBold(bold);
    return font;
}

void SetPageNumberAndFooter(TReport& report)
{
    const QFont small = ReportSmallFont();
    const double h = ReportTextHeight(small);
    report.Page.PaperMM = TReportPageSetup::LocaleDefaultPaperMM();
    TReportLabel& number = report.PageHeader.AddLabel(0, 0, 0, QString(), small);
    number.System = TSystemText::PageNumber;
    number.Alignment = Qt::AlignRight;
    report.PageHeader.Height = h;
    // The footer text ends where the time of printing begins.
    TReportLabel& footer = report.PageFooter.AddLabel(0, 0, -ReportTextWidth(small, QStringLiteral("00/00/0000 00:00 MM")),
                                                      ReportFooterText(), small);
    footer.Color = Qt::gray;
    TReportLabel& time = report.PageFooter.AddLabel(0, 0, 0, QString(), small);
    time.System = TSystemText::DateTime;
    time.Alignment = Qt::AlignRight;
    time.Color = Qt::gray;
    report.PageFooter.Height = h;
}

void SetMargins(TReportPageSetup& page, bool millimeters, int top, int left, int right, int bottom)
{
    page.Units = millimeters ? TReportPageSetup::Millimeters : TReportPageSetup::Inches;
    const double divisor = millimeters ? 1.0 : 10.0;
    page.TopMargin = top / divisor;
    page.LeftMargin = left / divisor;
    page.RightMargin = right / divisor;
    page.BottomMargin = bottom / divisor;
}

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

void SortByColumnClick(TSortFieldRefList& sortFields, const TDataField* field)
{
    if (sortFields.Count() == 1 && sortFields.Key(0)->Field == field) {
        sortFields.Key(0)->Order = -sortFields.Key(0)->Order;
        return;
    }
    sortFields.FreeAll();
    sortFields.AddKey(field, 1);
}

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
        TReportLabel& data = Detail.AddLabel(x, 0, width, QString(), FDataFont);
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
