#pragma once
// What the disc-database windows share: the read-only record panels, the
// settings store of the preferences, the column widths of their lists and the
// message shown when the client could not be started.

#include <QSize>
#include <QString>

class QGroupBox;
class QLabel;
class QTreeView;
class QWidget;
class TSettingsStore;

namespace CddbWindow {
QString NotInitializedText();
// The store of the program's preferences, or nullptr.
TSettingsStore* Store();
// A sunken panel that shows plain text (texts from the network are never markup).
QLabel* Panel(QWidget* parent, const QString& name);

// The groups "Title" and "Artist" of a record with their panels.
struct TRecordPanels
{
    QLabel *&Title, *&TitleSort, *&TitleThe, *&ArtistName, *&ArtistLastName, *&ArtistFirstName, *&ArtistThe;
};
std::pair<QGroupBox*, QGroupBox*> RecordGroups(QWidget* parent, const TRecordPanels& panels);

// Puts window where it was last time, or centred over owner the first time.
void Place(QWidget* window, const QWidget* owner);
// Gives window, once its controls are in place, the designed minimum size,
// or what its layout needs in the desktop's font when that is more, so no
// caption is ever cut.
void FitMinimumSize(QWidget* window, QSize designed);
// After the panels of window got their texts: each panel as wide as its text
// (a very long one is cut, its tip shows it whole), the window grown to
// match when it must.
void FitPanels(QWidget* window, QSize designed);

// Column widths "Col%dWidth" of section.
void RestoreColumns(QTreeView* view, const TSettingsStore& store, const QString& section, const int* designWidths,
                    int count);
void SaveColumns(const QTreeView* view, TSettingsStore& store, const QString& section, int count);
} // namespace CddbWindow
