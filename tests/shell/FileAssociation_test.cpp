/*
 * Exercises registering the collection file type with a freedesktop-style desktop, entirely inside
 * temporary folders. Each test builds a TTempHome, which points HOME and the XDG base-folder
 * variables at a fresh folder and restores them afterwards. It then calls TAssociate::Register or
 * RegisterCollectionFileType and checks which files appear under data/ and config/ and what they
 * contain. Cache tools are never started: TCommandLog supplies a runner that only records program
 * names, so the tests can assert which rebuilds were requested and in what order. The cases cover
 * first writes, unchanged reruns, moved programs, existing defaults, refused input, icons,
 * build-folder programs and packaged installs.
 */
#include "shell/cFileAssociation.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <map>

#include <gtest/gtest.h>

namespace {

// Decodes the literal as UTF-8, so non-ASCII text in a test keeps its characters.
QString S(const char* text) { return QString::fromUtf8(text); }

// Points the desktop's base folders at a temporary home for one test.
class TTempHome
{
public:
    // Every variable goes through Set so its earlier value is saved first. The desktop name Test
    // shows up lowercased later, as the Desktops list and the test-mimeapps.list file name.
    TTempHome()
    {
        // HOME points at the root so the fallbacks tested in DataHomeFallsBackToTheHomeFolder land
        // inside the temporary folder.
        Set("HOME", Dir.Root());
        Set("XDG_DATA_HOME", Dir.Path(S("data")));
        Set("XDG_CONFIG_HOME", Dir.Path(S("config")));
        Set("XDG_DATA_DIRS", Dir.Path(S("usr/share")));
        Set("XDG_CONFIG_DIRS", Dir.Path(S("etc/xdg")));
        Set("XDG_CURRENT_DESKTOP", S("Test"));
    }
    // A null saved value marks a variable that was unset before, so it is removed again instead of
    // being left set to an empty string.
    ~TTempHome()
    {
        for (const auto& [name, value] : FSaved) {
            if (value.isNull())
                qunsetenv(name.c_str());
            else
                qputenv(name.c_str(), value);
        }
    }
    // Only the first Set for a name saves the earlier value. A later Set, such as the one in
    // DataHomeFallsBackToTheHomeFolder, therefore still restores the value from before this object
    // existed, not the constructor's.
    void Set(const char* name, const QString& value)
    {
        if (!FSaved.count(name))
            FSaved[name] = qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray();
        qputenv(name, value.toLocal8Bit());
    }
    QString Path(const char* relative) const { return Dir.Path(S(relative)); }
    // A stand-in program file.
    QString Program(const char* relative) const
    {
        QDir().mkpath(QFileInfo(Path(relative)).absolutePath());
        return Dir.Write(S(relative), "#!/bin/sh\n");
    }

    // Public so tests can write arbitrary files, such as a prepared mimeapps.list, straight into
    // the temporary home.
    TTempFolder Dir;

private:
    // Maps each variable name to its value before the first Set; the std::map key lets count()
    // detect repeats.
    std::map<std::string, QByteArray> FSaved;
};

// Records which external programs a registration asked to run, in order; arguments are dropped.
struct TCommandLog
{
    QStringList Programs;
    // The lambda captures this, so the log must outlive every TAssociate holding the runner.
    TAssociate::TCommandRunner Runner()
    {
        return [this](const QString& program, const QStringList&) { Programs << program; };
    }
};

// Builds the same associate for every test; only the executable and the log differ. The Magic
// bytes come back, escaped, as the string match the package is checked for below.
TAssociate MusicAssociate(const QString& executable, TCommandLog& log)
{
    TAssociate a;
    a.FileClass = S("Music Almanac");
    a.Description = S("Music Collection");
    a.Executable = executable;
    a.Magic = QByteArray("\x06\x0E", 2) + "Quirlbeckworks";
    a.RunCommand = log.Runner();
    return a;
}

} // namespace

