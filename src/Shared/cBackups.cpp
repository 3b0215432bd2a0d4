/*
 * Keeps dated backup copies of a collection file and restores them. Settings come from a settings
 * store. The folder for each collection combines its file name with a hash of its real path, and
 * each copy is named with a UTC stamp plus a sequence number for copies made within the same
 * second. Keep skips a copy whose bytes equal the newest one and then prunes by the count, day and
 * month rules in Expired. BeforeReplace runs Keep on a save and reports a run of failures once,
 * and Restore keeps the current file before copying a backup over it. The single keeper from
 * Backups() holds the newest copy's hash and the reported flag between calls.
 */
#include "Shared/cBackups.h"

#include "Shared/cPrefs.h"
#include "platform/cPaths.h"
#include "platform/cSettingsStore.h"
#include "platform/cUserInterface.h"

#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <exception>

namespace {

const QString Section = QStringLiteral("Backups");
// Hyphens stand in for colons so the stamp is usable in a file name, and the quoted Z marks the
// time as UTC.
const QString TimeFormat = QStringLiteral("yyyy-MM-ddTHH-mm-ss'Z'");
// Room left on the disk beyond the copy itself: a backup never takes the
// last bytes of a disk (the next save needs room for its new file).
qint64 SpareBytesFor(qint64 size)
{
    // For a 16 MiB file this leaves 64 KiB plus 1 MiB free after the copy.
    return 64 * 1024 + size / 16;
}

bool NewerFirst(const TBackupCopy& a, const TBackupCopy& b)
{
    // Copies made in the same second are ordered by their higher sequence first.
    return a.Time != b.Time ? a.Time > b.Time : a.Sequence > b.Sequence;
}

// The key two collections differ by: the real folder (links resolved where
// it exists) and the file's name.
QString PathKey(const QString& collectionPath)
{
    const QFileInfo info(collectionPath);
    // canonicalFilePath is empty when the folder does not exist, and the cleaned absolute path is
    // used in its place.
    QString dir = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (dir.isEmpty())
        dir = QDir::cleanPath(info.absolutePath());
    return dir + u'/' + info.fileName();
}

QByteArray HashOf(QFile& file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashing restarts from the beginning whatever was read before; any failure gives an empty
    // hash, which Keep never treats as a match.
    if (!file.seek(0) || !hash.addData(&file))
        return {};
    return hash.result();
}

QByteArray HashOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? HashOf(file) : QByteArray();
}

