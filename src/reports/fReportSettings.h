#pragma once
// What the report settings dialogs share: the "Margins" group, and printing,
// previewing or saving a prepared report with its messages.

#include "engines/cReportEngine.h"

#include <QGroupBox>
#include <functional>

class QPushButton;
class QRadioButton;
class QSpinBox;
class TSettingsStore;

class TMarginsGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TMarginsGroup(QWidget* parent = nullptr);

    QSpinBox* seTop;
    QSpinBox* seLeft;
    QSpinBox* seRight;
    QSpinBox* seBottom;
    QRadioButton* rbMillimeters;
    QRadioButton* rbInches;

    // "UnitsMM" and the four margins of section (each def when missing).
    void Load(const TSettingsStore& store, const QString& section, int def);
    void Save(TSettingsStore& store, const QString& section) const;
    // Units and margins into page: millimetres as they are, tenths of an inch divided by 10.
    void Apply(TReportPageSetup& page) const;
};

// A push button named name that does not take Return from the default button.
QPushButton* ReportButton(QWidget* parent, const char* name, const QString& caption);

// What the user asked of a settings dialog.
enum class TReportAction { Print, Preview, SaveAsPdf };

// Prepares (prepare may raise) and prints, previews or saves report; an error
// is shown with its message. Print needs a printer; the preview and the PDF
// do not. Answers true when the report was printed (the dialog then closes).
bool RunReport(TReportAction action, TReport& report, QWidget* owner, TSettingsStore* store,
               const std::function<void()>& prepare);
