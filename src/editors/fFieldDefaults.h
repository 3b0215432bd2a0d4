#pragma once
// The field defaults dialog: the values every new album receives.
// TfmFieldDefaultsBase holds the buttons and the hooks; TfmFieldDefaults,
// the music dialog, edits the music defaults.

#include "editors/cFieldEditors.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TSettingsStore;

class TfmFieldDefaultsBase : public QDialog
{
    Q_OBJECT
public:
    // store: where the placement and, on OK, the defaults are kept, or none.
    TfmFieldDefaultsBase(TSettingsStore* store, QWidget* parent = nullptr);

    // What showing the dialog does: placement, drop-downs, captions, values.
    void Prepare();
    void accept() override;
    void done(int result) override;

protected:
    virtual void FillLists() {}
    virtual void SetCaptions() {}
    virtual void LoadValues() {}
    // False keeps the dialog open.
    virtual bool StoreValues() { return true; }

    TSettingsStore* FStore;
    QPushButton* btOk;
    QPushButton* btCancel;
};

class TfmFieldDefaults : public TfmFieldDefaultsBase
{
    Q_OBJECT
public:
    // root: the collection whose lookup lists fill the drop-downs, or none.
    TfmFieldDefaults(TMusicDefaults& defaults, const TRootItem* root, TSettingsStore* store,
                     QWidget* parent = nullptr);

    // Shows the dialog modally over owner; true when closed with OK.
    static bool Execute(QWidget* owner, TMusicDefaults& defaults, const TRootItem* root, TSettingsStore* store);

    TDefaultsValues Values() const;
    void SetValues(const TDefaultsValues& values);

protected:
    void FillLists() override;
    void SetCaptions() override;
    void LoadValues() override;
    bool StoreValues() override;

private:
    TMusicDefaults& FDefaults;
    const TRootItem* FRoot;
    QLabel* laYear;
    QLineEdit* edYear;
    QLabel* laFormat;
    QComboBox* cbFormat;
    QGroupBox* rgInCollection;
    QButtonGroup* FInCollection;
    QCheckBox* ckMono;
    QCheckBox* ckLive;
    QGroupBox* rgAD;
    QButtonGroup* FAD;
    QLabel* laOwner;
    QComboBox* cbOwner;
    QLabel* laGenre;
    QComboBox* cbGenre;
    QGroupBox* gbPurchase;
    QLabel* laPurchaseDate;
    QCheckBox* ckUseNowAsPurchaseDate;
    QLabel* laPrice;
    QLineEdit* edPrice;
    QLabel* laStore;
    QComboBox* cbStore;
    QLabel* laRating;
    QSlider* tbRating;
    QLabel* pnRating;
    int FLoadedRating = 70;  // -1 (not rated) stays so while the bar is not moved
};