// Copies everything readable from source into a new file at target (through a
// temp file: a failed copy leaves nothing behind).
bool CopyInto(QFile& source, const QString& target, QString* error, QCryptographicHash* hash = nullptr)
{
    // QSaveFile writes to a temporary file that replaces the target only on commit, so each
    // failure path cancels and leaves the target untouched.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    if (!source.seek(0)) {
        *error = source.errorString();
        out.cancelWriting();
        return false;
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(buffer.data(), buffer.size());
        if (n < 0) {
            *error = source.errorString();
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        // The bytes are hashed as they are written, so the new copy's hash is known without
        // reading the copy back.
        if (hash)
            hash->addData(QByteArrayView(buffer.constData(), n));
        if (out.write(buffer.constData(), n) != n) {
            *error = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- TBackupSettings

TBackupSettings TBackupSettings::FromStore(const TSettingsStore& store)
{
    TBackupSettings s;
    s.Enabled = store.ReadBool(Section, QStringLiteral("Enabled"), s.Enabled);
    s.Folder = store.ReadString(Section, QStringLiteral("Folder"));
    // KeepLast is at least 1, so pruning always leaves the newest copy; the day and month counts
    // may be 0, which turns those rules off.
    s.KeepLast = std::clamp(store.ReadInteger(Section, QStringLiteral("KeepLast"), s.KeepLast), 1, MaxKeepLast);
    s.KeepDays = std::clamp(store.ReadInteger(Section, QStringLiteral("KeepDays"), s.KeepDays), 0, MaxKeepDays);
    s.KeepMonths = std::clamp(store.ReadInteger(Section, QStringLiteral("KeepMonths"), s.KeepMonths), 0, MaxKeepMonths);
    return s;
}

void TBackupSettings::ToStore(TSettingsStore& store) const
{
    store.WriteBool(Section, QStringLiteral("Enabled"), Enabled);
    store.WriteString(Section, QStringLiteral("Folder"), Folder);
    store.WriteInteger(Section, QStringLiteral("KeepLast"), KeepLast);
    store.WriteInteger(Section, QStringLiteral("KeepDays"), KeepDays);
    store.WriteInteger(Section, QStringLiteral("KeepMonths"), KeepMonths);
}

QString TBackupSettings::Root() const
{
    const QString folder = Folder.trimmed();
    // An empty folder means a Backups folder under the data root; every result ends in a slash so
    // names can be appended directly.
    if (folder.isEmpty())
        return Paths::DataRoot() + QStringLiteral("Backups/");
    // A relative folder is taken under the data root, never the current folder.
    const QString absolute = QDir::isAbsolutePath(folder) ? folder : Paths::DataRoot() + folder;
    return QDir::cleanPath(absolute) + u'/';
}

// ---------------------------------------------------------------- TBackupKeeper

TBackupKeeper& Backups()
{
    // A function-local static is built once, on first use, and the same keeper is returned to all
    // callers.
    static TBackupKeeper keeper;
    return keeper;
}

TBackupSettings TBackupKeeper::Settings() const
{
    // The settings from the preferences win when they exist, and FConfigured is used only without
    // them.
    if (const TAlmanacPrefs* prefs = AlmanacPrefs())
        return prefs->Backup;
    return FConfigured;
}

QString TBackupKeeper::FolderFor(const TBackupSettings& settings, const QString& collectionPath)
{
    // The first 8 hex digits of the SHA-1 of the path key give two collections with the same file
    // name in different folders different backup folders.
    const QByteArray hash = QCryptographicHash::hash(PathKey(collectionPath).toUtf8(), QCryptographicHash::Sha1);
    return settings.Root() + QFileInfo(collectionPath).fileName() + u'-' + QString::fromLatin1(hash.toHex().left(8)) +
           u'/';
}

QList<TBackupCopy> TBackupKeeper::List(const TBackupSettings& settings, const QString& collectionPath)
{
    const QFileInfo collection(collectionPath);
    const QString suffix = collection.suffix();
    // A name matches when it is the base name, a space, the stamp, an optional " (n)" of up to six
    // digits, and the collection's suffix if it has one.
    const QRegularExpression pattern(
        u'^' + QRegularExpression::escape(collection.completeBaseName()) +
        QStringLiteral(" (\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\dZ)(?: \\((\\d{1,6})\\))?") +
        (suffix.isEmpty() ? QString() : QStringLiteral("\\.") + QRegularExpression::escape(suffix)) + u'$');
    QList<TBackupCopy> copies;
    const QDir dir(FolderFor(settings, collectionPath));
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch m = pattern.match(info.fileName());
        if (!m.hasMatch())
            continue;
        // Read as UTC fields: a local reading could fall into a clock change's gap.
        const QString stamp = m.captured(1);
        const QDate date = QDate::fromString(stamp.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime clock = QTime::fromString(stamp.mid(11, 8), QStringLiteral("HH-mm-ss"));
        if (!date.isValid() || !clock.isValid())
            continue;
        const QDateTime time(date, clock, Qt::UTC);
        // A copy without a sequence number counts as sequence 1.
        const int sequence = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        copies.append({info.absoluteFilePath(), time, sequence, info.size()});
    }
    std::sort(copies.begin(), copies.end(), NewerFirst);
    return copies;
}

QList<TBackupCopy> TBackupKeeper::Expired(const QList<TBackupCopy>& copies, const TBackupSettings& settings,
                                           const QDateTime& now)
{
    QList<TBackupCopy> sorted = copies;
    // After sorting newest first, the first copy seen on a day or in a month is the newest one,
    // and it claims that day or month.
    std::sort(sorted.begin(), sorted.end(), NewerFirst);
    const QDate today = now.toUTC().date();
    // Months are numbered as year * 12 + month - 1, so December of one year and January of the
    // next differ by 1.
    const int thisMonth = today.year() * 12 + today.month() - 1;
    QSet<qint64> days;
    QSet<int> months;
    QList<TBackupCopy> expired;
    for (int i = 0; i < sorted.size(); ++i) {
        const QDate date = sorted[i].Time.toUTC().date();
        const qint64 day = date.toJulianDay();
        const int month = date.year() * 12 + date.month() - 1;
        bool keep = i < settings.KeepLast;
        // The newest copy of a day (of a month) stands for it.
        if (date.daysTo(today) < settings.KeepDays && !days.contains(day)) {
            days.insert(day);
            keep = true;
        }
        if (thisMonth - month < settings.KeepMonths && !months.contains(month)) {
            months.insert(month);
            keep = true;
        }
        if (!keep)
            expired.append(sorted[i]);
    }
    return expired;
}

TBackupKeeper::TResult TBackupKeeper::Keep(const TBackupSettings& settings, const QString& collectionPath, bool force,
                                           QString* error, QString* kept)
{
    QString ignored;
    // `why` writes to the caller's string when one was given, or to a local that is thrown away
    // otherwise.
    QString& why = error ? *error : ignored;
    try {
        // force skips the Enabled setting; Restore relies on this to keep the current file even
        // when backups are off.
        if (!force && !settings.Enabled)
            return TResult::Disabled;
        QFile source(collectionPath);
        if (!QFileInfo(collectionPath).isFile() || !source.open(QIODevice::ReadOnly)) {
            // A path that does not exist gives NoFile, while one that exists but cannot be opened
            // as a file is a failure.
            if (!QFileInfo::exists(collectionPath))
                return TResult::NoFile;
            why = QCoreApplication::translate("TBackupKeeper", "the file cannot be read: %1").arg(source.errorString());
            return TResult::Failed;
        }
        const QString folder = FolderFor(settings, collectionPath);
        if (!QDir().mkpath(folder)) {
            why = QCoreApplication::translate("TBackupKeeper", "the folder \"%1\" cannot be made").arg(folder);
            return TResult::Failed;
        }
        // This list is taken before the new copy exists; prune lists the folder again, so the copy
        // just made is counted too.
        const QList<TBackupCopy> copies = List(settings, collectionPath);
        const QDateTime now = Clock().toUTC();
        const auto prune = [&] {
            for (const TBackupCopy& c : Expired(List(settings, collectionPath), settings, now))
                QFile::remove(c.Path);
        };
        // The same bytes as the newest copy: nothing new to keep.
        if (!copies.isEmpty() && copies.first().Size == source.size()) {
            const QByteArray mine = HashOf(source);
            const TBackupCopy& newest = copies.first();
            // The newest copy's hash is cached by path and size, so repeated unchanged saves hash
            // that copy only once. The sizes already match here, so only equal bytes end in
            // Unchanged.
            if (FHashedPath != newest.Path || FHashedSize != newest.Size) {
                FHashedPath = newest.Path;
                FHashedSize = newest.Size;
                FHashedValue = HashOf(newest.Path);
            }
            if (!mine.isEmpty() && mine == FHashedValue) {
                if (kept)
                    *kept = copies.first().Path;
                // Pruning runs even when nothing new is written, since the day and month windows
                // move on with the clock.
                prune();
                return TResult::Unchanged;
            }
        }
        const QStorageInfo disk(folder);
        // The space check is skipped when the disk's information is invalid or its free space is
        // unknown.
        if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < source.size() + SpareBytesFor(source.size())) {
            why = QCoreApplication::translate("TBackupKeeper", "there is not enough free space in \"%1\"").arg(folder);
            return TResult::Failed;
        }
        QDateTime stamp = now;
        // Milliseconds are dropped so the stamp equals the second that the name records and that
        // List parses back. If that second already has copies 1 and 2, the new copy gets " (3)".
        stamp.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
        int sequence = 1;
        for (const TBackupCopy& c : copies)
            if (c.Time == stamp)
                sequence = std::max(sequence, c.Sequence + 1);
        const QFileInfo collection(collectionPath);
        QString name = collection.completeBaseName() + u' ' + stamp.toString(TimeFormat);
        if (sequence > 1)
            name += QStringLiteral(" (%1)").arg(sequence);
        if (!collection.suffix().isEmpty())
            name += u'.' + collection.suffix();
        QString copyError;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!CopyInto(source, folder + name, &copyError, &hash)) {
            why = copyError;
            return TResult::Failed;
        }
        // The newest copy's hash, for the next save's comparison.
        FHashedPath = folder + name;
        // The cache key set here is what the check above compares on the next save.
        FHashedSize = source.size();
        FHashedValue = hash.result();
        if (kept)
            *kept = folder + name;
        prune();
        return TResult::Kept;
    } catch (const std::exception& e) {
        why = QString::fromLocal8Bit(e.what());
    } catch (...) {
        why = QCoreApplication::translate("TBackupKeeper", "an unexpected error");
    }
    return TResult::Failed;
}

void TBackupKeeper::BeforeReplace(const QString& path) noexcept
{
    try {
        const TBackupSettings settings = Settings();
        // Only enabled backups run here, since Keep is called without force.
        if (!settings.Enabled)
            return;
        QString why;
        const TResult result = Keep(settings, path, false, &why);
        // Any result other than Failed clears the flag, so the next failure is reported again.
        if (result != TResult::Failed) {
            FFailureReported = false;
            return;
        }
        if (FFailureReported)
            return;
        FFailureReported = true;
        const QString text = QCoreApplication::translate(
                                 "TBackupKeeper",
                                 "No backup copy of \"%1\" could be kept in \"%2\": %3.\n\n"
                                 "The collection itself is saved. Backups start again as soon as the "
                                 "folder can be written; this is not reported again until then.")
                                 .arg(path, settings.Root(), why);
        // A Report callback, when set, takes the text; otherwise it goes to a warning in the user
        // interface.
        if (Report)
            Report(text);
        else
            UserInterface().ShowWarning(text);
    } catch (...) {
        // A report that fails leaves the save alone.
    }
}

bool TBackupKeeper::Restore(const TBackupSettings& settings, const QString& collectionPath, const QString& backupPath,
                            QString* error)
{
    QString ignored;
    QString& why = error ? *error : ignored;
    // Comparing the path keys catches the same file reached through another spelling or a linked
    // folder.
    if (PathKey(backupPath) == PathKey(collectionPath)) {
        why = QCoreApplication::translate("TBackupKeeper", "The backup and the collection are the same file");
        return false;
    }
    // Held open, so that the copy is read even if keeping the current file
    // lets it go.
    QFile backup(backupPath);
    if (!QFileInfo(backupPath).isFile() || !backup.open(QIODevice::ReadOnly)) {
        why = QCoreApplication::translate("TBackupKeeper", "The backup \"%1\" cannot be read").arg(backupPath);
        return false;
    }
    QString keepError;
    // Keep is forced so that a restore never overwrites the current collection without a copy of
    // it; Unchanged and NoFile both let the restore go on.
    if (Keep(settings, collectionPath, true, &keepError) == TResult::Failed) {
        why = QCoreApplication::translate("TBackupKeeper",
                                          "The collection \"%1\" as it is now could not be kept as a backup (%2); "
                                          "nothing was restored")
                  .arg(collectionPath, keepError);
        return false;
    }
    QString copyError;
    // CopyInto goes through QSaveFile, so the collection is replaced only when the whole backup
    // has been written.
    if (!CopyInto(backup, collectionPath, &copyError)) {
        why = QCoreApplication::translate("TBackupKeeper", "The file \"%1\" could not be written: %2").arg(collectionPath, copyError);
        return false;
    }
    return true;
}
