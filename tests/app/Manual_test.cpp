// The user's manual against the program: the command-line table holds a row
// for every command that musicalmanac-cli --help lists, with every option the
// command takes, and no row for a command the program lacks; the manual's and
// the FAQ's links and pictures reach their targets.

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

const QString DocsFolder = QDir::cleanPath(QStringLiteral(ALMANAC_TEST_DATA "/../../docs"));
const QString ManualName = QStringLiteral("MusicAlmanacManual.htm");

QString ReadDoc(const QString& name)
{
    return QString::fromUtf8(ReadAll(DocsFolder + u'/' + name));
}

// Each command of --help with the options of its usage line. The help lists
// "  NAME ARGS..." (two blanks before it), each followed by its summary
// (six blanks before it).
std::map<QString, QStringList> HelpCommands()
{
    const TCliRun help = Cli({QStringLiteral("--help")});
    EXPECT_EQ(help.Code, 0) << help.Err.toStdString();
    static const QRegularExpression usage(QStringLiteral("^  (\\S+)(.*)$"));
    static const QRegularExpression summary(QStringLiteral("^      \\S"));
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    std::map<QString, QStringList> commands;
    int summaries = 0;
    for (const QString& line : help.Out.split(u'\n')) {
        summaries += summary.match(line).hasMatch() ? 1 : 0;
        const QRegularExpressionMatch m = usage.match(line);
        if (!m.hasMatch())
            continue;
        QStringList& options = commands[m.captured(1)];
        for (auto it = option.globalMatch(m.captured(2)); it.hasNext();)
            options << it.next().captured();
    }
    // Read right only when every summary belongs to a usage line read.
    EXPECT_EQ(int(commands.size()), summaries) << help.Out.toStdString();
    return commands;
}

// The rows of the command table in the manual's command-line section, by
// the command that opens their first cell ("<tr><td><code>NAME ...</tr>").
std::map<QString, QString> ManualCommandRows()
{
    const QString manual = ReadDoc(ManualName);
    const qsizetype from = manual.indexOf(QStringLiteral("<h2 id=\"cli\">"));
    EXPECT_GE(from, 0) << "the manual has no section with the id \"cli\"";
    const QString section = manual.mid(from, manual.indexOf(QStringLiteral("<h2"), from + 1) - from);
    static const QRegularExpression row(QStringLiteral("<tr><td><code>([a-z][a-z0-9-]*)[ <](.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    std::map<QString, QString> rows;
    for (auto it = row.globalMatch(section); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rows[m.captured(1)] = m.captured(0);
    }
    return rows;
}

} // namespace

TEST(Manual, CommandTableHasEveryCommandOfTheHelpWithItsOptions)
{
    const std::map<QString, QStringList> commands = HelpCommands();
    ASSERT_FALSE(commands.empty());
    const std::map<QString, QString> rows = ManualCommandRows();
    for (const auto& [name, options] : commands) {
        const auto row = rows.find(name);
        if (row == rows.end()) {
            ADD_FAILURE() << "the manual's command table has no row for \"" << name.toStdString() << '"';
            continue;
        }
        for (const QString& option : options) {
            const QRegularExpression named(QRegularExpression::escape(option) + QStringLiteral("(?![a-z-])"));
            EXPECT_TRUE(named.match(row->second).hasMatch())
                << "the manual's row for " << name.toStdString() << " does not name " << option.toStdString();
        }
    }
    for (const auto& [name, row] : rows)
        EXPECT_TRUE(commands.count(name)) << "the manual names the command \"" << name.toStdString()
                                          << "\", which --help does not list";
}

TEST(Manual, LinksAndPicturesOfTheManualAndFaqReachTheirTargets)
{
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    static const QRegularExpression link(QStringLiteral("\\b(href|src)=\"([^\"]*)\""));
    std::map<QString, std::set<QString>> ids;
    for (const QString& doc : {ManualName, QStringLiteral("MusicAlmanacFAQ.htm")})
        for (auto it = id.globalMatch(ReadDoc(doc)); it.hasNext();)
            ids[doc].insert(it.next().captured(1));
    for (const auto& [doc, own] : ids) {
        for (auto it = link.globalMatch(ReadDoc(doc)); it.hasNext();) {
            const QString target = it.next().captured(2);
            if (target.contains(QStringLiteral("://")))
                continue;  // a web page
            const QString file = target.section(u'#', 0, 0);
            const QString anchor = target.section(u'#', 1);
            const QString targetDoc = file.isEmpty() ? doc : file;
            EXPECT_TRUE(QFileInfo::exists(DocsFolder + u'/' + targetDoc))
                << doc.toStdString() << " links to the missing file " << targetDoc.toStdString();
            if (!anchor.isEmpty()) {
                const auto found = ids.find(targetDoc);
                EXPECT_TRUE(found != ids.end() && found->second.count(anchor))
                    << doc.toStdString() << " links to " << target.toStdString() << ", which has no such id";
            }
        }
    }
}
