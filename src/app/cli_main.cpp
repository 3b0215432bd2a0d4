// musicalmanac-cli: the collection from the command line.

#include "shell/cCommandLine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    // Reports and chart images lay out text in fonts, which takes the GUI
    // application; it runs offscreen, so no display is needed.
    bool fonts = argc > 1 && std::strcmp(argv[1], "report") == 0;
    const bool stats = argc > 1 && std::strcmp(argv[1], "stats") == 0;
    for (int i = 2; stats && i < argc; ++i)
        fonts = fonts || std::strncmp(argv[i], "--png", 5) == 0 || std::strncmp(argv[i], "--svg", 5) == 0;
    if (fonts)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app =
        fonts ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("musicalmanac-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return RunCommandLine(app->arguments().mid(1), out, err);
}
