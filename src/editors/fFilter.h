#pragma once
// The filter editor: TfmFilterBase holds the buttons and the combination
// settings, TfmFilter adds one control per field on five pages. The dialog
// works on its controls only; the filter changes when OK is pressed.

#include "editors/cFilterEditor.h"

#include <QDialog>
#include <QDoubleSpinBox>
#include <QSpinBox>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TSettingsStore;

// A spin box that may be left blank; blank is -1.
class TBlankSpinBox : public QSpinBox
{
public:
    explicit TBlankSpinBox(QWidget* parent = nullptr);
protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};

class TBlankDoubleSpinBox : public QDoubleSpinBox
{
public:
    explicit TBlankDoubleSpinBox(QWidget* parent = nullptr);
protected:
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};

class TfmFilterBase : public QDialog
{
    Q_OBJECT
public:
    // filter: the filter edited (changed only by OK); store: where the
    // placement is kept, or none.
    TfmFilterBase(TFilterFieldRefList& filter, int level, TSettingsStore* store, QWidget* parent = nullptr);

    // Placement, first page, captions, lookup lists and controls: what
    // showing the dialog does before it appears.
    void Prepare();
    void accept() override;
    void done(int result) override;

protected:
    virtual void SetFieldCaptions() {}
    virtual void FillLookupLists() {}
    // The generic part: combination and case sensitivity.
    virtual void LoadControls(const TFilterFieldRefList& filter);
    virtual void StoreControls(TFilterFieldRefList& filter);
    // Empties the controls (the filter keeps its conditions until OK).
    void ClearAll();

    TFilterFieldRefList& FFilter;
    int FLevel;
    TSettingsStore* FStore;
    QTabWidget* pcFilter;
    QPushButton* btOk;
    QPushButton* btCancel;
    QRadioButton* rbAnd;
    QRadioButton* rbOr;
    QCheckBox* ckCaseSensitive;
    QPushButton* btClearAll;
};

class TfmFilter : public TfmFilterBase
{
    Q_OBJECT
public:
    TfmFilter(TFilterFieldRefList& filter, int level, TSettingsStore* store, QWidget* parent = nullptr);

    // Shows the dialog modally over owner; 1 when confirmed with OK.
    static int Execute(TFilterFieldRefList& filter, QWidget* owner, int level, TSettingsStore* store);

    // The controls' values as they stand.
    TFilterControls Values() const;
    void SetValues(const TFilterControls& values);

protected:
    void SetFieldCaptions() override;
    void FillLookupLists() override;
    void LoadControls(const TFilterFieldRefList& filter) override;
    void StoreControls(TFilterFieldRefList& filter) override;

private:
    struct TControl
    {
        QLabel* Label = nullptr;
        QWidget* First = nullptr;
        QWidget* Second = nullptr;
        QCheckBox* FirstTick = nullptr;   // date pairs
        QCheckBox* SecondTick = nullptr;
    };
    void BuildPages();
    void FitPersonalPage();
    std::vector<TControl> FControls;  // one per entry of MusicFilterControls()
};
