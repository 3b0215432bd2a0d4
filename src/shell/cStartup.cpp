/*
 * Start-up helpers and the owner of the process-wide objects. The title functions build on one
 * another, CollectionToOpen prefers the first command-line argument, and IsDemoCollection compares
 * cleaned absolute paths. TProcessObjects makes the catalogue, defaults and preferences, and
 * registers the defaults with SetMusicDefaults for its whole life.
 */
#include "shell/cStartup.h"

#include <QDir>
#include <QFileInfo>

namespace Startup {

QString BaseTitle()
{
    return QStringLiteral("Quirlbeckworks Music Almanac");
}

QString FullTitle(const QString& version)
{
    return BaseTitle() + u' ' + version;
}

QString CollectionToOpen(const QStringList& arguments, const QString& currentDatabase)
{
    // Index 0 is the program name: {"prog", "b.mua"} gives "b.mua", and {"prog"} gives
    // currentDatabase.
    return arguments.size() > 1 ? arguments.at(1) : currentDatabase;
}

bool IsDemoCollection(const QString& fileName, const QString& dataFolder, const QString& extension)
{
    if (fileName.isEmpty() || dataFolder.isEmpty())
        return false;
    const QString demo = QDir(dataFolder).absoluteFilePath(QStringLiteral("demo.") + extension);
    return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()) == QDir::cleanPath(demo);
}

} // namespace Startup

TProcessObjects::TProcessObjects(const QString& storePath)
    : FCatalogue(std::make_unique<TMusicGlobalDataFieldList>()),
      FDefaults(std::make_unique<TMusicDefaults>()),
      FPrefs(std::make_unique<TMusicPrefs>(storePath))
{
    SetMusicDefaults(FDefaults.get());
}

TProcessObjects::~TProcessObjects()
{
    // The defaults are unregistered before they are reset, so the global pointer never refers to
    // freed defaults.
    SetMusicDefaults(nullptr);
    FDefaults.reset();
    FCatalogue.reset();
    FPrefs.reset();  // writes the preferences
}

void TProcessObjects::ReadUserSettings()
{
    FCatalogue->LoadUserNamesFromStore(FPrefs->Store());
    FDefaults->LoadFromStore(FPrefs->Store());
}

void TProcessObjects::WriteDefaults()
{
    FDefaults->SaveToStore(FPrefs->Store());
}
