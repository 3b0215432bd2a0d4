/*
 * Implements TZipArchive over libzip. Open reads a file whole into memory and hands the bytes to
 * OpenBytes, which builds a read-only archive on a buffer source and keeps it in the private
 * TState. Names, Contains and Read then work on that archive for as long as IsOpen holds. Read
 * checks an entry's stated size, then inflates it by blocks up to the tighter of the caller's
 * limit and what is left of MaxTotalSize, and adds what it read to FInflated for the reads that
 * follow. Failures answer false with FError set.
 */
#include "exchange/cZipArchive.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <zip.h>

struct TZipArchive::TState
{
    zip_t* Archive = nullptr;
    QByteArray FileBytes;  // an archive opened from a file is read whole first (bounded by the caller's file caps)
    ~TState()
    {
        if (Archive)
            zip_discard(Archive);
    }
};

// These are defined here, where TState is complete, because std::unique_ptr<TState> needs the full
// type to destroy it.
TZipArchive::TZipArchive() = default;
TZipArchive::~TZipArchive() = default;

bool TZipArchive::IsOpen() const { return F && F->Archive; }

bool TZipArchive::Open(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        FError = QCoreApplication::translate("TZipArchive", "cannot be opened: %1").arg(file.errorString());
        return false;
    }
    if (file.size() > MaxArchiveSize) {
        FError = QCoreApplication::translate("TZipArchive", "is larger than %1 bytes").arg(MaxArchiveSize);
        return false;
    }
    auto state = std::make_unique<TState>();
    // Asking for one byte past MaxArchiveSize means a file that grew after the size check shows up
    // as too large instead of being cut short.
    state->FileBytes = file.read(MaxArchiveSize + 1);
    if (state->FileBytes.size() > MaxArchiveSize) {
        FError = QCoreApplication::translate("TZipArchive", "is larger than %1 bytes").arg(MaxArchiveSize);
        return false;
    }
    // OpenBytes replaces F, so the bytes still sit in the local state while the source is built on
    // their buffer; on failure that local state drops them.
    if (!OpenBytes(state->FileBytes))
        return false;
    F->FileBytes = std::move(state->FileBytes);  // moving keeps the buffer libzip reads from
    return true;
}

bool TZipArchive::OpenBytes(const QByteArray& bytes)
{
    // A fresh state drops any archive opened before, so IsOpen is false until the open below
    // succeeds; FInflated restarts because the total budget is per archive.
    F = std::make_unique<TState>();
    FError.clear();
    FInflated = 0;
    zip_error_t error;
    zip_error_init(&error);
    // The source reads bytes in place and is told not to free them (last argument 0), so bytes
    // must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        FError = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    F->Archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!F->Archive) {
        zip_source_free(source);
        FError = QCoreApplication::translate("TZipArchive", "is not a zip archive (%1)")
                     .arg(QString::fromUtf8(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    if (zip_get_num_entries(F->Archive, 0) > MaxEntries) {
        FError = QCoreApplication::translate("TZipArchive", "holds more than %1 entries").arg(MaxEntries);
        // Nulling Archive keeps F but makes IsOpen false, so later calls report that no archive is
        // open.
        zip_discard(F->Archive);
        F->Archive = nullptr;
        return false;
    }
    return true;
}

QStringList TZipArchive::Names() const
{
    QStringList names;
    if (!IsOpen())
        return names;
    const zip_int64_t count = zip_get_num_entries(F->Archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(F->Archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS))
            names << QString::fromUtf8(name);
    return names;
}

bool TZipArchive::Contains(const QString& name) const
{
    return IsOpen() && zip_name_locate(F->Archive, name.toUtf8().constData(), 0) >= 0;
}

bool TZipArchive::Read(const QString& name, qint64 maxSize, QByteArray& bytes)
{
    bytes.clear();
    if (!IsOpen()) {
        FError = QCoreApplication::translate("TZipArchive", "no archive is open");
        return false;
    }
    // The limit shrinks to what is left of MaxTotalSize: with 200 MiB read before, a 100 MiB
    // request becomes 56 MiB, and once the budget is spent any entry with bytes in it is refused.
    maxSize = std::min(maxSize, MaxTotalSize - FInflated);
    const zip_int64_t index = zip_name_locate(F->Archive, name.toUtf8().constData(), 0);
    if (index < 0) {
        FError = QCoreApplication::translate("TZipArchive", "\"%1\" is not in the archive").arg(name);
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The stated size refuses an entry early only when libzip could stat it and reports a size;
    // the loop below holds the limit either way.
    if (zip_stat_index(F->Archive, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > zip_uint64_t(maxSize)) {
        FError = QCoreApplication::translate("TZipArchive", "\"%1\" is larger than %2 bytes").arg(name).arg(maxSize);
        return false;
    }
    zip_file_t* file = zip_fopen_index(F->Archive, zip_uint64_t(index), 0);
    if (!file) {
        FError = QCoreApplication::translate("TZipArchive", "\"%1\" cannot be read (%2)")
                     .arg(name, QString::fromUtf8(zip_strerror(F->Archive)));
        return false;
    }
    // Read by blocks up to one byte past the limit: the directory's size may lie.
    char block[65536];
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(file, block, sizeof block);
        if (got < 0) {
            FError = QCoreApplication::translate("TZipArchive", "\"%1\" is damaged (%2)")
                         .arg(name, QString::fromUtf8(zip_file_strerror(file)));
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (bytes.size() + got > maxSize) {
            FError =
                QCoreApplication::translate("TZipArchive", "\"%1\" is larger than %2 bytes").arg(name).arg(maxSize);
            ok = false;
            break;
        }
        bytes.append(block, qsizetype(got));
    }
    zip_fclose(file);
    // A failed read leaves bytes empty, so it adds nothing to FInflated.
    if (!ok)
        bytes.clear();
    FInflated += bytes.size();
    return ok;
}

bool TZipArchive::LooksLikeZip(const QByteArray& head)
{
    return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06");
}
