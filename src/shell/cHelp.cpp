#include "shell/cHelp.h"

#include "platform/cPaths.h"

namespace Help {

QString ManualPath()
{
    return Paths::DocsFolder() + QStringLiteral("MusicAlmanacManual.htm");
}

QString FaqPath()
{
    return Paths::DocsFolder() + QStringLiteral("MusicAlmanacFAQ.htm");
}

QString NotOpenedMessage(const QString& path)
{
    return QStringLiteral("No web browser could be started to show the help. Open this file in a browser:\n%1").arg(path);
}

} // namespace Help

TAboutTexts AboutTexts(const QString& version)
{
    TAboutTexts t;
    t.Caption = QStringLiteral("About Quirlbeckworks Music Almanac ") + version;
    t.Product = QStringLiteral("Music Almanac");
    t.VersionLine = QStringLiteral("Version ") + version;
    t.Description = QStringLiteral("A catalogue of your music collection: albums, discs and tracks, "
                                   "with the artists, labels and genres they share.");
    t.SupportAddress = QStringLiteral("support@quirlbeckworks.example");
    t.SalesAddress = QStringLiteral("sales@quirlbeckworks.example");
    return t;
}