TEST(FileAssociation, WrittenOnceThenLeftUnchanged)
{
    TTempHome home;
    // The folder name contains a space, which makes the Exec line below need quoting.
    const QString program = home.Program("opt/Music Almanac/musicalmanac");
    const QString desktop = home.Path("data/applications/musicalmanac.desktop");
    const QString package = home.Path("data/mime/packages/musicalmanac.xml");
    const QString mimeapps = home.Path("config/mimeapps.list");

    TCommandLog log;
    TAssociate::TResult first = MusicAssociate(program, log).Register(S("mua"));
    EXPECT_TRUE(first.Ok) << qPrintable(first.Error);
    // Written lists files in the order they were written: MIME package, desktop entry, then the
    // user's mimeapps.list.
    EXPECT_EQ(first.Written, (QStringList{package, desktop, mimeapps}));
    EXPECT_TRUE(first.DefaultSet);
    // The MIME database is rebuilt before the desktop database, one call each.
    EXPECT_EQ(log.Programs, (QStringList{S("update-mime-database"), S("update-desktop-database")}));

    const QByteArray entry = ReadAll(desktop);
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nName=Music Almanac\n"));
    // The absolute program path is quoted in full, followed by %f.
    EXPECT_TRUE(entry.contains("\nExec=\"" + program.toUtf8() + "\" %f\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-musicalmanac-collection;\n"));
    const QByteArray xml = ReadAll(package);
    EXPECT_TRUE(xml.contains("<mime-type type=\"application/x-musicalmanac-collection\">"));
    // The signature is compared at offset 0, with its bytes escaped in lower-case hex.
    EXPECT_TRUE(xml.contains("<match type=\"string\" offset=\"0\" value=\"\\x06\\x0eQuirlbeckworks\"/>"));
    EXPECT_TRUE(xml.contains("<glob pattern=\"*.mua\"/>"));
    EXPECT_EQ(ReadAll(mimeapps),
              QByteArray("[Default Applications]\napplication/x-musicalmanac-collection=musicalmanac.desktop;\n"));

    // A second run finds everything in place: no file is touched, no cache rebuilt.
    const QDateTime stamp = QFileInfo(desktop).lastModified();
    // Cleared so the next check sees only the second run's requests.
    log.Programs.clear();
    // Passing ".mua" instead of "mua" normalises to the same extension, so nothing differs from
    // the first run.
    TAssociate::TResult second = MusicAssociate(program, log).Register(S(".mua"));
    EXPECT_TRUE(second.Ok);
    EXPECT_TRUE(second.Written.isEmpty());
    EXPECT_FALSE(second.DefaultSet);
    EXPECT_TRUE(log.Programs.isEmpty());
    // An unchanged modification time shows the entry was compared, not rewritten with equal
    // content.
    EXPECT_EQ(QFileInfo(desktop).lastModified(), stamp);

    // The program moved: the entry follows it, the type stays as it was.
    const QString moved = home.Program("elsewhere/musicalmanac");
    // Only the Exec line depends on the program path, so only the desktop entry is rewritten and
    // only the desktop database is rebuilt.
    TAssociate::TResult third = MusicAssociate(moved, log).Register(S("mua"));
    EXPECT_EQ(third.Written, QStringList{desktop});
    EXPECT_EQ(log.Programs, QStringList{S("update-desktop-database")});
    EXPECT_TRUE(ReadAll(desktop).contains("\nExec=\"" + moved.toUtf8() + "\" %f\n"));
}

