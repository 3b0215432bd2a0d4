#pragma once
// The settings dialogs of the text and HTML exports: the fields, the
// destination file and the format options, kept in the settings store
// whichever button closes the dialog. Export runs the dialog's export
// process; the dialog closes only when the file was written.

#include "exchange/cExport.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class TSettingsStore;

// What both dialogs share; each export dialog adds its options.
class TfmExportBase : public QDialog
{
    Q_OBJECT
public:
    ~TfmExportBase() override;

    // The field selection dialog (columns, level, caption suffix); true
    // when confirmed. The windows install it; without it Fields is disabled.
    static inline std::function<bool(TColumnFieldRefList&, int, const QString&)> SelectFields;

    TColumnFieldRefList& Columns() { return FColumns; }
    virtual TExport& Process() = 0;
    void done(int result) override;

    QPushButton* btFields = nullptr;
    QListWidget* lbFields = nullptr;
    QLabel* laFileName = nullptr;
    QLineEdit* edFileName = nullptr;
    QPushButton* btBrowse = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;

protected:
    // store may be null: defaults, nothing kept.
    TfmExportBase(std::vector<const TDataItem*> items, int level, TSettingsStore* store, QWidget* owner,
                  const QString& section);

    // The options' own controls go here, between destination and buttons.
    QVBoxLayout* FOptions = nullptr;

    // Reads the settings and fills the controls (called by each dialog's constructor).
    void RestoreSettings();
    virtual void LoadOptions(const TSettingsStore& store) = 0;
    virtual void SaveOptions(TSettingsStore& store) = 0;
    // The options shown copied into the process.
    virtual void ApplyOptions() = 0;
    virtual QString Extension() const = 0;
    virtual QString FieldsSuffix() const = 0;
    virtual QString BrowseTitle() const = 0;
    virtual QString BrowseFilter() const = 0;

private:
    void FillFields();
    void btFieldsClick();
    void btBrowseClick();
    void btOKClick();
    void FileNameLeft();

    std::vector<const TDataItem*> FItems;
    int FLevel;
    TSettingsStore* FStore;
    QString FSection;
    TColumnFieldRefList FColumns;
};

class TfmExportAsciiBase : public TfmExportBase
{
    Q_OBJECT
public:
    TfmExportAsciiBase(std::vector<const TDataItem*> items, int level, TSettingsStore* store, QWidget* owner);

    // Shows the dialog modally over owner; true when an export ran.
    static bool Execute(std::vector<const TDataItem*> items, int level, QWidget* owner, TSettingsStore* store);

    TExport& Process() override { return *FProcess; }

    QGroupBox* rgDelimiter = nullptr;
    QGroupBox* rgTextQualifier = nullptr;
    QCheckBox* ckIncludeFieldNames = nullptr;
    QCheckBox* ckByteOrderMark = nullptr;

protected:
    void LoadOptions(const TSettingsStore& store) override;
    void SaveOptions(TSettingsStore& store) override;
    void ApplyOptions() override;
    QString Extension() const override { return QStringLiteral("txt"); }
    QString FieldsSuffix() const override { return tr("for ASCII Export"); }
    QString BrowseTitle() const override { return tr("Export to ASCII file"); }
    QString BrowseFilter() const override;

private:
    TExportAsciiOptions Options() const;

    std::unique_ptr<TExportAscii> FProcess;
    QList<QRadioButton*> FDelimiters;
    QList<QRadioButton*> FQualifiers;
};

class TfmExportHtmlBase : public TfmExportBase
{
    Q_OBJECT
public:
    TfmExportHtmlBase(std::vector<const TDataItem*> items, int level, TSettingsStore* store, QWidget* owner);

    static bool Execute(std::vector<const TDataItem*> items, int level, QWidget* owner, TSettingsStore* store);

    TExport& Process() override { return *FProcess; }

    QCheckBox* ckBorder = nullptr;

protected:
    void LoadOptions(const TSettingsStore& store) override;
    void SaveOptions(TSettingsStore& store) override;
    void ApplyOptions() override;
    QString Extension() const override { return QStringLiteral("htm"); }
    QString FieldsSuffix() const override { return tr("for HTML Export"); }
    QString BrowseTitle() const override { return tr("Export to HTML"); }
    QString BrowseFilter() const override;

private:
    TExportHtmlOptions Options() const;

    std::unique_ptr<TExportHTML> FProcess;
};
