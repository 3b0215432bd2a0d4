#pragma once
// File > Export To > Pocket Catalogue (Web)...: the destination folder and the
// cover options, kept in the settings store; OK runs the export and closes
// the dialog only when the catalogue was written.

#include "exchange/cWebExport.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TSettingsStore;

class TfmExportWeb : public QDialog
{
    Q_OBJECT
public:
    // store may be null: defaults, nothing kept.
    TfmExportWeb(std::vector<const TAlbum*> albums, const QString& title, TSettingsStore* store, QWidget* owner);

    // Shows the dialog modally over owner; true when a catalogue was written.
    static bool Execute(std::vector<const TAlbum*> albums, const QString& title, QWidget* owner,
                        TSettingsStore* store);

    QLineEdit* edFolder = nullptr;
    QPushButton* btBrowse = nullptr;
    QCheckBox* ckCovers = nullptr;
    QSpinBox* seCoverSize = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;

private:
    TWebExportOptions Options() const;
    void btBrowseClick();
    void btOKClick();

    std::vector<const TAlbum*> FAlbums;
    QString FTitle;
    TSettingsStore* FStore;
};
