/*
 * Builds the program's folder paths from XDG_DATA_HOME, the home folder and the executable's
 * folder, each cleaned and ending with '/'.
 */
#include "platform/cPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace Paths {

QString DataRoot()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Quirlbeckworks/MusicAlmanac")) + u'/';
}

QString ProgramFolder()
{
    // Without an application object, the current folder is used in place of the program's.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir::cleanPath(dir) + u'/';
}

QString DocsFolder()
{
    return QDir::cleanPath(ProgramFolder() + QStringLiteral("../share/musicalmanac/Docs")) + u'/';
}

QString TranslationsFolder()
{
    return QDir::cleanPath(ProgramFolder() + QStringLiteral("../share/musicalmanac/translations")) + u'/';
}

bool EnsureDataFolders()
{
    const QString root = DataRoot();
    bool ok = true;
    for (const char* sub : {"Data", "Data/Covers", "Data/Lyrics", "Data/Audio", "CddbLocalCache"})
        ok = QDir().mkpath(root + QLatin1String(sub)) && ok;
    return ok;
}

} // namespace Paths
