// musicalmanac-cli: the collection from the command line.

#include "platform/cVersion.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String("--version")) {
        out << "musicalmanac-cli " << VersionString() << Qt::endl;
        return 0;
    }
    out << "usage: musicalmanac-cli --version" << Qt::endl;
    return args.size() > 1 ? 1 : 0;
}
