/*
 * Names the installed help documents, opens one through xdg-open or the desktop services, and
 * builds the translated texts of the About box.
 */
#include "shell/cHelp.h"

#include "platform/cPaths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Help {

QString ManualPath()
{
    return Paths::DocsFolder() + QStringLiteral("MusicAlmanacManual.htm");
}

QString FaqPath()
{
    return Paths::DocsFolder() + QStringLiteral("MusicAlmanacFAQ.htm");
}

bool OpenDocument(const QString& path, int waitMs)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    // The application owns the process, so one still running when the program ends is deleted with
    // it.
    auto* run = new QProcess(QCoreApplication::instance());
    run->setProgram(opener);
    run->setArguments({QFileInfo(path).absoluteFilePath()});
    run->setStandardOutputFile(QProcess::nullDevice());
    run->setStandardErrorFile(QProcess::nullDevice());
    run->start();
    if (!run->waitForStarted(waitMs)) {
        delete run;
        return false;
    }
    // Finishing within waitMs means the opener gave its verdict: a normal exit with code 0 counts
    // as shown, anything else as failure.
    if (run->waitForFinished(waitMs)) {
        const bool shown = run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0;
        delete run;
        return shown;
    }
    // The opener stays with the browser it started; it goes once it ends.
    QObject::connect(run, &QProcess::finished, run, &QObject::deleteLater);
    return true;
}

QString NotOpenedMessage(const QString& path)
{
    return QCoreApplication::translate("Help", "No web browser could be started to show the help. Open this file "
                                               "in a browser:\n%1")
        .arg(path);
}

} // namespace Help

TAboutTexts AboutTexts(const QString& version)
{
    TAboutTexts t;
    // Every text but the product name and the addresses goes through translate with the "Help"
    // context.
    t.Caption = QCoreApplication::translate("Help", "About Quirlbeckworks Music Almanac %1").arg(version);
    t.Product = QStringLiteral("Music Almanac");
    t.VersionLine = QCoreApplication::translate("Help", "Version %1").arg(version);
    t.Description = QCoreApplication::translate("Help", "A catalogue of your music collection: albums, discs and "
                                                        "tracks, with the artists, labels and genres they share.");
    t.SupportAddress = QStringLiteral("support@quirlbeckworks.example");
    t.SalesAddress = QStringLiteral("sales@quirlbeckworks.example");
    return t;
}