TEST(FileAssociation, AnotherDefaultHandlerIsLeftAlone)
{
    TTempHome home;
    const QString program = home.Program("bin/musicalmanac");
    // musicalmanac.desktop is listed, but second; only the first handler counts as the default.
    const QByteArray others = "[Added Associations]\ntext/plain=editor.desktop;\n\n"
                              "[Default Applications]\n"
                              "application/x-musicalmanac-collection=other-catalogue.desktop;musicalmanac.desktop;\n";
    QDir().mkpath(home.Path("config"));
    const QString mimeapps = home.Dir.Write(S("config/mimeapps.list"), others);

    TCommandLog log;
    TAssociate a = MusicAssociate(program, log);
    // CurrentDefaultHandler returns the first desktop file of the list, not whether ours appears
    // in it.
    EXPECT_EQ(a.CurrentDefaultHandler(), S("other-catalogue.desktop"));
    TAssociate::TResult r = a.Register(S("mua"));
    EXPECT_TRUE(r.Ok) << qPrintable(r.Error);
    EXPECT_FALSE(r.DefaultSet);
    EXPECT_FALSE(r.Written.contains(mimeapps));
    // The user's file stays byte for byte, including the other section and the blank line.
    EXPECT_EQ(ReadAll(mimeapps), others);
    EXPECT_EQ(a.CurrentDefaultHandler(), S("other-catalogue.desktop"));

    // A system-wide default counts as well; the user's file is not created.
    TTempHome second;
    // This second home is set on top of the first. It is destroyed first, restoring the first
    // home's values, and then home restores the originals.
    QDir().mkpath(second.Path("usr/share/applications"));
    // The system-wide file is named after the lowercased desktop name and lies in
    // XDG_DATA_DIRS/applications; a value without a trailing semicolon still counts.
    second.Dir.Write(S("usr/share/applications/test-mimeapps.list"),
                     "[Default Applications]\napplication/x-musicalmanac-collection=vendor.desktop\n");
    TAssociate::TResult r2 = MusicAssociate(second.Program("bin/musicalmanac"), log).Register(S("mua"));
    EXPECT_TRUE(r2.Ok);
    EXPECT_FALSE(r2.DefaultSet);
    // Because the default already belongs to someone else, no user mimeapps.list is created at
    // all.
    EXPECT_FALSE(QFile::exists(second.Path("config/mimeapps.list")));
}

TEST(FileAssociation, DefaultIsAddedBesideOtherUsersSettings)
{
    TTempHome home;
    QDir().mkpath(home.Path("config"));
    // The existing file ends without a newline and places [Default Applications] before another
    // section.
    home.Dir.Write(S("config/mimeapps.list"),
                   "[Default Applications]\ntext/html=browser.desktop\n\n[Added Associations]\nimage/png=viewer.desktop;");
    TCommandLog log;
    TAssociate::TResult r = MusicAssociate(home.Program("bin/musicalmanac"), log).Register(S("mua"));
    EXPECT_TRUE(r.DefaultSet);
    // Our line is inserted as the first entry of the existing section; everything after it,
    // including the missing final newline, is kept as it was.
    EXPECT_EQ(ReadAll(home.Path("config/mimeapps.list")),
              QByteArray("[Default Applications]\napplication/x-musicalmanac-collection=musicalmanac.desktop;\n"
                         "text/html=browser.desktop\n\n[Added Associations]\nimage/png=viewer.desktop;"));
}

TEST(FileAssociation, FailuresAreReportedNeverThrown)
{
    TTempHome home;
    TCommandLog log;
    // A program path that would break the entry's lines is refused.
    TAssociate::TResult bad = MusicAssociate(home.Path("bin/music\nExec=evil"), log).Register(S("mua"));
    // A newline in the program path would add a second Exec line to the entry, so the run fails
    // before any file is written.
    EXPECT_FALSE(bad.Ok);
    EXPECT_TRUE(bad.Written.isEmpty());
    EXPECT_FALSE(QFile::exists(home.Path("data/applications/musicalmanac.desktop")));
    // A relative program path is refused.
    EXPECT_FALSE(MusicAssociate(S("relative/musicalmanac"), log).Register(S("mua")).Ok);
    // "mua." keeps only the text from its last dot, giving ".", the same as an empty extension, so
    // it is refused.
    EXPECT_FALSE(MusicAssociate(home.Program("bin/musicalmanac"), log).Register(S("mua.")).Ok);

    // The data folder cannot be created: a file stands where it should be.
    home.Dir.Write(S("data"), "not a folder");
    // The failure comes from not being able to create folders below "data", and it arrives as an
    // error text, not an exception.
    TAssociate::TResult blocked = MusicAssociate(home.Program("bin/musicalmanac"), log).Register(S("mua"));
    EXPECT_FALSE(blocked.Ok);
    EXPECT_FALSE(blocked.Error.isEmpty());
    // None of the four failed runs asked for a cache rebuild.
    EXPECT_TRUE(log.Programs.isEmpty());
}

