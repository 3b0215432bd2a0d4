// Rolling backups of the collection file: what is kept over a year of saves,
// copies of unchanged files, collections of the same name, the save's own
// hook, a backup disk that is full or gone, and restoring (in the logic and
// from the command line).

#include "Music/MusicFixture.h"
#include "Music/cSampleCollection.h"
#include "Shared/cBackups.h"
#include "shell/cBackupRestore.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <map>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The process-wide keeper on the test's folder and clock, put back afterwards.
struct BackupFixture : MusicFixture
{
    TTempFolder folder;
    TBackupSettings settings{.Enabled = true, .Folder = folder.Path(QStringLiteral("backups"))};
    QDateTime now = QDateTime(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC);

    BackupFixture()
    {
        Backups().Configure(settings);
        Backups().Clock = [this] { return now; };
    }
    ~BackupFixture() override
    {
        Backups().Configure(TBackupSettings{.Enabled = false});
        Backups().Clock = [] { return QDateTime::currentDateTimeUtc(); };
        Backups().Report = nullptr;
    }

    QList<TBackupCopy> Copies(const QString& path) const { return TBackupKeeper::List(settings, path); }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A collection of n generated albums saved at path through the program's save.
    void SaveAlbums(const QString& path, int n)
    {
        TSampleCollectionOptions options;
        options.Albums = n;
        options.TracksPerAlbum = 2;
        options.Artists = 3;
        root.Clear();
        GenerateCollection(root, options);
        root.SaveToFile(path);
    }
};

} // namespace

// A year of saves at uneven times (some days many, some none, a gap of weeks):
// after every day the copies are exactly the last 20 saves plus the newest copy
// of each of the last 30 days and of each of the last 12 months, and never more
// than 62.
TEST_F(BackupFixture, RetentionOverAYearOfSaves)
{
    const QString path = folder.Path(QStringLiteral("year.mua"));
    Write(path, "save 0");
    QRandomGenerator random(47);
    std::map<QString, QDateTime> made;  // bytes of each copy -> when it was made
    int save = 0;
    const QDateTime start = now;
    for (int day = 0; day < 400; ++day) {
        const bool gap = day >= 200 && day < 240;  // six weeks away
        const int saves = gap ? 0 : int(random.bounded(7));
        for (int s = 0; s < saves; ++s) {
            now = start.addDays(day).addSecs(qint64(s) * 3600 + random.bounded(3000));
            ASSERT_EQ(Backups().Keep(settings, path), TBackupKeeper::TResult::Kept);
            made[QStringLiteral("save %1").arg(save)] = now;
            Write(path, QStringLiteral("save %1").arg(++save).toUtf8());
        }
        const QList<TBackupCopy> copies = Copies(path);
        ASSERT_LE(copies.size(), settings.MaxCopies());
        // What each copy holds is the file as it was when it was made.
        std::vector<std::pair<QDateTime, QString>> all;  // every copy made, newest first
        for (const auto& [bytes, time] : made)
            all.emplace_back(time, bytes);
        std::sort(all.begin(), all.end(), std::greater<>());
        QSet<QString> kept;
        for (const TBackupCopy& c : copies) {
            const QString bytes = QString::fromUtf8(ReadAll(c.Path));
            ASSERT_EQ(made.count(bytes), 1u) << bytes.toStdString();
            EXPECT_EQ(made[bytes].toSecsSinceEpoch(), c.Time.toSecsSinceEpoch());
            kept.insert(bytes);
        }
        // The rule, from the copies made: what must be there and nothing else.
        QSet<QString> expected;
        QSet<qint64> days;
        QSet<int> months;
        const QDate today = now.date();
        for (size_t i = 0; i < all.size(); ++i) {
            const QDate d = all[i].first.date();
            const int month = d.year() * 12 + d.month();
            const bool newestOfDay = !days.contains(d.toJulianDay());
            const bool newestOfMonth = !months.contains(month);
            days.insert(d.toJulianDay());
            months.insert(month);
            if (i < 20 || (newestOfDay && d.daysTo(today) < 30) ||
                (newestOfMonth && today.year() * 12 + today.month() - month < 12))
                expected.insert(all[i].second);
        }
        ASSERT_EQ(kept, expected) << "day " << day;
    }
    // After the gap and a year, the copies are bounded and span about a year.
    const QList<TBackupCopy> copies = Copies(path);
    EXPECT_GT(copies.size(), 40);
    EXPECT_GT(copies.last().Time.daysTo(now), 300);
    EXPECT_LT(copies.last().Time.daysTo(now), 366);
}

