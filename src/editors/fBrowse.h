#pragma once
// The browse window: the items of the explorer's current list one at a
// time as a card of field values. TfmBrowseBase is the generic window;
// TfmBrowse adds the tree of discs and tracks and the cover and notes.

#include "editors/cBrowse.h"

#include <QDialog>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QVBoxLayout;
class TSettingsStore;

class TfmBrowseBase : public QDialog
{
    Q_OBJECT
public:
    // items: the list browsed (not owned); store: the settings, or none.
    TfmBrowseBase(const std::vector<TDataObject*>& items, int level, int position, TSettingsStore* store,
                  QWidget* parent = nullptr);
    ~TfmBrowseBase() override;

    // The field selection dialog for the card (fields, level, caption
    // suffix); true when confirmed. Without it the Fields button is disabled.
    static inline std::function<bool(TColumnFieldRefList&, int, const QString&)> SelectFields;

    // Settings, buttons, card and the current item: what showing does.
    void Prepare();
    int Position() const { return FList.Position(); }
    TColumnFieldRefList& CardColumns() { return FColumns; }
    // Builds the card again from the column list and shows the current item.
    void RebuildCard();
    void done(int result) override;

protected:
    virtual void ShowDetails(TDataItem* /*item*/) {}
    // Home, Page Up, Page Down and End step through the list, also from a value's box.
    bool StepKey(const QKeyEvent& key);
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void RestoreSettings();
    virtual void SaveSettings();

    void UpdateButtons();
    void ShowCurrent();
    void Step(void (TBrowseList::*step)());

    TBrowseList FList;
    int FLevel;
    TSettingsStore* FStore;
    TColumnFieldRefList FColumns;
    std::vector<TCardField> FCard;
    std::vector<QLineEdit*> FBoxes;

    QToolBar* RzToolbar1;
    QToolButton* btFirst;
    QToolButton* btPrior;
    QToolButton* btNext;
    QToolButton* btLast;
    QToolButton* btEditShowFields;
    QToolButton* btClose;
    QSplitter* FMain;      // card and details above, info panel below
    QSplitter* FUpper;     // card, details
    QScrollArea* scBrowse;
    QWidget* FCardWidget = nullptr;
    QWidget* pnInfo;
    QStatusBar* StatusBar;
    QLabel* FStatus;
};

class TfmBrowse : public TfmBrowseBase
{
    Q_OBJECT
public:
    TfmBrowse(const std::vector<TDataObject*>& items, int level, int position, TSettingsStore* store,
              QWidget* parent = nullptr);

    // Shows the window modally over owner; answers the position shown last.
    static int Execute(const std::vector<TDataObject*>& items, int level, QWidget* owner, int position,
                       TSettingsStore* store);

protected:
    void ShowDetails(TDataItem* item) override;
    void RestoreSettings() override;
    void SaveSettings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitCover();

    QWidget* pnDetails;
    QTreeWidget* tvDetails;
    QLabel* imCover;
    QPlainTextEdit* mmComments;
    QImage FCover;
};