TEST(FileAssociation, ExecArgumentsAndExtensions)
{
    struct Quote { const char* in; const char* out; };
    for (const Quote& q : {Quote{"/usr/bin/musicalmanac", "\"/usr/bin/musicalmanac\""},
                           Quote{"/opt/My Apps/m", "\"/opt/My Apps/m\""},
                           Quote{"/opt/$HOME/100%/m", "\"/opt/\\\\$HOME/100%%/m\""},
                           Quote{"/opt/a\"b`c\\d", "\"/opt/a\\\\\"b\\\\`c\\\\\\\\d\""},
                           Quote{"/opt/a\tb", ""}})
        EXPECT_EQ(TAssociate::QuoteExecArgument(S(q.in)), S(q.out)) << q.in;

    struct Ext { const char* in; const char* out; };
    // Only the part from the last dot is kept, with a dot added if missing; an empty input gives
    // ".".
    for (const Ext& e : {Ext{"mua", ".mua"}, Ext{".mua", ".mua"}, Ext{"Collection.mua", ".mua"},
                         Ext{"a.b.mua", ".mua"}, Ext{"", "."}})
        EXPECT_EQ(TAssociate::NormaliseExtension(S(e.in)), S(e.out)) << e.in;
}

TEST(FileAssociation, DataHomeFallsBackToTheHomeFolder)
{
    TTempHome home;
    // A relative XDG_DATA_HOME is ignored as if unset, falling back to HOME/.local/share.
    home.Set("XDG_DATA_HOME", S("relative/ignored"));
    // Bypasses Set, but the constructor already saved this variable, so the destructor still
    // restores it.
    qunsetenv("XDG_CONFIG_HOME");
    const TAssociate::TLocations loc = TAssociate::TLocations::FromEnvironment();
    EXPECT_EQ(loc.DataHome, home.Dir.Root() + S("/.local/share"));
    EXPECT_EQ(loc.ConfigHome, home.Dir.Root() + S("/.config"));
    // XDG_CURRENT_DESKTOP "Test" comes back lowercased.
    EXPECT_EQ(loc.Desktops, QStringList{S("test")});
}

TEST(FileAssociation, TheDesktopDatabaseAcceptsThePackage)
{
    // Runs the real tool when present to prove the written package is valid input for it;
    // otherwise the test is skipped.
    const QString tool = QStandardPaths::findExecutable(S("update-mime-database"));
    if (tool.isEmpty())
        GTEST_SKIP() << "update-mime-database is not installed";
    TTempHome home;
    TCommandLog log;
    // The recording runner means registration itself runs nothing; the tool is started by hand
    // below on data/mime.
    ASSERT_TRUE(RegisterCollectionFileType(home.Program("bin/musicalmanac"), log.Runner()).Ok);
    QProcess run;
    run.start(tool, {home.Path("data/mime")});
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    // The compiled tables hold the glob and the signature bytes.
    EXPECT_TRUE(ReadAll(home.Path("data/mime/globs2")).contains("application/x-musicalmanac-collection:*.mua"));
    // The explicit length 16 covers the two leading bytes and the fourteen letters that follow
    // them.
    EXPECT_TRUE(ReadAll(home.Path("data/mime/magic")).contains(QByteArray("\x06\x0EQuirlbeckworks", 16)));
}

