// The source folders' includes point down only: the model and the shell
// never reach up into the windows, and no window below the explorer needs
// the main window's header (the image lists live in the shell).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString SourceRoot = QDir::cleanPath(QStringLiteral(ALMANAC_TEST_DATA "/../../src"));

struct TInclude
{
    QString File;    // relative to src/
    QString Header;  // as written between the quotes
};

std::vector<TInclude> ProjectIncludes()
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    std::vector<TInclude> result;
    QDirIterator it(SourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();)
            result.push_back({QDir(SourceRoot).relativeFilePath(path), m.next().captured(1)});
    }
    return result;
}

QString FolderOf(const QString& path)
{
    return path.section(u'/', 0, 0);
}

} // namespace

TEST(Layers, IncludesPointDownOnly)
{
    const std::vector<TInclude> includes = ProjectIncludes();
    ASSERT_GT(includes.size(), 100u) << SourceRoot.toStdString();
    const QStringList lower{"platform", "Shared", "Music", "shell"};
    for (const TInclude& i : includes) {
        const QString from = FolderOf(i.File);
        const QString to = FolderOf(i.Header);
        if (lower.contains(from) && i.Header.contains(u'/')) {
            EXPECT_TRUE(lower.contains(to) && lower.indexOf(to) <= lower.indexOf(from))
                << i.File.toStdString() << " includes " << i.Header.toStdString();
        }
        if (i.Header == QLatin1String("explorer/fMainBase.h") || i.Header == QLatin1String("explorer/fMain.h")) {
            EXPECT_TRUE(from == QLatin1String("explorer") || from == QLatin1String("app"))
                << i.File.toStdString() << " includes the main window's header";
        }
    }
}