TEST_F(BackupFixture, UnchangedFilesAreNotCopiedTwiceAndSameNamesDoNotMix)
{
    const QString a = folder.Path(QStringLiteral("a/Music.mua"));
    const QString b = folder.Path(QStringLiteral("b/Music.mua"));
    QDir().mkpath(folder.Path(QStringLiteral("a")));
    QDir().mkpath(folder.Path(QStringLiteral("b")));
    Write(a, "version 1");
    Write(b, "other one");
    using R = TBackupKeeper::TResult;
    EXPECT_EQ(Backups().Keep(settings, a), R::Kept);
    now = now.addSecs(60);
    EXPECT_EQ(Backups().Keep(settings, a), R::Unchanged);
    Write(a, "version 2");  // the same size, other bytes
    EXPECT_EQ(Backups().Keep(settings, a), R::Kept);
    EXPECT_EQ(Backups().Keep(settings, b), R::Kept);
    EXPECT_EQ(Backups().Keep(settings, folder.Path(QStringLiteral("none.mua"))), R::NoFile);
    EXPECT_EQ(Backups().Keep(TBackupSettings{.Enabled = false}, a), R::Disabled);

    ASSERT_EQ(Copies(a).size(), 2);
    EXPECT_EQ(ReadAll(Copies(a).at(0).Path), "version 2");
    EXPECT_EQ(ReadAll(Copies(a).at(1).Path), "version 1");
    EXPECT_EQ(QFileInfo(Copies(a).at(1).Path).fileName(), "Music 2025-01-01T09-00-00Z.mua");
    ASSERT_EQ(Copies(b).size(), 1);
    EXPECT_EQ(ReadAll(Copies(b).at(0).Path), "other one");
    EXPECT_NE(TBackupKeeper::FolderFor(settings, a), TBackupKeeper::FolderFor(settings, b));
    EXPECT_TRUE(TBackupKeeper::FolderFor(settings, a).startsWith(settings.Root() + "Music.mua-"));
    // Two copies in one second are told apart.
    Write(a, "version 3");
    now = now.addMSecs(300);
    EXPECT_EQ(Backups().Keep(settings, a), R::Kept);
    EXPECT_EQ(Copies(a).size(), 3);
    EXPECT_TRUE(Copies(a).at(0).Path.endsWith(" (2).mua"));
    // The default folder is beside the collection data, never the collection's folder.
    EXPECT_EQ(TBackupSettings().Root(), QDir::cleanPath(qEnvironmentVariable("XDG_DATA_HOME")) +
                                            "/Quirlbeckworks/MusicAlmanac/Backups/");
}

// Every save of the collection keeps the file it replaces; saving without a
// change adds nothing.
TEST_F(BackupFixture, TheSaveKeepsTheFileItReplaces)
{
    const QString path = folder.Path(QStringLiteral("saved.mua"));
    SaveAlbums(path, 3);
    EXPECT_TRUE(Copies(path).isEmpty());  // nothing was replaced
    const QByteArray three = ReadAll(path);
    SaveAlbums(path, 5);
    now = now.addSecs(5);
    root.SaveToFile(path);
    root.SaveToFile(path);
    const QList<TBackupCopy> copies = Copies(path);
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(ReadAll(copies.at(1).Path), three);
    EXPECT_EQ(LookAtBackup(copies.at(1).Path, false).Albums, 3);
    EXPECT_EQ(LookAtBackup(copies.at(0).Path, true).Captions.size(), 5);
    EXPECT_TRUE(ui.Messages().isEmpty());

    // Backups off in the settings: the save keeps nothing.
    Backups().Configure(TBackupSettings{.Enabled = false, .Folder = settings.Folder});
    SaveAlbums(path, 6);
    EXPECT_EQ(Copies(path).size(), 2);
}

// A backup folder that is gone (a file stands in its place) or a disk that
// is full: the save is written all the same, and the failure is reported once.
TEST_F(BackupFixture, AFailingBackupNeverStopsTheSaveAndIsReportedOnce)
{
    const QString path = folder.Path(QStringLiteral("kept.mua"));
    SaveAlbums(path, 2);
    const QString blocker = folder.Write(QStringLiteral("not a folder"), "x");
    Backups().Configure(TBackupSettings{.Enabled = true, .Folder = blocker});
    for (int n : {3, 4, 5}) {
        SaveAlbums(path, n);
        EXPECT_EQ(LookAtBackup(path, false).Albums, n);
    }
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_TRUE(ui.Messages().at(0).contains("No backup copy")) << ui.Messages().at(0).toStdString();
    // Once a copy succeeds again, the next failure is reported again.
    Backups().Configure(settings);
    SaveAlbums(path, 6);
    Backups().Configure(TBackupSettings{.Enabled = true, .Folder = blocker});
    SaveAlbums(path, 7);
    EXPECT_EQ(ui.Messages().size(), 2);
}