TEST(FileAssociation, TheProgramsIconGoesWithTheEntryAndTheType)
{
    TTempHome home;
    TCommandLog log;
    const TAssociate::TResult r = RegisterCollectionFileType(home.Program("bin/musicalmanac"), log.Runner());
    ASSERT_TRUE(r.Ok) << qPrintable(r.Error);
    const QString appIcon = home.Path("data/icons/hicolor/scalable/apps/musicalmanac.svg");
    // The type's icon name is the MIME type with "/" replaced by "-", and the same SVG is written
    // under apps and mimetypes.
    const QString typeIcon = home.Path("data/icons/hicolor/scalable/mimetypes/application-x-musicalmanac-collection.svg");
    EXPECT_TRUE(r.Written.contains(appIcon) && r.Written.contains(typeIcon)) << qPrintable(r.Written.join(u' '));
    EXPECT_TRUE(ReadAll(appIcon).contains("<svg"));
    EXPECT_EQ(ReadAll(typeIcon), ReadAll(appIcon));
    EXPECT_TRUE(ReadAll(home.Path("data/applications/musicalmanac.desktop")).contains("\nIcon=musicalmanac\n"));
    EXPECT_TRUE(ReadAll(home.Path("data/mime/packages/musicalmanac.xml"))
                    .contains("<icon name=\"application-x-musicalmanac-collection\"/>"));

    // An icon name that is no plain file name is left out rather than written elsewhere.
    TAssociate odd = MusicAssociate(home.Program("bin/musicalmanac"), log);
    odd.IconSvg = "<svg/>";
    // A name with path separators could place the file outside the icon folder.
    odd.IconName = S("../../escape");
    // The Icon line is dropped, yet registration still succeeds.
    EXPECT_FALSE(odd.DesktopEntry(S("mua")).contains("Icon="));
    EXPECT_TRUE(odd.Register(S("mua")).Ok);
    EXPECT_FALSE(QFile::exists(home.Path("data/icons/escape.svg")));
}

TEST(FileAssociation, AProgramInABuildFolderRegistersOnlyTheType)
{
    TTempHome home;
    // A CMakeCache.txt marks "build" as a build tree for the checks below.
    QDir().mkpath(home.Path("build"));
    home.Dir.Write(S("build/CMakeCache.txt"), "# cache\n");
    struct Case { const char* program; bool build; };
    // From these cases, the cache file is found from the program's folder up to two folders above
    // it; build/a/b/c is three levels down and does not count.
    for (const Case& c : {Case{"build/musicalmanac", true}, Case{"build/src/musicalmanac", true},
                          Case{"build/src/app/musicalmanac", true}, Case{"build/a/b/c/musicalmanac", false},
                          Case{"usr/bin/musicalmanac", false}})
        EXPECT_EQ(TAssociate::IsBuildFolderProgram(home.Program(c.program)), c.build) << c.program;

    TCommandLog log;
    // A build-folder program writes the type and its icons but no desktop entry and no default.
    const TAssociate::TResult r = RegisterCollectionFileType(home.Program("build/src/musicalmanac"), log.Runner());
    EXPECT_TRUE(r.Ok) << qPrintable(r.Error);
    EXPECT_FALSE(r.DefaultSet);
    EXPECT_TRUE(QFile::exists(home.Path("data/mime/packages/musicalmanac.xml")));
    EXPECT_TRUE(QFile::exists(home.Path("data/icons/hicolor/scalable/apps/musicalmanac.svg")));
    EXPECT_FALSE(QFile::exists(home.Path("data/applications/musicalmanac.desktop")));
    EXPECT_FALSE(QFile::exists(home.Path("config/mimeapps.list")));

    // An installed program's entry is not pointed at the build folder.
    const QString installed = home.Program("usr/bin/musicalmanac");
    // This home has no usr/share/applications entry beside usr/bin, so the program is not treated
    // as installed and registers fully.
    ASSERT_TRUE(RegisterCollectionFileType(installed, log.Runner()).DefaultSet);
    const QByteArray entry = ReadAll(home.Path("data/applications/musicalmanac.desktop"));
    // A later run from the build folder must not repoint the installed program's entry.
    RegisterCollectionFileType(home.Program("build/src/musicalmanac"), log.Runner());
    EXPECT_EQ(ReadAll(home.Path("data/applications/musicalmanac.desktop")), entry);
}

