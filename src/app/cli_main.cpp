// musicalmanac-cli: the collection from the command line.

#include "shell/cCommandLine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    // Reports lay out text in fonts, which takes the GUI application; it runs
    // offscreen, so no display is needed.
    const bool fonts = argc > 1 && std::strcmp(argv[1], "report") == 0;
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
