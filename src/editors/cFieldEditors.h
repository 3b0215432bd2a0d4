#pragma once
// The logic of the field names dialog (the rows, their sorting and renaming,
// the names handed to the catalogue) and of the field defaults dialog (the
// values its controls show and how they go back into the defaults).

#include "Music/cMusicData.h"

#include <QString>
#include <vector>

// ---------------------------------------------------------------- field names

class TFieldNameRows
{
public:
    struct TRow
    {
        TDataField* Field;
        QString Caption;  // the name the field will have
    };

    // One row per field of the catalogue, captioned with its current name,
    // sorted by caption.
    explicit TFieldNameRows(const TDataFieldList& catalogue);

    const std::vector<TRow>& Rows() const { return FRows; }
    int SortColumn() const { return FSortColumn; }
    int SortOrder() const { return FSortOrder; }

    // A click on a column header: the sort column turns its order round,
    // another column becomes the sort column, ascending. Column 0 sorts by
    // caption, 1 by built-in name, both without regard to case.
    void ClickColumn(int column);
    // Gives row a new name; an empty name is the built-in name. A name that
    // another row shows (ignoring case) is refused with a message, and the
    // row keeps its name. Answers whether the row took the name.
    bool Rename(int row, const QString& name);
    // The rows' names become the fields' user names.
    void Apply() const;

    static QString ExistsMessage(const QString& name);

private:
    void Sort();
    std::vector<TRow> FRows;
    int FSortColumn = 0;
    int FSortOrder = 1;
};

// ---------------------------------------------------------------- field defaults

struct TDefaultsValues
{
    QString Year;
    QString Format;
    bool InCollection = true;
    bool Mono = false;
    int Live = 2;  // 0 no, 1 yes, 2 grayed
    int AD = 3;    // 0 AAD .. 4 N/A
    QString Owner;
    QString Genre;
    bool UseNowAsPurchaseDate = false;
    QString PriceText;
    QString Store;
    int Rating = 70;

    bool operator==(const TDefaultsValues&) const = default;
};

TDefaultsValues LoadDefaultsValues(const TMusicDefaults& defaults);
// Stores the values into defaults. An empty price is 0; a price text that is
// not an amount shows InvalidCurrencyMessage and stores nothing (false).
bool StoreDefaultsValues(const TDefaultsValues& values, TMusicDefaults& defaults);
QString InvalidCurrencyMessage(const QString& text);