// The install rules, run into a temporary prefix: the programs, the desktop
// entry, the icon and the type as the program itself registers them.
TEST(Install, PutsTheProgramAndItsDesktopFilesUnderThePrefix)
{
    // The folder above the one holding ALMANAC_CLI is taken as the build tree; the test is skipped
    // without cmake or a CMakeCache.txt there.
    const QString build = QFileInfo(S(ALMANAC_CLI)).absoluteDir().absolutePath() + S("/..");
    const QString cmake = QStandardPaths::findExecutable(S("cmake"));
    if (cmake.isEmpty() || !QFile::exists(build + S("/CMakeCache.txt")))
        GTEST_SKIP() << "no build tree to install from";
    TTempFolder prefix;
    QProcess install;
    // Installs into a temporary prefix, so the real system is never touched; the wait is limited
    // to two minutes.
    install.start(cmake, {S("--install"), build, S("--prefix"), prefix.Root()});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().constData();

    const QString program = prefix.Path(S("bin/musicalmanac"));
    for (const QString& file : {program, prefix.Path(S("bin/musicalmanac-cli")),
                                prefix.Path(S("share/doc/musicalmanac/README.md")),
                                prefix.Path(S("share/doc/musicalmanac/MusicAlmanacManual.htm")),
                                prefix.Path(S("share/musicalmanac/Docs/MusicAlmanacManual.htm"))})
        EXPECT_TRUE(QFileInfo(file).isFile()) << qPrintable(file);
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    // No CMakeCache.txt lies near prefix/bin, so the installed program is not a build-folder
    // program.
    EXPECT_FALSE(TAssociate::IsBuildFolderProgram(program));
    // The installed program knows it is: it relies on the desktop entry installed beside it.
    EXPECT_TRUE(TAssociate::IsInstalledProgram(program));

    // Installed files must equal byte for byte what the program generates itself, so any
    // difference between install rules and code fails here.
    const TAssociate type = CollectionFileType(program);
    EXPECT_EQ(ReadAll(prefix.Path(S("share/mime/packages/musicalmanac.xml"))), type.MimePackage(S("mua")));
    EXPECT_EQ(ReadAll(prefix.Path(S("share/icons/hicolor/scalable/apps/musicalmanac.svg"))), type.IconSvg);
    EXPECT_EQ(ReadAll(prefix.Path(S("share/icons/hicolor/scalable/mimetypes/application-x-musicalmanac-collection.svg"))),
              type.IconSvg);
    const QByteArray entry = ReadAll(prefix.Path(S("share/applications/musicalmanac.desktop")));
    // The installed entry runs the bare program name, unlike the quoted absolute path written for
    // a user registration.
    for (const char* line : {"\nExec=musicalmanac %f\n", "\nIcon=musicalmanac\n",
                             "\nMimeType=application/x-musicalmanac-collection;\n", "\nName=Music Almanac\n"})
        EXPECT_TRUE(entry.contains(line)) << line;
}

