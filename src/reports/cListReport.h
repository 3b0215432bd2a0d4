#pragma once
// The list report: one row per album or track, one column per chosen field,
// with a title on the first page, page numbers and a footer. Lays out on the
// report engine; the settings dialog and the command line build it the same way.

#include "Shared/cData.h"
#include "engines/cReportEngine.h"

// "This report has been created with %s %s, %s" filled with the program's
// name, version and web address; with a width, the web address is cut with
// an ellipsis as far as the text must be to fit it in font.
QString ReportFooterText(const QFont& font = QFont(), double width = -1);
// The font of the footer and the page number: Arial 8 point.
QFont ReportSmallFont(bool bold = false);
// The paper of the locale, the page number at the top right of every page
// and the footer with the program's name and the time of printing.
void SetPageNumberAndFooter(TReport& report);
// The margins as the settings dialogs give them: millimetres as they are,
// or tenths of an inch.
void SetMargins(TReportPageSetup& page, bool millimeters, int top, int left, int right, int bottom);
// Silver: the shading of every other row.
inline const QColor ReportShadeColor(192, 192, 192);

// The settings dialog's list shows the rows as they print: with hideRepeating,
// a cell of a sort field after the first row is empty when its text equals
// the previous row's text of that column.
QString ListPreviewCell(const std::vector<TDataItem*>& items, int row, const TDataField& field, bool hideRepeating,
                        const TSortKeys& sortKeys);
// A click on the column of field: the only sort key on that field turns
// round; otherwise the sort becomes that field, ascending.
void SortByColumnClick(TSortFieldRefList& sortFields, const TDataField* field);

// The width each column needs to show its widest text whole, header
// included, in font (page units, with the gap eliding cells keep).
std::vector<double> ColumnTextWidths(const std::vector<TDataItem*>& items, const TColumnFieldRefList& columns,
                                     const QFont& font);
// The wanted widths reduced until together they take no more than room: the
// widest give way first, down to one width they share; widths that fit stay.
std::vector<int> FitColumnWidths(const std::vector<double>& wanted, double room);

class TrpListBase : public TReport
{
public:
    TrpListBase();

    bool RowShading = false;
    bool HideRepeating = false;

    // Rebuilds the column labels: the header labels and the data labels, side
    // by side in the given widths.
    void SetColumns(const TColumnFieldRefList& columns);
    void RemoveColumnLabels();
    // The sort fields; the remembered texts start empty, one per field.
    void SetSortFields(const TSortKeys& keys);
    void SetItems(std::vector<TDataItem*> items) { FItems = std::move(items); }
    // Band fonts and heights from the title font and the list font.
    void SetFonts(const QFont& titleFont, const QFont& dataFont);

    TReportBand Detail{TBandKind::Detail};

    void BeforeReport() override;
    bool NextRow(TReportLayout& layout) override;
    double RowHeight() const override { return Detail.Height; }

private:
    QString DataText(const TReportLabel& label);

    std::vector<TDataItem*> FItems;
    std::vector<const TDataField*> FColumnFields;  // by label tag
    std::vector<const TDataField*> FSortFields;
    std::vector<QString> FRemembered;              // one per sort field
    QFont FDataFont;
    TDataItem* FCurrent = nullptr;
    size_t FRow = 0;
};
