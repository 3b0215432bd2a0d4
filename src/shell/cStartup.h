#pragma once
// The life of the process without its windows: the titles, the process-wide
// objects in the order they are made and freed, which collection opens at
// start, and which collection is the demonstration one that is never saved
// over.

#include "Music/cMusicData.h"
#include "Music/cMusicPrefs.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace Startup {

// "Quirlbeckworks Music Almanac": the application title until the main window
// is made, and the caption of every message box (as the About box has it).
QString BaseTitle();
// The base title, a space and the version string: the title the running
// copy bears and the first half of the main window's caption.
QString FullTitle(const QString& version);

// The collection to open at start: the first argument after the program name
// when there is one, else the preferences' current collection.
QString CollectionToOpen(const QStringList& arguments, const QString& currentDatabase);

// Whether fileName is the demonstration collection "demo.<extension>" in the
// data folder. Both sides are compared as cleaned absolute paths, so
// "Data/./demo.mua" and a relative name of the same file match; an empty
// file name never does.
bool IsDemoCollection(const QString& fileName, const QString& dataFolder, const QString& extension);

} // namespace Startup

// The process-wide objects, one of each: the field catalogue, the field
// defaults and the preferences, made in that order (the collection itself
// belongs to the main window, which swaps it on Open). The preferences are
// freed last, so that they are written after everything else of the run.
class TProcessObjects
{
public:
    // storePath: the settings file (the user's when empty).
    explicit TProcessObjects(const QString& storePath = QString());
    ~TProcessObjects();

    TProcessObjects(const TProcessObjects&) = delete;
    TProcessObjects& operator=(const TProcessObjects&) = delete;

    TMusicPrefs& Prefs() { return *FPrefs; }
    TMusicGlobalDataFieldList& Catalogue() { return *FCatalogue; }
    TMusicDefaults& Defaults() { return *FDefaults; }

    // The user's field names and the field defaults from the settings store.
    void ReadUserSettings();
    // The field defaults back to the settings store (at the end of the run).
    void WriteDefaults();

private:
    std::unique_ptr<TMusicGlobalDataFieldList> FCatalogue;
    std::unique_ptr<TMusicDefaults> FDefaults;
    std::unique_ptr<TMusicPrefs> FPrefs;
};
