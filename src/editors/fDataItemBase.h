#pragma once
// TfmDataItemBase: the frame of every item editor. It holds the OK/Cancel
// panel and the page control, takes the backup copy of the item and tells
// from it whether anything changed, asks before Cancel throws changes away,
// and gives its descendants the lookup drop-downs with their "..." buttons
// and the cover picture display. Descendants fill the pages and override
// the hooks, which run in this order when the dialog is shown:
// RestoreSettings, SetFieldCaptions, FillLookupLists, LoadControls,
// UpdateCaption.

#include "editors/cCoverPicture.h"
#include "editors/cItemEditing.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

class TfmDataItemBase : public QDialog
{
    Q_OBJECT

public:
    explicit TfmDataItemBase(QWidget* owner);
    ~TfmDataItemBase() override;

    // Opens the frame itself on item (none allowed) in mode (1 edit, else
    // add); true when committed. Each editor class has its own Execute.
    static bool Execute(QWidget* owner, TDataItem* item, int mode);

    // Closes the dialog, however it is closed, after saving its settings.
    void done(int result) override;

    // The lookup item editor behind the "..." buttons: owner, entry,
    // caption, the entry's list; true for OK. Without one the buttons stay
    // disabled.
    static inline std::function<bool(QWidget* owner, TLookupItem& entry, const QString& caption, TLookupList& list)>
        LookupItemEditor;
    // The "Tip" dialog: answers whether it was closed with OK and sets
    // dontShowAgain to its check box. Replaceable for the tests.
    static std::function<bool(QWidget* owner, bool& dontShowAgain)> ShowLookupTip;

    TDataItem* Item() const { return FItem; }
    int Mode() const { return FMode; }
    bool EditMode() const { return FMode == 1; }
    const TItemBackup& Backup() const { return FBackup; }
    // A lookup entry of the item was renamed elsewhere (another editor's "...").
    void NoteLookupRenamed() { FBackup.NoteLookupRenamed(); }

    // The lookup drop-downs.
    static void FillLookupCombo(QComboBox* combo, TLookupList* list);
    static void SelectLookupItem(QComboBox* combo, TLookupItem* entry);
    static TLookupChoice LookupChoice(const QComboBox* combo);
    static TLookupItem* GetLookupItem(QComboBox* combo, TLookupList* list);
    // The "..." button of combo: edits the drop-down's entry, or adds one.
    void EditLookupItem(QComboBox* combo, int fieldID);

    // The collection the item belongs to (lookup lists).
    virtual TRootItem* Root() const;

    // Controls, by their object names.
    QTabWidget* PageControl = nullptr;
    QWidget* pnButtons = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

protected:
    // Runs an editor of class T (a descendant) modally; freed on every path.
    template <class T>
    static bool Run(QWidget* owner, TDataItem* item, int mode)
    {
        T dialog(owner);
        dialog.SetItem(item, mode);
        return dialog.exec() == QDialog::Accepted;
    }
    void SetItem(TDataItem* item, int mode);
    // Puts another item under edit with a fresh backup (an editor that picks
    // its own item, or steps from item to item).
    void TakeItem(TDataItem* item);
    // Puts item in the shape the editor shows before the backup is taken
    // (the album editor gives an album without discs its empty disc).
    virtual void PrepareItem(TDataItem*) {}

    virtual void RestoreSettings();
    virtual void SaveSettings();
    // Captions the labels, check boxes and groups of FCaptioned with their fields' names.
    virtual void SetFieldCaptions();
    // Fills the drop-downs of FLookups from the collection's lookup lists.
    virtual void FillLookupLists();
    virtual void LoadControls(TDataItem*) {}
    // Moves the controls' values into item; false (nothing stored) when a
    // value cannot be read back. Shows nothing.
    virtual bool StoreControls(TDataItem*) { return true; }
    // Tells the user why StoreControls failed on OK and points at the control.
    virtual void ReportStoreFailure() {}
    // Runs once OK has stored a changed item, before the dialog closes.
    virtual void CommitControls(TDataItem*) {}
    virtual void UpdateCaption();
    // The show sequence: the hooks above in their order, then the first page.
    virtual void FormShow();

    // OK's first half: stores the controls and tells whether that is a
    // commit (an edit that changed nothing is none); no value when the
    // controls could not be stored (reported, the dialog stays open).
    std::optional<bool> StoreForCommit();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Widgets for the descendants' pages.
    QComboBox* NewLookupCombo(const QString& name);
    QToolButton* NewLookupButton(const QString& name, QComboBox* combo, int fieldID);
    // A new page of the page control, named name, with its tab captioned caption.
    QWidget* NewPage(const QString& name, const QString& caption);
    // Gives the page another caption (a field's own name), with its Alt letter.
    void SetPageCaption(QWidget* page, const QString& caption);
    // A page's grid: captions in column 0, controls stretching in column 1.
    static QGridLayout* NewGrid(QWidget* page);
    static QLineEdit* NewEdit(const QString& name);
    // The caption of buddy, named after field fieldID (captioned when fieldID > 0).
    QLabel* FieldLabel(const QString& name, int fieldID, QWidget* buddy);
    // A check box captioned with field fieldID.
    QCheckBox* NewFieldCheck(const QString& name, int fieldID);
    // A row of grid: the caption ("la" and the name without its prefix) and
    // an edit box over the two control columns.
    QLineEdit* AddEdit(QGridLayout* grid, int row, const QString& name, int fieldID);
    // A row of grid: the caption, a lookup drop-down of field fieldID and its
    // "..." button (none for an empty buttonName: the drop-down spans both columns).
    QComboBox* AddLookup(QGridLayout* grid, int row, const QString& comboName, const QString& buttonName,
                         int fieldID);
    // The rating slider (0 to 100) and the pane that shows its value.
    void NewRating(QSlider*& slider, QLabel*& pane);
    // The field of the catalogue with that identifier, if any.
    static const TDataField* FieldOf(int id);

    struct TLookupControl
    {
        QComboBox* Combo;
        int FieldID;
    };
    std::vector<TLookupControl> FLookups;                 // the lookup drop-downs and their fields
    std::vector<std::pair<QWidget*, int>> FCaptioned;     // labels, check boxes, groups and their fields

    // The cover picture: loads fileName (a full name) into image, with the
    // size text in sizeBox, the thumbnail in thumbnail and Copy enabled
    // while there is a picture; fits it into panel.
    const CoverPicture::TLoaded& LoadPicture(const QString& fileName, QLabel* image, bool stretch, QWidget* panel,
                                             QAbstractButton* copy, QLabel* sizeBox, QLabel* thumbnail);
    void FitPicture(QLabel* image, bool stretch, QWidget* panel);
    const CoverPicture::TLoaded& Picture() const { return FPicture; }

protected slots:
    virtual void btOkClick();
    virtual void btCancelClick();

private:
    QString PageCaption(const QString& caption, const QWidget* page) const;
    TDataItem* FItem = nullptr;
    TItemBackup FBackup;
    int FMode = 0;
    bool FShown = false;
    CoverPicture::TLoaded FPicture;
};

// The "Tip" shown before the first "..." on an empty lookup drop-down.
class TfmShowHint : public QDialog
{
    Q_OBJECT

public:
    explicit TfmShowHint(QWidget* owner);
    QCheckBox* ckDontShowAgain = nullptr;
};