TEST_F(BackupFixture, AFullDiskKeepsTheSaveIntact)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString disk = folder.Path(QStringLiteral("disk"));
    QDir().mkpath(disk);
    if (mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    struct Unmount
    {
        QString Path;
        ~Unmount() { umount2(Path.toLocal8Bit().constData(), MNT_DETACH); }
    } unmount{disk};

    // The collection and its backups on the same small disk: the save goes
    // first, the copy finds no room.
    const QString path = disk + QStringLiteral("/full.mua");
    Backups().Configure(TBackupSettings{.Enabled = true, .Folder = disk + QStringLiteral("/backups")});
    SaveAlbums(path, 400);
    const qint64 size = QFileInfo(path).size();
    ASSERT_GT(size, 120 * 1024);
    ASSERT_LT(size, 200 * 1024);
    SaveAlbums(path, 410);
    SaveAlbums(path, 420);
    EXPECT_EQ(LookAtBackup(path, false).Albums, 420);
    EXPECT_EQ(ui.Messages().size(), 1);

    // A backup disk filled to the last bytes: no partial copy is left there.
    const QString other = folder.Path(QStringLiteral("elsewhere.mua"));
    SaveAlbums(other, 400);
    QFile::remove(path);
    QDir(disk + QStringLiteral("/backups")).removeRecursively();
    QFile filler(disk + QStringLiteral("/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(64 * 1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    ui.ClearCalls();
    SaveAlbums(other, 430);
    EXPECT_EQ(LookAtBackup(other, false).Albums, 430);
    EXPECT_EQ(ui.Messages().size(), 1);
    const QStringList left = QDir(disk + QStringLiteral("/backups")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
    // With room again, the copies come back.
    QFile::remove(disk + QStringLiteral("/filler"));
    SaveAlbums(other, 440);
    ASSERT_EQ(TBackupKeeper::List(Backups().Settings(), other).size(), 1);
    EXPECT_EQ(LookAtBackup(TBackupKeeper::List(Backups().Settings(), other).at(0).Path, false).Albums, 430);
}

TEST_F(BackupFixture, RestorePutsTheCopyInPlaceAndKeepsTheCurrentFile)
{
    const QString path = folder.Path(QStringLiteral("restore.mua"));
    SaveAlbums(path, 3);
    const QByteArray three = ReadAll(path);
    now = now.addSecs(10);
    SaveAlbums(path, 5);
    const QByteArray five = ReadAll(path);
    ASSERT_EQ(Copies(path).size(), 1);

    // A copy that is not a collection, or a current file that cannot be kept: nothing changes.
    const QString junk = folder.Write(QStringLiteral("junk.mua"), "not a collection");
    QString error;
    EXPECT_FALSE(RestoreBackup(path, junk, &error));
    EXPECT_TRUE(error.contains("not a collection")) << error.toStdString();
    Backups().Configure(TBackupSettings{.Enabled = true, .Folder = folder.Write(QStringLiteral("file"), "x")});
    EXPECT_FALSE(RestoreBackup(path, Copies(path).at(0).Path, &error));
    EXPECT_TRUE(error.contains("nothing was restored")) << error.toStdString();
    EXPECT_EQ(ReadAll(path), five);

    // Backups switched off still keep the file a restore replaces.
    Backups().Configure(TBackupSettings{.Enabled = false, .Folder = settings.Folder});
    now = now.addSecs(10);
    ASSERT_TRUE(RestoreBackup(path, Copies(path).at(0).Path, &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(path), three);
    ASSERT_EQ(Copies(path).size(), 2);
    EXPECT_EQ(ReadAll(Copies(path).at(0).Path), five);
    // The name as listed finds the copy; a file elsewhere by path too.
    EXPECT_EQ(FindBackup(settings, path, QFileInfo(Copies(path).at(1).Path).fileName()), Copies(path).at(1).Path);
    EXPECT_EQ(FindBackup(settings, path, junk), junk);
    EXPECT_EQ(FindBackup(settings, path, QStringLiteral("restore 1999-01-01T00-00-00Z.mua")), QString());
}

// The command line's backups and restore, on the preferences' default folder.
struct BackupCommandLine : MusicFixture
{
    TTempFolder folder;
};

TEST_F(BackupCommandLine, ListsAndRestores)
{
    const QString path = folder.Path(QStringLiteral("cli.mua"));
    ASSERT_EQ(Cli({"generate", path, "--albums", "3"}).Code, 0);
    ASSERT_EQ(Cli({"generate", path, "--albums", "5", "--force"}).Code, 0);

    TCliRun list = Cli({"backups", path, "--json"});
    ASSERT_EQ(list.Code, 0) << list.Err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(list.Out.toUtf8()).object();
    const QJsonArray copies = json["backups"].toArray();
    ASSERT_EQ(copies.size(), 1) << list.Out.toStdString();
    const QJsonObject copy = copies.at(0).toObject();
    EXPECT_EQ(copy["albums"].toInt(), 3);
    EXPECT_EQ(copy["size"].toInteger(), QFileInfo(copy["path"].toString()).size());
    EXPECT_TRUE(json["folder"].toString().startsWith(TBackupSettings().Root()));
    const QString name = copy["name"].toString();

    TCliRun restore = Cli({"restore", path, name});
    ASSERT_EQ(restore.Code, 0) << restore.Err.toStdString();
    EXPECT_EQ(LookAtBackup(path, false).Albums, 3);

    list = Cli({"backups", path});
    ASSERT_EQ(list.Code, 0);
    const QStringList lines = list.Out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << list.Out.toStdString();
    EXPECT_TRUE(lines[0].contains("\t5 albums\t")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("\t3 albums\t")) << lines[1].toStdString();

    const TCliRun missing = Cli({"restore", path, "no such copy.mua"});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_TRUE(missing.Err.contains("No backup")) << missing.Err.toStdString();
}