// A program of the Debian package (PREFIX/bin, with the package's desktop
// entry in PREFIX/share/applications) registers nothing of its own, so that
// removing the package leaves no entry behind; what an earlier run wrote
// and nobody changed since goes, the user's own files stay.
TEST(FileAssociation, AnInstalledProgramLeavesTheRegistrationToItsPackage)
{
    struct Case { const char* program; const char* entry; bool installed; };
    // Installed means the program lies in PREFIX/bin with musicalmanac.desktop in that same
    // PREFIX/share/applications. A different prefix, a non-bin folder or another entry name fails.
    for (const Case& c : {Case{"usr/bin/musicalmanac", "usr/share/applications/musicalmanac.desktop", true},
                          Case{"opt/x/bin/musicalmanac", "opt/x/share/applications/musicalmanac.desktop", true},
                          Case{"usr/local/bin/musicalmanac", "usr/share/applications/musicalmanac.desktop", false},
                          Case{"usr/lib/musicalmanac", "usr/share/applications/musicalmanac.desktop", false},
                          Case{"usr/bin/musicalmanac", "usr/share/applications/other.desktop", false}}) {
        TTempHome home;
        const QString program = home.Program(c.program);
        // Only the entry's existence matters here; its content is just the placeholder script.
        home.Program(c.entry);
        EXPECT_EQ(TAssociate::IsInstalledProgram(program), c.installed) << c.program << " " << c.entry;
    }

    TTempHome home;
    TCommandLog log;
    const QString program = home.Program("usr/bin/musicalmanac");
    // The order is entry, package, application icon, type icon; Written below is compared against
    // a prefix of this list.
    const QStringList own = {home.Path("data/applications/musicalmanac.desktop"),
                             home.Path("data/mime/packages/musicalmanac.xml"),
                             home.Path("data/icons/hicolor/scalable/apps/musicalmanac.svg"),
                             home.Path("data/icons/hicolor/scalable/mimetypes/application-x-musicalmanac-collection.svg")};
    // A run before the package was installed registered the program for the user.
    ASSERT_TRUE(RegisterCollectionFileType(program, log.Runner()).DefaultSet);
    for (const QString& file : own)
        ASSERT_TRUE(QFile::exists(file)) << qPrintable(file);
    const QByteArray mimeapps = ReadAll(home.Path("config/mimeapps.list"));

    // The package's files beside the program; the user changed the icon of the type.
    const QString packageEntry = home.Program("usr/share/applications/musicalmanac.desktop");
    // This icon now differs from what registration wrote, so it counts as the user's and must
    // survive the clean-up.
    home.Dir.Write(S("data/icons/hicolor/scalable/mimetypes/application-x-musicalmanac-collection.svg"), "<svg/>");
    log.Programs.clear();
    const TAssociate::TResult r = RegisterCollectionFileType(program, log.Runner());
    EXPECT_TRUE(r.Ok) << qPrintable(r.Error);
    EXPECT_FALSE(r.DefaultSet);
    // Written also reports files removed, in the same order they were once written.
    EXPECT_EQ(r.Written, own.mid(0, 3));  // the files taken back
    for (const QString& file : own.mid(0, 3))
        EXPECT_FALSE(QFile::exists(file)) << qPrintable(file);
    EXPECT_EQ(ReadAll(own.at(3)), "<svg/>");
    EXPECT_EQ(ReadAll(home.Path("config/mimeapps.list")), mimeapps);  // the user's choices file is left alone
    // Removing the type and entry still rebuilds both caches, in the usual order.
    EXPECT_EQ(log.Programs, (QStringList{S("update-mime-database"), S("update-desktop-database")}));
    EXPECT_TRUE(QFile::exists(packageEntry));

    // A user who starts the installed program for the first time gets no file at all.
    TTempHome fresh;
    // An installed program with no earlier registration creates neither the data nor the config
    // folder and runs no tool.
    const QString installed = fresh.Program("usr/bin/musicalmanac");
    fresh.Program("usr/share/applications/musicalmanac.desktop");
    TCommandLog quiet;
    const TAssociate::TResult none = RegisterCollectionFileType(installed, quiet.Runner());
    EXPECT_TRUE(none.Ok && none.Written.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fresh.Path("data")));
    EXPECT_FALSE(QFileInfo::exists(fresh.Path("config")));
    EXPECT_TRUE(quiet.Programs.isEmpty());

    // Installed into the user's own data folder, the installation's files are its own: they stay.
    TTempHome local;
    // The user's data folder is the prefix's share folder here, so the package's files and the
    // user's registration are the same files.
    local.Set("XDG_DATA_HOME", local.Path("usr/share"));
    const QString inHome = local.Program("usr/bin/musicalmanac");
    TAssociate type = CollectionFileType(inHome);
    local.Program("usr/share/applications/musicalmanac.desktop");
    local.Program("usr/share/mime/packages/musicalmanac.xml");
    // The placeholders are overwritten with exactly what the program generates, so the files would
    // match an earlier registration, yet they must still be kept.
    local.Dir.Write(S("usr/share/applications/musicalmanac.desktop"), type.DesktopEntry(S("mua")));
    local.Dir.Write(S("usr/share/mime/packages/musicalmanac.xml"), type.MimePackage(S("mua")));
    EXPECT_TRUE(RegisterCollectionFileType(inHome, quiet.Runner()).Written.isEmpty());
    EXPECT_TRUE(QFile::exists(local.Path("usr/share/applications/musicalmanac.desktop")));
    EXPECT_TRUE(QFile::exists(local.Path("usr/share/mime/packages/musicalmanac.xml")));
}
