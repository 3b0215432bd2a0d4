// musicalmanac: the catalogue's windows.

#include "platform/cVersion.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Music Almanac"));
    QApplication::setApplicationVersion(VersionString());
    QApplication::setOrganizationName(QStringLiteral("Quirlbeckworks"));

    QMainWindow window;
    window.setObjectName(QStringLiteral("fmMain"));
    window.setWindowTitle(QStringLiteral("Music Almanac ") + VersionString());
    auto* label = new QLabel(QStringLiteral("Music Almanac"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
