// musicalmanac: the catalogue's windows. The life of the process: the check
// for a running copy, the process-wide objects, the splash window, the main
// window on the collection to open, and what is written when the run ends.
// Set QT_LOGGING_RULES="almanac.startup.info=true" to follow it on stderr.

#include "explorer/fMain.h"
#include "platform/cLanguage.h"
#include "platform/cPaths.h"
#include "platform/cVersion.h"
#include "platform/fUserInterface.h"
#include "shell/cInstanceChecker.h"
#include "shell/cStartup.h"
#include "shell/fProcess.h"
#include "shell/fSplash.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStartup, "almanac.startup", QtWarningMsg)

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Music Almanac"));
    QApplication::setApplicationVersion(VersionString());
    QApplication::setOrganizationName(QStringLiteral("Quirlbeckworks"));
    TQtUserInterface::SetTitle(Startup::BaseTitle());
    QApplication::setDesktopFileName(QStringLiteral("musicalmanac"));

    // --help and --version print and end, before anything else happens.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Catalogues a music collection."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("collection"), QStringLiteral("The collection file to open."),
                                 QStringLiteral("[collection]"));
    parser.parse(QApplication::arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    // Before any window or file: a running copy takes over this command line.
    TInstanceChecker instance;
    if (!instance.IsFirstInstance()) {
        const bool handedOver = instance.ActivateFirstInstance(QApplication::arguments(), QDir::currentPath());
        qCInfo(lcStartup) << (handedOver ? "handed over to the running copy" : "the running copy did not answer");
        return handedOver ? 0 : 1;
    }
    qCInfo(lcStartup) << "first copy, listening on" << instance.SocketPath();

    // A copy started while this one starts up is answered at once; its
    // command line waits here until the main window exists.
    QList<QStringList> early;
    auto earlyConnection = QObject::connect(&instance, &TInstanceChecker::CommandLineReceived,
                                            [&early](const QStringList& arguments) { early << arguments; });

    TProcessObjects objects;
    // The language of the windows and Qt's dialogs, before the first window:
    // the one chosen in the preferences, else the desktop's (LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG). Dates and numbers follow it; what the
    // collection file stores does not.
    const QString chosen = objects.Prefs().Language;
    const Language::TTranslators translators(Language::Choose(chosen, QLocale::system().uiLanguages()),
                                             Language::LocaleFor(chosen), Paths::TranslationsFolder());
    qCInfo(lcStartup) << "language" << QLocale().name() << "program translation" << translators.ProgramLoaded()
                      << "Qt translation" << translators.QtLoaded();
    TQtUserInterface ui;
    TScopedUserInterface scopedUi(ui);
    TfmProcess::InstallViewFactory();

    const QString fullTitle = Startup::FullTitle(VersionString());
    TfmSplash splash(VersionString());
    splash.ShowNow();

    TQtUserInterface::SetTitle(fullTitle);
    Paths::EnsureDataFolders();
    objects.ReadUserSettings();
    auto window = std::make_unique<TfmMain>(objects.Prefs().Store());
    window->View().AppTitle = fullTitle;
    // A message of the start (a damaged or missing collection) shows above
    // everything: the splash goes first.
    TQtUserInterface::BeforeMessage = [&splash] { splash.close(); };
    window->OpenAtStart(QApplication::arguments(), objects.Prefs().CurrentDatabase);
    window->OpenView();
    qCInfo(lcStartup).noquote() << "opened" << window->Root()->FileName;
    const auto handOver = [w = window.get()](const QStringList& arguments) {
        qCInfo(lcStartup).noquote() << "command line from another copy:" << arguments.join(u' ');
        w->CommandLineReceived(arguments);
        qCInfo(lcStartup).noquote() << "opened" << w->Root()->FileName;
    };
    QObject::disconnect(earlyConnection);
    QObject::connect(&instance, &TInstanceChecker::CommandLineReceived, window.get(), handOver);

    TQtUserInterface::BeforeMessage = nullptr;
    splash.close();
    window->show();
    for (const QStringList& arguments : std::as_const(early))
        handOver(arguments);
    const int code = QApplication::exec();

    // The window has closed (collection saved, view settings written, file
    // type registered); the defaults go next and the preferences last.
    window.reset();
    objects.WriteDefaults();
    return code;
}
