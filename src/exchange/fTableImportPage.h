#pragma once
// The import dialog's page for spreadsheets and text tables: the sheet, the
// delimiter, whether the first row names the columns, one choice per column
// naming the field it goes to, one row one album or one track, the date
// order and the rating scale, over the first rows of the table.
//
// The columns' fields are guessed, or taken as they were chosen the last
// time a table with the same column names was imported (remembered when the
// page stores its options).

#include "exchange/cTableImport.h"
#include "exchange/fImportPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QTableWidget;
class QWidget;
class TSettingsStore;

class TTableImportPage : public TImportPage
{
    Q_OBJECT
public:
    explicit TTableImportPage(QWidget* parent = nullptr);

    bool Load(const QString& fileName, const Import::TImportOptions& options, QString& error) override;
    void Store(Import::TImportOptions& options) const override;
    // Remembers the columns' fields for the column names of the file.
    void Imported(const Import::TImportOptions& options) override;

    // Where the columns are remembered (the user's settings by default; null: nowhere).
    void SetSettingsStore(TSettingsStore* store) { FStore = store; }

    static constexpr int PreviewRows = 20;

    QComboBox* cbSheet = nullptr;
    QComboBox* cbDelimiter = nullptr;
    QCheckBox* chHeader = nullptr;
    QComboBox* cbRows = nullptr;
    QComboBox* cbDateOrder = nullptr;
    QComboBox* cbRatingScale = nullptr;
    QScrollArea* sbColumns = nullptr;
    QTableWidget* tvPreview = nullptr;
    QLabel* lbColumns = nullptr;

    // The column choices, in column order (objectNames cbColumn1, cbColumn2 ...).
    QList<QComboBox*> ColumnChoices() const { return FColumnChoices; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the table again (sheet, delimiter or header changed) and shows it.
    bool Reload(QString& error);
    void ShowTable(const QList<int>& fields);
    QList<int> ChosenFields() const;

    QString FFileName;
    Table::TTable FTable;
    Import::TImportOptions FOptions;
    TSettingsStore* FStore = nullptr;
    QWidget* FColumnsPanel = nullptr;
    QList<QComboBox*> FColumnChoices;
    bool FLoading = false;
};

std::unique_ptr<TImportPage> MakeTableImportPage(QWidget* parent);
