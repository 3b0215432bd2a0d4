#pragma once
// Rolling backups of collection files. Before a save replaces a collection
// file, the file as it was is copied into a backup folder: by default
// $XDG_DATA_HOME/Quirlbeckworks/MusicAlmanac/Backups/, or a folder the user
// chose. Each collection has a subfolder of its own, named by the file's name
// and a short hash of its full path ("My Music.mua-1a2b3c4d"), so that two
// collections of the same name in different folders never mix. A copy is
// named by the file's name and the time it was replaced, in UTC:
// "My Music 2026-12-13T23-08-05Z.mua" (" (2)" before the extension when two
// fall in the same second).
//
// What is kept: the newest KeepLast copies, and beyond them the newest copy of
// each of the last KeepDays days and of each of the last KeepMonths months; the
// rest goes. A file equal to the newest copy (size and hash) is not copied
// again. With the defaults that is never more than 20 + 30 + 12 copies.
//
// A backup that cannot be written never stops or harms the save: the save
// writes its new file first, the copy is taken before the new file takes the
// old one's place, and a failure is reported once (until a copy succeeds again).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class TSettingsStore;

struct TBackupSettings
{
    bool Enabled = true;
    QString Folder;  // empty: the Backups folder under the data root
    int KeepLast = 20;
    int KeepDays = 30;
    int KeepMonths = 12;

    static constexpr int MaxKeepLast = 1000;
    static constexpr int MaxKeepDays = 3650;
    static constexpr int MaxKeepMonths = 1200;

    // Read from and written to the store's "Backups" section; numbers out of
    // range are brought into it.
    static TBackupSettings FromStore(const TSettingsStore& store);
    void ToStore(TSettingsStore& store) const;
    // The folder holding every collection's backup subfolder, ending in '/'.
    QString Root() const;
    // At most this many copies of one collection are kept.
    int MaxCopies() const { return KeepLast + KeepDays + KeepMonths; }

    bool operator==(const TBackupSettings&) const = default;
};

struct TBackupCopy
{
    QString Path;
    QDateTime Time;  // UTC, when the file it holds was replaced
    int Sequence = 1;  // 2, 3 ... for more copies in the same second
    qint64 Size = 0;
};

class TBackupKeeper
{
public:
    enum class TResult { Kept, Unchanged, NoFile, Disabled, Failed };

    // The time a copy is named by; tests set their own clock.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTimeUtc(); };
    // Where a failed backup is reported; UserInterface().ShowWarning when empty.
    std::function<void(const QString&)> Report;

    // The settings a save uses: the preferences' when there are preferences,
    // else those given to Configure (backups are off until then).
    TBackupSettings Settings() const;
    void Configure(const TBackupSettings& settings) { FConfigured = settings; }

    // The subfolder of the backups of the collection at collectionPath.
    static QString FolderFor(const TBackupSettings& settings, const QString& collectionPath);
    // The copies of the collection at collectionPath, newest first.
    static QList<TBackupCopy> List(const TBackupSettings& settings, const QString& collectionPath);
    // The copies of copies (newest first) that the rule lets go at now.
    static QList<TBackupCopy> Expired(const QList<TBackupCopy>& copies, const TBackupSettings& settings,
                                      const QDateTime& now);

    // Copies the file at collectionPath into its backup folder unless the
    // newest copy holds the same bytes, then lets expired copies go. force
    // keeps a copy even when backups are off. On Failed, error says why.
    // Never throws.
    TResult Keep(const TBackupSettings& settings, const QString& collectionPath, bool force = false,
                 QString* error = nullptr, QString* kept = nullptr);

    // The hook of every save: called after the new file is written and
    // before it replaces the file at path. Reports a failure once.
    void BeforeReplace(const QString& path) noexcept;

    // Puts the copy at backupPath in the place of the collection at
    // collectionPath; the file it replaces is kept as a backup first (when
    // that fails, nothing is replaced). False with the reason in error.
    bool Restore(const TBackupSettings& settings, const QString& collectionPath, const QString& backupPath,
                 QString* error = nullptr);

private:
    TBackupSettings FConfigured{false};
    bool FFailureReported = false;
    // The hash of the newest copy last looked at (copies never change).
    QString FHashedPath;
    qint64 FHashedSize = -1;
    QByteArray FHashedValue;
};

// The process-wide keeper the saves use.
TBackupKeeper& Backups();
